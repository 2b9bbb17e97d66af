// The heaviest screens, frame by frame: what the game pays for a frame's update and drawing,
// beside the same drawing done straight through SDL and beside SDL's own sprite test.
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "drawn_game.hpp"
#include "figures.hpp"
#include "scenes.hpp"

namespace qs::bench {
namespace {

constexpr int kWarmFrames = 60;
constexpr int kBatchFrames = 30;
constexpr int kBatches = 7;
constexpr const char* kSpriteTestDir = "/usr/libexec/installed-tests/SDL2";
// The test runs until stopped and reports its frame rate every five seconds.
constexpr int kSpriteTestSeconds = 16;

// SDL's sprite test drawing 1024 sprites with the software renderer at that size, in ms per
// frame; nothing when it is not installed.
std::optional<double> spriteTestMs(const Size& size) {
  if (!std::filesystem::exists(std::string(kSpriteTestDir) + "/testsprite2")) return std::nullopt;
  const std::string command = std::string("cd ") + kSpriteTestDir +
                              " && SDL_VIDEODRIVER=dummy timeout " + std::to_string(kSpriteTestSeconds) +
                              " ./testsprite2 --renderer software --geometry " + std::to_string(size.width) + "x" +
                              std::to_string(size.height) + " 1024 2>&1";
  FILE* out = popen(command.c_str(), "r");
  if (!out) return std::nullopt;
  std::vector<double> fps;
  char line[256];
  while (std::fgets(line, sizeof line, out)) {
    double f = 0;
    if (std::sscanf(line, "INFO: %lf frames per second", &f) == 1 && f > 0) fps.push_back(f);
  }
  pclose(out);
  if (fps.empty()) return std::nullopt;
  return 1000.0 / median(fps);
}

}  // namespace

void frameCostFigures(bool quick) {
  const int batches = quick ? 3 : kBatches;
  for (const Size& size : kSizes) {
    const std::string at = std::to_string(size.width) + "x" + std::to_string(size.height);
    const std::optional<double> sprites = spriteTestMs(size);
    if (sprites) print({"ref.testsprite2-1024.frame." + at, *sprites, "ms", {}});
    else notAvailable("ref.testsprite2-1024.frame." + at, "libsdl2-tests is not installed");
    for (const HeavyScene scene : kHeavyScenes) {
      auto game = makeScene(scene, size);
      game->warmUp(kWarmFrames);
      // The bare loop draws the very frames that were timed, batch for batch: the slideshow
      // changes what a frame holds as it goes.
      game->recorder().record(true);
      const double gameMs = medianOfBatches(batches, [&] {
        double sum = 0;
        for (int i = 0; i < kBatchFrames; ++i) sum += game->frame();
        return sum / kBatchFrames;
      });
      game->recorder().record(false);
      BareLoop bare(game->canvas().renderer(), game->canvas().surfaceFormat(), game->recorder());
      std::size_t next = 0;
      const double bareMs = medianOfBatches(batches, [&] {
        const double start = nowMs();
        for (int i = 0; i < kBatchFrames; ++i) bare.drawFrame(next++);
        return (nowMs() - start) / kBatchFrames;
      });
      const std::string name = std::string("frame.") + sceneName(scene) + "." + at;
      print({"ref.bare-sdl-loop." + std::string(sceneName(scene)) + "." + at, bareMs, "ms", {}});
      Figure f{name, gameMs, "ms", {{bareMs, "bare-sdl-loop"}}};
      if (sprites) f.ratios.push_back({*sprites, "testsprite2-1024"});
      print(f);
    }
  }
}

}  // namespace qs::bench
