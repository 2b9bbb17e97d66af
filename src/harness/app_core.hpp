#pragma once

#include <optional>

#include "harness/session.hpp"
#include "platform/input.hpp"
#include "runtime/scene_renderer.hpp"

namespace qs {

struct AppCoreParts {
  Session& session;
  SceneRenderer& renderer;
  Graphics& graphics;  // where the frames are presented
  // A network the platform tells no one about is looked at now and then; null where the
  // platform raises its changes itself.
  NetworkInfo* watchedNetwork = nullptr;
  double networkLookMs = 2000;
  bool launchTold = false;  // whether the game already heard it was launched (else: after the first frame)
};

// The game as every front end runs it: a window's events fed in one at a time, and one frame
// stepped at a time. The desktop window, the browser page, the script runner's window and the
// bench differ only in where time and events come from and in how they wait between frames.
class AppCore {
 public:
  explicit AppCore(const AppCoreParts& parts);

  void handle(const InputEvent& event);
  // Moves the game on by `elapsedMs` of real time, then draws and presents it when `shown` and
  // it changed; true when a frame was presented. Hidden, nothing is drawn. A planned wait is
  // game time passing; only a stall beyond it is cut short, so the game slows rather than
  // jumps. The first frame tells the game it was launched, once the player can see it: a
  // prompt the launch brings must not stand in front of an empty window.
  bool frame(double elapsedMs, bool shown);
  // How long the loop may wait for input, `passMs` after the last frame began, before
  // something is due by itself; none when only input can bring anything. What it answers is
  // also the wait the next frame's step is allowed.
  std::optional<double> waitAfterFrame(double passMs, std::optional<double> untilQuitMs = std::nullopt);
  // The system launched the game; told once, however often asked.
  void tellLaunch();

  // False once the window was closed or the game asked to end.
  [[nodiscard]] bool running();
  [[nodiscard]] bool handCursor() { return runtime().handCursor(); }
  [[nodiscard]] bool keepAwake() { return runtime().app().keepAwake; }

  Session& session() { return session_; }
  Runtime& runtime() { return session_.runtime; }
  SceneRenderer& renderer() { return renderer_; }

 private:
  void lookAtNetwork(double elapsedMs);

  Session& session_;
  SceneRenderer& renderer_;
  Graphics& graphics_;
  NetworkInfo* network_;
  double networkLookMs_;
  bool launchTold_;
  bool closed_ = false;
  bool shown_ = true;
  std::optional<double> plannedWaitMs_ = 0;
  double sinceNetworkLookMs_ = 0;
  std::vector<bool> networkSeen_;
};

}  // namespace qs
