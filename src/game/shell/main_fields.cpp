/*
 * Builds, on first call, one static table pairing names with pointers to members of MainTimeline;
 * saveFun and loadFun visit the entries marked saved and use the name as the store key, so
 * renaming one orphans its value in existing records.
 */
#include "game/shell/main_fields.hpp"

namespace qs::game {

const std::vector<MainField>& mainFields() {
  using M = MainTimeline;
  static const std::vector<MainField> fields = {
      {kHeldItemsKey, &M::array, true},
      {"timerunss", &M::timerunss, true},
      {"min", &M::min, true},
      {"sec", &M::sec, true},
      {"score", &M::score, true},
      {"gameStatus", &M::gameStatus, true},
      {"once", &M::once, false},
      {"gametimeStart", &M::gametimeStart, false},
      {"hasWifi", &M::hasWifi, false},
      {"timedeactive", &M::timedeactive, false},
      {"mutStart", &M::mutStart, false},
      {"bg_mut", &M::bg_mut, false},
      {"ef_mut", &M::ef_mut, false},
      {"total", &M::total, false},
  };
  return fields;
}

}  // namespace qs::game
