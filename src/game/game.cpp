/*
 * Ties the game's state to a runtime and registers the behaviours of its clip classes. The
 * constructor does this before start makes the "Ads" clip, so that clips find their behaviour as
 * they are made.
 */
#include "game/game.hpp"

#include "game/audio/sound_panel.hpp"
#include "game/fixtures/fixtures.hpp"
#include "game/inventory/inventory.hpp"
#include "game/locks/locks.hpp"
#include "game/places/places.hpp"
#include "game/puzzles/puzzles.hpp"
#include "game/scenes/closeup.hpp"
#include "game/shell/shell_behaviours.hpp"

namespace qs::game {

Game::Game(Runtime& rt, LocalStore& localStore, Audio& sounds, NetworkInfo& net, Services& outside)
    : runtime(rt), store(localStore), audio(sounds), network(net), services(outside) {
  // vars keeps a bare pointer to the caller's store, so the store has to outlive the game.
  vars.so = &store;
  registerShellBehaviours(*this);
  registerAudioBehaviours(*this);
  registerInventoryBehaviours(*this);
  registerCloseUpBehaviours(*this);
  registerClockBehaviours(*this);
  registerPuzzleBehaviours(*this);
  registerPlaceBehaviours(*this);
  registerFixtureBehaviours(*this);
  registerLockBehaviours(*this);
  registerHintBehaviours(*this);
  registerLinkBehaviours(*this);
}

void Game::start() { runtime.start("Ads"); }

}  // namespace qs::game
