#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/behaviour.hpp"
#include "runtime/display_object.hpp"
#include "runtime/library.hpp"

namespace qs {

// An animated container: frames from 1, labels, children placed per frame, and actions
// that run when a frame is entered. Timelines do not loop: a clip that reaches its last
// frame rests there.
class Clip : public Container {
 public:
  Clip(Runtime& runtime, const ClipClass& cls);
  ~Clip() override;

  [[nodiscard]] const ClipClass& clipClass() const { return *class_; }
  [[nodiscard]] const std::string& className() const { return class_->name; }
  [[nodiscard]] int currentFrame() const { return frame_; }
  [[nodiscard]] int totalFrames() const { return class_->frames; }
  [[nodiscard]] std::string currentLabel() const { return class_->labelAt(frame_); }
  [[nodiscard]] bool isPlaying() const { return playing_; }
  // True while the children of a newly entered frame are being made, before its action runs:
  // what they do then happens in a frame whose other children may not be there yet.
  [[nodiscard]] bool makingFrame() const { return makingFrame_; }

  // A goto to the frame already shown changes nothing and runs nothing (gotoAndStop still
  // stops, gotoAndPlay still plays). Frames outside the clip are clamped; an unknown label
  // is logged and ignored.
  void gotoAndStop(int frame);
  void gotoAndStop(const std::string& label);
  void gotoAndPlay(int frame);
  void gotoAndPlay(const std::string& label);
  void play() { playing_ = true; }
  void stop() { playing_ = false; }
  void nextFrame();

  // The action of a frame; a second one for the same frame replaces the first.
  void addFrameScript(int frame, std::function<void()> action);
  void addFrameScript(const std::string& label, std::function<void()> action);

  void setBehaviour(std::unique_ptr<Behaviour> behaviour) { behaviour_ = std::move(behaviour); }
  [[nodiscard]] Behaviour* behaviour() const { return behaviour_.get(); }
  template <class B>
  [[nodiscard]] B* behaviourAs() const {
    return dynamic_cast<B*>(behaviour_.get());
  }

  // Enters frame 1 for the first time: called once, after the clip has its place.
  void enterFirstFrame();
  // One step of the frame clock while playing.
  void tick();

 private:
  void enterFrame(int frame);
  [[nodiscard]] int clampFrame(int frame) const;
  [[nodiscard]] std::optional<int> labelFrame(const std::string& label) const;
  // Makes the display list match the frame; false when an action run meanwhile moved this
  // clip to another frame (that entry then did the rest).
  bool syncChildren(int frame, std::uint64_t entry);

  const ClipClass* class_;
  int frame_ = 0;
  bool playing_ = false;
  bool makingFrame_ = false;
  std::uint64_t entries_ = 0;
  std::int64_t enteredAtUs_ = -1;
  std::vector<std::function<void()>> scripts_;
  std::vector<std::weak_ptr<DisplayObject>> placed_;  // by child definition
  std::unique_ptr<Behaviour> behaviour_;
};

}  // namespace qs
