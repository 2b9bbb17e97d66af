// From exec to the first presented frame: the bench starts itself as a child that does what the
// game's start does (window, library, sound, session, first frame drawn and presented) and
// prints the monotonic clock at the present.
#include <time.h>

#include <cstdio>
#include <iterator>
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

// The milestones of a start, in the order the child reaches them; the first is main's entry, so
// what comes before it (exec and the libraries' loading) is a phase of its own.
constexpr const char* kMilestones[] = {"main", "window", "library", "sound", "session", "drawn", "presented"};
constexpr int kMilestoneCount = int(std::size(kMilestones));

double monotonicMs() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return double(t.tv_sec) * 1000 + double(t.tv_nsec) / 1e6;
}

}  // namespace

int firstFrameChild() {
  std::vector<double> reached{monotonicMs()};
  ScratchFolder folder("first-frame");
  SdlWindow window("Quarvel Station", 1200, 720);
  reached.push_back(monotonicMs());
  SdlRasterizer rasterizer;
  std::vector<std::string> problems;
  const std::filesystem::path assets = QS_DEFAULT_ASSETS;
  const Library library = Library::load(assets, problems);
  reached.push_back(monotonicMs());
  SdlAudio audio(assets / "sounds");
  reached.push_back(monotonicMs());
  LinuxNetwork network;
  ScriptedVideo video;
  ScriptedRating rating;
  RecordingBrowser browser;
  Services services{video, rating, browser};
  Session session(library, &rasterizer, folder.path(), audio, network, services);
  reached.push_back(monotonicMs());
  SceneRenderer renderer(session.runtime, window.graphics(), rasterizer);
  session.runtime.advance(0);
  renderer.render();
  reached.push_back(monotonicMs());
  window.graphics().present();
  reached.push_back(monotonicMs());
  for (const double at : reached) std::printf("%.3f ", at);
  std::printf("\n");
  return 0;
}

namespace {

// Of a few starts of the child, the median time from exec to each milestone, in ms; none when
// the child could not report them.
std::optional<std::vector<double>> medianStart(const std::string& command) {
  std::vector<std::vector<double>> starts(kMilestoneCount);
  for (int i = 0; i < kStarts; ++i) {
    const double before = monotonicMs();
    FILE* child = popen(command.c_str(), "r");
    std::vector<double> reached(kMilestoneCount);
    int told = 0;
    while (child && told < kMilestoneCount && std::fscanf(child, "%lf", &reached[std::size_t(told)]) == 1) ++told;
    if (child) pclose(child);
    if (told < kMilestoneCount) return std::nullopt;
    for (int m = 0; m < kMilestoneCount; ++m) starts[std::size_t(m)].push_back(reached[std::size_t(m)] - before);
  }
  std::vector<double> medians;
  for (const auto& at : starts) medians.push_back(median(at));
  return medians;
}

// The whole start beside its goal, then what each milestone took after the one before it.
void printStart(const std::string& name, const std::vector<double>& medians) {
  print({name, medians.back(), "ms", {{kGoalMs, "goal-300ms"}}});
  for (int m = 0; m < kMilestoneCount; ++m) {
    const double since = m == 0 ? 0 : medians[std::size_t(m - 1)];
    print({name + ".until-" + kMilestones[m], medians[std::size_t(m)] - since, "ms", {}});
  }
}

}  // namespace

void startupFigures(const char* self) {
  const std::string child = std::string("exec '") + self + "' --first-frame 2>/dev/null";
  if (const auto ms = medianStart("SDL_VIDEODRIVER=dummy " + child)) printStart("startup.exec-to-first-frame", *ms);
  else notAvailable("startup.exec-to-first-frame", "the child did not report its first frame");
  // What a player waits for: a real window, on a display of its own when there is none.
  VirtualDisplay display;
  const std::string windowed = "SDL_VIDEODRIVER=x11 " + child;
  if (const auto ms = medianStart(windowed)) printStart("startup.exec-to-first-present.window", *ms);
  else notAvailable("startup.exec-to-first-present.window", "no window could be opened");
}

}  // namespace qs::bench
