#pragma once

namespace qs::game {

class Game;

// The dial locks, the press-sequence locks and the black-piece panel.
void registerLockBehaviours(Game& game);

}  // namespace qs::game
