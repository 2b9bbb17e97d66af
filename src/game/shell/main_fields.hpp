#pragma once

#include <string>
#include <variant>
#include <vector>

#include "game/shell/main_timeline.hpp"

namespace qs::game {

// The saved record's key of the held items, which a pickup writes on its own as well.
inline constexpr const char* kHeldItemsKey = "array";

// One field of the main timeline by name: the ones marked saved go into the saved record and
// come back from it; all of them show in a dump of the game.
struct MainField {
  using Member = std::variant<bool MainTimeline::*, int MainTimeline::*, std::string MainTimeline::*,
                              std::vector<int> MainTimeline::*>;
  const char* name;
  Member member;
  bool saved;
};

const std::vector<MainField>& mainFields();

}  // namespace qs::game
