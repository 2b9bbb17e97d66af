// The game in a real window for ten seconds through its own loop, at full-HD size: the share of
// a core it takes and the frames it presents on a still view, on the title under its snow and on
// the paused game, with SDL's OpenGL renderer (on a machine without a graphics card, Mesa's
// llvmpipe) and with SDL's software renderer; beside the bare SDL loop presenting the title's
// very frames at the same pace. Without a display a virtual one (Xvfb) is started for the run.
#include <time.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "drawn_game.hpp"
#include "figures.hpp"
#include "harness/desktop_loop.hpp"
#include "virtual_display.hpp"

namespace qs::bench {
namespace {

constexpr double kMeasuredMs = 10000;
constexpr int kWidth = 1920, kHeight = 1080;

enum class WindowScene { StillView, Title, Paused };
struct WindowSceneRow {
  WindowScene scene;
  const char* name;
  double goalPercent;  // 0: measured against the bare loop
};
constexpr WindowSceneRow kWindowScenes[] = {
    {WindowScene::StillView, "still-view", 2}, {WindowScene::Title, "title", 0}, {WindowScene::Paused, "paused", 1}};
struct RendererRow {
  const char* name;
  const char* environment;
};
constexpr RendererRow kRenderers[] = {
    {"opengl", "SDL_RENDER_DRIVER=opengl"},
    // As the game draws where OpenGL runs on the processor: into the window's own memory, which
    // SDL would otherwise hand to OpenGL to show.
    {"software", "SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0"}};

double cpuMs() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return double(t.tv_sec) * 1000 + double(t.tv_nsec) / 1e6;
}

const WindowSceneRow* sceneRow(const std::string& name) {
  for (const auto& row : kWindowScenes)
    if (name == row.name) return &row;
  return nullptr;
}

std::unique_ptr<Harness> gameAt(WindowScene scene, const std::filesystem::path& store) {
  if (scene == WindowScene::Title) return startedHarness(store, {}, {kWidth, kHeight});
  auto h = startedHarness(store, {{"lastFrame", kFirstView}}, {kWidth, kHeight});
  if (scene == WindowScene::Paused && h->tap("walk_btn").empty()) h->settle();
  return h;
}

struct Share {
  double cpuPercent = 0, presentsPerSecond = 0;
  double framesPerSecond = 0;  // the frames the game made, changed or not
};

Share shareOver(double cpuBefore, double wallBefore, std::uint64_t presents, std::uint64_t frames) {
  const double wall = nowMs() - wallBefore;
  return {100 * (cpuMs() - cpuBefore) / wall, 1000.0 * double(presents) / wall, 1000.0 * double(frames) / wall};
}

// The bare loop: the recorded frames drawn straight through SDL and presented, one every
// `periodMs`, sleeping between.
Share bareShare(SdlWindow& window, const DrawRecorder& recorded, double periodMs) {
  BareLoop bare(window.sdlRenderer(), window.pixelFormat(), recorded);
  const double cpu = cpuMs(), wall = nowMs();
  std::uint64_t presents = 0;
  for (double next = wall; nowMs() - wall < kMeasuredMs; next += periodMs) {
    window.poll();
    bare.drawFrame(presents++);
    window.graphics().present();
    if (const double rest = next + periodMs - nowMs(); rest > 0)
      std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(rest));
  }
  return shareOver(cpu, wall, presents, presents);
}

}  // namespace

int windowChild(const char* sceneName) {
  const WindowSceneRow* row = sceneRow(sceneName);
  if (!row) return 2;
  ScratchFolder folder(std::string("window-") + sceneName);
  auto harness = gameAt(row->scene, folder.path());
  SdlWindow window("Quarvel Station", kWidth, kHeight);
  DrawRecorder recorder(window.graphics());
  SdlRasterizer rasterizer;
  SceneRenderer renderer(harness->runtime(), recorder, rasterizer);
  AppCore app({.session = harness->session(),
               .renderer = renderer,
               .graphics = window.graphics(),
               .watchedNetwork = &harness->network(),
               .launchTold = true});
  // What the window's first frames make (every picture at the window's size) is not the figure.
  runDesktopLoop(window, app, 2000);
  recorder.record(row->scene == WindowScene::Title);
  const double cpu = cpuMs(), wall = nowMs();
  const auto framesBefore = harness->runtime().frameCount();
  const DesktopLoopCounts counts = runDesktopLoop(window, app, kMeasuredMs);
  const Share game = shareOver(cpu, wall, counts.presents, static_cast<std::uint64_t>(harness->runtime().frameCount() - framesBefore));
  recorder.record(false);
  std::printf("%f %f %f", game.cpuPercent, game.presentsPerSecond, game.framesPerSecond);
  if (row->scene == WindowScene::Title && game.presentsPerSecond > 0) {
    const Share bare = bareShare(window, recorder, 1000.0 / game.presentsPerSecond);
    std::printf(" %f %f", bare.cpuPercent, bare.presentsPerSecond);
  }
  std::printf("\n");
  return 0;
}

void windowFigures(const char* self) {
  VirtualDisplay display;
  for (const RendererRow& renderer : kRenderers) {
    for (const WindowSceneRow& row : kWindowScenes) {
      const std::string at = std::string(row.name) + "." + renderer.name + "." + std::to_string(kWidth) + "x" +
                             std::to_string(kHeight);
      const std::string command = std::string("SDL_VIDEODRIVER=x11 ") + renderer.environment + " exec '" + self +
                                  "' --window-child " + row.name + " 2>/dev/null";
      FILE* child = popen(command.c_str(), "r");
      Share game, bare;
      const int read = child ? std::fscanf(child, "%lf %lf %lf %lf %lf", &game.cpuPercent, &game.presentsPerSecond,
                                           &game.framesPerSecond, &bare.cpuPercent, &bare.presentsPerSecond)
                             : 0;
      if (child) pclose(child);
      if (read < 3) {
        notAvailable("window." + at + ".cpu", "no window could be opened");
        continue;
      }
      Figure cpu{"window." + at + ".cpu", game.cpuPercent, "%-of-a-core", {}};
      if (row.goalPercent > 0) cpu.ratios.push_back({row.goalPercent, "goal-" + std::to_string(int(row.goalPercent)) + "%"});
      if (read == 5) {
        print({"ref.bare-sdl-loop.window." + at + ".cpu", bare.cpuPercent, "%-of-a-core", {}});
        print({"ref.bare-sdl-loop.window." + at + ".presents", bare.presentsPerSecond, "per-s", {}});
        cpu.ratios.push_back({bare.cpuPercent, "bare-sdl-loop"});
      }
      print(cpu);
      // The game makes a frame at its own rate and presents only a changed one: what it presents
      // is read against what it made, every frame on the moving title.
      print({"window." + at + ".presents", game.presentsPerSecond, "per-s", {{game.framesPerSecond, "frames-made"}}});
    }
  }
}

}  // namespace qs::bench
