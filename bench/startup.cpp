// From exec to the first presented frame: the bench starts itself as a child that does what the
// game's start does (window, library, sound, session, first frame drawn and presented) and
// prints the monotonic clock at the present.
#include <time.h>

#include <cstdio>
#include <optional>
#include <string>

#include "drawn_game.hpp"
#include "figures.hpp"
#include "harness/session.hpp"
#include "platform/linux_network.hpp"
#include "platform/sdl/sdl_audio.hpp"
#include "platform/sdl/sdl_window.hpp"
#include "runtime/services/service_doubles.hpp"
#include "virtual_display.hpp"

namespace qs::bench {
namespace {

constexpr int kStarts = 5;
constexpr double kGoalMs = 300;

double monotonicMs() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return double(t.tv_sec) * 1000 + double(t.tv_nsec) / 1e6;
}

}  // namespace

int firstFrameChild() {
  ScratchFolder folder("first-frame");
  SdlWindow window("Quarvel Station", 1200, 720);
  SdlRasterizer rasterizer;
  std::vector<std::string> problems;
  const std::filesystem::path assets = QS_DEFAULT_ASSETS;
  const Library library = Library::load(assets, problems);
  SdlAudio audio(assets / "sounds");
  LinuxNetwork network;
  ScriptedVideo video;
  ScriptedRating rating;
  RecordingBrowser browser;
  Services services{video, rating, browser};
  Session session(library, &rasterizer, folder.path(), audio, network, services);
  SceneRenderer renderer(session.runtime, window.graphics(), rasterizer);
  session.runtime.advance(0);
  renderer.render();
  window.graphics().present();
  std::printf("%.3f\n", monotonicMs());
  return 0;
}

namespace {

// The median of a few starts of the child, in ms from exec to its first present; none when the
// child could not report one.
std::optional<double> medianStart(const std::string& command) {
  std::vector<double> starts;
  for (int i = 0; i < kStarts; ++i) {
    const double before = monotonicMs();
    FILE* child = popen(command.c_str(), "r");
    double presented = 0;
    const bool told = child && std::fscanf(child, "%lf", &presented) == 1;
    if (child) pclose(child);
    if (!told) return std::nullopt;
    starts.push_back(presented - before);
  }
  return median(starts);
}

}  // namespace

void startupFigures(const char* self) {
  const std::string child = std::string("exec '") + self + "' --first-frame 2>/dev/null";
  if (const auto ms = medianStart(child)) print({"startup.exec-to-first-frame", *ms, "ms", {{kGoalMs, "goal-300ms"}}});
  else notAvailable("startup.exec-to-first-frame", "the child did not report its first frame");
  // What a player waits for: a real window, on a display of its own when there is none.
  VirtualDisplay display;
  const std::string windowed = "SDL_VIDEODRIVER=x11 " + child;
  if (const auto ms = medianStart(windowed))
    print({"startup.exec-to-first-present.window", *ms, "ms", {{kGoalMs, "goal-300ms"}}});
  else notAvailable("startup.exec-to-first-present.window", "no window could be opened");
}

}  // namespace qs::bench
