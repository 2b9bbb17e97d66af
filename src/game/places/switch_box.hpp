#pragma once

#include "runtime/behaviour.hpp"
#include "runtime/clip.hpp"

namespace qs::game {

class Game;
class PlaceParts;

// The switch box once the switch is in (its frame 2): the lever `w2` throws the lights on,
// and the feedback clip `tft` shows the power going out, again on every opening until the
// lit room's flowers have been seen.
class SwitchBox {
 public:
  SwitchBox(Clip& clip, Game& game, const PlaceParts& parts) : clip_(clip), game_(game), parts_(parts) {}
  void show();
  void throwLever();
  static constexpr double kFeedbackDelayMs = 200;

 private:
  void playFeedback() const;

  Clip& clip_;
  Game& game_;
  const PlaceParts& parts_;
};

// The feedback clip `tft`: rests on frame 1; played from frame 2 it holds input until frame 20.
class SwitchFeedback : public Behaviour {
 public:
  SwitchFeedback(Clip& clip, Game& game);
  static constexpr int kUnlockFrame = 20, kLastFrame = 21;
};

}  // namespace qs::game
