#pragma once

#include <cstdint>
#include <optional>

#include "harness/session.hpp"
#include "platform/sdl/sdl_window.hpp"
#include "runtime/scene_renderer.hpp"

namespace qs {

struct DesktopLoopParts {
  SdlWindow& window;
  Session& session;
  SceneRenderer& renderer;
  NetworkInfo& network;  // looked at now and then: the kernel tells no one when it changes
  bool launchTold = false;  // whether the game already heard it was launched (else: after the first present)
};

struct DesktopLoopCounts {
  std::uint64_t passes = 0;    // times the loop woke
  std::uint64_t presents = 0;  // frames shown
};

// The game in a desktop window: input in, the game moved on by real time, the picture drawn and
// presented only when it changed, then a wait for input until the next thing due. Hidden or
// minimised, the window draws nothing and waits for input alone. Runs until the window is
// closed, the game asks to end or `quitAfterMs` of real time have passed.
DesktopLoopCounts runDesktopLoop(const DesktopLoopParts& parts, std::optional<double> quitAfterMs);

}  // namespace qs
