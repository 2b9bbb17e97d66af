#include "game/scenes/touch_answer.hpp"

#include <algorithm>
#include <memory>

#include "game/game.hpp"
#include "game/shell/main_timeline.hpp"

namespace qs::game {
namespace {

constexpr double kDip = 0.9;
constexpr double kSpringMs = 160;
constexpr double kSlideOutMs = 140;
constexpr double kSlideBackMs = 260;
// The shake's swings, as offsets from where the thing rests, each with its length.
constexpr struct {
  double dx, ms;
} kShake[] = {{8, 40}, {-8, 70}, {6, 60}, {-3, 50}, {0, 40}};
// A refusal's red ring lasts a little beyond the shake, so that it is seen even on a thing
// too busy to shake.
const Filter kNoRing = Filter::glow({225, 45, 35, 255}, 0.95, 7, 7, 3);
constexpr double kNoRingMs = 420;

// A thing that is animated already belongs to that animation: an answer started over it
// would take one of its properties away.
bool busy(Game& game, const DisplayObject& o) { return game.runtime.tweens().animating(&o); }

void swing(Game& game, const std::weak_ptr<DisplayObject>& weak, double restX, std::size_t step) {
  auto o = weak.lock();
  if (!o || step >= std::size(kShake)) return;
  game.runtime.tween(o, {.x = restX + kShake[step].dx}, kShake[step].ms, Ease::Linear, [&game, weak, restX, step] {
    // Whatever takes the thing over in the meantime (a panel closing) keeps it.
    if (auto still = weak.lock(); still && !busy(game, *still)) swing(game, weak, restX, step + 1);
  });
}

void ringRed(Game& game, DisplayObject& thing) {
  if (std::find(thing.filters.begin(), thing.filters.end(), kNoRing) != thing.filters.end()) return;
  thing.filters.push_back(kNoRing);
  // Only the ring goes again: whatever else lit the thing meanwhile keeps its light.
  game.runtime.setTimeout(thing, kNoRingMs, [weak = thing.weak_from_this()] {
    auto o = weak.lock();
    if (!o) return;
    if (auto ring = std::find(o->filters.begin(), o->filters.end(), kNoRing); ring != o->filters.end()) o->filters.erase(ring);
  });
}

}  // namespace

void answerPress(Game& game, DisplayObject& control) {
  if (busy(game, control)) return;
  const double sx = control.scaleX, sy = control.scaleY;
  control.scaleX = sx * kDip;
  control.scaleY = sy * kDip;
  game.runtime.tween(control.shared_from_this(), {.scaleX = sx, .scaleY = sy}, kSpringMs, Ease::BackOut);
}

void answerNo(Game& game, DisplayObject& thing) {
  game.main().playSound("refuse");
  ringRed(game, thing);
  if (busy(game, thing)) return;
  swing(game, thing.weak_from_this(), thing.x, 0);
}

void answerWrongItem(Game& game, DisplayObject& place) {
  answerNo(game, place);
  // The icon only lights: the bar lays its icons out itself, and a shake would fight it.
  if (Clip* held = game.inventory.selectedIcon()) ringRed(game, *held);
}

void answerSlide(Game& game, DisplayObject& thing, Point by) {
  if (busy(game, thing)) return;
  const Point rest{thing.x, thing.y};
  auto weak = thing.weak_from_this();
  game.runtime.tween(thing.shared_from_this(), {.x = rest.x + by.x, .y = rest.y + by.y}, kSlideOutMs, Ease::QuadOut,
                     [&game, weak, rest] {
                       if (auto still = weak.lock(); still && !busy(game, *still))
                         game.runtime.tween(still, {.x = rest.x, .y = rest.y}, kSlideBackMs, Ease::BackOut);
                     });
}

}  // namespace qs::game
