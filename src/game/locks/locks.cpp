#include "game/locks/locks.hpp"

#include "game/game.hpp"

namespace qs::game {

void registerLockBehaviours(Game& /*game*/) {}

}  // namespace qs::game
