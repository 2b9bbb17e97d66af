// The heaviest screens, frame by frame: what the game pays for a frame's update and drawing,
// beside the same drawing done straight through SDL and beside SDL's own sprite test.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "drawn_game.hpp"
#include "figures.hpp"
#include "scenes.hpp"

namespace qs::bench {
namespace {

constexpr int kWarmFrames = 60;
constexpr int kBatchFrames = 30;
constexpr int kBatches = 7;
// The test runs until stopped and reports its frame rate every five seconds.
constexpr int kSpriteTestSeconds = 16;
constexpr int kSprites = 1024, kSpriteSide = 32;

// Where SDL's sprite test is installed: the places installed tests go, or anywhere on PATH. It
// reads its sprite from beside itself.
std::optional<std::filesystem::path> spriteTestFolder() {
  std::vector<std::filesystem::path> places{"/usr/libexec/installed-tests/SDL2", "/usr/lib/installed-tests/SDL2",
                                            "/usr/local/libexec/installed-tests/SDL2"};
  if (const char* path = std::getenv("PATH")) {
    std::istringstream folders(path);
    for (std::string folder; std::getline(folders, folder, ':');)
      if (!folder.empty()) places.emplace_back(folder);
  }
  std::error_code ignored;
  for (const auto& place : places)
    if (std::filesystem::exists(place / "testsprite2", ignored) && std::filesystem::exists(place / "icon.bmp", ignored))
      return place;
  return std::nullopt;
}

// SDL's sprite test drawing 1024 sprites with the software renderer at that size, in ms per
// frame; nothing when it is not installed.
std::optional<double> spriteTestMs(const Size& size) {
  const auto folder = spriteTestFolder();
  if (!folder) return std::nullopt;
  const std::string command = "cd '" + folder->string() + "' && SDL_VIDEODRIVER=dummy timeout " +
                              std::to_string(kSpriteTestSeconds) + " ./testsprite2 --renderer software --geometry " +
                              std::to_string(size.width) + "x" + std::to_string(size.height) + " " +
                              std::to_string(kSprites) + " 2>&1";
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

// The sprite test draws the same 1024 sprites of 32 pixels whatever the size, over a cleared
// window: what a frame of it writes.
double spriteTestPixels(const Size& size) {
  return double(kSprites) * kSpriteSide * kSpriteSide + double(size.width) * size.height;
}

// What the recorded frames wrote on average, in pixels: each draw's area on the surface, within
// its clip.
double drawnPixelsPerFrame(const DrawRecorder& recorded, const Size& size) {
  const Rect surface{0, 0, double(size.width), double(size.height)};
  double pixels = 0;
  for (const DrawRecorder::Frame& frame : recorded.frames())
    for (const DrawRecorder::Draw& d : frame) {
      double left = d.corners[0].x, top = d.corners[0].y, right = left, bottom = top;
      for (const Point& c : d.corners) {
        left = std::min(left, c.x);
        right = std::max(right, c.x);
        top = std::min(top, c.y);
        bottom = std::max(bottom, c.y);
      }
      Rect at = Rect{left, top, right - left, bottom - top}.intersected(surface);
      if (d.clip) at = at.intersected({double(d.clip->x), double(d.clip->y), double(d.clip->width), double(d.clip->height)});
      if (!at.empty()) pixels += at.width * at.height;
    }
  return recorded.frames().empty() ? 0 : pixels / double(recorded.frames().size());
}

// The title at the game's pace through one change of its street picture, from the first to the
// second faded in: the costliest frame, beside a frame's share of a 30 fps second.
void streetChangeFigure(const Size& size) {
  constexpr double kFrameBudgetMs = 1000.0 / 30;
  auto game = makeScene(HeavyScene::Title, size);
  game->warmUp(kWarmFrames);
  game->paceInRealTime(true);
  game->takeWorstFrameMs();
  const int frames = static_cast<int>(kStreetChangedMs * game->harness().runtime().library().frameRate / 1000);
  for (int i = 0; i < frames; ++i) game->frame();
  const std::string at = std::to_string(size.width) + "x" + std::to_string(size.height);
  print({"frame.title.street-change.worst." + at, game->takeWorstFrameMs(), "ms", {{kFrameBudgetMs, "goal-33ms"}}});
}

}  // namespace

void frameCostFigures(bool quick) {
  const int batches = quick ? 3 : kBatches;
  for (const Size& size : kSizes) {
    const std::string at = std::to_string(size.width) + "x" + std::to_string(size.height);
    const std::optional<double> sprites = spriteTestMs(size);
    const double spritePixelNs = sprites ? *sprites * 1e6 / spriteTestPixels(size) : 0;
    if (sprites) {
      print({"ref.testsprite2-1024.frame." + at, *sprites, "ms", {}});
      print({"ref.testsprite2-1024.per-pixel." + at, spritePixelNs, "ns", {}});
    } else {
      notAvailable("ref.testsprite2-1024.frame." + at, "libsdl2-tests is not installed");
    }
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
      // Where the sizes differ, the sprite test writes other amounts of pixels: per pixel written
      // is what compares.
      if (const double pixels = drawnPixelsPerFrame(game->recorder(), size); sprites && pixels > 0)
        print({name + ".per-pixel", gameMs * 1e6 / pixels, "ns", {{spritePixelNs, "testsprite2-1024.per-pixel"}}});
    }
    streetChangeFigure(size);
  }
}

}  // namespace qs::bench
