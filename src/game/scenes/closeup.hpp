#pragma once

#include "game/scenes/closeup_table.hpp"
#include "runtime/behaviour.hpp"
#include "runtime/clip.hpp"

namespace qs::game {

class Game;
class SceneLayer;

// A close-up: a spot's look in the view (frame 1), its zooming panel `mc` (frame 2) and, for
// the solved kind, the solved sequence from "s1" to its rest on "s2" with the pickups.
class CloseUp : public Behaviour {
 public:
  CloseUp(Clip& clip, Game& game, const CloseUpRow& row);

  void on_open();
  void efun1();
  void on_close();
  void efun2();
  // Starts the solved sequence: what the panel's content calls once it is solved.
  void solve() { clip_.gotoAndPlay("s1"); }

  [[nodiscard]] const CloseUpRow& row() const { return row_; }
  // The child that zooms in from nothing when the close-up opens.
  static constexpr const char* kPanel = "mc";
  static constexpr double kOpenMs = 500;
  static constexpr double kCloseMs = 200;

 private:
  void arriveClosed();
  void arriveOpened();
  void armPickups();
  void setUpSolvedSequence();
  void setUpLightPlace();
  void setUpKeyPlace();
  [[nodiscard]] SceneLayer* layer() const;
  [[nodiscard]] Clip* layerChild(const char* name) const;
  [[nodiscard]] DisplayObject* panel() const { return clip_.child(kPanel); }
  [[nodiscard]] bool solvedAlready() const;
  bool& flag(const std::string& name) const;

  Clip& clip_;
  Game& game_;
  const CloseUpRow& row_;
  bool closing_ = false;
};

// The close-ups and the scene layers that hold them.
void registerCloseUpBehaviours(Game& game);

}  // namespace qs::game
