// The whole walkthrough script, played the way the tests play it and again drawn at full-HD
// size after every frame: how much faster than game time the harness runs, and the peak memory.
#include <sstream>

#include "canvas.hpp"
#include "drawn_game.hpp"
#include "figures.hpp"
#include "harness/script.hpp"
#include "process_memory.hpp"

namespace qs::bench {
namespace {

constexpr double kSpeedGoal = 50;
constexpr double kMemoryGoalMb = 150;
const std::string kScript = std::string(QS_DEFAULT_ASSETS) + "/../tests/scripts/walkthrough.txt";

struct Played {
  bool passed = false;
  double gameMs = 0, wallMs = 0;
};

Played play(const Script& script, Canvas* drawOn) {
  ScratchFolder folder(drawOn ? "walk-drawn" : "walk");
  const double start = nowMs();
  Harness harness(Harness::Options{.store = folder.path()});
  SdlRasterizer rasterizer;
  std::unique_ptr<SceneRenderer> renderer;
  if (drawOn) {
    renderer = std::make_unique<SceneRenderer>(harness.runtime(), drawOn->graphics(), rasterizer);
    harness.runtime().onEnterFrame(harness.main(), [&] { renderer->render(); });
  }
  std::ostringstream report;
  Played p;
  p.passed = runScript(script, harness, report);
  p.wallMs = nowMs() - start;
  p.gameMs = harness.runtime().nowMs();
  if (!p.passed) std::fprintf(stderr, "walkthrough: %s", report.str().c_str());
  return p;
}

}  // namespace

void walkthroughFigures() {
  std::vector<std::string> problems;
  const std::optional<Script> read = Script::read(kScript, problems);
  if (!read || !problems.empty()) return notAvailable("walkthrough", problems.front());
  const Script& script = *read;

  // Drawn first, while the process holds no more than a game would.
  resetPeakRss();
  const Played drawn = [&] {
    Canvas canvas(1920, 1080);
    return play(script, &canvas);
  }();
  print({"memory.walkthrough.peak-rss.1920x1080", statusMb("VmHWM"), "MB", {{kMemoryGoalMb, "goal-150MB"}}});
  print({"walkthrough.drawn.1920x1080.speed", drawn.gameMs / drawn.wallMs, "x game time", {}});

  const Played headless = play(script, nullptr);
  print({"walkthrough.game-time", headless.gameMs / 1000, "s", {}});
  print({"walkthrough.headless.wall-time", headless.wallMs / 1000, "s", {}});
  print({"walkthrough.headless.speed", headless.gameMs / headless.wallMs, "x game time", {{kSpeedGoal, "goal-50x"}}});
  if (!headless.passed || !drawn.passed) print({"walkthrough.failed-runs", double(!headless.passed + !drawn.passed), "runs", {}});
}

}  // namespace qs::bench
