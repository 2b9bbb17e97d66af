/*
 * Scrolls the strip of icons by whole pages. The frame script arms the two buttons, their handlers
 * check the end of the range, scrollBy picks the target page, and slideTo moves the strip under an
 * input hold. Inventory calls slideTo directly after a pickup.
 */
#include "game/inventory/inventory_bar.hpp"

#include <algorithm>
#include <cmath>

#include "game/game.hpp"
#include "game/shell/main_timeline.hpp"
#include "runtime/log.hpp"

namespace qs::game {
namespace {

constexpr const char* kScrollHold = "strip scrolling";

}  // namespace

InventoryBar::InventoryBar(Clip& clip, Game& game) : clip_(clip), game_(game) {
  clip_.addFrameScript(1, [this] {
    clip_.stop();
    const std::pair<const char*, void (InventoryBar::*)()> buttons[] = {{"mov_up1", &InventoryBar::mov_up1},
                                                                       {"mov_dwn", &InventoryBar::mov_dwn}};
    for (const auto& [name, handler] : buttons) {
      if (DisplayObject* button = clip_.child(name))
        button->arm(PointerEventType::Down, name, [this, h = handler](const PointerEvent&) { (this->*h)(); });
      else
        logWarning(std::string("the inventory bar has no '") + name + "'");
    }
  });
}

Clip* InventoryBar::strip() const {
  DisplayObject* o = clip_.child("content");
  return o ? o->as<Clip>() : nullptr;
}

// The pages rest at 0, -321, -642 and -963. The limit of -960 lets the first three scroll on and
// stops the last, with a little room for rounding.
void InventoryBar::mov_up1() {
  if (Clip* s = strip(); s && s->x >= kLastScrollUpFrom) scrollBy(-kPageWidth);
}

void InventoryBar::mov_dwn() {
  if (Clip* s = strip(); s && s->x <= kFirstScrollDownFrom) scrollBy(kPageWidth);
}

void InventoryBar::scrollBy(double dx) {
  // From a page, whatever the strip shows now: a press that comes while the strip still moves
  // (another sequence let input through) must not leave it resting between two pages.
  slideTo(std::round((strip()->x + dx) / kPageWidth) * kPageWidth);
}

void InventoryBar::slideTo(double x) {
  Clip* s = strip();
  if (!s) return;
  MainTimeline& main = game_.main();
  main.DisabledFunc(kScrollHold);
  game_.runtime.tween(s->shared_from_this(), {.x = x}, kSlideMs, Ease::QuadOut,
                      [&main] { main.EnabledFunc(kScrollHold); });
}

}  // namespace qs::game
