#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/graphics.hpp"

namespace qs {

class DisplayObject;

enum class PointerEventType { Down, Up, Click, Move };

struct PointerEvent {
  PointerEventType type = PointerEventType::Down;
  Point stage;                           // where, in stage coordinates
  DisplayObject* target = nullptr;       // the object hit (null for a stage-only event)
  DisplayObject* currentTarget = nullptr;  // the object whose listener runs
};

using PointerHandler = std::function<void(const PointerEvent&)>;

// Listeners by event type and key: adding under a key already used replaces that listener,
// the way a named handler is added once.
class ListenerSet {
 public:
  void add(PointerEventType type, std::string key, PointerHandler handler);
  void remove(PointerEventType type, const std::string& key);
  [[nodiscard]] bool has(PointerEventType type) const;
  [[nodiscard]] bool has(PointerEventType type, const std::string& key) const;
  // Runs the listeners of that type; a listener removed by an earlier one does not run.
  void dispatch(const PointerEvent& event) const;

 private:
  struct Entry {
    PointerEventType type;
    std::string key;
    std::shared_ptr<PointerHandler> handler;
  };
  std::vector<Entry> entries_;
};

}  // namespace qs
