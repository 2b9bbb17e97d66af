/*
 * Runs a display tree on a virtual clock and routes pointer input through it. advance() goes from
 * one due moment to the next, running timers and frame ticks in order of time; a tick steps the
 * tweens, then the playing clips, then the frame listeners. Pointer calls find their target with
 * hitIn(), which searches the tree, and bubble() then carries the event from the target up to the
 * root and on to the stage's listeners. start() has to make the root before ticks have clips to
 * move or a hit test has anything to find.
 */
#include "runtime/runtime.hpp"

#include <algorithm>
#include <cmath>

#include "runtime/log.hpp"
#include "runtime/picture.hpp"
#include "runtime/text_field.hpp"

namespace qs {
namespace {

// Deeper than any authored content nests: a class that contains itself stops here.
constexpr int kMaxNesting = 64;

}  // namespace

Runtime::Runtime(const Library& library, Rasterizer* rasterizer) : library_(&library), rasterizer_(rasterizer) {}

// The display tree goes first: its clips' code may still reach the timers and listeners.
Runtime::~Runtime() { root_.reset(); }

Clip* Runtime::start(const std::string& rootClass) {
  // root_ is set before the frame is entered, so code run by that entry can already reach root().
  root_ = createClip(rootClass);
  root_->enterFirstFrame();
  return root_.get();
}

std::shared_ptr<Clip> Runtime::createClip(const std::string& className) {
  const ClipClass* cls = library_->findClass(className);
  if (!cls) {
    logWarning("the library has no class '" + className + "': an empty clip stands in");
    auto& fallback = fallbackClasses_[className];
    if (!fallback) {
      fallback = std::make_unique<ClipClass>();
      fallback->name = className;
    }
    cls = fallback.get();
  }
  auto clip = std::make_shared<Clip>(*this, *cls);
  if (const BehaviourFactory* factory = behaviours_.find(className)) clip->setBehaviour((*factory)(*clip));
  return clip;
}

std::shared_ptr<DisplayObject> Runtime::instantiate(const ChildDef& def) {
  std::shared_ptr<DisplayObject> made;
  switch (def.kind) {
    case ChildDef::Kind::Picture: {
      const PictureAsset* asset = library_->findPicture(def.ref);
      if (!asset) logWarning("the library has no picture '" + def.ref + "' for '" + def.name + "'");
      // A missing picture still gives an object, so the timeline entry has something to place;
      // with a null asset it takes no hits.
      made = std::make_shared<Picture>(*this, asset);
      break;
    }
    case ChildDef::Kind::Text:
      made = std::make_shared<TextField>(*this, def.text, library_->fontFile(def.text.font));
      break;
    case ChildDef::Kind::Clip:
      made = createClip(def.ref);
      break;
  }
  made->name = def.name;
  made->filters = def.filters;
  made->clipInParent = def.clipInParent;
  made->mouseEnabled = def.mouseEnabled;
  made->mouseChildren = def.mouseChildren;
  // Needs at least one key: front() of an empty list is undefined.
  applyPlacement(*made, def.keys.front().placement);
  return made;
}

// nesting_ counts the entries under way on the call stack, not the clips in the tree, so siblings
// entered one after another do not add up. On false the clip has not been entered.
bool Runtime::enterNested(Clip& clip) {
  if (nesting_ >= kMaxNesting) {
    logError("clip class '" + clip.className() + "' nests deeper than " + std::to_string(kMaxNesting) +
             " levels (does it contain itself?); its content is left out");
    return false;
  }
  ++nesting_;
  clip.enterFirstFrame();
  --nesting_;
  return true;
}

void Runtime::applyPlacement(DisplayObject& o, const Placement& p) {
  o.x = p.x;
  o.y = p.y;
  o.scaleX = p.scaleX;
  o.scaleY = p.scaleY;
  o.rotation = p.rotation;
  o.alpha = p.alpha;
  o.visible = p.visible;
}

// Negative time counts as zero. The clock is moved to each event before its code runs, so a timer
// set from a callback is measured from that moment and may still come due within the same call.
void Runtime::advance(double ms) {
  const std::int64_t target = nowUs_ + std::max<std::int64_t>(0, std::llround(ms * 1000.0));
  const std::int64_t fps = library_->frameRate;
  for (;;) {
    // Worked out from the frame count rather than by adding a rounded step, so rounding does not
    // build up: at 30 frames a second the ticks fall at 33333, 66666 and 100000.
    const std::int64_t nextFrameUs = (frames_ + 1) * 1'000'000 / fps;
    const auto due = timers_.nextDue();
    // A timer due at the very moment of a tick runs before it.
    if (due && *due <= target && *due <= nextFrameUs) {
      nowUs_ = std::max(nowUs_, *due);
      timers_.runNext(nowUs_);
    } else if (nextFrameUs <= target) {
      if (!movesOnFrames()) {
        // The ticks before the next timer or the target would change nothing: skip to the last.
        const std::int64_t until = due ? std::min(*due - 1, target) : target;
        // The number of the last tick at or before `until`. At 30 frames a second, 100000 gives
        // 3000029 / 1000000 = 3; a timer due at 100000 makes `until` 99999, which gives 2, so the
        // timer still runs ahead of tick 3.
        frames_ = std::max(frames_ + 1, ((until + 1) * fps - 1) / 1'000'000);
        nowUs_ = std::max(nowUs_, frames_ * 1'000'000 / fps);
        continue;
      }
      nowUs_ = nextFrameUs;
      ++frames_;
      tweens_.step(nowUs_);
      tickClips();
      runFrameListeners();
    } else {
      break;
    }
  }
  // The target usually lies between two events, so the remaining time is added here.
  nowUs_ = target;
}

namespace {

// Lists a clip before the clips inside it, and looks inside stopped clips too, since their
// children may be playing. The shared pointers keep each clip alive while others tick.
void collectPlaying(DisplayObject& o, std::vector<std::shared_ptr<Clip>>& out) {
  auto* container = o.as<Container>();
  if (!container) return;
  if (auto* clip = o.as<Clip>(); clip && clip->isPlaying())
    out.push_back(std::static_pointer_cast<Clip>(clip->shared_from_this()));
  for (const auto& c : container->children()) collectPlaying(*c, out);
}

}  // namespace

void Runtime::tickClips() {
  if (!root_) return;
  // Clips made during this tick start moving on the next one.
  std::vector<std::shared_ptr<Clip>> playing;
  collectPlaying(*root_, playing);
  for (const auto& clip : playing)
    if (clip->isPlaying() && clip->onStage()) clip->tick();
}

void Runtime::onEnterFrame(const DisplayObject& owner, std::function<void()> action) {
  auto weak = owner.weak_from_this();
  // An object with no shared owner has an expired weak pointer from the start, and its listener
  // would be dropped at the next tick unheard.
  if (weak.expired()) {
    logWarning("'" + owner.path() + "' is not shared, so it cannot hear the frame tick");
    return;
  }
  frameListeners_.emplace_back(std::move(weak), std::move(action));
}

void Runtime::runFrameListeners() {
  std::erase_if(frameListeners_, [](const auto& l) { return l.first.expired(); });
  // Listeners added meanwhile start on the next tick.
  const auto listeners = frameListeners_;
  // An owner that died earlier in this round is skipped, and the lock keeps a living one until its
  // action returns. Looping over the copy lets an action add listeners without upsetting the loop.
  for (const auto& [owner, action] : listeners)
    if (auto alive = owner.lock()) action();
}

bool Runtime::anythingPlaying() const {
  if (!root_) return false;
  std::vector<std::shared_ptr<Clip>> playing;
  collectPlaying(*root_, playing);
  return !playing.empty();
}

bool Runtime::movesOnFrames() const {
  // Listeners of dead owners stay in the list until the next tick clears them, so they must not
  // count as movement here.
  const auto listening = [](const auto& l) { return !l.first.expired(); };
  return tweens_.active() || std::any_of(frameListeners_.begin(), frameListeners_.end(), listening) ||
         anythingPlaying();
}

// With the clock at 50000, one frame done and 30 frames a second, the next tick at 66666 gives
// 16.666 ms; a timer due at 60000 would make it 10.
std::optional<double> Runtime::msUntilNextChange() const {
  std::optional<std::int64_t> at = timers_.nextDue();
  if (movesOnFrames()) {
    const std::int64_t nextFrameUs = (frames_ + 1) * 1'000'000 / library_->frameRate;
    at = at ? std::min(*at, nextFrameUs) : nextFrameUs;
  }
  if (!at) return std::nullopt;
  return static_cast<double>(std::max<std::int64_t>(0, *at - nowUs_)) / 1000.0;
}

bool Runtime::pictureCovers(const PictureAsset& asset, Point local) {
  const Rect& box = asset.viewBox;
  if (!box.contains(local)) return false;
  if (!rasterizer_) return true;
  auto it = masks_->find(&asset);
  // The mask is made on the first question, at about one pixel a unit, and kept. A picture that
  // cannot be drawn gets an entry as well, so it is neither tried nor logged again each time the
  // pointer passes.
  if (it == masks_->end()) {
    const int w = std::max(1, static_cast<int>(std::ceil(box.width)));
    const int h = std::max(1, static_cast<int>(std::ceil(box.height)));
    const auto image = rasterizer_->rasterizeSvg(asset.svg, w, h);
    if (!image) logWarning("picture " + library_->pictureFile(asset).string() + " cannot be drawn: " + rasterizer_->error());
    it = masks_->emplace(&asset, image ? HitMask(*image, box) : HitMask()).first;
  }
  return it->second.covers(local);
}

// A mask already there stays, and the offered one is dropped.
void Runtime::offerHitMask(const PictureAsset& asset, HitMask mask) { masks_->try_emplace(&asset, std::move(mask)); }

// toStage maps the object's own coordinates to the stage. blockedBy is the outermost ancestor
// found so far with mouseChildren off, or null.
DisplayObject* Runtime::hitIn(DisplayObject& o, const Affine& toStage, Point p, DisplayObject* blockedBy) {
  // Shrunk to nothing, an object covers no point (its inverse would map every point home).
  if (!o.visible || std::abs(toStage.determinant()) < 1e-12) return nullptr;
  // The clip rectangle is in the parent's coordinates. toStage is the parent's transform times the
  // local one, so multiplying by the local inverse leaves the parent's, whose inverse brings the
  // point there. The determinant test above makes sure both can be inverted.
  if (o.clipInParent && !o.clipInParent->contains((toStage * o.localTransform().inverse()).inverse().apply(p)))
    return nullptr;
  // A hit belongs to the outermost ancestor that keeps its children from input; an owner
  // that takes no input itself lets the hit fall through to what lies below.
  auto owner = [&](DisplayObject* natural) -> DisplayObject* {
    DisplayObject* who = blockedBy ? blockedBy : natural;
    return who && who->mouseEnabled ? who : nullptr;
  };
  if (auto* picture = o.as<Picture>()) {
    if (!picture->asset() || !pictureCovers(*picture->asset(), toStage.inverse().apply(p))) return nullptr;
    // A picture is not a target itself: the hit goes to the object that holds it, unless an
    // ancestor blocks.
    return owner(o.parent());
  }
  if (o.as<TextField>()) return o.localBounds().contains(toStage.inverse().apply(p)) ? owner(&o) : nullptr;
  auto* container = o.as<Container>();
  if (!container) return nullptr;
  DisplayObject* childBlock = blockedBy ? blockedBy : (o.mouseChildren ? nullptr : &o);
  const auto& kids = container->children();
  // Goes from the last child to the first, so the later one wins where two overlap. A null from
  // one child lets the search go on to those before it.
  for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
    if (DisplayObject* hit = hitIn(**it, toStage * (*it)->localTransform(), p, childBlock)) return hit;
  }
  return nullptr;
}

