#pragma once

#include "runtime/clip.hpp"

namespace qs::game {

class Game;
class PlaceParts;

// The torch in the examine panel: closed on frame 1 until its cap `w1` is tapped open, and,
// once the battery is in, lit on its last frame with the light `sk1` to take.
class Torch {
 public:
  Torch(Clip& clip, Game& game, const PlaceParts& parts, int openFrame, int litFrame)
      : clip_(clip), game_(game), parts_(parts), openFrame_(openFrame), litFrame_(litFrame) {}
  void arriveClosed();
  void openCap();
  void showLight();
  static constexpr int kLight = 33;

 private:
  Clip& clip_;
  Game& game_;
  const PlaceParts& parts_;
  int openFrame_;
  int litFrame_;
};

}  // namespace qs::game
