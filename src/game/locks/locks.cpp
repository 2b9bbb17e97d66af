/*
 * Registers the behaviours of the lock panels, one call for each kind of lock.
 */
#include "game/locks/locks.hpp"

#include "game/locks/black_pieces.hpp"
#include "game/locks/dial_lock.hpp"
#include "game/locks/sequence_lock.hpp"

namespace qs::game {

void registerLockBehaviours(Game& game) {
  registerDialLocks(game);
  registerSequenceLocks(game);
  registerBlackPieces(game);
}

}  // namespace qs::game
