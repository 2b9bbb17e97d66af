#pragma once

#include <string>
#include <vector>

#include "runtime/geometry.hpp"

namespace qs::game {

// A pickup on a close-up's last frame.
struct PickupRow {
  std::string name;  // sk1..sk3 single; pt, ct, ct1 stacked
  std::string takenFlag;
  int item;
  [[nodiscard]] bool stacked() const { return name == "pt" || name == "ct" || name == "ct1"; }
};

struct CloseUpRow {
  enum class Kind { Clue, Content, Solved };
  // ReadInView: a clue the view draws as plainly as its close-up; seeing the view learns it.
  enum class Variant { None, LightPlace, KeyPlace, ExitWheel, ValveDrain, NoSolvedTestOnOpen, ReadInView };
  std::string className;
  Kind kind;
  Point target;      // where the panel settles, in the close-up's own coordinates
  std::string flag;  // clue: set on opening; solved: the solved flag; content: none
  // Solved sequence frames: input locked, view handed back, input unlocked, last ("s2").
  int lockFrame = 0, handBackFrame = 0, unlockFrame = 0, lastFrame = 2;
  std::vector<PickupRow> pickups = {};
  Variant variant = Variant::None;
};

// The 44 close-ups.
const std::vector<CloseUpRow>& closeUpTable();
const CloseUpRow* findCloseUp(const std::string& className);

}  // namespace qs::game
