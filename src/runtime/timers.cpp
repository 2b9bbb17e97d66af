/*
 * Keeps timers in a map sorted by due time and then id, beside a second map from id to that sort
 * key, so a timer can be found for cancelling. The two maps must change together. The clock
 * belongs to the caller, who reads nextDue and calls runNext, which runs one timer at most per
 * call.
 */
#include "runtime/timers.hpp"

#include <algorithm>
#include <cmath>

namespace qs {
namespace {

std::int64_t toUs(double ms) { return std::max<std::int64_t>(0, std::llround(ms * 1000.0)); }

}  // namespace

TimerId TimerQueue::add(std::int64_t dueUs, std::int64_t intervalUs, std::function<void()> action) {
  const TimerId id = nextId_++;
  const Key key{dueUs, id};
  queue_[key] = Timer{intervalUs, std::make_shared<std::function<void()>>(std::move(action))};
  keys_[id] = key;
  return id;
}

TimerId TimerQueue::after(std::int64_t nowUs, double ms, std::function<void()> action) {
  return add(nowUs + toUs(ms), 0, std::move(action));
}

TimerId TimerQueue::every(std::int64_t nowUs, double ms, std::function<void()> action) {
  // A repeating timer of no length would never let the clock move on.
  const std::int64_t interval = std::max<std::int64_t>(1000, toUs(ms));
  return add(nowUs + interval, interval, std::move(action));
}

void TimerQueue::cancel(TimerId id) {
  auto it = keys_.find(id);
  if (it == keys_.end()) return;
  queue_.erase(it->second);
  keys_.erase(it);
}

std::optional<std::int64_t> TimerQueue::nextDue() const {
  if (queue_.empty()) return std::nullopt;
  return queue_.begin()->first.first;
}

bool TimerQueue::runNext(std::int64_t nowUs) {
  if (queue_.empty() || queue_.begin()->first.first > nowUs) return false;
  auto node = queue_.extract(queue_.begin());
  const auto [due, id] = node.key();
  // This shared copy keeps the function alive while it runs, even if the action cancels its own
  // timer.
  auto action = node.mapped().action;
  // The next time counts from the old due time, so lateness does not add up: due 5000 with
  // interval 1000 gives 6000, even when run at 5700.
  if (node.mapped().intervalUs > 0) {
    // Keeps its creation order among timers due at the same moment.
    const Key next{due + node.mapped().intervalUs, id};
    node.key() = next;
    keys_[id] = next;
    queue_.insert(std::move(node));
  } else {
    keys_.erase(id);
  }
  (*action)();
  return true;
}

}  // namespace qs
