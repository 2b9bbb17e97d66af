#pragma once

#include <string>
#include <vector>

#include "game/scenes/layer_table.hpp"
#include "runtime/behaviour.hpp"
#include "runtime/clip.hpp"

namespace qs::game {

class Game;

// A scene layer: the clip of one view that holds its spots. It arms the spots by their
// flags, opens a spot's close-up on a tap, re-opens the close-up that was open when the game
// was saved, and takes the view back when a close-up reports.
class SceneLayer : public Behaviour {
 public:
  SceneLayer(Clip& clip, Game& game, const LayerRow& row);

  void MoveFuns1();
  void clipFuns1();
  void setFun();
  void tween_fun();
  void endFun();
  void endFun1();
  // The click handler of spot N (from 1).
  void spotClicked(int n);

  [[nodiscard]] Clip* spot(int n) const;
  [[nodiscard]] const LayerRow& row() const { return row_; }
  [[nodiscard]] bool spotDone(int n) const;
  // A spot drawn in its view that opens nothing, ever.
  [[nodiscard]] bool neverOpens(int n) const;
  [[nodiscard]] bool spotSelected(int n) const { return state_.at(static_cast<std::size_t>(n - 1)).select; }

  static constexpr double kOpenDelayMs = 200;

 private:
  struct SpotState {
    bool select = false;
    int num = 0;
    std::size_t ind = 0;
  };
  void arrive();
  [[nodiscard]] bool armable(int n) const;
  [[nodiscard]] bool opensNow(int n) const;
  [[nodiscard]] bool reopens(int n) const;
  void openSpot(int n);
  // Shows spot N's close-up opened.
  void showOpened(int n, Clip& c) const;
  void learnCluesInView();
  void foreseeCloseUps();
  // Calls `use` with the frame (a number or a label) spot N's close-up shows opened.
  template <class Use>
  void atOpenedFrame(int n, Use use) const {
    const std::string& at = row_.spots[static_cast<std::size_t>(n - 1)].opensAt;
    if (at.empty()) use(2);
    else use(at);
  }
  void restoreDepths();
  bool flag(const std::string& name) const;

  Clip& clip_;
  Game& game_;
  const LayerRow& row_;
  std::vector<SpotState> state_;
  // The spot whose close-up has the view, from its tap (or its re-opening) until the view is
  // handed back; 0 while the view is the player's.
  int owner_ = 0;
};

}  // namespace qs::game
