/*
 * Moves a clip between frames and keeps its display list and actions in step. The gotos,
 * nextFrame, enterFirstFrame and tick all go through enterFrame, which records the frame, applies
 * the class's stops, lets syncChildren remove and place children, then runs the frame's action.
 * Code run by a nested clip may move this clip again meanwhile, so entries_ numbers the entries
 * and an overtaken one gives up.
 */
#include "runtime/clip.hpp"

#include <algorithm>

#include "runtime/log.hpp"
#include "runtime/runtime.hpp"

namespace qs {

// scripts_ has a spare slot 0 so that frames index it directly; placed_ runs parallel to the
// class's child definitions.
Clip::Clip(Runtime& runtime, const ClipClass& cls)
    : Container(runtime), class_(&cls), scripts_(static_cast<std::size_t>(cls.frames) + 1),
      placed_(cls.children.size()) {}

// The behaviour's actions may refer to the children, so it goes first.
Clip::~Clip() { behaviour_.reset(); }

int Clip::clampFrame(int frame) const {
  const int clamped = std::clamp(frame, 1, totalFrames());
  if (clamped != frame)
    logDebug("clip '" + path() + "' (" + className() + "): frame " + std::to_string(frame) + " clamped");
  return clamped;
}

std::optional<int> Clip::labelFrame(const std::string& label) const {
  auto f = class_->frameOf(label);
  if (!f) logWarning("clip '" + path() + "' (" + className() + ") has no label '" + label + "'");
  return f;
}

void Clip::gotoAndStop(int frame) {
  playing_ = false;
  frame = clampFrame(frame);
  if (frame != frame_) enterFrame(frame);
}

void Clip::gotoAndStop(const std::string& label) {
  if (auto f = labelFrame(label)) gotoAndStop(*f);
}

void Clip::gotoAndPlay(int frame) {
  // Set before the entry, so that a class stop or a stop() in the frame's action wins over the
  // play.
  playing_ = true;
  frame = clampFrame(frame);
  if (frame != frame_) enterFrame(frame);
}

void Clip::gotoAndPlay(const std::string& label) {
  if (auto f = labelFrame(label)) gotoAndPlay(*f);
}

void Clip::nextFrame() {
  playing_ = false;
  if (frame_ < totalFrames()) enterFrame(frame_ + 1);
}

void Clip::addFrameScript(int frame, std::function<void()> action) {
  if (frame < 1 || frame > totalFrames()) {
    logWarning("clip class " + className() + " has no frame " + std::to_string(frame) + " for an action");
    return;
  }
  scripts_[static_cast<std::size_t>(frame)] = std::move(action);
}

void Clip::addFrameScript(const std::string& label, std::function<void()> action) {
  if (auto f = labelFrame(label)) addFrameScript(*f, std::move(action));
}

void Clip::enterFirstFrame() {
  // Frame 0 means never entered; a goto made earlier has already chosen a frame, which this must
  // not undo.
  if (frame_ != 0) return;
  playing_ = class_->autoplay && totalFrames() > 1;
  enterFrame(1);
}

void Clip::tick() {
  // A frame entered at this very moment (by a timer due now, say) is shown before the
  // clock moves the clip on.
  if (!playing_ || enteredAtUs_ == runtime().nowUs()) return;
  if (frame_ >= totalFrames()) {
    playing_ = false;
    return;
  }
  enterFrame(frame_ + 1);
  // Reads frame_ afresh, since the action may have sent the clip elsewhere.
  if (frame_ == totalFrames()) playing_ = false;
}

void Clip::enterFrame(int frame) {
  frame_ = frame;
  enteredAtUs_ = runtime().nowUs();
  const std::uint64_t entry = ++entries_;
  if (class_->stopsAt(frame)) playing_ = false;
  // Keep this clip alive through its own actions, which may remove it from its parent.
  auto self = shared_from_this();
  makingFrame_ = true;
  const bool complete = syncChildren(frame, entry);
  makingFrame_ = false;
  if (!complete) return;
  // A copy, so an action that replaces its own frame script does not destroy the function while it
  // runs.
  auto action = scripts_[static_cast<std::size_t>(frame)];
  if (action) action();
}

bool Clip::syncChildren(int frame, std::uint64_t entry) {
  const auto& defs = class_->children;
  for (std::size_t i = 0; i < defs.size(); ++i) {
    auto existing = placed_[i].lock();
    // A child that code took out or moved to another parent is only forgotten here; the second
    // loop makes a new one if the definition covers this frame.
    if (existing && (existing->parent() != this || !defs[i].covers(frame))) {
      if (existing->parent() == this) removeChild(existing.get());
      placed_[i].reset();
    }
  }
  for (std::size_t i = 0; i < defs.size(); ++i) {
    const ChildDef& def = defs[i];
    if (!def.covers(frame)) continue;
    if (auto existing = placed_[i].lock()) {
      // Only animated children are placed again, so others keep what code has set on them.
      if (def.animated()) runtime().applyPlacement(*existing, def.placementAt(frame));
      continue;
    }
    auto made = runtime().instantiate(def);
    if (!made) continue;
    Runtime::applyPlacement(*made, def.placementAt(frame));
    made->timelineSlot = static_cast<int>(i);
    placed_[i] = made;
    addChildAt(made, indexForSlot(made->timelineSlot));
    if (auto* clip = made->as<Clip>()) {
      runtime().enterNested(*clip);
      // If this is entry 5 and entries_ now reads 6, a newer entry has placed its own children,
      // and going on would mix two frames.
      if (entry != entries_) return false;
    }
  }
  return true;
}

}  // namespace qs
