#include "runtime/scene_renderer.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <ostream>
#include <thread>

#include "drawn_stage.hpp"
#include "runtime_test_support.hpp"
#include "support/case_name.hpp"

namespace qs {
namespace {

std::uint8_t redAt(const Image& img, int x, int y) {
  return img.rgba[(static_cast<std::size_t>(y) * img.width + x) * 4];
}

// A 10-unit red square at (100, 100) on a root of one frame.
Library redSquareAt100() {
  Library lib;
  lib.addPicture(test::squarePicture("square", 10));
  lib.addClass(test::clipClass("Root", 1, {test::pictureChild("sq", "square", 100, 100)}));
  return lib;
}

// A window made larger shows its pictures rasterized anew for the larger size, with edges as
// sharp as at the stage's own size, rather than an enlarged blur of the old raster.
TEST(SceneRenderer, APictureIsRasterizedAnewForTheSizeTheWindowTakes) {
  const Library lib = redSquareAt100();
  test::DrawnStage stage(lib, 800, 480);
  stage.renderer.render();
  const Image small = stage.shown();
  EXPECT_EQ(redAt(small, 109, 109), 255);
  EXPECT_EQ(redAt(small, 110, 110), 0);

  stage.canvas.resize(1600, 960);
  stage.renderer.render();
  const Image large = stage.shown();
  EXPECT_EQ(stage.renderer.counters().picturesRasterized, 2u);
  EXPECT_EQ(redAt(large, 200, 200), 255);
  EXPECT_EQ(redAt(large, 219, 219), 255) << "the last pixel inside the edge is as red as the middle";
  EXPECT_EQ(redAt(large, 220, 220), 0) << "and the first outside has none of it";
}

// Full-stage squares: at 1920x1080 each texture takes 8 MB, so a few are more than the budget.
struct BigPictures {
  static constexpr int kCount = 4;
  Library lib;
  BigPictures() {
    std::vector<ChildDef> children;
    for (int i = 0; i < kCount; ++i) {
      const std::string name = "big" + std::to_string(i);
      lib.addPicture(test::squarePicture(name, 800 - i));
      children.push_back(test::pictureChild(name, name, 0, 0));
      children.back().from = children.back().to = 2;
    }
    lib.addPicture(test::squarePicture("small", 10));
    children.push_back(test::pictureChild("small", "small", 0, 0));
    children.back().to = 1;
    lib.addClass(test::clipClass("Root", 2, std::move(children), {{"before", 1}, {"after", 2}}));
  }
};

// A frame foreseen while another shows has its pictures made ahead, on the workers: entering it
// makes none, even after the present frame drew a few times with more than the budget waiting.
TEST(SceneRenderer, AForeseenFrameIsDrawnFromPicturesMadeAhead) {
  BigPictures content;
  test::DrawnStage stage(content.lib, 1920, 1080, 2);
  stage.renderer.render();
  stage.rt.foresee(*stage.rt.root(), "after");
  EXPECT_EQ(stage.renderer.counters().picturesRasterized, 1u + BigPictures::kCount);
  for (int i = 0; i < 5; ++i) stage.renderer.render();
  stage.rt.root()->gotoAndStop("after");
  stage.renderer.render();
  EXPECT_EQ(stage.renderer.counters().picturesRasterized, 1u + BigPictures::kCount);
  EXPECT_EQ(redAt(stage.shown(), 1900, 1000), 255);
}

// A panel that its frame places shrunk and faded out, for a tween to zoom in, is made ahead as it
// will settle: once zoomed in, it is drawn from what was made.
TEST(SceneRenderer, ASettlingChildIsForeseenWhereItSettles) {
  Library lib;
  lib.addPicture(test::squarePicture("face", 400));
  lib.addClass(test::clipClass("Panel", 1, {test::pictureChild("face", "face", 0, 0)}));
  ChildDef panel = test::clipChild("mc", "Panel", 2, 2);
  panel.keys.front().placement = Placement{0, 0, 0, 0, 0, 0, true};
  lib.addClass(test::clipClass("Root", 2, {panel}));
  test::DrawnStage stage(lib, 1920, 1080, 2);
  stage.renderer.render();
  const Runtime::Settling settling{"mc", {100, 40}};
  stage.rt.foresee(*stage.rt.root(), 2, &settling);
  EXPECT_EQ(stage.renderer.counters().picturesRasterized, 1u);
  stage.rt.root()->gotoAndStop(2);
  DisplayObject& shown = *stage.rt.root()->child("mc");
  shown.x = 100;
  shown.y = 40;
  shown.scaleX = shown.scaleY = shown.alpha = 1;
  stage.renderer.render();
  EXPECT_EQ(stage.renderer.counters().picturesRasterized, 1u) << "nothing is made once it settled";
  EXPECT_EQ(redAt(stage.shown(), 600, 500), 255);
}

// Holds back pictures wider than a limit until let go, or for a few seconds at most.
class GatedRasterizer final : public Rasterizer {
 public:
  explicit GatedRasterizer(int widestPassed) : widestPassed_(widestPassed) {}
  std::optional<Image> rasterizeSvg(std::string_view svg, int width, int height) override {
    if (width > widestPassed_) {
      std::unique_lock lock(mutex_);
      if (!opened_.wait_for(lock, std::chrono::seconds(5), [this] { return open_; })) heldTooLong_ = true;
    }
    return real_.rasterizeSvg(svg, width, height);
  }
  std::optional<Image> renderText(std::string_view text, const TextStyle& style) override {
    return real_.renderText(text, style);
  }
  [[nodiscard]] std::string error() const override { return real_.error(); }
  void open() {
    std::lock_guard lock(mutex_);
    open_ = true;
    opened_.notify_all();
  }
  [[nodiscard]] bool heldTooLong() {
    std::lock_guard lock(mutex_);
    return heldTooLong_;
  }

