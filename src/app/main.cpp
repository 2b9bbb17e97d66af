// quarvel: the game in a desktop window.
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <string>

#include "game/services/service_settings.hpp"
#include "harness/session.hpp"
#include "platform/linux_network.hpp"
#include "platform/sdl/sdl_audio.hpp"
#include "platform/sdl/sdl_rasterizer.hpp"
#include "platform/sdl/sdl_services.hpp"
#include "platform/sdl/sdl_window.hpp"
#include "runtime/log.hpp"
#include "runtime/scene_renderer.hpp"
#include "runtime/services/launch_rating.hpp"

namespace {

constexpr int kWindowWidth = 1200;  // the stage's 5:3 at a comfortable desktop size
constexpr int kWindowHeight = 720;
constexpr double kLongestStepMs = 250;  // after a stall the game slows rather than jumps
constexpr double kFrameBudgetMs = 1000.0 / 60;
constexpr double kNetworkPollMs = 2000;  // the kernel tells no one; look now and then

std::vector<bool> activeStates(const qs::NetworkInfo& network) {
  std::vector<bool> out;
  if (const auto list = network.interfaces())
    for (const auto& i : *list) out.push_back(i.active);
  return out;
}

std::filesystem::path storeFolder() {
  std::string prefs = qs::preferencesFolder();
  if (!prefs.empty()) return prefs;
  const auto fallback = std::filesystem::temp_directory_path() / "quarvel";
  qs::logError("no per-user preferences folder; the saved game goes to " + fallback.string());
  return fallback;
}

}  // namespace

int main(int argc, char** argv) {
  std::filesystem::path assets = QS_DEFAULT_ASSETS;
  if (argc == 3 && std::string(argv[1]) == "--assets") {
    assets = argv[2];
  } else if (argc != 1) {
    std::cerr << "usage: quarvel [--assets DIR]\n";
    return 2;
  }
  try {
    qs::SdlWindow window("Quarvel Station", kWindowWidth, kWindowHeight);
    qs::SdlRasterizer rasterizer;
    std::vector<std::string> problems;
    const qs::Library library = qs::Library::load(assets, problems);
    for (const auto& p : problems) qs::logError("library: " + p);
    qs::SdlAudio audio(assets / "sounds");
    qs::LinuxNetwork network;
    qs::SdlBrowser browser;
    qs::NoRewardedVideo video;
    qs::SdlRatingDialog ratingDialog;
    qs::LocalStore ratingCounts(storeFolder(), "rating");
    qs::LaunchRating rating(ratingCounts, ratingDialog, browser, network,
                            qs::game::pageAddress(assets, qs::game::serviceSettings().storePage, "{id}"), [] {
      return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    });
    qs::Services services{video, rating, browser};
    qs::Session session(library, &rasterizer, storeFolder(), audio, network, services);
    qs::Runtime& runtime = session.runtime;
    qs::SceneRenderer renderer(runtime, window.graphics(), rasterizer);

    double last = qs::SdlWindow::ticksMs();
    double lastNetworkLook = last;
    std::vector<bool> networkSeen = activeStates(network);
    bool launchTold = false;
    for (bool running = true; running && !runtime.app().exitRequested();) {
      const double frameStart = qs::SdlWindow::ticksMs();
      for (const qs::InputEvent& e : window.poll()) {
        const qs::Point p{e.x * runtime.stageWidth(), e.y * runtime.stageHeight()};
        switch (e.type) {
          case qs::InputEvent::Type::PointerDown: runtime.pointerDown(p); break;
          case qs::InputEvent::Type::PointerMove: runtime.pointerMove(p); break;
          case qs::InputEvent::Type::PointerUp: runtime.pointerUp(p); break;
          case qs::InputEvent::Type::Key: runtime.app().raise(qs::AppEvent::KeyDown, e.key); break;
          case qs::InputEvent::Type::FocusLost: runtime.app().raise(qs::AppEvent::Deactivate); break;
          case qs::InputEvent::Type::FocusGained:
            runtime.app().raise(qs::AppEvent::Activate);
            runtime.app().raise(qs::AppEvent::DisplayActivate);
            break;
          case qs::InputEvent::Type::Resized: break;
          case qs::InputEvent::Type::Quit:
            // Closing the window leaves the game the way the background does: saved.
            runtime.app().raise(qs::AppEvent::Deactivate);
            running = false;
            break;
        }
      }
      const double now = qs::SdlWindow::ticksMs();
      if (now - lastNetworkLook >= kNetworkPollMs) {
        lastNetworkLook = now;
        if (auto seen = activeStates(network); seen != networkSeen) {
          networkSeen = std::move(seen);
          runtime.app().raise(qs::AppEvent::NetworkChange);
        }
      }
      runtime.advance(std::min(now - last, kLongestStepMs));
      last = now;
      renderer.render();
      window.graphics().present();
      // The launch is told once the player sees the game: a prompt it brings must not stand
      // in front of an empty window.
      if (!launchTold) {
        launchTold = true;
        runtime.app().raise(qs::AppEvent::Invoke);
      }
      window.setHandCursor(runtime.handCursor());
      window.keepScreenOn(runtime.app().keepAwake);
      qs::SdlWindow::sleepMs(kFrameBudgetMs - (qs::SdlWindow::ticksMs() - frameStart));
    }
    if (runtime.app().exitRequested()) runtime.app().raise(qs::AppEvent::Deactivate);
  } catch (const std::exception& e) {
    qs::logError(e.what());
    return 1;
  }
  return 0;
}
