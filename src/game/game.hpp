#pragma once

#include "game/audio/sound_desk.hpp"
#include "game/clock/game_clock.hpp"
#include "game/inventory/inventory.hpp"
#include "game/locks/lock_codes.hpp"
#include "game/services/rating_prompt.hpp"
#include "game/services/walkthrough_hint.hpp"
#include "game/state/my_var.hpp"
#include "runtime/audio.hpp"
#include "runtime/network.hpp"
#include "runtime/runtime.hpp"
#include "runtime/services/services.hpp"
#include "runtime/store/local_store.hpp"

namespace qs::game {

class MainTimeline;

// One running game process: the registry, the saved-game store, the sounds, and the code of
// every clip class, bound to a runtime.
class Game {
 public:
  Game(Runtime& runtime, LocalStore& store, Audio& audio, NetworkInfo& network, Services& services);
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  // Makes the main timeline, which runs the start-up.
  void start();

  Runtime& runtime;
  LocalStore& store;
  Audio& audio;
  NetworkInfo& network;
  Services& services;
  const LockCodes codes = LockCodes::loadLogged(runtime.library().assetsDir());
  MyVar vars;
  SoundDesk sound{audio};
  GameClock clock{*this};
  Inventory inventory{*this};
  RatingPrompt rating{*this};
  WalkthroughHint hint{*this};

  [[nodiscard]] MainTimeline& main() const { return *main_; }
  [[nodiscard]] bool started() const { return main_ != nullptr; }
  void attachMain(MainTimeline* main) { main_ = main; }

 private:
  MainTimeline* main_ = nullptr;
};

}  // namespace qs::game
