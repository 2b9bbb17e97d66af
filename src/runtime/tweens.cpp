/*
 * Moves numeric properties of display objects from their present values to targets as the caller's
 * clock advances. start records one channel per requested property and takes those properties away
 * from older tweens; step then computes each value afresh from the start time, so uneven frames
 * add no error. Objects are held weakly, so a tween does not keep its object alive.
 */
#include "runtime/tweens.hpp"

#include <algorithm>
#include <cmath>

#include "runtime/display_object.hpp"

namespace qs {

double applyEase(Ease ease, double t) {
  // The ends are exact, so a finished tween leaves the object precisely where it was sent.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::QuadOut: return t * (2 - t);
    // Overshoots the target before settling: at t = 0.5, u is -0.5 and the result is 0.25 *
    // 0.35079 + 1, about 1.088.
    case Ease::BackOut: {
      constexpr double s = 1.70158;
      const double u = t - 1;
      return u * u * ((s + 1) * u + s) + 1;
    }
  }
  return t;
}

double& Tweens::property(DisplayObject& o, Prop p) {
  switch (p) {
    case Prop::Alpha: return o.alpha;
    case Prop::ScaleX: return o.scaleX;
    case Prop::ScaleY: return o.scaleY;
    case Prop::X: return o.x;
    case Prop::Y: return o.y;
  }
  return o.alpha;
}

void Tweens::start(std::int64_t nowUs, const std::shared_ptr<DisplayObject>& object, const TweenTo& to, double ms,
                   Ease ease, std::function<void()> onComplete) {
  if (!object) return;
  auto tween = std::make_shared<Tween>();
  tween->object = object;
  tween->key = object.get();
  tween->startUs = nowUs;
  tween->durationUs = std::max<std::int64_t>(0, std::llround(ms * 1000.0));
  tween->ease = ease;
  tween->onComplete = std::move(onComplete);
  const std::pair<Prop, const std::optional<double>*> wanted[] = {
      {Prop::Alpha, &to.alpha}, {Prop::ScaleX, &to.scaleX}, {Prop::ScaleY, &to.scaleY}, {Prop::X, &to.x}, {Prop::Y, &to.y}};
  // The start value is whatever the property holds now, so taking over from a running tween causes
  // no jump.
  for (const auto& [prop, value] : wanted) {
    if (!*value) continue;
    tween->channels.push_back({prop, property(*object, prop), **value});
    for (auto& other : tweens_)
      if (other->key == object.get())
        std::erase_if(other->channels, [p = prop](const Channel& c) { return c.prop == p; });
  }
  // Runs before the new tween is added, so it drops only older ones left without channels.
  std::erase_if(tweens_, [](const auto& t) { return t->channels.empty(); });
  tweens_.push_back(std::move(tween));
}

void Tweens::step(std::int64_t nowUs) {
  // Works on a copy because a completion may start or cancel tweens, which changes tweens_.
  const auto running = tweens_;
  for (const auto& tween : running) {
    if (std::find(tweens_.begin(), tweens_.end(), tween) == tweens_.end()) continue;  // replaced meanwhile
    auto object = tween->object.lock();
    const double t = tween->durationUs == 0 ? 1.0
                                            : static_cast<double>(nowUs - tween->startUs) /
                                                  static_cast<double>(tween->durationUs);
    const double eased = t >= 1 ? 1.0 : applyEase(tween->ease, t);
    if (object)
      for (const Channel& c : tween->channels) property(*object, c.prop) = c.from + (c.to - c.from) * eased;
    // A tween whose object is gone is dropped without its completion.
    if (t >= 1 || !object) {
      // Removed before the completion runs, so the callback no longer finds this tween active and
      // can start another on the same object.
      std::erase(tweens_, tween);
      if (object && tween->onComplete) tween->onComplete();
    }
  }
}

void Tweens::cancelAll(const DisplayObject* object) {
  std::erase_if(tweens_, [&](const auto& t) { return t->key == object; });
}

bool Tweens::animating(const DisplayObject* object) const {
  return std::any_of(tweens_.begin(), tweens_.end(), [&](const auto& t) { return t->key == object; });
}

}  // namespace qs
