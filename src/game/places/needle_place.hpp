#pragma once

#include "runtime/behaviour.hpp"
#include "runtime/clip.hpp"

namespace qs::game {

class Game;
class PlaceParts;

// The needle place's frame 2: each tap on `mm` swings the needle of the display `ss` on by
// one frame and lights the lamp (`s2` to `s5`) that says which dial that needle is for.
void armNeedleStepper(const PlaceParts& parts);

// The display `ss`: it cycles through frames 1 to 5; its frame 5 is the clue's last needle.
class NeedleDisplay : public Behaviour {
 public:
  NeedleDisplay(Clip& clip, Game& game);
  static constexpr int kLastFrame = 5;
};

}  // namespace qs::game
