#include "harness/desktop_loop.hpp"

#include <algorithm>
#include <vector>

#include "harness/loop_wait.hpp"

namespace qs {
namespace {

constexpr double kLongestStepMs = 250;  // after a stall the game slows rather than jumps
constexpr double kNetworkPollMs = 2000;

std::vector<bool> activeStates(const NetworkInfo& network) {
  std::vector<bool> out;
  if (const auto list = network.interfaces())
    for (const auto& i : *list) out.push_back(i.active);
  return out;
}

}  // namespace

DesktopLoopCounts runDesktopLoop(const DesktopLoopParts& parts, std::optional<double> quitAfterMs) {
  SdlWindow& window = parts.window;
  Runtime& runtime = parts.session.runtime;
  SceneRenderer& renderer = parts.renderer;
  DesktopLoopCounts counts;
  const double started = SdlWindow::ticksMs();
  const double frameMs = 1000.0 / runtime.library().frameRate;
  double last = started;
  double lastNetworkLook = last;
  std::vector<bool> networkSeen = activeStates(parts.network);
  bool launchTold = parts.launchTold;
  std::optional<double> waitMs = 0;
  for (bool running = true; running && !runtime.app().exitRequested();) {
    for (const InputEvent& e : window.wait(waitMs)) {
      const Point p{e.x * runtime.stageWidth(), e.y * runtime.stageHeight()};
      switch (e.type) {
        case InputEvent::Type::PointerDown: runtime.pointerDown(p); break;
        case InputEvent::Type::PointerMove: runtime.pointerMove(p); break;
        case InputEvent::Type::PointerUp: runtime.pointerUp(p); break;
        case InputEvent::Type::Key: runtime.app().raise(AppEvent::KeyDown, e.key); break;
        case InputEvent::Type::FocusLost: runtime.app().raise(AppEvent::Deactivate); break;
        case InputEvent::Type::FocusGained:
          runtime.app().raise(AppEvent::Activate);
          runtime.app().raise(AppEvent::DisplayActivate);
          break;
        // The renderer rasterizes for the size it draws at, so a new size needs nothing here.
        case InputEvent::Type::Resized: break;
        case InputEvent::Type::Exposed: renderer.redrawNextTime(); break;
        case InputEvent::Type::Quit: running = false; break;
      }
    }
    ++counts.passes;
    const double now = SdlWindow::ticksMs();
    if (quitAfterMs && now - started >= *quitAfterMs) running = false;
    if (now - lastNetworkLook >= kNetworkPollMs) {
      lastNetworkLook = now;
      if (auto seen = activeStates(parts.network); seen != networkSeen) {
        networkSeen = std::move(seen);
        runtime.app().raise(AppEvent::NetworkChange);
      }
    }
    parts.session.fitPicturesTo(window.graphics().outputSize());
    // A planned wait is game time passing; only a stall beyond it is cut short.
    runtime.advance(std::min(now - last, waitMs.value_or(0) + kLongestStepMs));
    last = now;
    const bool shown = window.shown();
    if (!shown) {
      renderer.redrawNextTime();  // what a hidden window showed may be gone
    } else if (renderer.render()) {
      window.graphics().present();
      ++counts.presents;
    }
    // The launch is told once the player sees the game: a prompt it brings must not stand in
    // front of an empty window.
    if (!launchTold) {
      launchTold = true;
      runtime.app().raise(AppEvent::Invoke);
    }
    window.setHandCursor(runtime.handCursor());
    window.keepScreenOn(runtime.app().keepAwake);
    // Game time stands at `last`: what this pass took counts against the wait.
    const double after = SdlWindow::ticksMs();
    std::optional<double> untilChange = runtime.msUntilNextChange();
    if (untilChange) *untilChange -= after - last;
    waitMs = msToWait({.untilChangeMs = untilChange,
                       .standInsShown = shown && renderer.showsStandIns(),
                       .untilNetworkLookMs = lastNetworkLook + kNetworkPollMs - after,
                       .untilQuitMs = quitAfterMs ? std::optional(started + *quitAfterMs - after) : std::nullopt,
                       .windowShown = shown},
                      frameMs);
  }
  return counts;
}

}  // namespace qs