bool Runtime::takesInput() {
  if (beforeHitTest_) beforeHitTest_();
  return root_ && root_->mouseEnabled && root_->mouseChildren;
}

DisplayObject* Runtime::hitTarget(Point p) {
  if (!root_) return nullptr;
  if (beforeHitTest_) beforeHitTest_();
  return hitIn(*root_, root_->localTransform(), p, nullptr);
}

DisplayObject* Runtime::hitTargetThroughLock(Point p) {
  if (!root_) return nullptr;
  if (beforeHitTest_) beforeHitTest_();
  // Saved after the check has run, since it may change the switches and restoring older values
  // would undo that.
  const bool enabled = root_->mouseEnabled, children = root_->mouseChildren;
  root_->mouseEnabled = root_->mouseChildren = true;
  DisplayObject* hit = hitIn(*root_, root_->localTransform(), p, nullptr);
  root_->mouseEnabled = enabled;
  root_->mouseChildren = children;
  return hit;
}

bool Runtime::handCursorAt(Point p) {
  for (DisplayObject* o = hitTarget(p); o; o = o->parent())
    if (o->buttonMode) return true;
  return false;
}

void Runtime::bubble(PointerEventType type, DisplayObject* target, Point p) {
  // The chain is fixed and held by shared pointers before any listener runs, so a listener may
  // take objects out of the tree without breaking the walk; those already in the chain still hear
  // the event.
  std::vector<std::shared_ptr<DisplayObject>> chain;
  if (target)
    for (DisplayObject* o = target; o; o = o->parent()) chain.push_back(o->shared_from_this());
  PointerEvent event{type, p, target, nullptr};
  for (const auto& o : chain) {
    event.currentTarget = o.get();
    o->dispatchToListeners(event);
  }
  event.currentTarget = nullptr;
  // Reached with a null target too, so the stage also hears events that hit nothing.
  stageListeners_.dispatch(event);
}

void Runtime::pointerDown(Point p) {
  pointer_ = p;
  DisplayObject* target = hitTarget(p);
  // Held weakly, so a press does not keep a removed object alive. A press on nothing clears the
  // previous one.
  pressed_ = target ? target->weak_from_this() : std::weak_ptr<DisplayObject>{};
  bubble(PointerEventType::Down, target, p);
}

void Runtime::pointerMove(Point p) {
  pointer_ = p;
  bubble(PointerEventType::Move, hitTarget(p), p);
}

void Runtime::pointerUp(Point p) {
  pointer_ = p;
  DisplayObject* target = hitTarget(p);
  // Listeners of the release may remove the target, which is still used below, so it is kept alive
  // until the end.
  auto keep = target ? target->shared_from_this() : nullptr;
  bubble(PointerEventType::Up, target, p);
  auto pressed = pressed_.lock();
  pressed_.reset();
  // A click needs press and release on the same object, still on stage after the release was
  // heard. Where the pointer went in between does not matter.
  if (target && pressed.get() == target && target->onStage()) bubble(PointerEventType::Click, target, p);
}

}  // namespace qs
