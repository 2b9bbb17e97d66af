#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/events.hpp"
#include "runtime/filter.hpp"
#include "runtime/geometry.hpp"

namespace qs {

class Runtime;
class Container;

// Anything on the display list. Objects are shared: the parent owns its children, and code
// that keeps an object across events keeps a weak or shared pointer to it.
class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
 public:
  explicit DisplayObject(Runtime& runtime) : runtime_(&runtime) {}
  virtual ~DisplayObject() = default;
  DisplayObject(const DisplayObject&) = delete;
  DisplayObject& operator=(const DisplayObject&) = delete;

  std::string name;
  double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0, alpha = 1;
  bool visible = true;
  // The two input switches: whether this object takes pointer events itself, and whether
  // its children may.
  bool mouseEnabled = true;
  bool mouseChildren = true;
  bool buttonMode = false;  // shows the hand pointer
  bool tabEnabled = true;   // keyboard focus order
  FilterList filters;
  // Where in its parent this object may show: what lies outside is neither drawn nor hit,
  // as a window shows a sliding strip. In the parent's coordinates; empty for no limit.
  std::optional<Rect> clipInParent;
  // While faded or not at its own size, the children are drawn as one picture made at its own
  // size, which is then faded and sized as a whole: parts that overlap do not show through each
  // other, and a zoom resizes one picture a frame instead of every part. At rest they are drawn
  // as always.
  bool drawnAsOne = false;
  // Index of the timeline entry that placed this object in its parent; -1 when code added it.
  int timelineSlot = -1;

  [[nodiscard]] Runtime& runtime() const { return *runtime_; }
  [[nodiscard]] Container* parent() const { return parent_; }
  [[nodiscard]] bool onStage() const;
  [[nodiscard]] std::string path() const;  // instance names from the root, for messages

  [[nodiscard]] Affine localTransform() const {
    return Affine::fromPlacement(x, y, scaleX, scaleY, rotation);
  }
  [[nodiscard]] Affine stageTransform() const;
  [[nodiscard]] Point localToGlobal(Point p) const { return stageTransform().apply(p); }
  [[nodiscard]] Point globalToLocal(Point p) const { return stageTransform().inverse().apply(p); }
  // What this object draws, in its own coordinates (empty when it draws nothing).
  [[nodiscard]] virtual Rect localBounds() const { return {}; }
  [[nodiscard]] Rect stageBounds() const;
  // Visible through every ancestor, and not wholly outside their windows.
  [[nodiscard]] bool shownOnStage() const;
  // The part of the stage where this object may show, or nothing when no window limits it.
  [[nodiscard]] std::optional<Rect> windowOnStage() const;

  // Pointer listeners. Arming also shows the hand pointer and leaves the focus order;
  // disarming undoes both, as every armed control of the game does.
  void on(PointerEventType type, std::string key, PointerHandler handler) {
    listeners_.add(type, std::move(key), std::move(handler));
  }
  void off(PointerEventType type, const std::string& key) { listeners_.remove(type, key); }
  void arm(PointerEventType type, std::string key, PointerHandler handler);
  void disarm(PointerEventType type, const std::string& key);
  [[nodiscard]] bool hasListener(PointerEventType type) const { return listeners_.has(type); }
  [[nodiscard]] bool hasListener(PointerEventType type, const std::string& key) const {
    return listeners_.has(type, key);
  }
  void dispatchToListeners(const PointerEvent& event) const { listeners_.dispatch(event); }

  template <class T>
  T* as() {
    return dynamic_cast<T*>(this);
  }
  template <class T>
  const T* as() const {
    return dynamic_cast<const T*>(this);
  }

 private:
  friend class Container;
  Runtime* runtime_;
  Container* parent_ = nullptr;
  ListenerSet listeners_;
};

class Container : public DisplayObject {
 public:
  using DisplayObject::DisplayObject;
  ~Container() override;

  [[nodiscard]] const std::vector<std::shared_ptr<DisplayObject>>& children() const { return children_; }
  [[nodiscard]] DisplayObject* child(std::string_view childName) const;
  void addChild(std::shared_ptr<DisplayObject> child);
  void addChildAt(std::shared_ptr<DisplayObject> child, std::size_t index);
  // Removes the child; returns it so the caller may keep it alive.
  std::shared_ptr<DisplayObject> removeChild(DisplayObject* child);
  [[nodiscard]] std::size_t childIndex(const DisplayObject* child) const;
  void setChildIndex(DisplayObject* child, std::size_t index);
  // Puts the child on top of its siblings.
  void raiseToTop(DisplayObject* child) { setChildIndex(child, children_.size() - 1); }
  [[nodiscard]] Rect localBounds() const override;

 protected:
  // Where a timeline child with this slot goes: above the timeline children of lower slots.
  [[nodiscard]] std::size_t indexForSlot(int slot) const;

 private:
  std::vector<std::shared_ptr<DisplayObject>> children_;
};

}  // namespace qs
