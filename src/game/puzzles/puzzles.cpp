/*
 * One call runs the three puzzle registrars; fit and wheel rows are bound to behaviours by class
 * name.
 */
#include "game/puzzles/puzzles.hpp"

#include "game/game.hpp"
#include "game/puzzles/arrange_puzzle.hpp"
#include "game/puzzles/fit.hpp"
#include "game/puzzles/wheels.hpp"

namespace qs::game {

void registerPuzzleBehaviours(Game& game) {
  registerArrangePuzzles(game);
  registerFitBehaviours(game);
  registerWheelPuzzles(game);
}

}  // namespace qs::game
