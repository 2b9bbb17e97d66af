#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/rasterizer.hpp"
#include "runtime/filter.hpp"
#include "runtime/geometry.hpp"
#include "runtime/library.hpp"

namespace qs {

// One picture to rasterize at a pixel size, with the filters it is shown through.
struct RasterJob {
  std::string key;
  const PictureAsset* asset = nullptr;  // owned by the library, which outlives every job
  int width = 1, height = 1;
  FilterList filters;
  double filterScale = 1;  // device pixels per stage unit, for the filters' reach
};

struct RasterResult {
  std::string key;
  const PictureAsset* asset = nullptr;
  std::optional<Image> image;  // empty when the picture cannot be drawn; `error` says why
  Rect local;                  // the area the image covers, in the picture's own units
  std::string error;
};

// Rasterizes a picture and applies its filters: the whole of a job, on whichever thread runs it.
RasterResult rasterize(Rasterizer& rasterizer, const RasterJob& job);

// Rasterizes pictures on worker threads, so that a frame needing many new pictures waits only
// for the slowest of them, and pictures a coming frame will need are made while the present
// one still shows. With no workers every job runs on the thread that asks for the results.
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

  void submit(RasterJob job);
  // What is done so far, without waiting.
  std::vector<RasterResult> takeFinished();
  // Waits for every job, helping with those not yet started, and hands each result to `take`
  // on this thread as soon as it is done: a frame of many pictures never holds them all at once.
  void finishAll(const std::function<void(RasterResult)>& take);

 private:
  void work();
  // Runs one queued job if there is one; false when the queue is empty.
  bool runOne(std::unique_lock<std::mutex>& lock);

  Rasterizer& rasterizer_;
  std::mutex mutex_;
  std::condition_variable queued_, finished_;
  std::deque<RasterJob> queue_;
  std::vector<RasterResult> done_;
  int running_ = 0;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace qs
