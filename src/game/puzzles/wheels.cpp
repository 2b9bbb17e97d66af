#include "game/puzzles/wheels.hpp"

#include <cmath>
#include <cstdint>
#include <numbers>
#include <utility>

#include "game/game.hpp"
#include "game/scenes/closeup.hpp"
#include "game/scenes/touch_answer.hpp"
#include "game/shell/main_timeline.hpp"
#include "runtime/log.hpp"

namespace qs::game {
namespace {

using S = WheelRow::Success;

// Closer to the axle than this, a finger's wobble would swing the angle wildly.
constexpr double kStillRadius = 10;
// A sweep that lands a hair short of a whole step through rounding still makes it.
constexpr double kStepSlack = 1e-6;

// From one angle to the next the short way round, in (-180, 180].
double turnBetween(double from, double to) {
  double d = std::fmod(to - from, 360.0);
  if (d > 180) d -= 360;
  if (d <= -180) d += 360;
  return d;
}

std::string instanceKey(const char* what, const void* self) {
  return std::string("wheel.") + what + "." + std::to_string(reinterpret_cast<std::uintptr_t>(self));
}

}  // namespace

const std::vector<WheelRow>& wheelTable() {
  static const std::vector<WheelRow> table = {
      {"Symbol217_711", 28, "wheel_hitted1", "wheel_rotate1", 4, 20, 10, S::SolveCloseUp},
      {"Symbol51_346", 6, "valve_hitted", "valve_rotate", 4, 20, 15, S::SolveOuterCloseUp, true},
      {"Symbol200_483", 34, "wheel_hitted2", "wheel_rotate2", 5, 20, 10, S::OpenWayOut},
  };
  return table;
}

WheelPuzzle::WheelPuzzle(Clip& clip, Game& game, const WheelRow& row)
    : clip_(clip),
      game_(game),
      row_(row),
      moveKey_(instanceKey("EnterFrame", this)),
      upKey_(instanceKey("up_funs", this)),
      markerKey_(instanceKey("marker", this)) {
  clip_.addFrameScript(1, [this] { arriveEmpty(); });
  clip_.addFrameScript(2, [this] { arriveFitted(); });
}

void WheelPuzzle::listenOnStage(PointerEventType type, const std::string& key, PointerHandler handler) {
  // The stage outlives every panel: a listener whose panel is gone takes itself off at the
  // first event it hears.
  game_.runtime.onStage(type, key, [weak = clip_.weak_from_this(), &runtime = game_.runtime, type, key,
                                    handler = std::move(handler)](const PointerEvent& e) {
    if (weak.expired()) runtime.offStage(type, key);
    else handler(e);
  });
}

bool& WheelPuzzle::flag(const std::string& name) const { return game_.vars.flagNamed(name, "wheel " + row_.className); }

DisplayObject* WheelPuzzle::grip() const {
  // A hand takes a wheel by its rim, a spoke or its hub as readily as by its knob `wh.ss`, so
  // the whole wheel, whose picture fills its disc faintly, is the grip.
  return part("wh");
}

CloseUp* WheelPuzzle::closeUpAbove(int levels) const {
  DisplayObject* at = &clip_;
  for (int k = 0; k < levels && at; ++k) at = at->parent();
  Clip* holder = at ? at->as<Clip>() : nullptr;
  CloseUp* closeUp = holder ? holder->behaviourAs<CloseUp>() : nullptr;
  if (!closeUp) logWarning("wheel " + row_.className + " lies in no close-up " + std::to_string(levels) + " levels up");
  return closeUp;
}

void WheelPuzzle::arriveEmpty() {
  clip_.stop();
  if (flag(row_.fittedFlag)) {
    clip_.gotoAndStop(2);
    return;
  }
  clickfun();
}

void WheelPuzzle::clickfun() {
  DisplayObject* place = part("w1");
  if (!place) {
    logWarning("wheel " + row_.className + " has no place w1");
    return;
  }
  place->arm(PointerEventType::Click, "w1_fun1", [this](const PointerEvent&) { w1_fun1(); });
}

void WheelPuzzle::w1_fun1() {
  if (!game_.inventory.isSelected(row_.item)) {
    if (DisplayObject* place = part("w1")) answerWrongItem(game_, *place);
    return;
  }
  flag(row_.fittedFlag) = true;
  game_.inventory.coomonremo();
  clip_.gotoAndStop(2);
}

void WheelPuzzle::arriveFitted() {
  clip_.stop();
  downs_ = false;
  cts_ = 0;
  cnt_ = 0;
  lastAngle_.reset();
  swept_ = 0;
  showProgress();
  if (row_.followsMarker) {
    // The marker rides under the pointer, so it must never take the press meant for the grip.
    if (DisplayObject* marker = part("ss")) marker->mouseEnabled = marker->mouseChildren = false;
    followPointer(game_.runtime.pointer());
    listenOnStage(PointerEventType::Move, markerKey_, [this](const PointerEvent& e) { followPointer(e.stage); });
  }
  if (!flag(row_.turnedFlag)) rots_fun();
}

void WheelPuzzle::followPointer(Point stage) {
  DisplayObject* marker = part("ss");
  if (!marker) return;
  const Point at = clip_.globalToLocal(stage);
  marker->x = at.x;
  marker->y = at.y;
}

void WheelPuzzle::rots_fun() {
  DisplayObject* handle = grip();
  if (!handle) {
    logWarning("wheel " + row_.className + " has no wheel wh");
    return;
  }
  handle->arm(PointerEventType::Down, "down_fun", [this](const PointerEvent& e) { down_fun(e.stage); });
  listenOnStage(PointerEventType::Up, upKey_, [this](const PointerEvent&) { up_funs(); });
}

void WheelPuzzle::down_fun(Point stage) {
  if (downs_) return;
  downs_ = true;
  lastAngle_ = angleAt(stage);
  listenOnStage(PointerEventType::Move, moveKey_, [this](const PointerEvent& e) { EnterFrame(e.stage); });
}

void WheelPuzzle::up_funs() {
  if (!downs_) return;
  downs_ = false;
  game_.runtime.offStage(PointerEventType::Move, moveKey_);
}

bool WheelPuzzle::underMarker() const {
  const DisplayObject* marker = part("ss");
  const DisplayObject* wheel = part("wh");
  return marker && wheel && marker->stageBounds().intersects(wheel->stageBounds());
}

std::optional<double> WheelPuzzle::angleAt(Point stage) const {
  const DisplayObject* wheel = part("wh");
  if (!wheel || !wheel->parent()) return std::nullopt;
  const Point axle = wheel->parent()->localToGlobal({wheel->x, wheel->y});
  const double dx = stage.x - axle.x, dy = stage.y - axle.y;
  if (std::hypot(dx, dy) < kStillRadius) return std::nullopt;
  return std::atan2(dy, dx) * 180 / std::numbers::pi;
}

void WheelPuzzle::EnterFrame(Point stage) {
  DisplayObject* wheel = part("wh");
  if (!wheel) return;
  const std::optional<double> now = angleAt(stage);
  const std::optional<double> before = std::exchange(lastAngle_, now);
  // Sweeping the valve with the pointer off it, or passing over the axle, turns nothing.
  if (!now || !before || (row_.followsMarker && !underMarker())) return;
  const double turned = turnBetween(*before, *now);
  wheel->rotation += turned;
  swept_ += std::abs(turned);
  const int steps = static_cast<int>(std::floor((swept_ + kStepSlack) / row_.stepDegrees));
  swept_ = std::max(0.0, swept_ - steps * row_.stepDegrees);
  for (int k = 0; k < steps; ++k) {
    ++cts_;
    if (gats_fun()) return;
  }
}

bool WheelPuzzle::gats_fun() {
  if (cts_ >= row_.stepsPerCount) {
    cts_ = 0;
    ++cnt_;
    showProgress();
  }
  if (cnt_ < row_.countsNeeded) return false;
  succeed();
  return true;
}

void WheelPuzzle::showProgress() {
  DisplayObject* shown = part("pr");
  Clip* marks = shown ? shown->as<Clip>() : nullptr;
  if (!marks) return;
  marks->gotoAndStop(flag(row_.turnedFlag) ? marks->totalFrames() : cnt_ + 1);
}

void WheelPuzzle::remove_list() {
  // The grip goes quiet too: a wheel pressed again in the moments before its close-up moves on
  // would otherwise succeed a second time.
  if (DisplayObject* handle = grip()) handle->disarm(PointerEventType::Down, "down_fun");
  game_.runtime.offStage(PointerEventType::Up, upKey_);
  game_.runtime.offStage(PointerEventType::Move, moveKey_);
  downs_ = false;
}

void WheelPuzzle::succeed() {
  flag(row_.turnedFlag) = true;
  switch (row_.success) {
    case S::SolveCloseUp:
    case S::SolveOuterCloseUp: {
      remove_list();
      CloseUp* closeUp = closeUpAbove(row_.success == S::SolveCloseUp ? 1 : 2);
      // The solved sequence takes the panel, and this puzzle with it, off the display list.
      if (closeUp) closeUp->solve();
      return;
    }
    case S::OpenWayOut:
      game_.vars.TopCount = 0;
      game_.main().gameStatus = true;
      remove_list();
      game_.runtime.setTimeout(clip_, kWayOutCloseMs, [this] { news(); });
      return;
  }
}

void WheelPuzzle::news() {
  if (CloseUp* closeUp = closeUpAbove(1)) closeUp->on_close();
}

void registerWheelPuzzles(Game& game) {
  for (const WheelRow& row : wheelTable())
    game.runtime.behaviours().add(row.className,
                                  [&game, &row](Clip& c) { return std::make_unique<WheelPuzzle>(c, game, row); });
}

}  // namespace qs::game
