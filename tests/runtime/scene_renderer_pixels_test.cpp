#include <gtest/gtest.h>

#include <ostream>

#include "drawn_stage.hpp"
#include "runtime_test_support.hpp"

namespace qs {
namespace {

std::uint8_t redAt(const Image& img, int x, int y) { return img.rgba[(static_cast<std::size_t>(y) * img.width + x) * 4]; }

struct Shown {
  double alpha;
  std::uint8_t inside;  // red inside the square, over the black of the cleared surface
};

void PrintTo(const Shown& s, std::ostream* os) { *os << "alpha " << s.alpha; }

class PictureOnAWideWindow : public ::testing::TestWithParam<Shown> {};

// At 1920 x 1080 the stage is stretched 2.4 times across and 2.25 times down: a 10-unit square
// at (100, 100) covers x 240..264 and y 225..247.5. It is rasterized for exactly that and lands
// on whole pixels, so its edges stay as hard as the stage's own, opaque or not.
TEST_P(PictureOnAWideWindow, LandsPixelForPixelWithHardEdges) {
  Library lib;
  lib.addPicture(test::squarePicture("square", 10));
  ChildDef square = test::pictureChild("sq", "square", 100, 100);
  square.keys.front().placement.alpha = GetParam().alpha;
  lib.addClass(test::clipClass("Root", 1, {square}));
  test::DrawnStage stage(lib, 1920, 1080);
  stage.renderer.render();
  const Image shown = stage.shown();
  for (const auto& [x, y] : {std::pair{240, 225}, {263, 247}, {252, 236}})
    EXPECT_NEAR(redAt(shown, x, y), GetParam().inside, 1) << x << "," << y;
  for (const auto& [x, y] : {std::pair{239, 236}, {264, 236}, {252, 224}, {252, 248}})
    EXPECT_EQ(redAt(shown, x, y), 0) << x << "," << y;
}

INSTANTIATE_TEST_SUITE_P(SceneRenderer, PictureOnAWideWindow, ::testing::Values(Shown{1.0, 255}, Shown{0.5, 128}),
                         [](const auto& p) { return "Alpha" + std::to_string(static_cast<int>(p.param.alpha * 100)); });

// A picture as wide as the stage is stretched 2.4 times across but only 2.25 times down; it is
// drawn so, not in its own proportions and widened after by repeating every fifteenth column.
// A line one unit wide at x = 700 covers 1680..1682.4: two whole pixels and 40% of a third.
TEST(SceneRenderer, APictureIsDrawnForEachAxisOfTheStretch) {
  Library lib;
  lib.addPicture(test::stagePicture("line", "<rect x='700' width='1' height='480' fill='#ff0000'/>"));
  lib.addClass(test::clipClass("Root", 1, {test::pictureChild("line", "line", 0, 0)}));
  test::DrawnStage stage(lib, 1920, 1080);
  stage.renderer.render();
  const Image shown = stage.shown();
  EXPECT_EQ(redAt(shown, 1679, 500), 0);
  EXPECT_EQ(redAt(shown, 1680, 500), 255);
  EXPECT_EQ(redAt(shown, 1681, 500), 255);
  EXPECT_NEAR(redAt(shown, 1682, 500), 0.4 * 255, 30);
  EXPECT_EQ(redAt(shown, 1683, 500), 0);
}

// Opaque pictures are uploaded without their alpha, for speed; faded, they still mix with what
// lies below them, here a red square at half over white.
TEST(SceneRenderer, AnOpaquePictureFadedMixesWithWhatLiesBelow) {
  Library lib;
  lib.addPicture(test::squarePicture("square", 10));
  lib.addPicture(test::stagePicture("white", "<rect width='800' height='480' fill='#ffffff'/>"));
  ChildDef square = test::pictureChild("sq", "square", 100, 100);
  square.keys.front().placement.alpha = 0.5;
  lib.addClass(test::clipClass("Root", 1, {test::pictureChild("bg", "white", 0, 0), square}));
  test::DrawnStage stage(lib, 800, 480);
  stage.renderer.render();
  const Image shown = stage.shown();
  const auto at = [&](int x, int y, int channel) {
    return shown.rgba[(static_cast<std::size_t>(y) * shown.width + x) * 4 + channel];
  };
  EXPECT_EQ(at(105, 105, 0), 255);
  EXPECT_NEAR(at(105, 105, 1), 128, 1);
  EXPECT_NEAR(at(105, 105, 2), 128, 1);
  EXPECT_EQ(at(99, 105, 1), 255) << "beside it, white";
}

}  // namespace
}  // namespace qs
