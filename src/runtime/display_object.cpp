/*
 * Maintains the display tree and answers questions of place by walking it upwards. A container
 * owns its children through shared pointers, while a child holds a plain pointer to its parent, so
 * adding, removing and destroying must keep parent_ in step with children_. Stage transforms are
 * composed along that chain, and stage bounds, windows and visibility build on them.
 */
#include "runtime/display_object.hpp"

#include <algorithm>

#include "runtime/runtime.hpp"

namespace qs {

bool DisplayObject::onStage() const {
  const DisplayObject* o = this;
  while (o->parent_) o = o->parent_;
  // A detached tree ends at some other topmost object, so having a parent is not enough.
  return o == runtime_->root();
}

std::string DisplayObject::path() const {
  std::string p = name.empty() ? std::string("<unnamed>") : name;
  // Stops short of the topmost object, so "ok" inside "menu" under the root reads "menu.ok".
  for (const Container* o = parent_; o && o->parent(); o = o->parent())
    p = (o->name.empty() ? std::string("<unnamed>") : o->name) + "." + p;
  return p;
}

Affine DisplayObject::stageTransform() const {
  Affine m = localTransform();
  // Each parent goes on the left, to act after everything below it: x 5 inside a parent at x 10
  // with scale 2 lands at 20.
  for (const Container* o = parent_; o; o = o->parent()) m = o->localTransform() * m;
  return m;
}

Rect DisplayObject::stageBounds() const {
  return stageTransform().mapRect(localBounds());
}

bool DisplayObject::shownOnStage() const {
  for (const DisplayObject* o = this; o; o = o->parent_)
    if (!o->visible) return false;
  if (!onStage()) return false;
  const auto window = windowOnStage();
  return !window || window->intersects(stageBounds());
}

std::optional<Rect> DisplayObject::windowOnStage() const {
  std::optional<Rect> window;
  for (const DisplayObject* o = this; o; o = o->parent_) {
    if (!o->clipInParent) continue;
    // The limit is in the parent's coordinates, so the object's own transform must stay out.
    const Rect r = o->parent_ ? o->parent_->stageTransform().mapRect(*o->clipInParent) : *o->clipInParent;
    window = window ? window->intersected(r) : r;
  }
  return window;
}

void DisplayObject::arm(PointerEventType type, std::string key, PointerHandler handler) {
  on(type, std::move(key), std::move(handler));
  buttonMode = true;
  tabEnabled = false;
}

void DisplayObject::disarm(PointerEventType type, const std::string& key) {
  off(type, key);
  buttonMode = false;
  tabEnabled = true;
}

Container::~Container() {
  // Children held elsewhere may outlive the container and must not point back to it.
  for (auto& c : children_) c->parent_ = nullptr;
}

DisplayObject* Container::child(std::string_view childName) const {
  for (const auto& c : children_)
    if (c->name == childName) return c.get();
  return nullptr;
}

void Container::addChild(std::shared_ptr<DisplayObject> c) { addChildAt(std::move(c), children_.size()); }

void Container::addChildAt(std::shared_ptr<DisplayObject> c, std::size_t index) {
  if (!c || c.get() == this) return;
  if (c->parent_) c->parent_->removeChild(c.get());
  c->parent_ = this;
  // Clamped after the removal, which may have shortened this same list: adding the first of three
  // children again at index 3 puts it at 2, the end.
  index = std::min(index, children_.size());
  children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), std::move(c));
}

std::shared_ptr<DisplayObject> Container::removeChild(DisplayObject* c) {
  auto it = std::find_if(children_.begin(), children_.end(), [&](const auto& p) { return p.get() == c; });
  if (it == children_.end()) return nullptr;
  // Holds the child through the erase, which may drop the last other reference to it.
  auto kept = *it;
  children_.erase(it);
  kept->parent_ = nullptr;
  return kept;
}

std::size_t Container::childIndex(const DisplayObject* c) const {
  for (std::size_t i = 0; i < children_.size(); ++i)
    if (children_[i].get() == c) return i;
  return children_.size();
}

void Container::setChildIndex(DisplayObject* c, std::size_t index) {
  const std::size_t from = childIndex(c);
  if (from == children_.size()) return;
  auto kept = children_[from];
  children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(from));
  // The index counts places after the child is taken out: moving A to 1 in A, B, C gives B, A, C.
  index = std::min(index, children_.size());
  children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), std::move(kept));
}

// Children added by code have slot -1 and never decide the place. Among slots 0 and -1, slot 2
// goes to index 1, below the code's child; among 0, -1 and 3 it goes to index 2, just under slot
// 3.
std::size_t Container::indexForSlot(int slot) const {
  std::size_t afterLower = 0;
  for (std::size_t i = 0; i < children_.size(); ++i) {
    const int s = children_[i]->timelineSlot;
    if (s > slot) return i;
    if (s >= 0) afterLower = i + 1;
  }
  return afterLower;
}

Rect Container::localBounds() const {
  Rect r;
  for (const auto& c : children_)
    if (c->visible) r = r.united(c->localTransform().mapRect(c->localBounds()));
  return r;
}

}  // namespace qs
