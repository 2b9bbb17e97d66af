// quarvel-bench: every figure, one line each. See usage() for the modes.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "figures.hpp"
#include "platform/pixel_memory.hpp"
#include "scenes.hpp"

namespace qs::bench {

// Child modes that main picks for --first-frame and --window-child, which usage() does not list.
int firstFrameChild();
int windowChild(const char* scene);

// What callgrind counts (see bench/callgrind_frame.sh): only the frames, not the set-up.
[[gnu::noinline]] void measuredFrames(DrawnGame& game, int frames) {
  // Kept out of line, so the calls stay under one function name that a profiler can be told to
  // count.
  for (int i = 0; i < frames; ++i) game.frame();
}
// Numbers run from 0 and drawFrame wraps them, so asking for more frames than were recorded
// replays them from the start.
[[gnu::noinline]] void measuredBareFrames(BareLoop& bare, int frames) {
  for (int i = 0; i < frames; ++i) bare.drawFrame(static_cast<std::size_t>(i));
}
// The count covers the tap and the frames until the game is still; shutting the close-up again
// happens outside it.
[[gnu::noinline]] bool measuredOpening(DrawnGame& game, const std::string& spot) { return game.tapAndSettle(spot); }

namespace {

// Returns the exit status, so a mode can end with `return usage()`.
int usage() {
  std::fprintf(stderr,
               "usage: quarvel-bench [--quick] [startup|frames|tour|walkthrough|interruptions|window]...\n"
               "       quarvel-bench --frames title|title-changed|closeup|first-view WxH N [--bare]   (N frames only, for callgrind)\n"
               "       quarvel-bench --openings VIEW WxH   (opens each close-up of that view, prints how many)\n"
               "       quarvel-bench --micro [benchmark flags]               (the runtime's micro-benchmarks)\n");
  return 2;
}

int framesOnly(int argc, char** argv) {
  Size size{};
  const auto scene = argc >= 5 ? sceneNamed(argv[2]) : std::nullopt;
  // With fewer than five arguments the scene is empty, and the test stops before argv[3] is read.
  // A size such as 800x600 must fill both numbers.
  if (!scene || std::sscanf(argv[3], "%dx%d", &size.width, &size.height) != 2) return usage();
  // Text that is no number gives 0, and then no frame is drawn.
  const int frames = std::atoi(argv[4]);
  const bool bare = argc >= 6 && std::strcmp(argv[5], "--bare") == 0;
  auto game = makeScene(*scene, size);
  game->warmUp(60);
  if (!bare) {
    measuredFrames(*game, frames);
    return 0;
  }
  // Recording starts after the warm-up, so the bare loop gets just these frames. Pictures uploaded
  // earlier still count, as the recorder kept their pixels from the start.
  game->recorder().record(true);
  for (int i = 0; i < frames; ++i) game->frame();
  game->recorder().record(false);
  // Declared after the game and so destroyed before it: its textures must go while the game's
  // renderer still exists.
  BareLoop loop(game->canvas().renderer(), game->canvas().surfaceFormat(), game->recorder());
  measuredBareFrames(loop, frames);
  return 0;
}

// Every close-up of one view opened and shut in turn, each after what is foreseen is made, as
// when a player looks before tapping.
int openingsOnly(int argc, char** argv) {
  Size size{};
  // Too few arguments, or a view that is no number, end as 0 and are turned away below.
  const int view = argc >= 4 ? std::atoi(argv[2]) : 0;
  if (view < 1 || std::sscanf(argv[3], "%dx%d", &size.width, &size.height) != 2) return usage();
  DrawnGame game(size.width, size.height, {{"lastFrame", view}, {"gate_clicked", true}, {"gate_moved", true}});
  game.warmUp(1);
  int opened = 0;
  for (int n = 1; n <= kMostSpots; ++n) {
    const std::string spot = "layer.m" + std::to_string(n);
    const DisplayObject* o = game.harness().find(spot, nullptr);
    // A spot that is absent, hidden, refuses the tap or does not settle in time is left out of the
    // count.
    if (!o || !o->shownOnStage() || !measuredOpening(game, spot)) continue;
    ++opened;
    // A close-up with a panel is shut by its own control: for layer.m3 that is layer.m3.mc.cls.
    if (const DisplayObject* panel = game.harness().find(spot + ".mc", nullptr); panel && panel->shownOnStage())
      game.tapAndSettle(spot + ".mc.cls");
    game.warmUp(1);
  }
  std::printf("%d\n", opened);
  return 0;
}

}  // namespace
}  // namespace qs::bench

int main(int argc, char** argv) {
  using namespace qs::bench;
  // As the game does, so that memory is measured as the game holds it.
  qs::returnLargeBuffersToTheSystem();
  if (argc >= 2 && std::strcmp(argv[1], "--first-frame") == 0) return firstFrameChild();
  if (argc >= 3 && std::strcmp(argv[1], "--window-child") == 0) return windowChild(argv[2]);
  if (argc >= 2 && std::strcmp(argv[1], "--frames") == 0) return framesOnly(argc, argv);
  if (argc >= 2 && std::strcmp(argv[1], "--openings") == 0) return openingsOnly(argc, argv);
  if (argc >= 2 && std::strcmp(argv[1], "--micro") == 0) {
    // The program's name moves over --micro, so the library sees an ordinary command line: `bench
    // --micro --x` becomes `bench --x`, with argc down from 3 to 2.
    argv[1] = argv[0];
    --argc;
    benchmark::Initialize(&argc, argv + 1);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
  }
  bool quick = false;
  std::vector<std::string> groups;
  // All the arguments are read before anything is measured, so one unknown word ends in usage()
  // with no figure printed.
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--quick") quick = true;
    else if (arg == "startup" || arg == "frames" || arg == "tour" || arg == "walkthrough" ||
             arg == "interruptions" || arg == "window") groups.push_back(arg);
    else return usage();
  }
  // No group named means every group. The order below is fixed, and a group named twice still runs
  // once.
  const auto wanted = [&](const char* g) { return groups.empty() || std::find(groups.begin(), groups.end(), g) != groups.end(); };
  if (wanted("startup")) startupFigures(argv[0]);
  if (wanted("frames")) frameCostFigures(quick);
  if (wanted("tour")) tourFigures(quick);
  if (wanted("walkthrough")) walkthroughFigures();
  if (wanted("interruptions")) interruptionFigures(quick);
  if (wanted("window")) windowFigures(argv[0]);
  return 0;
}
