/*
 * Turns picture jobs into images by queueing them as bands of rows, running the bands side by side
 * and joining them into one result. submit() cuts and queues a job, runFirst() takes the front
 * band for a worker or a waiting thread, and run() gives back a result once the job's last band is
 * in. Results gather in done_ until takeFinished() or finishUntil() collects them. mutex_ guards
 * the queue, done_, running_ and stopping_ but is released while a band is drawn, so bands of one
 * job meet only through their shared Assembly.
 */
#include "runtime/raster_pool.hpp"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <mutex>
#include <string>
#include <utility>

#include "platform/svg_root.hpp"

namespace qs {

namespace {

constexpr int kMostWorkers = 4;

// Rows top to top + rows of the job's picture: the same picture framed on those rows alone.
std::optional<Image> rasterizeRows(Rasterizer& rasterizer, const RasterJob& job, int top, int rows, std::string& error) {
  const Rect& box = job.asset->viewBox;
  // A view box 100 units high drawn on 400 rows has 0.25 units a row, so rows 100 to 199 are
  // framed as the 25 units from box.y + 25.
  const double unitsPerRow = box.height / job.height;
  const Rect view{box.x, box.y + top * unitsPerRow, box.width, rows * unitsPerRow};
  const std::optional<std::string> framed = svgFramedOn(job.asset->svg, view, job.width, rows);
  if (!framed) {
    error = "its root element cannot be read";
    return std::nullopt;
  }
  std::optional<Image> image = rasterizer.rasterizeSvg(*framed, job.width, rows);
  if (!image) error = rasterizer.error();
  return image;
}

// The hit mask is taken from unfiltered pixels, and a failed job passes through with its error and
// no image.
RasterResult finished(const RasterJob& job, std::optional<Image> image, std::string error) {
  RasterResult r{job.key, job.asset, std::move(image), job.asset->viewBox, std::move(error), {}};
  if (r.image && job.wantsHitMask && job.filters.empty()) r.hitMask = HitMask(*r.image, job.asset->viewBox);
  if (r.image && !job.filters.empty() && !r.image->empty()) {
    const Rect& box = job.asset->viewBox;
    // The scale has to be taken before the filters replace the image, whose size may then differ.
    // With a box 100 units wide on 200 pixels, sx is 2; a filtered image of 220 pixels spans 110
    // units, so padX is 5 and the local area starts 5 units further left.
    const double sx = r.image->width / box.width, sy = r.image->height / box.height;
    r.image = applyFilters(*r.image, job.filters, job.filterScale);
    const double padX = (r.image->width / sx - box.width) / 2, padY = (r.image->height / sy - box.height) / 2;
    r.local = {box.x - padX, box.y - padY, box.width + 2 * padX, box.height + 2 * padY};
  }
  return r;
}

}  // namespace

struct RasterPool::Assembly {
  RasterJob job;
  int bands = 1;
  std::atomic<int> bandsLeft;
  // The whole picture is allocated by the first band that succeeds, so a job still waiting in the
  // queue holds no pixels.
  std::once_flag allocated;
  Image image;                      // the bands are copied in as each is done
  std::vector<std::string> errors;  // one a band, so that none needs a lock

  Assembly(RasterJob j, int n) : job(std::move(j)), bands(n), bandsLeft(n), errors(n) {}

  // Neighbouring bands meet without gap or overlap, since each ends where the next begins: 1000
  // rows in 3 bands start at 0, 333 and 666, and firstRow(3) gives 1000.
  [[nodiscard]] int firstRow(int band) const { return job.height * band / bands; }
};

int RasterPool::defaultWorkers() {
  // hardware_concurrency() may return 0 when the count is unknown; the clamp turns the resulting
  // -1 into no workers. Eight cores give 7, cut to 4.
  const int cores = static_cast<int>(std::thread::hardware_concurrency());
  return std::clamp(cores - 1, 0, kMostWorkers);
}

RasterPool::RasterPool(Rasterizer& rasterizer, int workers) : rasterizer_(rasterizer) {
  for (int i = 0; i < workers; ++i) threads_.emplace_back([this] { work(); });
}

// Bands still queued are dropped, while a band already running is finished before its thread can
// be joined. stopping_ is set under the lock so that a worker about to sleep cannot miss it.
RasterPool::~RasterPool() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    queue_.clear();
  }
  queued_.notify_all();
  for (std::thread& t : threads_) t.join();
}

