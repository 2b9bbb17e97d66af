#pragma once

#include "runtime/behaviour.hpp"
#include "runtime/clip.hpp"

namespace qs::game {

class Game;

// `Symbol6copy2_298`, placed with the views: each time it is made it runs the network check,
// so a game begun or continued while offline is paused like one that loses the network.
class NetworkCheckClip : public Behaviour {
 public:
  NetworkCheckClip(Clip& clip, Game& game);
};

}  // namespace qs::game
