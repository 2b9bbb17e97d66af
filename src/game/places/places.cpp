#include "game/places/places.hpp"

#include "game/game.hpp"

namespace qs::game {

void registerPlaceBehaviours(Game& /*game*/) {}

}  // namespace qs::game
