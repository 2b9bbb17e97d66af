#pragma once

namespace qs::game {

class Game;

// The places that take items: single-use places, the shared-item places and the slot boards.
void registerPlaceBehaviours(Game& game);

}  // namespace qs::game
