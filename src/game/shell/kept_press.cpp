#include "game/shell/kept_press.hpp"

#include "runtime/runtime.hpp"

namespace qs::game {
namespace {

constexpr const char* kListener = "kept press";

// The control a press on that object is for: the nearest that listens for a press or a tap.
DisplayObject* controlOf(DisplayObject* hit) {
  for (DisplayObject* o = hit; o; o = o->parent())
    if (o->hasListener(PointerEventType::Down) || o->hasListener(PointerEventType::Click)) return o;
  return nullptr;
}

}  // namespace

KeptPress::KeptPress(Runtime& runtime, std::function<bool()> locked, std::function<bool()> keeps,
                     std::function<void(DisplayObject&)> outOfSight)
    : runtime_(runtime), locked_(std::move(locked)), keeps_(std::move(keeps)), outOfSight_(std::move(outOfSight)) {
  runtime_.onStage(PointerEventType::Down, kListener, [this](const PointerEvent& e) { pressed(e); });
  runtime_.onStage(PointerEventType::Up, kListener, [this](const PointerEvent& e) { released(e); });
}

KeptPress::~KeptPress() {
  runtime_.offStage(PointerEventType::Down, kListener);
  runtime_.offStage(PointerEventType::Up, kListener);
  runtime_.clearTimer(again_);
}

void KeptPress::pressed(const PointerEvent& e) {
  // A press that reached something, or one on nothing while input was free, is the newest
  // wish: whatever was kept is given up.
  kept_.reset();
  if (e.target || !keeps_()) return;
  DisplayObject* control = controlOf(runtime_.hitTargetThroughLock(e.stage));
  if (control) kept_ = Press{control->weak_from_this(), e.stage, runtime_.nowMs()};
}

void KeptPress::released(const PointerEvent& e) {
  if (!kept_ || kept_->released) return;
  const auto control = kept_->control.lock();
  // A finger that slides off a control before it lifts does not tap it.
  if (!control || (!control->hasListener(PointerEventType::Down) &&
                   controlOf(runtime_.hitTargetThroughLock(e.stage)) != control.get())) {
    kept_.reset();
    return;
  }
  kept_->released = true;
}

void KeptPress::inputFreed() {
  if (kept_ && !runtime_.timerPending(again_)) again_ = runtime_.setTimeout(0, [this] { pressAgain(); });
}

void KeptPress::pressAgain() {
  if (!kept_ || locked_()) return;
  const Press press = *kept_;
  kept_.reset();
  const auto control = press.control.lock();
  if (!control || !control->onStage() || runtime_.nowMs() - press.keptAtMs > kKeepMs) return;
  // Where the finger was, if the control is still drawn there; else wherever it is drawn now.
  const auto reaches = [&](Point at) { return controlOf(runtime_.hitTarget(at)) == control.get(); };
  Point at = press.at;
  if (!reaches(at)) at = control->stageBounds().centre();
  if (!reaches(at)) {
    if (!control->shownOnStage() && outOfSight_) outOfSight_(*control);
    return;
  }
  runtime_.pointerDown(at);
  if (press.released) runtime_.pointerUp(at);
}

}  // namespace qs::game
