#include "game/puzzles/puzzles.hpp"

#include "game/game.hpp"

namespace qs::game {

void registerPuzzleBehaviours(Game& game) { (void)game; }

}  // namespace qs::game
