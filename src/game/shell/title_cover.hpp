#pragma once

#include "runtime/behaviour.hpp"
#include "runtime/clip.hpp"

namespace qs::game {

class Game;

// `waedsads_53`, the fade cover of the title flow: it locks input while it covers the
// screen and changes the page under it.
class TitleCover : public Behaviour {
 public:
  TitleCover(Clip& clip, Game& game);
};

// `Symbol1copy173_1`, the loading animation: still for a while, then it plays and hands
// over to the title page.
class LoadingAnimation : public Behaviour {
 public:
  LoadingAnimation(Clip& clip, Game& game);
  static constexpr double kStillMs = 5000;
  static constexpr int kLastFrame = 250;
};

}  // namespace qs::game
