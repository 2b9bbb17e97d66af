#include "game/game.hpp"

#include "game/shell/shell_behaviours.hpp"

namespace qs::game {

Game::Game(Runtime& rt, LocalStore& localStore, Audio& sounds) : runtime(rt), store(localStore), audio(sounds) {
  vars.so = &store;
  registerShellBehaviours(*this);
}

void Game::start() { runtime.start("Ads"); }

}  // namespace qs::game
