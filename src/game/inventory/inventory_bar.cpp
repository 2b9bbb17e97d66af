#include "game/inventory/inventory_bar.hpp"

#include <algorithm>
#include <cmath>

#include "game/game.hpp"
#include "game/shell/main_timeline.hpp"
#include "runtime/log.hpp"

namespace qs::game {
namespace {

bool within(const Rect& inner, const Rect& outer) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
         inner.y + inner.height <= outer.y + outer.height;
}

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
    clipStrip();
  });
}

Clip* InventoryBar::strip() const {
  DisplayObject* o = clip_.child("content");
  return o ? o->as<Clip>() : nullptr;
}

void InventoryBar::mov_up1() {
  if (Clip* s = strip(); s && s->x >= kLastScrollUpFrom) scrollBy(-kPageWidth);
}

void InventoryBar::mov_dwn() {
  if (Clip* s = strip(); s && s->x <= kFirstScrollDownFrom) scrollBy(kPageWidth);
}

void InventoryBar::scrollBy(double dx) {
  MainTimeline& main = game_.main();
  main.DisabledFunc();
  scrollTo(strip()->x + dx, kScrollMs, [&main] { main.EnabledFunc(); });
}

void InventoryBar::scrollTo(double x, double ms, std::function<void()> done) {
  Clip* s = strip();
  if (!s) return;
  Runtime& rt = game_.runtime;
  // A new tween of the strip takes over from the one running, and so does its slide.
  slide_ = Slide{s->x, x, rt.nowUs(), std::llround(ms * 1000.0)};
  rt.tween(s->shared_from_this(), {.x = x}, ms, Ease::QuadOut, std::move(done));
  if (!following_) {
    following_ = true;
    followNextFrame();
  }
}

void InventoryBar::followNextFrame() {
  // The tween moves the strip at each frame of the clock. A timer due at the frame's own
  // moment runs just before it, so what that frame carries past the tray is hidden before
  // it is ever drawn.
  Runtime& rt = game_.runtime;
  const std::int64_t fps = rt.library().frameRate;
  // Called from its own timer the clock stands at a frame not yet stepped: follow the next.
  std::int64_t frame = rt.frameCount() + 1;
  while (frame * 1'000'000 / fps <= rt.nowUs()) ++frame;
  rt.setTimeout(clip_, static_cast<double>(frame * 1'000'000 / fps - rt.nowUs()) / 1000.0, [this] {
    Clip* s = strip();
    if (!s || !slide_) {
      following_ = false;
      return;
    }
    const Slide& slide = *slide_;
    const double t = slide.durationUs == 0 ? 1.0
                                           : static_cast<double>(game_.runtime.nowUs() - slide.startUs) /
                                                 static_cast<double>(slide.durationUs);
    const double x = slide.from + (slide.to - slide.from) * (t >= 1 ? 1.0 : applyEase(Ease::QuadOut, t));
    clipStrip(x - s->x);
    if (t < 1) {
      followNextFrame();
    } else {
      following_ = false;
      slide_.reset();
    }
  });
}

void InventoryBar::clipStrip(double ahead) {
  Clip* s = strip();
  DisplayObject* tray = clip_.child("tray");
  if (!s || !tray) return;
  // In the bar's own coordinates, where the strip's offset is measured.
  const Rect window = tray->localTransform().mapRect(tray->localBounds());
  const Affine stripAhead = Affine::fromPlacement(s->x + ahead, s->y, s->scaleX, s->scaleY, s->rotation);
  std::erase_if(hidden_, [](const auto& w) { return w.expired(); });
  for (const auto& child : s->children()) {
    const auto mine = std::find_if(hidden_.begin(), hidden_.end(), [&](const auto& w) { return w.lock() == child; });
    const bool inside = within((stripAhead * child->localTransform()).mapRect(child->localBounds()), window);
    if (!inside && child->visible) {
      child->visible = false;
      if (mine == hidden_.end()) hidden_.push_back(child);
    } else if (inside && mine != hidden_.end()) {
      child->visible = true;
      hidden_.erase(mine);
    }
  }
}

}  // namespace qs::game
