#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/image_loader.hpp"
#include "platform/rasterizer.hpp"
#include "runtime/app_events.hpp"
#include "runtime/behaviour.hpp"
#include "runtime/clip.hpp"
#include "runtime/events.hpp"
#include "runtime/hit_mask.hpp"
#include "runtime/library.hpp"
#include "runtime/timers.hpp"
#include "runtime/tweens.hpp"

namespace qs {

// The hit test's masks of a library's pictures. They follow from the pictures alone, so runtimes
// on the same library may share them.
using HitMasks = std::map<const PictureAsset*, HitMask>;

// The display runtime: one virtual clock that serves timers, tweens and the frame tick; the
// display tree under one root; pointer input through the hit test. Single-threaded.
class Runtime {
 public:
  // The rasterizer gives pictures their drawn pixels for the hit test; without one a hit
  // falls on a picture's whole box.
  Runtime(const Library& library, Rasterizer* rasterizer);
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  [[nodiscard]] const Library& library() const { return *library_; }
  BehaviourRegistry& behaviours() { return behaviours_; }
  AppEvents& app() { return app_; }
  [[nodiscard]] double stageWidth() const { return library_->stageWidth; }
  [[nodiscard]] double stageHeight() const { return library_->stageHeight; }
  [[nodiscard]] Rasterizer* rasterizer() const { return rasterizer_; }
  // The pixels of the surface the stage is shown on, per stage unit on each axis: what pixels
  // made for it (a flake, a picture read from a file) are made at, so that they are shown one
  // to one. The stage's own size until whoever shows it tells.
  [[nodiscard]] Point pixelsPerUnit() const { return pixelsPerUnit_; }
  void setPixelsPerUnit(Point scale) { pixelsPerUnit_ = scale; }
  // Where pictures named by an address are read from; without one every such load fails.
  void setImageLoader(ImageLoader* images) { images_ = images; }
  [[nodiscard]] ImageLoader* imageLoader() const { return images_; }

  // Makes the root clip of that class and enters its first frame.
  Clip* start(const std::string& rootClass);
  [[nodiscard]] Clip* root() const { return root_.get(); }

  // A new clip of a library class with its behaviour, not yet entered: the caller places it
  // and calls enterFirstFrame(). An unknown class gives an empty one-frame clip (logged).
  std::shared_ptr<Clip> createClip(const std::string& className);
  // A new object for a timeline entry, placed as its first key says.
  std::shared_ptr<DisplayObject> instantiate(const ChildDef& def);
  static void applyPlacement(DisplayObject& object, const Placement& p);
  // Enters a newly placed child clip's first frame, unless content nests absurdly deep.
  bool enterNested(Clip& clip);

  // The clock. Times are in milliseconds of game time.
  [[nodiscard]] std::int64_t nowUs() const { return nowUs_; }
  [[nodiscard]] double nowMs() const { return static_cast<double>(nowUs_) / 1000.0; }
  [[nodiscard]] std::int64_t frameCount() const { return frames_; }
  void advance(double ms);
  TimerId setTimeout(double ms, std::function<void()> action) { return timers_.after(nowUs_, ms, std::move(action)); }
  TimerId setInterval(double ms, std::function<void()> action) { return timers_.every(nowUs_, ms, std::move(action)); }
  // A timer that does nothing once its owner is gone: what a clip's code schedules.
  TimerId setTimeout(const DisplayObject& owner, double ms, std::function<void()> action) {
    return setTimeout(ms, [weak = owner.weak_from_this(), a = std::move(action)] {
      if (!weak.expired()) a();
    });
  }
  void clearTimer(TimerId id) { timers_.cancel(id); }
  [[nodiscard]] bool timerPending(TimerId id) const { return timers_.pending(id); }
  [[nodiscard]] const TimerQueue& timers() const { return timers_; }
  void tween(const std::shared_ptr<DisplayObject>& object, const TweenTo& to, double ms, Ease ease = Ease::QuadOut,
             std::function<void()> onComplete = {}) {
    tweens_.start(nowUs_, object, to, ms, ease, std::move(onComplete));
  }
  Tweens& tweens() { return tweens_; }
  // Runs on every frame tick, after the clips have moved, for as long as its owner lives.
  void onEnterFrame(const DisplayObject& owner, std::function<void()> action);
  // Whether any clip on stage is playing.
  [[nodiscard]] bool anythingPlaying() const;
  // Game time until something can change by itself: the next due timer, or the next frame tick
  // while anything moves on frames (a playing clip, a tween, a frame listener). Nothing when only
  // input can change what is shown; zero when something is due now.
  [[nodiscard]] std::optional<double> msUntilNextChange() const;

