/*
 * Plays the game headless on a scratch save folder and times each frame, from the game's update to
 * its drawing. startedHarness brings the game to the title page or into a saved game; frame() then
 * does one tick, and warmUp, settle and tapAndSettle are built on it. The cost of a tap is carried
 * over to the next frame, and the worst cost is kept until it is taken.
 */
#include "drawn_game.hpp"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "figures.hpp"

namespace qs::bench {

ScratchFolder::ScratchFolder(const std::string& name)
    : path_(std::filesystem::temp_directory_path() / ("quarvel-bench-" + std::to_string(::getpid()) + "-" + name)) {
  // A process that once had the same number may have left a folder behind.
  std::filesystem::remove_all(path_);
  std::filesystem::create_directories(path_);
}

ScratchFolder::~ScratchFolder() {
  // With an error code the removal reports failure instead of throwing out of a destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::unique_ptr<Harness> startedHarness(const std::filesystem::path& store,
                                        const std::map<std::string, StoreValue>& record, PixelSize window) {
  if (!record.empty()) {
    // Written and flushed before the harness is made on the same folder, so the game finds the
    // record when it starts.
    LocalStore saved(store, Session::kStoreName);
    for (const auto& [k, v] : record) saved.set(k, v);
    saved.flush();
  }
  auto h = std::make_unique<Harness>(Harness::Options{.store = store});
  // As the window's loop does before the game's first step.
  h->session().fitPicturesTo(window);
  h->advance(kLoaderMs);
  if (!record.empty()) {
    h->tap("loadbtn");
    h->advance(200);
    h->settle();
  }
  return h;
}

DrawnGame::DrawnGame(int width, int height, const std::map<std::string, StoreValue>& record)
    : folder_(std::to_string(width) + "x" + std::to_string(height)),
      harness_(startedHarness(folder_.path(), record, {width, height})),
      canvas_(width, height),
      renderer_(harness_->runtime(), recorder_, rasterizer_) {}

double DrawnGame::frame() {
  Runtime& runtime = harness_->runtime();
  const double start = nowMs();
  if (each_) each_();
  harness_->session().fitPicturesTo(canvas_.graphics().outputSize());
  // Small steps until the count moves, so each call plays up to the next tick and barely past it.
  const auto target = runtime.frameCount() + 1;
  while (runtime.frameCount() < target) runtime.advance(1);
  renderer_.render();
  // Taken before the pacing sleep, which is therefore no part of the cost.
  const double ms = nowMs() - start + tapMs_;
  tapMs_ = 0;
  if (paced_) {
    // A late frame moves the schedule to its own start, so lost time is not made up by a burst of
    // unpaced frames.
    nextFrameAt_ = std::max(nextFrameAt_ + 1000.0 / runtime.library().frameRate, start);
    if (const double rest = nextFrameAt_ - nowMs(); rest > 0)
      std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(rest));
  }
  worstMs_ = std::max(worstMs_, ms);
  return ms;
}

void DrawnGame::warmUp(int frames) {
  constexpr int kMostFrames = 600;
  for (int i = 0; i < frames; ++i) frame();
  const auto period = std::chrono::duration<double, std::milli>(1000.0 / harness_->runtime().library().frameRate);
  // Bounded, so a picture that never finishes cannot hang the run: 600 rounds at 30 frames a
  // second are 20 seconds.
  for (int i = 0; i < kMostFrames && renderer_.picturesBeingMade() > 0; ++i) {
    std::this_thread::sleep_for(period);
    renderer_.render();
  }
}

bool DrawnGame::settle(int limitFrames) {
  Clip& main = harness_->main();
  for (int i = 0; i < limitFrames; ++i) {
    // Tested before drawing, so a game already still costs no frame.
    if (main.mouseEnabled && main.mouseChildren && !harness_->runtime().tweens().active() &&
        !harness_->runtime().anythingPlaying())
      return true;
    frame();
  }
  return false;
}

double DrawnGame::takeWorstFrameMs() {
  const double worst = worstMs_;
  worstMs_ = 0;
  return worst;
}

bool DrawnGame::tapAndSettle(const std::string& path, int limitFrames) {
  const double start = nowMs();
  // A non-empty answer from the tap means it failed, and no frame is played.
  if (!harness_->tap(path).empty()) return false;
  tapMs_ = nowMs() - start;
  return settle(limitFrames);
}

}  // namespace qs::bench
