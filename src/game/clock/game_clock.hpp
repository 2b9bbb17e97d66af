#pragma once

#include <string>

#include "runtime/timers.hpp"

namespace qs::game {

class Game;

// The clock of the time played and the score: one repeating tick a second at most.
class GameClock {
 public:
  static constexpr int kPointsPerSecond = 7;
  static constexpr double kTickMs = 1000;
  // A long game goes on counting past 99:59 with a third digit of minutes, which the plate has
  // room for; only at 999:59 (some 16 hours in front of the game) does the clock stand still,
  // and so does the score, which can then never overflow.
  static constexpr int kMostSeconds = 999 * 60 + 59;

  explicit GameClock(Game& game) : game_(game) {}

  // Starts ticking, replacing a source that ticks already.
  void start();
  void stop();
  [[nodiscard]] bool running() const { return timer_ != 0; }
  void gametimer();
  // Shows the clock text from the current parts.
  void show();

  // "0" .. "9" get a leading zero; longer numbers stand as they are.
  static std::string twoDigits(int n);

 private:
  Game& game_;
  TimerId timer_ = 0;
};

// `Symbol125_486`, the way out opening in "f4", which ends the game.
void registerClockBehaviours(Game& game);

}  // namespace qs::game
