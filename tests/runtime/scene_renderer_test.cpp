#include "runtime/scene_renderer.hpp"

#include <gtest/gtest.h>

#include "platform/headless/offscreen_graphics.hpp"
#include "platform/sdl/sdl_rasterizer.hpp"
#include "runtime_test_support.hpp"

namespace qs {
namespace {

std::uint8_t redAt(const Image& img, int x, int y) {
  return img.rgba[(static_cast<std::size_t>(y) * img.width + x) * 4];
}

// A window made larger shows its pictures rasterized anew for the larger size, with edges as
// sharp as at the stage's own size, rather than an enlarged blur of the old raster.
TEST(SceneRenderer, APictureIsRasterizedAnewForTheSizeTheWindowTakes) {
  Library lib;
  lib.addPicture(test::squarePicture("square", 10));
  lib.addClass(test::clipClass("Root", 1, {test::pictureChild("sq", "square", 100, 100)}));
  Runtime rt(lib, nullptr);
  rt.start("Root");
  OffscreenGraphics canvas(800, 480);
  SdlRasterizer rasterizer;
  SceneRenderer renderer(rt, canvas.graphics(), rasterizer);
  renderer.render();
  const Image small = canvas.graphics().readPixels();
  EXPECT_EQ(redAt(small, 109, 109), 255);
  EXPECT_EQ(redAt(small, 110, 110), 0);

  canvas.resize(1600, 960);
  renderer.render();
  const Image large = canvas.graphics().readPixels();
  EXPECT_EQ(renderer.counters().picturesRasterized, 2u);
  EXPECT_EQ(redAt(large, 200, 200), 255);
  EXPECT_EQ(redAt(large, 219, 219), 255) << "the last pixel inside the edge is as red as the middle";
  EXPECT_EQ(redAt(large, 220, 220), 0) << "and the first outside has none of it";
}

}  // namespace
}  // namespace qs
