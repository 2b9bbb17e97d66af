#pragma once

namespace qs::game {

class Game;

// The main timeline, its covers and the loading animation.
void registerShellBehaviours(Game& game);

}  // namespace qs::game