 private:
  SdlRasterizer real_;
  int widestPassed_;
  std::mutex mutex_;
  std::condition_variable opened_;
  bool open_ = false, heldTooLong_ = false;
};

// A picture shown at a size not made yet is drawn from the size at hand while the new one is made,
// rather than holding up the frame: a zoom plays on, and turns sharp a frame or two later.
TEST(SceneRenderer, ANewSizeIsDrawnFromTheSizeAtHandUntilItIsMade) {
  const Library lib = redSquareAt100();
  Runtime rt(lib, nullptr);
  OffscreenGraphics canvas(800, 480);
  GatedRasterizer rasterizer(10);
  SceneRenderer renderer(rt, canvas.graphics(), rasterizer, 2);
  rt.start("Root");
  renderer.render();
  rt.root()->child("sq")->scaleX = rt.root()->child("sq")->scaleY = 2;
  renderer.render();
  EXPECT_EQ(redAt(canvas.graphics().readPixels(), 115, 115), 255) << "drawn at twice the size, from the small one";
  rasterizer.open();
  for (int i = 0; i < 500 && renderer.textureBytes() < (10 * 10 + 20 * 20) * 4; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    renderer.render();
  }
  EXPECT_FALSE(rasterizer.heldTooLong()) << "the frame waited for the new size";
  EXPECT_EQ(renderer.counters().picturesRasterized, 2u);
}

// A frame waits only for the pictures it shows: one still being made under an opaque picture
// that covers the whole surface holds nothing up, and the frame that uncovers it waits for it.
TEST(SceneRenderer, AFrameWaitsForNoPictureUnderAnOpaqueCover) {
  Library lib;
  lib.addPicture(test::squarePicture("under", 1000));
  lib.addPicture(test::squarePicture("cover", 850));
  lib.addClass(test::clipClass(
      "Root", 1, {test::pictureChild("under", "under", 0, 0), test::pictureChild("cover", "cover", 0, 0)}));
  Runtime rt(lib, nullptr);
  OffscreenGraphics canvas(800, 480);
  GatedRasterizer rasterizer(900);
  SceneRenderer renderer(rt, canvas.graphics(), rasterizer, 2);
  rt.start("Root");
  DisplayObject& under = *rt.root()->child("under");
  under.visible = false;
  renderer.render();
  under.visible = true;
  renderer.render();
  EXPECT_EQ(renderer.picturesBeingMade(), 1u) << "drawn while the picture under the cover is still being made";
  rt.root()->child("cover")->visible = false;
  rasterizer.open();
  renderer.render();
  EXPECT_EQ(renderer.picturesBeingMade(), 0u) << "uncovered, the frame waits for it";
  EXPECT_FALSE(rasterizer.heldTooLong());
}

// Pictures made ahead reach the graphics card about a surface's worth a frame, not all in one
// frame, and the frame that shows them takes in at once whatever is still to come.
TEST(SceneRenderer, PicturesMadeAheadAreTakenInASurfacesWorthAFrame) {
  BigPictures content;
  test::DrawnStage stage(content.lib, 1920, 1080, 2);
  stage.renderer.render();
  stage.rt.foresee(*stage.rt.root(), "after");
  const std::size_t small = stage.renderer.textureBytes();
  std::size_t before = small, mostInAFrame = 0;
  for (int i = 0; i < 4 && stage.renderer.picturesBeingMade() > 0; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    stage.renderer.render();
    mostInAFrame = std::max(mostInAFrame, stage.renderer.textureBytes() - before);
    before = stage.renderer.textureBytes();
  }
  const std::size_t onePicture = 1920u * 1800u * 4u;
  EXPECT_LE(mostInAFrame, onePicture) << "each of them is a surface's worth or more";
  stage.rt.root()->gotoAndStop("after");
  stage.renderer.render();
  EXPECT_EQ(stage.renderer.picturesBeingMade(), 0u);
  EXPECT_EQ(stage.renderer.counters().picturesRasterized, 1u + BigPictures::kCount);
  EXPECT_EQ(redAt(stage.shown(), 1900, 1000), 255);
}

// A zoom down from a size at hand is drawn from it, shrunk: a size is made only once a second
// frame in a row shows it, so the workers make nothing a single frame of the zoom shows.
TEST(SceneRenderer, AZoomIsDrawnFromTheLargerSizeUntilASizeStays) {
  const Library lib = redSquareAt100();
  test::DrawnStage stage(lib, 800, 480, 2);
  DisplayObject& square = *stage.rt.root()->child("sq");
  const auto showAt = [&](double scale) {
    square.scaleX = square.scaleY = scale;
    stage.renderer.render();
  };
  showAt(4);
  for (const double scale : {3.0, 2.0, 1.5}) showAt(scale);
  EXPECT_EQ(stage.renderer.counters().picturesRasterized, 1u);
  EXPECT_EQ(redAt(stage.shown(), 113, 113), 255) << "drawn at its shown size from the large one";
  EXPECT_EQ(redAt(stage.shown(), 116, 116), 0);
  EXPECT_TRUE(stage.renderer.showsStandIns());
  showAt(1.5);
  EXPECT_EQ(stage.renderer.counters().picturesRasterized, 2u) << "the size shown twice running is made";
}

// What a frame no longer shows is let go down to the budget, oldest first; what it shows stays.
TEST(SceneRenderer, UnusedTexturesAreKeptOnlyWithinTheBudget) {
  BigPictures content;
  test::DrawnStage stage(content.lib, 1920, 1080);
  stage.renderer.render();
  const std::size_t small = stage.renderer.textureBytes();
  stage.rt.root()->gotoAndStop("after");
  stage.renderer.render();
  EXPECT_GT(stage.renderer.textureBytes(), SceneRenderer::kUnusedBudgetBytes + small);
  stage.rt.root()->gotoAndStop("before");
  stage.renderer.render();
  EXPECT_LE(stage.renderer.textureBytes(), SceneRenderer::kUnusedBudgetBytes + small);
  EXPECT_GT(stage.renderer.textureBytes(), small) << "within the budget, some stay";
  stage.rt.root()->gotoAndStop("after");
  stage.renderer.render();
  const auto made = stage.renderer.counters().picturesRasterized;
  EXPECT_GT(made, 1u + BigPictures::kCount) << "what went is made again";
  EXPECT_LT(made, 1u + 2 * BigPictures::kCount) << "what stayed is not";
  EXPECT_EQ(redAt(stage.shown(), 1900, 1000), 255);
}

// What a frame stops showing stays for a while of the game's time, however many frames a fast
// display draws meanwhile, and goes once it has been unused that long.
TEST(SceneRenderer, AnUnusedTextureStaysForAWhileOfGameTimeAtAnyFrameRate) {
  const Library lib = redSquareAt100();
  test::DrawnStage stage(lib, 800, 480);
  DisplayObject& square = *stage.rt.root()->child("sq");
  const auto unusedFor = [&](int frames, double frameMs) {
    square.visible = false;
    for (int i = 0; i < frames; ++i) {
      stage.rt.advance(frameMs);
      stage.renderer.render();
    }
    square.visible = true;
    stage.renderer.render();
  };
  stage.renderer.render();
  unusedFor(600, 1000.0 / 120);
  EXPECT_EQ(stage.renderer.counters().picturesRasterized, 1u) << "five seconds at 120 frames a second";
  unusedFor(2, 20'000);
  EXPECT_EQ(stage.renderer.counters().picturesRasterized, 2u) << "forty seconds in two frames";
}

// Pictures made on workers land exactly as those made one after another.
TEST(SceneRenderer, WorkersDrawWhatASingleThreadDraws) {
  Library lib;
  std::vector<ChildDef> children;
  for (int i = 0; i < 12; ++i) {
    const std::string name = "sq" + std::to_string(i);
    lib.addPicture(test::squarePicture(name, 20 + 7 * i));
    children.push_back(test::pictureChild(name, name, 30.0 * i, 15.0 * i));
    children.back().keys[0].placement.scaleX = 1 + 0.1 * i;
    if (i % 3 == 0) children.back().filters = {Filter::glow(Color{0, 255, 0, 255}, 1, 8, 8, 2)};
  }
  lib.addClass(test::clipClass("Root", 1, std::move(children)));
  const auto drawn = [&](int workers) {
    test::DrawnStage stage(lib, 1200, 720, workers);
    stage.renderer.render();
    return stage.shown().rgba;
  };
  EXPECT_EQ(drawn(3), drawn(0));
}

// Counts what it is asked for and draws nothing.
struct CountingRasterizer final : Rasterizer {
  int pictures = 0;
  std::optional<Image> rasterizeSvg(std::string_view, int, int) override {
    ++pictures;
    return std::nullopt;
  }
  std::optional<Image> renderText(std::string_view, const TextStyle&) override { return std::nullopt; }
  [[nodiscard]] std::string error() const override { return "counted"; }
};

// A picture drawn unfiltered tells where it takes the pointer from the pixels drawn, so the first
// press over it rasterizes nothing more; a filtered one's pixels reach past its own drawing.
TEST(SceneRenderer, APictureDrawnUnfilteredGivesItsHitMask) {
  Library lib;
  lib.addPicture({"corner",
                  "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='100' viewBox='0 0 100 100'>"
                  "<polygon points='0,0 100,0 0,100' fill='#00ff00'/></svg>",
                  Rect{0, 0, 100, 100}});
  lib.addPicture(test::squarePicture("glowing", 10));
  std::vector<ChildDef> children{test::pictureChild("corner", "corner", 0, 0),
                                 test::pictureChild("glowing", "glowing", 300, 300)};
  children.back().filters = {Filter::glow(Color{0, 255, 0, 255}, 1, 8, 8, 2)};
  lib.addClass(test::clipClass("Root", 1, std::move(children)));
  CountingRasterizer hitRasterizer;
  test::DrawnStage stage(lib, 1600, 960, 0, &hitRasterizer);
  stage.renderer.render();
  const PictureAsset& corner = *lib.findPicture("corner");
  EXPECT_TRUE(stage.rt.pictureCovers(corner, {20, 20}));
  EXPECT_TRUE(stage.rt.pictureCovers(corner, {90, 5}));
  EXPECT_FALSE(stage.rt.pictureCovers(corner, {80, 80}));
  EXPECT_EQ(hitRasterizer.pictures, 0);
  EXPECT_FALSE(stage.rt.pictureCovers(*lib.findPicture("glowing"), {5, 5})) << "drawn by the counting rasterizer";
  EXPECT_EQ(hitRasterizer.pictures, 1);
}

// A surface made anew (here at the same size) takes none of the old textures: they would draw
// nothing there.
TEST(SceneRenderer, ASurfaceMadeAnewGetsItsOwnTextures) {
  const Library lib = redSquareAt100();
  test::DrawnStage stage(lib, 800, 480);
  stage.renderer.render();
  stage.canvas.resize(800, 480);
  stage.renderer.render();
  EXPECT_EQ(redAt(stage.shown(), 105, 105), 255);
}

struct PictureChange {
  const char* what;
  void (*change)(test::DrawnStage&);
};

void PrintTo(const PictureChange& c, std::ostream* os) { *os << c.what; }

// A frame that would draw what the surface shows is skipped; any change to what it shows, however
// small, draws it again.
class SkippedFrame : public ::testing::TestWithParam<PictureChange> {};

TEST_P(SkippedFrame, IsDrawnAgainWhenWhatItShowsChanges) {
  Library lib = redSquareAt100();
  lib.addPicture(test::squarePicture("other", 10));
  test::DrawnStage stage(lib, 800, 480);
  EXPECT_TRUE(stage.renderer.render());
  EXPECT_FALSE(stage.renderer.render()) << "nothing changed";
  GetParam().change(stage);
  EXPECT_TRUE(stage.renderer.render()) << GetParam().what;
  EXPECT_FALSE(stage.renderer.render()) << "and after that nothing changed";
  EXPECT_EQ(stage.renderer.counters().framesSkipped, 2u);
}

DisplayObject& square(test::DrawnStage& stage) { return *stage.rt.root()->child("sq"); }

INSTANTIATE_TEST_SUITE_P(
    SceneRenderer, SkippedFrame,
    ::testing::Values(PictureChange{"moved by a hundredth", [](test::DrawnStage& s) { square(s).x += 0.01; }},
                      PictureChange{"alpha", [](test::DrawnStage& s) { square(s).alpha = 0.5; }},
                      PictureChange{"hidden", [](test::DrawnStage& s) { square(s).visible = false; }},
                      PictureChange{"clipped", [](test::DrawnStage& s) { square(s).clipInParent = Rect{0, 0, 5, 5}; }},
                      PictureChange{"a child added",
                                    [](test::DrawnStage& s) {
                                      s.rt.root()->addChild(s.rt.instantiate(test::pictureChild("o", "other", 0, 0)));
                                    }},
                      PictureChange{"the surface resized", [](test::DrawnStage& s) { s.canvas.resize(801, 480); }},
                      PictureChange{"the surface made anew", [](test::DrawnStage& s) { s.canvas.resize(800, 480); }},
                      PictureChange{"the window uncovered", [](test::DrawnStage& s) { s.renderer.redrawNextTime(); }}),
                         [](const auto& p) { return test::caseName(p.param.what); });

// Passes everything on, counting the quads drawn.
class CountingGraphics final : public Graphics {
 public:
  explicit CountingGraphics(Graphics& target) : target_(target) {}
  int quads = 0;
  [[nodiscard]] PixelSize outputSize() const override { return target_.outputSize(); }
  std::unique_ptr<Texture> upload(const Image& image, TextureUse use) override { return target_.upload(image, use); }
  void clear(Color color) override { target_.clear(color); }
  void drawQuad(const Texture& texture, const std::array<Point, 4>& corners, float alpha) override {
    ++quads;
    target_.drawQuad(texture, corners, alpha);
  }
  void setClip(const PixelRect* rect) override { target_.setClip(rect); }
  void present() override { target_.present(); }
  [[nodiscard]] bool keepsLastFrame() const override { return target_.keepsLastFrame(); }
  [[nodiscard]] Image readPixels() override { return target_.readPixels(); }

 private:
  Graphics& target_;
};

// Under an opaque picture that covers the whole surface nothing is drawn; a cover faded, or not
// reaching an edge, hides nothing.
TEST(SceneRenderer, WhatLiesUnderAnOpaqueFullCoverIsNotDrawn) {
  const struct {
    const char* what;
    double coverAlpha, coverX;
    int quads;
  } cases[] = {{"opaque cover", 1, 0, 2}, {"faded cover", 0.5, 0, 3}, {"cover a unit short", 1, 1, 3}};
  for (const auto& c : cases) {
    Library lib;
    lib.addPicture(test::squarePicture("small", 10));
    lib.addPicture(test::squarePicture("cover", 800));
    ChildDef cover = test::pictureChild("cover", "cover", c.coverX, 0);
    cover.keys.front().placement.alpha = c.coverAlpha;
    lib.addClass(test::clipClass("Root", 1, {test::pictureChild("under", "small", 100, 100), cover,
                                             test::pictureChild("above", "small", 200, 200)}));
    Runtime rt(lib, nullptr);
    rt.start("Root");
    OffscreenGraphics canvas(800, 480);
    CountingGraphics counting(canvas.graphics());
    SdlRasterizer rasterizer;
    SceneRenderer renderer(rt, counting, rasterizer, 0);
    renderer.render();
    EXPECT_EQ(counting.quads, c.quads) << c.what;
  }
}

// On a surface that keeps its last frame, a small change under a lasting full cover is drawn
// where it is alone, and the surface then shows what a whole drawing would.
TEST(SceneRenderer, ASmallChangeIsDrawnOnlyWhereItIs) {
  Library lib;
  lib.addPicture(test::squarePicture("small", 10));
  lib.addPicture(test::stagePicture("cover", "<rect width='800' height='480' fill='#204060'/>"));
  lib.addClass(test::clipClass("Root", 1, {test::pictureChild("cover", "cover", 0, 0),
                                           test::pictureChild("near", "small", 100, 100),
                                           test::pictureChild("far", "small", 600, 400)}));
  Runtime rt(lib, nullptr);
  rt.start("Root");
  OffscreenGraphics canvas(800, 480), afreshCanvas(800, 480);
  CountingGraphics counting(canvas.graphics());
  SdlRasterizer rasterizer;
  SceneRenderer renderer(rt, counting, rasterizer, 0);
  renderer.render();
  counting.quads = 0;
  rt.root()->child("near")->x += 7;
  renderer.render();
  EXPECT_EQ(counting.quads, 2) << "the cover and the moved square; the far one is not touched";
  SceneRenderer afresh(rt, afreshCanvas.graphics(), rasterizer, 0);
  afresh.render();
  EXPECT_EQ(canvas.graphics().readPixels().rgba, afreshCanvas.graphics().readPixels().rgba);
}

}  // namespace
}  // namespace qs
