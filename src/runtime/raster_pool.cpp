#include "runtime/raster_pool.hpp"

#include <algorithm>
#include <utility>

namespace qs {

namespace {
constexpr int kMostWorkers = 4;
}

RasterResult rasterize(Rasterizer& rasterizer, const RasterJob& job) {
  RasterResult r{job.key, job.asset, rasterizer.rasterizeSvg(job.asset->svg, job.width, job.height), job.asset->viewBox,
                 {}};
  if (!r.image) {
    r.error = rasterizer.error();
    return r;
  }
  if (!job.filters.empty() && !r.image->empty()) {
    const Rect& box = job.asset->viewBox;
    const double sx = r.image->width / box.width, sy = r.image->height / box.height;
    r.image = applyFilters(*r.image, job.filters, job.filterScale);
    const double padX = (r.image->width / sx - box.width) / 2, padY = (r.image->height / sy - box.height) / 2;
    r.local = {box.x - padX, box.y - padY, box.width + 2 * padX, box.height + 2 * padY};
  }
  return r;
}

int RasterPool::defaultWorkers() {
  const int cores = static_cast<int>(std::thread::hardware_concurrency());
  return std::clamp(cores - 1, 0, kMostWorkers);
}

RasterPool::RasterPool(Rasterizer& rasterizer, int workers) : rasterizer_(rasterizer) {
  for (int i = 0; i < workers; ++i) threads_.emplace_back([this] { work(); });
}

RasterPool::~RasterPool() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    queue_.clear();
  }
  queued_.notify_all();
  for (std::thread& t : threads_) t.join();
}

void RasterPool::submit(RasterJob job) {
  {
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(job));
  }
  queued_.notify_one();
}

std::vector<RasterResult> RasterPool::takeFinished() {
  std::lock_guard lock(mutex_);
  return std::exchange(done_, {});
}

void RasterPool::finishAll(const std::function<void(RasterResult)>& take) {
  std::unique_lock lock(mutex_);
  while (true) {
    if (!done_.empty()) {
      std::vector<RasterResult> results = std::exchange(done_, {});
      lock.unlock();
      for (RasterResult& r : results) take(std::move(r));
      lock.lock();
    } else if (!runOne(lock)) {
      if (running_ == 0) return;
      finished_.wait(lock, [this] { return running_ == 0 || !queue_.empty() || !done_.empty(); });
    }
  }
}

bool RasterPool::runOne(std::unique_lock<std::mutex>& lock) {
  if (queue_.empty()) return false;
  RasterJob job = std::move(queue_.front());
  queue_.pop_front();
  ++running_;
  lock.unlock();
  RasterResult result = rasterize(rasterizer_, job);
  lock.lock();
  done_.push_back(std::move(result));
  --running_;
  finished_.notify_all();
  return true;
}

void RasterPool::work() {
  std::unique_lock lock(mutex_);
  while (true) {
    queued_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    if (stopping_) return;
    runOne(lock);
  }
}

}  // namespace qs
