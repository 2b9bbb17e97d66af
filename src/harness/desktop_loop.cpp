/*
 * Runs the game in a window by repeating wait, events, frame and a new wait until the game ends or
 * time is up.
 */
#include "harness/desktop_loop.hpp"

namespace qs {

DesktopLoopCounts runDesktopLoop(SdlWindow& window, AppCore& app, std::optional<double> quitAfterMs) {
  DesktopLoopCounts counts;
  const double started = SdlWindow::ticksMs();
  double last = started;
  // Zero makes the first pass draw at once.
  std::optional<double> waitMs = 0;
  while (app.running()) {
    for (const InputEvent& e : window.wait(waitMs)) app.handle(e);
    ++counts.passes;
    const double now = SdlWindow::ticksMs();
    // Decided before the frame but acted on after it, so the last pass still steps and draws.
    const bool timeUp = quitAfterMs && now - started >= *quitAfterMs;
    if (app.frame(now - last, window.shown())) ++counts.presents;
    last = now;
    window.setHandCursor(app.handCursor());
    window.keepScreenOn(app.keepAwake());
    if (timeUp) break;
    const double after = SdlWindow::ticksMs();
    waitMs = app.waitAfterFrame(after - now, quitAfterMs ? std::optional(started + *quitAfterMs - after) : std::nullopt);
  }
  return counts;
}

}  // namespace qs
