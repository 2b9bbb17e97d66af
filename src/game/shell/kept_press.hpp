#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "runtime/geometry.hpp"
#include "runtime/timers.hpp"

namespace qs {
class DisplayObject;
class Runtime;
struct PointerEvent;
}  // namespace qs

namespace qs::game {

// A press that lands while a sequence holds input out is not lost. The control that was
// drawn under the finger is kept, and once input is free it is pressed where it is drawn
// then, as the player would press it again; a press that waited longer than `kKeepMs` is a
// wish the player has given up. Only the newest such press is kept, and any press that
// lands meanwhile replaces it. Nothing is pressed while input is held, so a kept press can
// never run inside another sequence.
class KeptPress {
 public:
  static constexpr double kKeepMs = 1000;

  // `locked` tells whether input is held now, `keeps` whether a press that lands now is kept.
  // `outOfSight` answers a kept press on a control that is no longer shown (a window scrolled
  // it away), where no press can reach it.
  KeptPress(Runtime& runtime, std::function<bool()> locked, std::function<bool()> keeps,
            std::function<void(DisplayObject&)> outOfSight);
  ~KeptPress();
  KeptPress(const KeptPress&) = delete;
  KeptPress& operator=(const KeptPress&) = delete;

  // Input is free again (or may be): a kept press is pressed on the next turn of the loop.
  void inputFreed();
  void forget() { kept_.reset(); }

 private:
  struct Press {
    std::weak_ptr<DisplayObject> control;
    Point at;
    double keptAtMs = 0;
    bool released = false;
  };
  void pressed(const PointerEvent& e);
  void released(const PointerEvent& e);
  void pressAgain();

  Runtime& runtime_;
  std::function<bool()> locked_;
  std::function<bool()> keeps_;
  std::function<void(DisplayObject&)> outOfSight_;
  std::optional<Press> kept_;
  TimerId again_ = 0;
};

}  // namespace qs::game
