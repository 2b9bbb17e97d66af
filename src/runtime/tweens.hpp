#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace qs {

class DisplayObject;

enum class Ease { QuadOut, BackOut, Linear };

double applyEase(Ease ease, double t);

// Where a tween takes an object; properties left empty are not animated.
struct TweenTo {
  std::optional<double> alpha = {}, scaleX = {}, scaleY = {}, x = {}, y = {};
};

// Tweens advance with the frame clock. A new tween of a property of an object takes that
// property over from any running tween, which goes on with its other properties (and is
// dropped, without its completion, when none is left).
class Tweens {
 public:
  void start(std::int64_t nowUs, const std::shared_ptr<DisplayObject>& object, const TweenTo& to, double ms,
             Ease ease = Ease::QuadOut, std::function<void()> onComplete = {});
  void step(std::int64_t nowUs);
  void cancelAll(const DisplayObject* object);
  [[nodiscard]] bool active() const { return !tweens_.empty(); }
  [[nodiscard]] bool animating(const DisplayObject* object) const;

 private:
  enum class Prop { Alpha, ScaleX, ScaleY, X, Y };
  struct Channel {
    Prop prop;
    double from, to;
  };
  struct Tween {
    std::weak_ptr<DisplayObject> object;
    const DisplayObject* key;
    std::int64_t startUs;
    std::int64_t durationUs;
    Ease ease;
    std::vector<Channel> channels;
    std::function<void()> onComplete;
  };
  static double& property(DisplayObject& o, Prop p);

  std::vector<std::shared_ptr<Tween>> tweens_;
};

}  // namespace qs
