/*
 * Turns the puzzle tables into a list of the named children each class needs and the frame for
 * each, so a new row brings its own requirements.
 */
#include "game/content_requirements.hpp"
#include "game/puzzles/arrange_puzzle.hpp"
#include "game/puzzles/fit.hpp"
#include "game/puzzles/wheels.hpp"

namespace qs::game {

std::vector<ClassRequirement> puzzleRequirements() {
  std::vector<ClassRequirement> out;
  for (const ArrangeRow& row : arrangeTable()) {
    ClassRequirement board{row.className, 0, row.boardFrame, {}, {}};
    for (int k = 1; k <= row.cells(); ++k) board.instances.push_back({"m" + std::to_string(k), row.boardFrame});
    if (row.buttonPhase) {
      board.instances.push_back({"w1", 1});
      // Six matches `kButtonItems`, whose k-th item lights slot `bk`; the two counts must change
      // together.
      for (int k = 1; k <= 6; ++k) board.instances.push_back({"b" + std::to_string(k), 1});
    }
    out.push_back(std::move(board));
  }
  for (const FitRow& row : fitTable()) {
    ClassRequirement board{row.className, 0, 1, {}, {{row.target, 1}}};
    for (const std::string& part : row.parts) board.instances.push_back({part, 1});
    // A stop's probe is a child of the dragged part, so only its area is listed among the board's
    // children.
    for (const FitStop& stop : row.stops) board.instances.push_back({stop.area, 1});
    for (const FitPickup& p : row.pickups) board.instances.push_back({p.name, 1});
    out.push_back(std::move(board));
  }
  // The marks `pr` are left out: a wheel turns without them.
  for (const WheelRow& row : wheelTable()) out.push_back({row.className, 0, 2, {}, {{"w1", 1}, {"wh", 2}}});
  return out;
}

}  // namespace qs::game
