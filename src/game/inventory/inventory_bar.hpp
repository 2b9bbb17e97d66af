#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "runtime/behaviour.hpp"
#include "runtime/clip.hpp"

namespace qs::game {

class Game;

// `Symbol81copy_192`, the bar: the strip `content` of icons and slot markers behind the
// tray's window, and the scroll buttons `mov_up1` and `mov_dwn` at its ends.
// The strip shows only through the tray's window (its `clipInParent` in the content).
class InventoryBar : public Behaviour {
 public:
  InventoryBar(Clip& clip, Game& game);

  static constexpr double kPageWidth = 321;
  // The strip's offset runs over four pages, from 0 down to -963.
  static constexpr double kLastScrollUpFrom = -960;
  static constexpr double kFirstScrollDownFrom = -321;
  // Any slide of the strip, a page or all the way home: a moving strip is a moving target
  // for the finger, and input waits while it moves.
  static constexpr double kSlideMs = 300;

  void mov_up1();
  void mov_dwn();
  // Slides the strip to an offset, holding input while it moves. A slide that replaces one
  // under way takes over its hold, so the strip always comes to rest with input free.
  void slideTo(double x);

 private:
  [[nodiscard]] Clip* strip() const;
  void scrollBy(double dx);

  Clip& clip_;
  Game& game_;
};

}  // namespace qs::game
