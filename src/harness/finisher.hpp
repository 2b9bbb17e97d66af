#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace qs {

class Harness;

struct FinishOptions {
  long mostActions = 8000;
  std::ostream* log = nullptr;  // each action as it is done, as a script line
};

struct FinishResult {
  bool finished = false;
  long actions = 0;
  // What it did, in the script runner's language: played on the same start, it does it again.
  std::vector<std::string> script;
  // When it did not reach the final page: the goal it could not reach, and why.
  std::string goal;
  std::string why;
  nlohmann::json dump;
};

// Plays the game on to its final page from whatever it shows now, as a player who knows the
// station would: every action goes through the hit test, and each is chosen from the live
// state and the game's own tables (the map, the spots, the locks and their codes, the places
// and the items they take, the boards searched from the layout they show, the wheels).
// Nothing is recorded beforehand; the same state always gives the same play.
FinishResult finishGame(Harness& harness, const FinishOptions& options = {});

}  // namespace qs