  // Pointer input in stage coordinates. Listeners on the stage hear every event of their
  // type, wherever it lands.
  void pointerDown(Point p);
  void pointerMove(Point p);
  void pointerUp(Point p);
  void onStage(PointerEventType type, std::string key, PointerHandler handler) {
    stageListeners_.add(type, std::move(key), std::move(handler));
  }
  void offStage(PointerEventType type, const std::string& key) { stageListeners_.remove(type, key); }
  // The object that would take a press at that point, or null.
  [[nodiscard]] DisplayObject* hitTarget(Point p);
  // The same as if the root's own two switches were on: what a press would reach but for
  // the input lock.
  [[nodiscard]] DisplayObject* hitTargetThroughLock(Point p);
  // Runs before each hit test, so whoever switches input off can bring the switches up to
  // date first (a lock whose holder left the stage since).
  void beforeHitTest(std::function<void()> check) { beforeHitTest_ = std::move(check); }
  // Whether the stage takes input now (its root's switches, brought up to date).
  [[nodiscard]] bool takesInput();
  // Whether the pointer's last position is over an armed control.
  [[nodiscard]] bool handCursor() { return handCursorAt(pointer_); }
  [[nodiscard]] bool handCursorAt(Point p);
  [[nodiscard]] Point pointer() const { return pointer_; }

  // A child that the frame places shrunk to nothing or faded out, and that a tween then brings
  // in to where it settles, at its own size and fully opaque.
  struct Settling {
    std::string child;
    Point at;
  };
  // Tells whoever draws that a clip is about to show that frame, so what it will need can be
  // made ahead; nothing happens when nobody listens or the clip has no such frame. A settling
  // child is foreseen as it settles, not as the frame places it.
  void foresee(const Clip& clip, int frame, const Settling* settling = nullptr) {
    if (foresight_ && frame >= 1 && frame <= clip.clipClass().frames) foresight_(clip, frame, settling);
  }
  void foresee(const Clip& clip, const std::string& label, const Settling* settling = nullptr) {
    if (const auto frame = clip.clipClass().frameOf(label)) foresee(clip, *frame, settling);
  }
  using Foresight = std::function<void(const Clip&, int frame, const Settling*)>;
  void setForesight(Foresight listener) { foresight_ = std::move(listener); }

  // Whether the drawn pixels of a picture cover a point of its own coordinates.
  [[nodiscard]] bool pictureCovers(const PictureAsset& asset, Point local);
  // Whoever draws a picture unfiltered may hand its pixels on, sparing a raster of its own the
  // first time the pointer comes over it.
  [[nodiscard]] bool hasHitMask(const PictureAsset& asset) const { return masks_->contains(&asset); }
  void offerHitMask(const PictureAsset& asset, HitMask mask);
  // Takes over the masks earlier runtimes on the same library made, and adds to them from now on.
  void shareHitMasks(std::shared_ptr<HitMasks> masks) { masks_ = std::move(masks); }

 private:
  DisplayObject* hitIn(DisplayObject& object, const Affine& toStage, Point p, DisplayObject* blockedBy);
  void bubble(PointerEventType type, DisplayObject* target, Point p);
  void tickClips();
  void runFrameListeners();
  [[nodiscard]] bool movesOnFrames() const;

  const Library* library_;
  Rasterizer* rasterizer_;
  ImageLoader* images_ = nullptr;
  Point pixelsPerUnit_{1, 1};
  BehaviourRegistry behaviours_;
  AppEvents app_;
  std::shared_ptr<Clip> root_;
  TimerQueue timers_;
  Tweens tweens_;
  std::int64_t nowUs_ = 0;
  std::int64_t frames_ = 0;
  int nesting_ = 0;
  std::map<std::string, std::unique_ptr<ClipClass>> fallbackClasses_;
  ListenerSet stageListeners_;
  std::function<void()> beforeHitTest_;
  std::weak_ptr<DisplayObject> pressed_;
  Point pointer_{-1, -1};
  std::shared_ptr<HitMasks> masks_ = std::make_shared<HitMasks>();
  Foresight foresight_;
  std::vector<std::pair<std::weak_ptr<const DisplayObject>, std::function<void()>>> frameListeners_;
};

}  // namespace qs
