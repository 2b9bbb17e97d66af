#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "canvas.hpp"
#include "draw_recorder.hpp"
#include "harness/harness.hpp"
#include "platform/sdl/sdl_rasterizer.hpp"
#include "runtime/scene_renderer.hpp"
#include "runtime/store/local_store.hpp"

namespace qs::bench {

// A saved-game folder of the bench's own, gone with it.
class ScratchFolder {
 public:
  explicit ScratchFolder(const std::string& name);
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  [[nodiscard]] const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// The real game headless on that saved-game folder, waiting on the title page, what it makes
// made for a window of that size; with a record, it is written there first and continued.
std::unique_ptr<Harness> startedHarness(const std::filesystem::path& store,
                                        const std::map<std::string, StoreValue>& record, PixelSize window);

// The real game played headless, drawn after every frame tick by the software renderer at the
// chosen size, as the window would draw it.
class DrawnGame {
 public:
  // With a record, the game continues it from the title page; without, it waits on the title page.
  DrawnGame(int width, int height, const std::map<std::string, StoreValue>& record = {});

  Harness& harness() { return *harness_; }
  SceneRenderer& renderer() { return renderer_; }
  DrawRecorder& recorder() { return recorder_; }
  Canvas& canvas() { return canvas_; }

  // Runs until the next frame tick and draws it; returns what that cost, in ms.
  double frame();
  // Frames no faster than the game's frame rate, as the window shows them: what the renderer
  // makes in the background between frames gets the time it would get there.
  void paceInRealTime(bool on) { paced_ = on; }
  // Runs `each` before every frame, as a player's hand would act (null for none).
  void onFrame(std::function<void()> each) { each_ = std::move(each); }
  // Plays `frames` frames, then, the game's clock stopped, draws again until the renderer has no
  // picture left to make in the background: what is measured next is the steady state, from the
  // same moment of the game on every run.
  void warmUp(int frames);
  // Frames until input is free and nothing moves; false after `limitFrames`.
  bool settle(int limitFrames = 600);
  // The costliest frame since the last call.
  double takeWorstFrameMs();
  // Taps a control and plays until all is still.
  bool tapAndSettle(const std::string& path, int limitFrames = 600);

 private:
  ScratchFolder folder_;
  std::unique_ptr<Harness> harness_;
  Canvas canvas_;
  DrawRecorder recorder_{canvas_.graphics()};
  SdlRasterizer rasterizer_;
  SceneRenderer renderer_;
  std::function<void()> each_;
  double worstMs_ = 0;
  double tapMs_ = 0;  // a tap's own work lands on the frame after it
  bool paced_ = false;
  double nextFrameAt_ = 0;
};

// The main timeline's frame of the first view.
inline constexpr int kFirstView = 4;

// The spots a view has at most, layer.m1 to layer.m8.
inline constexpr int kMostSpots = 8;

// Game time from the start to the title page's first still frame.
inline constexpr double kLoaderMs = 5000 + 249 * 1000.0 / 30 + 50;

}  // namespace qs::bench
