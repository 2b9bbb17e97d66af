/*
 * Drives the game one frame at a time for a front end that owns the window and the clock. Events
 * go in through handle, frame advances and draws, and waitAfterFrame then says how long the caller
 * may sleep. The last two are linked: frame remembers whether the window was shown for the wait,
 * and the wait is remembered as the time the next frame may advance.
 */
#include "harness/app_core.hpp"

#include <algorithm>
#include <vector>

#include "harness/loop_wait.hpp"

namespace qs {
namespace {

constexpr double kLongestStepMs = 250;

// No network or no interface list gives an empty vector. Callers compare whole vectors, so an
// added or removed interface counts as a change too.
std::vector<bool> activeStates(const NetworkInfo* network) {
  std::vector<bool> out;
  if (!network) return out;
  if (const auto list = network->interfaces())
    for (const auto& i : *list) out.push_back(i.active);
  return out;
}

}  // namespace

AppCore::AppCore(const AppCoreParts& parts)
    : session_(parts.session),
      renderer_(parts.renderer),
      graphics_(parts.graphics),
      network_(parts.watchedNetwork),
      networkLookMs_(parts.networkLookMs),
      launchTold_(parts.launchTold),
      networkSeen_(activeStates(parts.watchedNetwork)) {}

void AppCore::handle(const InputEvent& e) {
  Runtime& runtime = session_.runtime;
  // Event positions are fractions of the window, scaled here to stage units: 0.5 on a stage 800
  // wide is 400.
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
    case InputEvent::Type::Exposed: renderer_.redrawNextTime(); break;
    case InputEvent::Type::Quit: closed_ = true; break;
  }
}

bool AppCore::frame(double elapsedMs, bool shown) {
  lookAtNetwork(elapsedMs);
  session_.fitPicturesTo(graphics_.outputSize());
  // After a planned wait of 100 ms, an elapsed 5000 ms advances the game by 350. An open-ended
  // wait counts as 0, so the step after it is at most 250 ms. Negative time becomes 0.
  session_.runtime.advance(std::clamp(elapsedMs, 0.0, plannedWaitMs_.value_or(0) + kLongestStepMs));
  shown_ = shown;
  bool presented = false;
  if (!shown) {
    renderer_.redrawNextTime();  // what a hidden window showed may be gone
  } else if (renderer_.render()) {
    graphics_.present();
    presented = true;
  }
  tellLaunch();
  return presented;
}

std::optional<double> AppCore::waitAfterFrame(double passMs, std::optional<double> untilQuitMs) {
  // Game time stands where the frame began: what the pass took counts against the wait.
  std::optional<double> untilChange = session_.runtime.msUntilNextChange();
  // A change due in 16 ms after a pass of 5 ms leaves 11 ms to wait.
  if (untilChange) *untilChange -= passMs;
  plannedWaitMs_ =
      msToWait({.untilChangeMs = untilChange,
                .standInsShown = shown_ && renderer_.showsStandIns(),
                .untilNetworkLookMs = network_ ? std::optional(networkLookMs_ - sinceNetworkLookMs_ - passMs) : std::nullopt,
                .untilQuitMs = untilQuitMs,
                .windowShown = shown_},
               1000.0 / session_.runtime.library().frameRate);
  return plannedWaitMs_;
}

void AppCore::tellLaunch() {
  if (launchTold_) return;
  // Set before raising, so a listener that leads back here cannot raise the event twice.
  launchTold_ = true;
  session_.runtime.app().raise(AppEvent::Invoke);
}

bool AppCore::running() { return !closed_ && !session_.runtime.app().exitRequested(); }

void AppCore::lookAtNetwork(double elapsedMs) {
  if (!network_) return;
  sinceNetworkLookMs_ += std::max(0.0, elapsedMs);
  if (sinceNetworkLookMs_ < networkLookMs_) return;
  // The count restarts from zero and any excess is dropped, so looks are at least networkLookMs_
  // apart.
  sinceNetworkLookMs_ = 0;
  if (auto seen = activeStates(network_); seen != networkSeen_) {
    networkSeen_ = std::move(seen);
    session_.runtime.app().raise(AppEvent::NetworkChange);
  }
}

}  // namespace qs
