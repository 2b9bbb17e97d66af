/*
 * Tests the snow effect: layers of falling flakes over a slideshow of background images. Most
 * tests put one effect on a small stage, build it, and run the runtime frame by frame, comparing
 * positions, counters and pictures between frames. The build happens on
 * setComponentInspectorSetting(false) or when a list is loaded, while new sizes, surface
 * densities, wind and gravity take effect only as frames pass. Images come from memory with each
 * request recorded, except in the tests that draw vector pictures.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <thread>

#include "platform/sdl/sdl_image_loader.hpp"
#include "platform/sdl/sdl_rasterizer.hpp"
#include "runtime/effects/snow_effect.hpp"
#include "runtime/runtime.hpp"
#include "runtime_test_support.hpp"
#include "support/log_capture.hpp"

namespace qs {
namespace {

using test::clipClass;

// Serves images from memory; an address it does not hold fails, as a missing file would.
class MemoryImages : public ImageLoader {
 public:
  std::optional<Image> load(const std::string& address) override {
    // Recorded before the lookup, so a failed load counts as a request too.
    requests.push_back(address);
    auto it = images.find(address);
    if (it == images.end()) return std::nullopt;
    return it->second;
  }
  [[nodiscard]] std::string error() const override { return "not in memory"; }

  std::map<std::string, Image> images;
  std::vector<std::string> requests;
};

// Makes a picture of one colour; each pixel is four bytes in the order red, green, blue, alpha.
Image filled(int w, int h, Color c) {
  Image img(w, h);
  for (std::size_t i = 0; i < img.rgba.size(); i += 4) {
    img.rgba[i] = c.r;
    img.rgba[i + 1] = c.g;
    img.rgba[i + 2] = c.b;
    img.rgba[i + 3] = c.a;
  }
  return img;
}

Color pixelAt(const Image& img, int x, int y) {
  // Rows follow each other without gaps: in a picture 8 wide, pixel (3, 1) starts at byte (1 * 8 +
  // 3) * 4 = 44. The caller keeps x and y inside the picture, as nothing is checked here.
  const std::uint8_t* p = &img.rgba[(static_cast<std::size_t>(y) * img.width + x) * 4];
  return {p[0], p[1], p[2], p[3]};
}

struct SnowTest : ::testing::Test {
  SnowTest() {
    lib.addClass(clipClass("Root", 1));
    rt.setImageLoader(&images);
    root = rt.start("Root");
    root->addChild(snow);
  }

  void build() { snow->setComponentInspectorSetting(false); }
  // Advances in small steps until the frame counter has grown by n, so the tests count frames and
  // need not know how long one lasts.
  void frames(int n) {
    const auto target = rt.frameCount() + n;
    while (rt.frameCount() < target) rt.advance(1);
  }
  DisplayObject& flake(int depth, std::size_t i) { return *snow->layer(depth).children().at(i); }

  Library lib;
  // Declared after lib and before snow, since members are built in this order and each one needs
  // the one before it. There is no rasterizer, so the fixture's flakes are the default disc.
  Runtime rt{lib, nullptr};
  MemoryImages images;
  Clip* root = nullptr;
  std::shared_ptr<SnowEffect> snow = std::make_shared<SnowEffect>(rt, 7);
};

struct DepthRow {
  int depth;
  double size, blur;
  // For depth 0 the blur is 5.6, so the side is 1 + int(21.2) = 22; for the far layers, with a
  // blur of 0.8, it is 1 + int(11.6) = 12.
  int pictureSide;  // 1 + int(2 b + 10) for the default disc
};

TEST_F(SnowTest, TheDepthTableSizesBlursAndDrawsEachLayersFlakesOnce) {
  // In these rows the blur is 0.8 times (7 - depth), for example 0.8 * 4 = 3.2 at depth 3, and it
  // stays at 0.8 from depth 6 on. The size keeps shrinking all the way back.
  const DepthRow rows[] = {{0, 6.0, 5.6, 22}, {1, 4.4, 4.8, 20}, {3, 2.87, 3.2, 17}, {6, 1.886, 0.8, 12},
                           {7, 1.692, 0.8, 12}, {8, 1.535, 0.8, 12}, {31, 0.489, 0.8, 12}};
  build();
  EXPECT_EQ(snow->numOfFlakes(), 32) << "1000 flakes wanted give 32 a layer";
  for (const DepthRow& row : rows) {
    SCOPED_TRACE(row.depth);
    EXPECT_NEAR(SnowEffect::flakeSize(row.depth), row.size, 1e-3);
    EXPECT_NEAR(SnowEffect::flakeBlur(row.depth, 0.4), row.blur, 1e-9);
    const auto& flakes = snow->layer(row.depth).children();
    ASSERT_EQ(flakes.size(), 32u);
    const auto* first = flakes.front()->as<Bitmap>();
    ASSERT_TRUE(first && first->data());
    EXPECT_EQ(first->data()->width(), row.pictureSide);
    for (const auto& f : flakes) EXPECT_EQ(f->as<Bitmap>()->data(), first->data()) << "one picture a layer";
  }
  const Image& nearest = snow->layer(0).children().front()->as<Bitmap>()->data()->image();
  // The picture is 22 pixels wide, so (10, 10) is close to the middle of the disc, (3, 10) lies in
  // its blurred rim and the corner is outside it.
  EXPECT_EQ(pixelAt(nearest, 10, 10).r, 255);
  EXPECT_GT(pixelAt(nearest, 10, 10).a, 100) << "a white disc, blurred";
  EXPECT_LT(pixelAt(nearest, 3, 10).a, pixelAt(nearest, 10, 10).a / 2);
  EXPECT_EQ(pixelAt(nearest, 0, 0).a, 0);
}

// On a surface stretched to 1920x1080 the nearest flakes are drawn at 2.4 x 2.25 pixels a unit:
// made there, each lands on whole pixels one to one, and still covers the same units.
TEST_F(SnowTest, FlakesAreMadeAgainAtTheDensityOfTheSurfaceTheyAreShownOn) {
  build();
  const auto atStageSize = snow->layer(0).children().front()->as<Bitmap>()->data();
  rt.setPixelsPerUnit({2.4, 2.25});
  // The new density is taken up by a frame, not by the call that sets it.
  frames(1);
  for (const auto& [depth, units] : std::vector<std::pair<int, int>>{{0, 22}, {31, 12}}) {
    SCOPED_TRACE(depth);
    const auto& flakes = snow->layer(depth).children();
    const auto& made = flakes.front()->as<Bitmap>()->data();
    // 22 units give 22 * 2.4 = 52.8, rounded to 53 pixels across, and 22 * 2.25 = 49.5, rounded to
    // 50 down; 12 units give 29 by 27. Below, width() and height() are in units and so stay at 22
    // and 12.
    EXPECT_EQ(made->image().width, std::lround(units * 2.4));
    EXPECT_EQ(made->image().height, std::lround(units * 2.25));
    EXPECT_NEAR(made->width(), units, 1e-9);
    EXPECT_NEAR(made->height(), units, 1e-9);
    for (const auto& f : flakes) EXPECT_EQ(f->as<Bitmap>()->data(), made) << "still one picture a layer";
  }
  EXPECT_NE(snow->layer(0).children().front()->as<Bitmap>()->data(), atStageSize);
  const Image& nearest = snow->layer(0).children().front()->as<Bitmap>()->data()->image();
  EXPECT_GT(pixelAt(nearest, nearest.width / 2, nearest.height / 2).a, 100) << "the disc is in the middle";
  EXPECT_EQ(pixelAt(nearest, 0, 0).a, 0);
}

TEST_F(SnowTest, FlakesPerLayerAreOneMoreThanAThirtySecondOfThoseWanted) {
  // Whole division, then one more: 31 / 32 + 1 = 1, 64 / 32 + 1 = 3 and 1024 / 32 + 1 = 33. Even
  // with none wanted, a layer keeps one flake.
  const std::pair<int, int> cases[] = {{0, 1}, {31, 1}, {64, 3}, {1024, 33}};
  for (const auto& [wanted, perLayer] : cases) {
    auto other = std::make_shared<SnowEffect>(rt);
    // The number has to be set before the build, which is what fills the layers.
    other->setNumOfFlakes(wanted);
    other->setComponentInspectorSetting(true);
    EXPECT_FALSE(other->built()) << "true only opens the configuration";
    other->setComponentInspectorSetting(false);
    // Looking at the last layer shows that the share reaches all the way to the back.
    EXPECT_EQ(other->layer(SnowEffect::kLayers - 1).children().size(), static_cast<std::size_t>(perLayer));
  }
}

struct FallRow {
  int depth;
  std::vector<double> steps;  // how far a flake falls on each of four frames
};

TEST_F(SnowTest, NearLayersFallEveryFrameAndFarLayersTwiceAsFarEveryOtherFrame) {
  // A step is the default gravity of 0.4 times the flake's size: 0.4 * 6.0 = 2.4 at depth 0. From
  // layer 8 on it is doubled and taken every second frame, 2 * 0.4 * 1.535 = 1.228, so the average
  // speed still follows the size.
  const FallRow rows[] = {{0, {2.4, 2.4, 2.4, 2.4}},
                          {7, {0.677, 0.677, 0.677, 0.677}},
                          {8, {1.228, 0, 1.228, 0}},
                          {31, {0.391, 0, 0.391, 0}}};
  build();
  // Started well inside the picture, so that no flake wraps and the difference in y is the fall
  // alone.
  for (const FallRow& row : rows) flake(row.depth, 0).y = 100;
  std::map<int, double> last;
  for (const FallRow& row : rows) last[row.depth] = 100;
  for (std::size_t f = 0; f < 4; ++f) {
    frames(1);
    for (const FallRow& row : rows) {
      const double y = flake(row.depth, 0).y;
      EXPECT_NEAR(y - last[row.depth], row.steps[f], 1e-3) << "layer " << row.depth << ", frame " << f + 1;
      last[row.depth] = y;
    }
  }
}

TEST_F(SnowTest, AFlakeThatLeavesComesBackOnTheOtherSide) {
  build();
  struct Case {
    double x, y;
    double wantX, wantY;  // NAN: only moved by its step
  };
  const double w = snow->width(), h = snow->height();
  // Past the bottom a flake returns at -16, just above the top; past the right edge it returns at
  // -16 on the left; past the left edge it returns at the full width.
  const Case cases[] = {{200, h + 1, NAN, -16}, {w + 10, 200, -16, NAN}, {-30, 200, w, NAN}};
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    flake(0, i).x = cases[i].x;
    flake(0, i).y = cases[i].y;
  }
  frames(1);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    // NAN is not equal even to itself, so it has to be found with isnan. A coordinate that did not
    // wrap is expected at its start, plus the fall of 2.4 for y.
    const double wantX = std::isnan(cases[i].wantX) ? cases[i].x : cases[i].wantX;
    const double wantY = std::isnan(cases[i].wantY) ? cases[i].y + 2.4 : cases[i].wantY;
    // A wrapped x must match exactly, while an x that only drifted sideways may be up to 6 units
    // away.
    EXPECT_NEAR(flake(0, i).x, wantX, std::isnan(cases[i].wantX) ? 6.0 : 0.0);
    EXPECT_DOUBLE_EQ(flake(0, i).y, wantY);
  }
}

TEST_F(SnowTest, WindAndGravityEaseToTheirTargetsOverSeventyTwoFrames) {
  build();
  snow->setWind(2);
  frames(36);
  // Halfway through the 72 frames the wind is halfway from 0 to 2.
  EXPECT_NEAR(snow->wind(), 1.0, 1e-9);
  EXPECT_DOUBLE_EQ(snow->gravity(), 0.4) << "gravity, never written, keeps its default";
  frames(35);
  EXPECT_LT(snow->wind(), 2);
  frames(1);
  EXPECT_DOUBLE_EQ(snow->wind(), 2) << "reached on the 72nd frame";
  snow->setGravity(1.0);
  frames(36);
  EXPECT_DOUBLE_EQ(snow->wind(), 2);
  // Gravity goes from 0.4 to 1.0, so at half time it is 0.4 + 0.6 / 2 = 0.7, while the wind stays
  // where it arrived.
  EXPECT_NEAR(snow->gravity(), 0.7, 1e-9) << "a new write eases from the value in effect";
}

TEST_F(SnowTest, ResizingScalesEveryFlakeAfterItsStepOnTheNextFrame) {
  build();
  // Away from the edges, so no flake wraps while it is watched.
  for (int d : {0, 31})
    for (const auto& f : snow->layer(d).children()) {
      f->x = 300;
      f->y = 200;
    }
  frames(2);  // all layers, then the near ones only
  // Keyed by the flake itself, which works because a resize moves the same objects and does not
  // build new ones.
  std::map<DisplayObject*, Point> before, after;
  for (int d : {0, 31})
    for (const auto& f : snow->layer(d).children()) before[f.get()] = {f->x, f->y};
  frames(1);  // all layers again: each flake's step is now known
  for (auto& [f, p] : before) after[f] = {f->x, f->y};
  snow->setWidth(2 * snow->width());
  EXPECT_DOUBLE_EQ(snow->width(), 800) << "taken on the next frame";
  frames(1);  // far layers would rest on this frame, but a resize moves them all
  EXPECT_DOUBLE_EQ(snow->width(), 1600);
  for (auto& [f, p] : after) {
    const double step = p.x - before[f].x;
    // The step comes first and the scaling second: x takes one more step and is then doubled. The
    // height has not changed, so y only takes its step; a flake on layer 31 goes from 200.39 to
    // 200.78 and then to 201.17.
    EXPECT_NEAR(f->x, 2 * (p.x + step), 1e-9);
    EXPECT_NEAR(f->y, p.y + (p.y - before[f].y), 1e-9);
  }
}

TEST_F(SnowTest, AnEntryShowsForItsDurationOrTenSecondsWhenThatIsNotAboveThree) {
  // At 30 frames a second, 4 seconds are 120 frames and 3.5 are 105. Exactly 3, an empty text and
  // a word all fall back to 10 seconds, or 300 frames.
  const std::pair<std::string, int> cases[] = {{"4", 120}, {"3", 300}, {"", 300}, {"soon", 300}, {"3.5", 105}};
  for (const auto& [duration, frames] : cases) {
    snow->load({{"a.png", duration, "", ""}});
    EXPECT_EQ(snow->framesToNextBackground(), frames) << "duration '" << duration << "'";
  }
}

TEST_F(SnowTest, TheSlideshowRequestsEachEntryWhenTheLastOneRunsOutAndRepeats) {
  images.images["a.png"] = filled(8, 8, {255, 0, 0, 255});
  // An entry holds the address, the duration, the wind and the gravity. The second leaves its wind
  // empty, which keeps the first one's, and its image is not in memory, yet it still takes its
  // full turn.
  snow->load({{"a.png", "4", "1.5", ""}, {"b.png", "", "", "0.8"}});
  EXPECT_TRUE(snow->built()) << "a list builds the component";
  // The first image is requested within load itself, before any frame.
  EXPECT_EQ(images.requests.size(), 1u);
  frames(119);
  EXPECT_EQ(images.requests.size(), 1u);
  // 122 frames in all, a little over the 120 of the first entry, so the check does not hang on the
  // exact frame of the change.
  frames(3);
  ASSERT_EQ(images.requests.size(), 2u) << "about 4 s after the first";
  EXPECT_EQ(images.requests[1], "b.png");
  // Gravity needs its 72 frames to arrive; the wind arrived during the first entry.
  frames(72);
  EXPECT_DOUBLE_EQ(snow->wind(), 1.5) << "kept from the first entry";
  EXPECT_DOUBLE_EQ(snow->gravity(), 0.8);
  // The 72 frames already run belong to the second entry's 300, so the rest and one more bring the
  // list round to its start.
  frames(300 - 72 + 1);
  ASSERT_EQ(images.requests.size(), 3u) << "about 10 s after the second";
  EXPECT_EQ(images.requests[2], "a.png");
}

TEST_F(SnowTest, ANewImageFadesInOverTheTransition) {
  images.images["a.png"] = filled(40, 20, {0, 0, 255, 255});
  snow->load({{"a.png", "", "", ""}});
  const Bitmap* image = snow->shownImage();
  ASSERT_TRUE(image && image->data());
  // 800 / 40 = 20 and 480 / 20 = 24. At 24 the picture is 960 wide and 480 high, so it hangs over
  // by 80 on each side and x is -80.
  EXPECT_DOUBLE_EQ(image->scaleX, 24) << "cover fit: the larger of 800 / 40 and 480 / 20";
  EXPECT_DOUBLE_EQ(image->x, (800 - 40 * 24) / 2.0);
  EXPECT_DOUBLE_EQ(image->y, 0);
  EXPECT_EQ(snow->fadeCounter(), 60);
  // The first frame still shows alpha 0; after that each frame adds a sixtieth, so 30 more give
  // 0.5 and 60 more give 1. The counter then rests at -1.
  frames(1);
  EXPECT_DOUBLE_EQ(image->alpha, 0);
  frames(30);
  EXPECT_DOUBLE_EQ(image->alpha, 0.5);
  frames(30);
  EXPECT_DOUBLE_EQ(image->alpha, 1);
  EXPECT_EQ(snow->fadeCounter(), -1);
}

TEST_F(SnowTest, AnImageThatFailsToLoadLeavesThePreviousBackgroundUntilTheNextEntry) {
  test::LogCapture log;
  images.images["red.png"] = filled(800, 480, {255, 0, 0, 255});
  images.images["blue.png"] = filled(800, 480, {0, 0, 255, 255});
  snow->load({{"red.png", "4", "", ""}, {"missing.png", "4", "", ""}, {"blue.png", "4", "", ""}});
  frames(122);
  ASSERT_EQ(images.requests.size(), 2u);
  EXPECT_TRUE(log.mentions("missing.png"));
  const Bitmap* background = snow->backgroundBitmap();
  ASSERT_TRUE(background->data());
  EXPECT_EQ(pixelAt(background->data()->image(), 400, 240).r, 255) << "the red image, kept";
  // The shown image is empty after the failed load, so the red one is visible only because it was
  // moved to the background.
  EXPECT_FALSE(snow->shownImage()->data());
  const auto keptRed = background->data();
  frames(121);
  ASSERT_EQ(images.requests.size(), 3u);
  EXPECT_EQ(pixelAt(background->data()->image(), 400, 240).r, 255) << "still red under the blue";
  // The fade has barely begun, but it works through the bitmap's alpha, so the picture's own
  // pixels are already full blue.
  EXPECT_EQ(pixelAt(snow->shownImage()->data()->image(), 400, 240).b, 255);
}

// The picture that is replaced stays under the next one while it fades in: an opaque one as it
// is, with no copy; one that shows what is under it, flattened onto that at the surface's density.
TEST_F(SnowTest, TheShownImageStaysUnderTheNextAsItIsOrFlattenedWhenItIsSeeThrough) {
  images.images["red.png"] = filled(800, 480, {255, 0, 0, 255});
  // Blue with alpha 0: flattened onto the red it must leave the red unchanged.
  images.images["clear.png"] = filled(800, 480, {0, 0, 255, 0});
  images.images["blue.png"] = filled(800, 480, {0, 0, 255, 255});
  snow->load({{"red.png", "4", "", ""}, {"clear.png", "4", "", ""}, {"blue.png", "4", "", ""}});
  rt.setPixelsPerUnit({2, 1.5});
  const auto red = snow->shownImage()->data();
  frames(122);
  // Compares the picture objects and not their pixels, so a copy would fail here.
  EXPECT_EQ(snow->backgroundBitmap()->data(), red) << "the opaque red picture itself";
  frames(121);
  const auto& flattened = snow->backgroundBitmap()->data();
  ASSERT_TRUE(flattened);
  // 800 * 2 = 1600 and 480 * 1.5 = 720 pixels, while width() still reports 800 units.
  EXPECT_EQ(flattened->image().width, 1600);
  EXPECT_EQ(flattened->image().height, 720);
  EXPECT_DOUBLE_EQ(flattened->width(), 800);
  EXPECT_EQ(pixelAt(flattened->image(), 800, 360).r, 255) << "the red shows through the clear picture";
}

// A window resized under a street picture drawn from vectors gets it made anew at the new density
// in the background, swapped in once made; until then the one made before shows.
TEST(SnowResize, TheShownVectorPictureIsMadeAnewForTheResizedSurface) {
  // The process id in the name keeps test runs going on at the same time out of each other's
  // folder.
  const auto folder = std::filesystem::temp_directory_path() / ("quarvel-snow-resize-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const std::string street = (folder / "street.svg").string();
  // The stream is a temporary, closed at the end of the statement, so the whole file is written
  // before the effect loads it.
  std::ofstream(street) << R"(<svg xmlns="http://www.w3.org/2000/svg" width="800" height="480" viewBox="0 0 800 480">)"
                           R"(<rect width="800" height="480" fill="#203040"/></svg>)";
  Library lib;
  lib.addClass(clipClass("Root", 1));
  Runtime rt(lib, nullptr);
  SdlImageLoader images;
  rt.setImageLoader(&images);
  auto snow = std::make_shared<SnowEffect>(rt);
  rt.start("Root")->addChild(snow);
  snow->setComponentInspectorSetting(false);
  snow->load({{street, "9", "", ""}});
  const auto before = snow->shownImage()->data();
  ASSERT_TRUE(before);
  EXPECT_EQ(before->image().width, 800);

  rt.setPixelsPerUnit({2, 1.5});
  // The loader has its own scale for vector pictures, so it is set along with the runtime's
  // density.
  images.setVectorScale({2, 1.5});
  // The picture is made in the background, so each round runs a frame and then sleeps to give that
  // work real time. The limit of 500 rounds turns a picture that never comes into a failed check
  // below and not an endless loop.
  for (int i = 0; i < 500 && snow->shownImage()->data() == before; ++i) {
    rt.advance(1000.0 / 30);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  const auto& after = snow->shownImage()->data();
  ASSERT_NE(after, before) << "made anew";
  EXPECT_EQ(after->image().width, 1600);
  EXPECT_EQ(after->image().height, 720);
  EXPECT_NEAR(after->width(), 800, 1e-9) << "the same units";
  EXPECT_TRUE(after->image().opaque());
  std::filesystem::remove_all(folder);
}

TEST(SnowShapes, FlakesAreDrawnWithTheNamedPicturesAndADiscForANameNotFound) {
  test::LogCapture log;
  Library lib;
  lib.addClass(clipClass("Root", 1));
  lib.addPicture({"flakes/red",
                  "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10' viewBox='-5 -5 10 10'>"
                  "<rect x='-5' y='-5' width='10' height='10' fill='#ff0000'/></svg>",
                  Rect{-5, -5, 10, 10}});
  SdlRasterizer rasterizer;
  // A real rasterizer, since the named flake is a vector picture that has to be drawn.
  Runtime rt(lib, &rasterizer);
  auto snow = std::make_shared<SnowEffect>(rt);
  // One name the library holds and one it does not. The unknown one is logged but keeps its turn,
  // drawn as the disc.
  snow->setFlakeSamples({"flakes/red", "NoSuchFlake"});
  snow->setComponentInspectorSetting(false);
  EXPECT_TRUE(log.mentions("NoSuchFlake"));
  const auto& flakes = snow->layer(0).children();
  const Image& red = flakes[0]->as<Bitmap>()->data()->image();
  const Image& disc = flakes[1]->as<Bitmap>()->data()->image();
  EXPECT_EQ(flakes[2]->as<Bitmap>()->data(), flakes[0]->as<Bitmap>()->data()) << "shapes take turns";
  // Green tells the two apart in the middle of each picture: the red square has none, the white
  // disc has all of it.
  const Color r = pixelAt(red, red.width / 2, red.height / 2), d = pixelAt(disc, disc.width / 2, disc.height / 2);
  EXPECT_EQ(r.r, 255);
  EXPECT_EQ(r.g, 0);
  EXPECT_EQ(d.g, 255);
}

}  // namespace
}  // namespace qs
