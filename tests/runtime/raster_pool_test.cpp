#include "runtime/raster_pool.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

#include "runtime_test_support.hpp"

#include "platform/sdl/sdl_rasterizer.hpp"

namespace qs {
namespace {

// Rows one pixel tall alternating black and white, so a band landing a row off shows as a whole
// row wrong, under a circle and a slanted triangle whose soft edges cross every band.
PictureAsset stripedPicture() {
  std::string svg =
      "<svg xmlns='http://www.w3.org/2000/svg' width='960' height='540' viewBox='0 0 960 540'>"
      "<rect width='960' height='540' fill='#ffffff'/>";
  for (int y = 0; y < 540; y += 2) svg += "<rect y='" + std::to_string(y) + "' width='480' height='1' fill='#000000'/>";
  svg += "<circle cx='700' cy='270' r='250' fill='#3080ff' fill-opacity='0.7'/>"
         "<polygon points='500,0 960,540 480,540' fill='#ff4000'/></svg>";
  return {"striped", std::move(svg), Rect{0, 0, 960, 540}};
}

// Makes a pixel of every picture, and holds those whose text says "held" until let go, or for a
// few seconds at most: a fault shows as a failure, not as a test that never ends.
class HeldRasterizer final : public Rasterizer {
 public:
  std::optional<Image> rasterizeSvg(std::string_view svg, int, int) override {
    if (svg.find("held") != std::string_view::npos) {
      std::unique_lock lock(mutex_);
      holding_ = true;
      changed_.notify_all();
      changed_.wait_for(lock, kPatience, [this] { return letGo_; });
    }
    return Image(1, 1);
  }
  std::optional<Image> renderText(std::string_view, const TextStyle&) override { return Image(1, 1); }
  [[nodiscard]] std::string error() const override { return {}; }

  bool waitUntilHolding() {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, kPatience, [this] { return holding_; });
  }
  void letGo() {
    std::lock_guard lock(mutex_);
    letGo_ = true;
    changed_.notify_all();
  }

