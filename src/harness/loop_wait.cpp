/*
 * Takes the earliest wake-up time that applies, counting only quitting while the window is hidden,
 * and turns a time already past into 0.
 */
#include "harness/loop_wait.hpp"

#include <algorithm>

namespace qs {

std::optional<double> msToWait(const WakeReasons& r, double frameMs) {
  std::optional<double> wait = r.untilQuitMs;
  const auto wakeAt = [&wait](double ms) { wait = std::min(wait.value_or(ms), ms); };
  if (r.windowShown) {
    if (r.untilChangeMs) wakeAt(*r.untilChangeMs);
    if (r.standInsShown) wakeAt(frameMs);
    if (r.untilNetworkLookMs) wakeAt(*r.untilNetworkLookMs);
  }
  if (wait) wait = std::max(0.0, *wait);
  return wait;
}

}  // namespace qs
