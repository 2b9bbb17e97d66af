#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "runtime/behaviour.hpp"
#include "runtime/clip.hpp"

namespace qs::game {

class Game;

// `Symbol81copy_192`, the bar: the strip `content` of icons and slot markers behind the
// tray's window, and the scroll buttons `mov_up1` and `mov_dwn` at its ends.
//
// The runtime has no masks, so the tray's ends cover the strip just outside the window and the
// bar hides whatever of the strip reaches past the tray, where it would lie over the view.
class InventoryBar : public Behaviour {
 public:
  InventoryBar(Clip& clip, Game& game);

  static constexpr double kPageWidth = 321;
  // The strip's offset runs over four pages, from 0 down to -963.
  static constexpr double kLastScrollUpFrom = -960;
  static constexpr double kFirstScrollDownFrom = -321;
  static constexpr double kScrollMs = 1500;

  void mov_up1();
  void mov_dwn();
  // Tweens the strip to an offset, keeping it clipped to the tray while it moves.
  void scrollTo(double x, double ms, std::function<void()> done = {});
  // Hides the strip's children that reach past the tray, with the strip `ahead` further on
  // than it is now, and shows again those it hid that are back over it. Content's own hiding
  // of an icon is left alone.
  void clipStrip(double ahead = 0);

 private:
  // The strip's tween, which the bar follows frame by frame.
  struct Slide {
    double from, to;
    std::int64_t startUs, durationUs;
  };

  [[nodiscard]] Clip* strip() const;
  void scrollBy(double dx);
  void followNextFrame();

  Clip& clip_;
  Game& game_;
  std::optional<Slide> slide_;
  bool following_ = false;
  std::vector<std::weak_ptr<DisplayObject>> hidden_;
};

}  // namespace qs::game