void RasterPool::submit(RasterJob job, Need need) {
  // Bands of one picture differ in what they hold, so there are a few more than the threads that
  // take them (the workers, and the drawing thread when it waits): a band costs little beyond its
  // share of the picture.
  const long pixels = static_cast<long>(job.width) * job.height;
  const long mostBands = 2L * (workers() + 1);
  // A picture of 1024 by 1024 is eight times kBandPixels: four workers allow up to 10 bands, so it
  // gets 8, while one worker allows 4.
  const int bands = workers() == 0 ? 1 : static_cast<int>(std::clamp(pixels / kBandPixels, 1L, mostBands));
  auto assembly = std::make_shared<Assembly>(std::move(job), bands);
  {
    std::lock_guard lock(mutex_);
    if (need == Need::Now) {
      // Pushed last to first, so that band 0 ends up at the front. Bands needed now thus stay
      // ahead of those made ahead, which drawingThreadMayRunFirst() relies on when it looks at the
      // front band alone.
      for (int i = bands - 1; i >= 0; --i) queue_.push_front({assembly, i, need});
    } else {
      for (int i = 0; i < bands; ++i) queue_.push_back({assembly, i, need});
    }
  }
  if (bands == 1) {
    queued_.notify_one();
  } else {
    queued_.notify_all();
  }
}

// Bands already running are no longer in the queue and are not affected, and an unknown key
// changes nothing. The stable partition keeps the bands in their order.
void RasterPool::hurry(const std::string& key) {
  std::lock_guard lock(mutex_);
  const auto ahead = std::stable_partition(queue_.begin(), queue_.end(), [&key](const Band& b) {
    return b.need == Need::Now || b.of->job.key == key;
  });
  for (auto it = queue_.begin(); it != ahead; ++it) it->need = Need::Now;
}

void RasterPool::bringForward(const std::string& key) {
  std::lock_guard lock(mutex_);
  const auto ahead = std::stable_partition(queue_.begin(), queue_.end(), [&key](const Band& b) {
    return b.need == Need::Now || b.of->job.key == key;
  });
  // The need stays Ahead, so bands needed now must be kept in front of the ones just moved.
  std::stable_partition(queue_.begin(), ahead, [](const Band& b) { return b.need == Need::Now; });
}

std::vector<RasterResult> RasterPool::takeFinished() {
  std::lock_guard lock(mutex_);
  return std::exchange(done_, {});
}

void RasterPool::finishUntil(const std::function<void(RasterResult)>& take, const std::function<bool()>& enough) {
  std::unique_lock lock(mutex_);
  while (true) {
    if (!done_.empty()) {
      // The batch is swapped out and the lock released, so workers go on and `take` may call back
      // into the pool. The whole batch is handed over before `enough` is asked, so no result of it
      // is lost.
      std::vector<RasterResult> results = std::exchange(done_, {});
      lock.unlock();
      for (RasterResult& r : results) take(std::move(r));
      if (enough()) return;
      lock.lock();
    } else if (drawingThreadMayRunFirst()) {
      runFirst(lock);
    } else if (queue_.empty() && running_ == 0) {
      return;
    } else {
      finished_.wait(lock, [this] {
        return !done_.empty() || drawingThreadMayRunFirst() || (queue_.empty() && running_ == 0);
      });
    }
  }
}

// Entered and left with the lock held. running_ goes up before the lock is released, or
// finishUntil() could see an empty queue and return while a band is still being made. Waiters are
// woken even when the band gave no result, since they also watch the queue and running_.
void RasterPool::runFirst(std::unique_lock<std::mutex>& lock) {
  Band band = std::move(queue_.front());
  queue_.pop_front();
  ++running_;
  lock.unlock();
  std::optional<RasterResult> result = run(band);
  lock.lock();
  if (result) done_.push_back(std::move(*result));
  --running_;
  finished_.notify_all();
}

