#pragma once

#include "runtime/behaviour.hpp"
#include "runtime/clip.hpp"

namespace qs::game {

class Game;

// `Symbol199copy2_280`, the sound panel: a switch for the music, one for the effects, and
// its close button.
class SoundPanel : public Behaviour {
 public:
  SoundPanel(Clip& clip, Game& game);

  void bg_fun();
  void e_fun();
  void cls_fun();

  static constexpr double kClosedY = -650;

 private:
  Clip* part(const char* name) const;
  void showSwitches();

  Clip& clip_;
  Game& game_;
};

void registerAudioBehaviours(Game& game);

}  // namespace qs::game
