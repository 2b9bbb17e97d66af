#pragma once

#include <optional>

namespace qs {

// What the desktop loop may wake for besides input.
struct WakeReasons {
  std::optional<double> untilChangeMs = std::nullopt;  // the runtime's next timer or frame tick (none when still)
  bool standInsShown = false;           // a stand-in is drawn while its picture is made: look again next frame
  std::optional<double> untilNetworkLookMs = std::nullopt;  // none where the platform tells of its changes
  std::optional<double> untilQuitMs = std::nullopt;
  bool windowShown = true;  // hidden or minimised, it draws nothing and waits for input alone
};

// How long the loop may wait for input before it has something to do by itself; none when
// only input can bring anything.
std::optional<double> msToWait(const WakeReasons& reasons, double frameMs);

}  // namespace qs
