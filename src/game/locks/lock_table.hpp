#pragma once

#include <string>
#include <vector>

#include "game/inventory/inventory.hpp"

namespace qs::game {

// What a solved lock takes out of the bar: the clue paper or plate it was opened with.
using SpendFunction = void (Inventory::*)();

// One dial lock: its dials `d1` .. `dN` must show the frames of its code (in the content's
// table of codes), and its clues must have been seen.
struct DialLockRow {
  std::string className;
  std::vector<std::string> clueFlags;
  std::string solvedFlag;
  SpendFunction spend = nullptr;
};

// One press-sequence lock: the button names pressed in order must spell its code.
struct SequenceLockRow {
  std::string className;
  std::vector<std::string> buttons;
  std::string clueFlag;
  std::string solvedFlag;
  SpendFunction spend = nullptr;
  double startDelayMs = 10;
  // Once the clue is seen a right press stays lit, and a press that breaks the entry puts every
  // key out again; otherwise a key is lit only for a moment after each press.
  bool lightsPressed = false;
};

const std::vector<DialLockRow>& dialLockTable();
const std::vector<SequenceLockRow>& sequenceLockTable();

}  // namespace qs::game
