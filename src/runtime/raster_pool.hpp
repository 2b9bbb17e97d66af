#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/rasterizer.hpp"
#include "runtime/filter.hpp"
#include "runtime/geometry.hpp"
#include "runtime/hit_mask.hpp"
#include "runtime/library.hpp"

namespace qs {

// One picture to rasterize at a pixel size, with the filters it is shown through.
struct RasterJob {
  std::string key;
  const PictureAsset* asset = nullptr;  // owned by the library, which outlives every job
  int width = 1, height = 1;
  FilterList filters;
  double filterScale = 1;  // device pixels per stage unit, for the filters' reach
  bool wantsHitMask = false;  // of an unfiltered picture: its pixels also tell where it takes the pointer
};

struct RasterResult {
  std::string key;
  const PictureAsset* asset = nullptr;
  std::optional<Image> image;  // empty when the picture cannot be drawn; `error` says why
  Rect local;                  // the area the image covers, in the picture's own units
  std::string error;
  std::optional<HitMask> hitMask;
};

// Rasterizes pictures on worker threads, so that a frame needing many new pictures waits only
// for the slowest of them, and pictures a coming frame will need are made while the present
// one still shows. A large picture is cut into bands of rows made side by side, so it takes
// no longer than a small one would on one thread. With no workers every job runs whole on the
// thread that asks for the results.
class RasterPool {
 public:
  RasterPool(Rasterizer& rasterizer, int workers);
  ~RasterPool();
  RasterPool(const RasterPool&) = delete;
  RasterPool& operator=(const RasterPool&) = delete;

  // Workers that leave a core to the thread that draws; a few, since each job in flight holds
  // its picture twice over until it is uploaded.
  static int defaultWorkers();
  [[nodiscard]] int workers() const { return static_cast<int>(threads_.size()); }

  // Pictures of at least this many pixels are made in bands, each about this size or more.
  static constexpr int kBandPixels = 1 << 17;

  // A job the present frame needs goes before every job made ahead, the latest first.
  enum class Need { Now, Ahead };
  void submit(RasterJob job, Need need = Need::Now);
  // A job made ahead that the present frame turns out to need moves to the front.
  void hurry(const std::string& key);
  // A job made ahead that is wanted soon goes before the other jobs made ahead, still left to
  // the workers.
  void bringForward(const std::string& key);
  // What is done so far, without waiting.
  std::vector<RasterResult> takeFinished();
  // Hands each result to `take` on this thread as soon as it is done, so that a frame of many
  // pictures never holds them all at once, until `enough` says so after a result or nothing is
  // left to make. Meanwhile this thread helps with the jobs needed now, and leaves those made
  // ahead to the workers (with no workers, it makes them too).
  void finishUntil(const std::function<void(RasterResult)>& take, const std::function<bool()>& enough);

 private:
  struct Assembly;  // a job on its way, and what its bands have made of it
  struct Band {
    std::shared_ptr<Assembly> of;
    int index = 0;
    Need need = Need::Now;
  };

  void work();
  // Runs the first queued band; the queue must hold one.
  void runFirst(std::unique_lock<std::mutex>& lock);
  [[nodiscard]] bool drawingThreadMayRunFirst() const {
    return !queue_.empty() && (queue_.front().need == Need::Now || threads_.empty());
  }
  // The job's result once this was the last of its bands to be made.
  std::optional<RasterResult> run(const Band& band);
  // A picture that covers its whole view box comes out opaque at any size: where two of its
  // shapes meet between device pixels, each covers part of the pixel and together they leave a
  // little of it see-through, which would have the whole picture blended every frame.
  void flattenIfCovering(RasterResult& result);
  // Whether the picture, drawn one unit a pixel (where its shapes meet on whole pixels), leaves
  // no pixel of its view box see-through.
  bool coversItsBox(const PictureAsset& asset);

  Rasterizer& rasterizer_;
  std::mutex mutex_;
  std::condition_variable queued_, finished_;
  std::deque<Band> queue_;
  std::vector<RasterResult> done_;
  int running_ = 0;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
  std::mutex coversMutex_;
  std::map<const PictureAsset*, bool> covers_;
};

}  // namespace qs
