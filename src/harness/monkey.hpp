#pragma once

#include <cstdint>
#include <deque>
#include <random>
#include <string>

#include <nlohmann/json.hpp>

#include "harness/monkey_invariants.hpp"
#include "platform/graphics.hpp"

namespace qs {

class DisplayObject;
class Harness;

// Plays seeded random input against the game as a careless player would, and checks after
// every event that the game still holds together. The same seed plays the same game.
class Monkey {
 public:
  Monkey(Harness& harness, std::uint64_t seed);

  // Plays one event; empty, or the invariant it broke.
  std::string step();
  // The last events, oldest first, to replay a failure by hand.
  [[nodiscard]] const std::deque<std::string>& recentEvents() const { return recent_; }
  // The game's whole state, to compare two plays.
  nlohmann::json state();

 private:
  std::string play();
  std::string tapPoint();
  std::string tapControl();
  std::string doubleTap();
  std::string tapTwoThings();
  void tapAt(Point p);
  std::string pressControl();
  std::string dragControl();
  std::string turnControl();
  std::string selectItem();
  std::string wait();
  std::string appEvent();
  std::string toggleNetwork();
  std::string restartAndContinue();

  // A shown control with a pointer listener, and a point where a press reaches it.
  DisplayObject* randomControl(Point& at);
  Point randomPoint();
  int uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random_); }
  void note(std::string event);

  Harness& h_;
  std::mt19937_64 random_;
  InvariantWatch watch_;
  std::deque<std::string> recent_;
};

struct MonkeyRun {
  long events = 0;
  long finishes = 0;  // saved games the automatic player finished
  std::string failure;  // empty when every event kept every invariant
  nlohmann::json finalState;
};

// Plays `events` events from a clean store folder with one seed. Every `finishEvery` events (0:
// never) the game as saved so far goes to a new process on a copy of the folder, where the
// automatic player must still reach the final page.
MonkeyRun playMonkey(Harness& harness, std::uint64_t seed, long events, long finishEvery = 0);

}  // namespace qs