 private:
  static constexpr std::chrono::seconds kPatience{5};
  std::mutex mutex_;
  std::condition_variable changed_;
  bool holding_ = false, letGo_ = false;
};

std::vector<RasterResult> madeBy(RasterPool& pool, const RasterJob& job) {
  std::vector<RasterResult> results;
  pool.submit(job);
  pool.finishUntil([&](RasterResult r) { results.push_back(std::move(r)); }, [] { return false; });
  return results;
}

// The largest of the rows' mean differences, over every channel.
double worstRowDifference(const Image& a, const Image& b) {
  double worst = 0;
  const std::size_t rowBytes = static_cast<std::size_t>(a.width) * 4;
  for (int y = 0; y < a.height; ++y) {
    long sum = 0;
    for (std::size_t i = y * rowBytes; i < (y + 1) * rowBytes; ++i) sum += std::abs(a.rgba[i] - b.rgba[i]);
    worst = std::max(worst, static_cast<double>(sum) / static_cast<double>(rowBytes));
  }
  return worst;
}

// A large picture is made in bands by the workers and comes out as the whole made on one thread,
// filters included: only the soft edges may differ by a shade where the bands' arithmetic rounds
// otherwise.
TEST(RasterPool, BandsOfALargePictureMakeTheWhole) {
  SdlRasterizer rasterizer;
  const PictureAsset picture = stripedPicture();
  for (const FilterList& filters : {FilterList{}, FilterList{Filter::glow(Color{0, 255, 0, 255}, 1, 8, 8, 2)}}) {
    const RasterJob job{"striped", &picture, 960, 540, filters, 1};
    ASSERT_GE(960 * 540 / RasterPool::kBandPixels, 2) << "the picture must be large enough to be cut";
    RasterPool single(rasterizer, 0), banded(rasterizer, 3);
    const auto whole = madeBy(single, job), bands = madeBy(banded, job);
    ASSERT_EQ(whole.size(), 1u);
    ASSERT_EQ(bands.size(), 1u) << "the bands hand on one picture";
    ASSERT_TRUE(whole[0].image && bands[0].image) << bands[0].error;
    ASSERT_EQ(bands[0].image->width, whole[0].image->width);
    ASSERT_EQ(bands[0].image->height, whole[0].image->height);
    EXPECT_LT(worstRowDifference(*bands[0].image, *whole[0].image), 0.5);
    EXPECT_DOUBLE_EQ(bands[0].local.x, whole[0].local.x);
    EXPECT_DOUBLE_EQ(bands[0].local.height, whole[0].local.height);
  }
}

// Bands of a background meeting between device pixels leave a row partly see-through at most
// window sizes; a picture that covers its view box comes out opaque at every size all the same,
// while one with a see-through part keeps it.
TEST(RasterPool, APictureCoveringItsViewBoxIsOpaqueAtEverySize) {
  const auto picture = [](const std::string& name, const std::string& lowerBand) {
    return test::stagePicture(name, "<rect width='800' height='314' fill='#203040'/>" + lowerBand);
  };
  const PictureAsset covering = picture("covering", "<rect y='314' width='800' height='166' fill='#405020'/>");
  const PictureAsset glazed =
      picture("glazed", "<rect y='314' width='790' height='166' fill='#405020'/>"
                        "<rect x='790' y='314' width='10' height='166' fill='#405020' fill-opacity='0.9'/>");
  SdlRasterizer rasterizer;
  RasterPool pool(rasterizer, 0);
  for (const auto& [width, height] : {std::pair{800, 480}, {1440, 864}, {1920, 1080}, {2400, 1080}}) {
    const auto made = madeBy(pool, RasterJob{"covering", &covering, width, height, {}, 1});
    ASSERT_EQ(made.size(), 1u);
    ASSERT_TRUE(made[0].image);
    EXPECT_TRUE(made[0].image->opaque()) << width << "x" << height;
    const auto seeThrough = madeBy(pool, RasterJob{"glazed", &glazed, width, height, {}, 1});
    ASSERT_TRUE(seeThrough[0].image);
    EXPECT_FALSE(seeThrough[0].image->opaque()) << width << "x" << height;
  }
}

// One worker, kept busy with a picture made ahead until let go: what is queued meanwhile waits.
struct BusyWorker {
  HeldRasterizer rasterizer;
  const PictureAsset held{"held", "<svg id='held' viewBox='0 0 1 1'></svg>", Rect{0, 0, 1, 1}};
  const PictureAsset plain{"plain", "<svg viewBox='0 0 1 1'></svg>", Rect{0, 0, 1, 1}};
  RasterPool pool{rasterizer, 1};
  bool busy() {
    pool.submit({"held", &held, 1, 1, {}, 1}, RasterPool::Need::Ahead);
    return rasterizer.waitUntilHolding();
  }
};

// The drawing thread waits for what its frame needs, and helps with it, while the workers go on
// with what is made ahead: a coming view never holds up the present frame.
TEST(RasterPool, AFrameWaitsOnlyForWhatItNeeds) {
  BusyWorker worker;
  ASSERT_TRUE(worker.busy());
  RasterPool& pool = worker.pool;
  const PictureAsset& plain = worker.plain;
  pool.submit({"ahead", &plain, 1, 1, {}, 1}, RasterPool::Need::Ahead);
  pool.submit({"ahead-hurried", &plain, 1, 1, {}, 1}, RasterPool::Need::Ahead);
  pool.hurry("ahead-hurried");
  pool.submit({"now", &plain, 1, 1, {}, 1}, RasterPool::Need::Now);
  std::vector<std::string> made;
  const auto take = [&](RasterResult r) { made.push_back(r.key); };
  pool.finishUntil(take, [&] { return made.size() == 2; });
  std::sort(made.begin(), made.end());
  EXPECT_EQ(made, (std::vector<std::string>{"ahead-hurried", "now"}));
  worker.rasterizer.letGo();
  pool.finishUntil(take, [] { return false; });
  EXPECT_EQ(made.size(), 4u) << "what was made ahead still comes";
}

// A job made ahead and brought forward is made before the others made ahead, by the workers.
TEST(RasterPool, AJobBroughtForwardGoesBeforeTheOthersMadeAhead) {
  BusyWorker worker;
  ASSERT_TRUE(worker.busy());
  for (const char* key : {"first", "second", "wanted"})
    worker.pool.submit({key, &worker.plain, 1, 1, {}, 1}, RasterPool::Need::Ahead);
  worker.pool.bringForward("wanted");
  worker.rasterizer.letGo();
  std::vector<std::string> made;
  worker.pool.finishUntil([&](RasterResult r) { made.push_back(r.key); }, [&] { return made.size() == 4; });
  EXPECT_EQ(made, (std::vector<std::string>{"held", "wanted", "first", "second"}));
}

TEST(RasterPool, ALargeDamagedPictureGivesOneErrorAndNoImage) {
  SdlRasterizer rasterizer;
  RasterPool pool(rasterizer, 3);
  const std::string body = stripedPicture().svg;
  const std::vector<std::string> damaged{body.substr(0, body.size() / 2), "<svg width=960>" + body.substr(60)};
  for (const std::string& svg : damaged) {
    const PictureAsset picture{"damaged", svg, Rect{0, 0, 960, 540}};
    const auto results = madeBy(pool, {"damaged", &picture, 960, 540, {}, 1});
    ASSERT_EQ(results.size(), 1u);
    EXPECT_FALSE(results[0].image);
    EXPECT_FALSE(results[0].error.empty());
  }
}

}  // namespace
}  // namespace qs
