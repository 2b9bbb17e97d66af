#pragma once

#include <cstdint>
#include <optional>

#include "harness/app_core.hpp"
#include "platform/sdl/sdl_window.hpp"

namespace qs {

struct DesktopLoopCounts {
  std::uint64_t passes = 0;    // times the loop woke
  std::uint64_t presents = 0;  // frames shown
};

// The game in a desktop window: input in, a frame stepped by real time, then a wait for input
// until the next thing due. Hidden or minimised, the window draws nothing and waits for input
// alone. Runs until the window is closed, the game asks to end or `quitAfterMs` of real time
// have passed.
DesktopLoopCounts runDesktopLoop(SdlWindow& window, AppCore& app, std::optional<double> quitAfterMs);

}  // namespace qs
