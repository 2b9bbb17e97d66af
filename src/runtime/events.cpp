/*
 * Keeps pointer listeners in the order they were added and runs the matching ones from a snapshot,
 * so handlers may add, replace or remove listeners while a dispatch is under way.
 */
#include "runtime/events.hpp"

#include <algorithm>
#include <memory>

namespace qs {

void ListenerSet::add(PointerEventType type, std::string key, PointerHandler handler) {
  auto shared = std::make_shared<PointerHandler>(std::move(handler));
  for (Entry& e : entries_) {
    if (e.type == type && e.key == key) {
      // The entry keeps its place in the order, but a dispatch already running has only the old
      // pointer, so the replacement waits for the next event.
      e.handler = std::move(shared);
      return;
    }
  }
  entries_.push_back({type, std::move(key), std::move(shared)});
}

void ListenerSet::remove(PointerEventType type, const std::string& key) {
  std::erase_if(entries_, [&](const Entry& e) { return e.type == type && e.key == key; });
}

bool ListenerSet::has(PointerEventType type) const {
  return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.type == type; });
}

bool ListenerSet::has(PointerEventType type, const std::string& key) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const Entry& e) { return e.type == type && e.key == key; });
}

void ListenerSet::dispatch(const PointerEvent& event) const {
  // Weak pointers leave ownership with entries_; the lock below keeps a handler alive through its
  // own call, even when it removes itself.
  std::vector<std::weak_ptr<PointerHandler>> toRun;
  for (const Entry& e : entries_)
    if (e.type == event.type) toRun.push_back(e.handler);
  for (const auto& weak : toRun) {
    // Still registered? A handler may have disarmed a later one, or this whole object.
    auto handler = weak.lock();
    if (!handler) continue;
    const bool registered = std::any_of(entries_.begin(), entries_.end(),
                                        [&](const Entry& e) { return e.handler == handler; });
    if (registered) (*handler)(event);
  }
}

}  // namespace qs
