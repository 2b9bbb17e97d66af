#pragma once

namespace qs::game {

class Game;

// The clips that a few layers hold beside their spots: the lights of "f9" and the water
// drain of "f1".
void registerLayerExtras(Game& game);

}  // namespace qs::game