std::optional<RasterResult> RasterPool::run(const Band& band) {
  Assembly& a = *band.of;
  const RasterJob& job = a.job;
  if (a.bands == 1) {
    std::optional<Image> image = rasterizer_.rasterizeSvg(job.asset->svg, job.width, job.height);
    std::string error = image ? std::string() : rasterizer_.error();
    RasterResult result = finished(job, std::move(image), std::move(error));
    flattenIfCovering(result);
    return result;
  }
  const int top = a.firstRow(band.index), rows = a.firstRow(band.index + 1) - top;
  std::string& bandError = a.errors[band.index];
  const std::optional<Image> part = rasterizeRows(rasterizer_, job, top, rows, bandError);
  // The copy below relies on this size: a taller band would run into its neighbour's rows or past
  // the end of the image.
  if (part && (part->width != job.width || part->height != rows)) {
    bandError = "a band came out " + std::to_string(part->width) + "x" + std::to_string(part->height);
  } else if (part) {
    std::call_once(a.allocated, [&a] { a.image = Image(a.job.width, a.job.height); });
    const std::size_t rowBytes = static_cast<std::size_t>(job.width) * 4;
    // Each band writes to its own rows, so the copies need no lock. At width 100, a band from row
    // 50 starts at byte 20000.
    std::memcpy(a.image.rgba.data() + static_cast<std::size_t>(top) * rowBytes, part->rgba.data(), part->rgba.size());
  }
  // The last band to finish sees every other band's writes, and hands the whole picture on.
  if (a.bandsLeft.fetch_sub(1, std::memory_order_acq_rel) != 1) return std::nullopt;
  // One failed band fails the whole picture, with the error of the topmost such band.
  for (std::string& error : a.errors)
    if (!error.empty()) return finished(job, std::nullopt, std::move(error));
  RasterResult result = finished(job, std::move(a.image), {});
  flattenIfCovering(result);
  return result;
}

void RasterPool::flattenIfCovering(RasterResult& r) {
  if (!r.image || r.image->empty()) return;
  // Seams leave a pixel at least three quarters covered, and are a few rows and columns at most:
  // anything more see-through is no seam, and saves the check.
  constexpr std::uint8_t kSeamAlpha = 191;
  constexpr std::size_t kMostSeamPixelsPerMille = 20;
  std::vector<std::uint8_t>& px = r.image->rgba;
  std::size_t seams = 0;
  for (std::size_t i = 3; i < px.size(); i += 4) {
    if (px[i] == 255) continue;
    if (px[i] < kSeamAlpha) return;
    ++seams;
  }
  // Up to 20 pixels in a thousand may be seams, so 20000 in a picture of 1000 by 1000.
  // coversItsBox() comes last because it may have to draw the picture once more.
  if (seams == 0 || seams * 1000 > px.size() / 4 * kMostSeamPixelsPerMille || !coversItsBox(*r.asset)) return;
  for (std::size_t i = 3; i < px.size(); i += 4) px[i] = 255;
}

// The answer is kept per asset. The lock is not held while drawing, so two threads may both work
// it out, and emplace keeps the first answer. A box with fractional edges or under one unit counts
// as not covering, without a drawing.
bool RasterPool::coversItsBox(const PictureAsset& asset) {
  {
    std::lock_guard lock(coversMutex_);
    if (const auto it = covers_.find(&asset); it != covers_.end()) return it->second;
  }
  const Rect& box = asset.viewBox;
  const bool wholeUnits = box.width >= 1 && box.height >= 1 && box.width == std::floor(box.width) &&
                          box.height == std::floor(box.height) && box.x == std::floor(box.x) &&
                          box.y == std::floor(box.y);
  const std::optional<Image> unitRaster =
      wholeUnits ? rasterizer_.rasterizeSvg(asset.svg, static_cast<int>(box.width), static_cast<int>(box.height))
                 : std::nullopt;
  const bool covers = unitRaster && unitRaster->opaque();
  std::lock_guard lock(coversMutex_);
  covers_.emplace(&asset, covers);
  return covers;
}

void RasterPool::work() {
  std::unique_lock lock(mutex_);
  while (true) {
    // Unlike the waiting thread, a worker takes the front band whatever its need.
    queued_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    if (stopping_) return;
    runFirst(lock);
  }
}

}  // namespace qs
