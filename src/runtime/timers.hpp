#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace qs {

using TimerId = std::uint64_t;

// One-shot and repeating timers on the virtual clock (microseconds). Timers that are due
// together run by due time, then in the order they were made.
class TimerQueue {
 public:
  TimerId after(std::int64_t nowUs, double ms, std::function<void()> action);
  TimerId every(std::int64_t nowUs, double ms, std::function<void()> action);
  void cancel(TimerId id);
  [[nodiscard]] bool pending(TimerId id) const { return keys_.contains(id); }
  [[nodiscard]] std::optional<std::int64_t> nextDue() const;
  [[nodiscard]] std::size_t size() const { return keys_.size(); }
  // Runs the earliest timer if it is due at `nowUs`; false when none is.
  bool runNext(std::int64_t nowUs);

 private:
  struct Timer {
    std::int64_t intervalUs = 0;  // 0 for one-shot
    std::shared_ptr<std::function<void()>> action;
  };
  using Key = std::pair<std::int64_t, TimerId>;  // due, creation order
  TimerId add(std::int64_t dueUs, std::int64_t intervalUs, std::function<void()> action);

  TimerId nextId_ = 1;
  std::map<Key, Timer> queue_;
  std::map<TimerId, Key> keys_;
};

}  // namespace qs
