#pragma once

namespace qs::game {

class Game;

// The arrangement boards, the drag-to-fit puzzles and the wheels.
void registerPuzzleBehaviours(Game& game);

}  // namespace qs::game
