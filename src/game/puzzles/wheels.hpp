#pragma once

#include <optional>
#include <string>
#include <vector>

#include "runtime/behaviour.hpp"
#include "runtime/clip.hpp"
#include "runtime/events.hpp"

namespace qs::game {

class CloseUp;
class Game;

// One wheel panel: the item it takes, its flags, how far the hand turns it for one step and how
// many steps it takes, and what its success opens.
struct WheelRow {
  // What a turned wheel sets going: its own close-up's solved sequence, the solved sequence of
  // the close-up that holds its panel, or the way out of the station.
  enum class Success { SolveCloseUp, SolveOuterCloseUp, OpenWayOut };
  std::string className;
  int item;
  std::string fittedFlag;
  std::string turnedFlag;
  double stepDegrees;
  int stepsPerCount;
  int countsNeeded;
  Success success;
  // The valve turns only under its pointer marker `ss`, which follows the pointer.
  bool followsMarker = false;
};

const std::vector<WheelRow>& wheelTable();

// Frame 1 waits for the item on `w1`; frame 2 holds the fitted wheel `wh`, which follows the
// hand round its axle while it is held down anywhere on its disc: every `stepDegrees` swept,
// either way round, is one step, so a fast drag and a slow one turn it alike. The marks `pr`
// beside it light one more for every count.
class WheelPuzzle : public Behaviour {
 public:
  WheelPuzzle(Clip& clip, Game& game, const WheelRow& row);

  void clickfun();
  void w1_fun1();
  void rots_fun();
  void down_fun(Point stage);
  void up_funs();
  void EnterFrame(Point stage);
  // True once the wheel is turned; the panel may be gone by then.
  bool gats_fun();
  void remove_list();
  void news();

  [[nodiscard]] bool pressed() const { return downs_; }
  [[nodiscard]] int moves() const { return cts_; }
  [[nodiscard]] int counts() const { return cnt_; }
  static constexpr double kWayOutCloseMs = 500;

 private:
  void arriveEmpty();
  void arriveFitted();
  void listenOnStage(PointerEventType type, const std::string& key, PointerHandler handler);
  void followPointer(Point stage);
  void succeed();
  void showProgress();
  [[nodiscard]] bool underMarker() const;
  // The pointer's angle round the wheel's axle, in degrees clockwise; none too near the axle,
  // where a finger's wobble would read as a wild swing.
  [[nodiscard]] std::optional<double> angleAt(Point stage) const;
  [[nodiscard]] DisplayObject* part(const char* name) const { return clip_.child(name); }
  [[nodiscard]] DisplayObject* grip() const;
  // The close-up `levels` clips above this panel.
  [[nodiscard]] CloseUp* closeUpAbove(int levels) const;
  bool& flag(const std::string& name) const;

  Clip& clip_;
  Game& game_;
  const WheelRow& row_;
  // Each instance listens on the stage under keys of its own.
  const std::string moveKey_, upKey_, markerKey_;
  bool downs_ = false;
  int cts_ = 0;
  int cnt_ = 0;
  // Where the hand was round the axle at its last move, and what it swept since the last step.
  std::optional<double> lastAngle_;
  double swept_ = 0;
};

void registerWheelPuzzles(Game& game);

}  // namespace qs::game
