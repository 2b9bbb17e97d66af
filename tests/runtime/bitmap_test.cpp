/*
 * Draws bitmaps made from plain pixel buffers in two ways, through a scene renderer onto an
 * off-screen surface and straight into an image, then checks single pixels. The renderer tests
 * hang bitmaps on a started root clip, render once and read the surface back, so placement has to
 * be set before render() and readPixels() has to follow it. Pixels are shared through BitmapData,
 * while position, scale and alpha belong to the Bitmap. Many sample points sit close to an
 * expected edge, so that a shift or a wrong scale shows.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/headless/offscreen_graphics.hpp"
#include "platform/sdl/sdl_rasterizer.hpp"
#include "runtime/bitmap.hpp"
#include "runtime/draw_to_image.hpp"
#include "runtime/runtime.hpp"
#include "runtime/scene_renderer.hpp"
#include "runtime_test_support.hpp"

namespace qs {
namespace {

std::shared_ptr<const BitmapData> square(int side, Color c) {
  Image img(side, side);
  for (std::size_t i = 0; i < img.rgba.size(); i += 4) {
    img.rgba[i] = c.r;
    img.rgba[i + 1] = c.g;
    img.rgba[i + 2] = c.b;
    img.rgba[i + 3] = c.a;
  }
  return std::make_shared<BitmapData>(std::move(img));
}

// Rows lie one after another, four bytes a pixel. There is no bounds check, so x and y must lie
// inside the image.
Color pixelAt(const Image& img, int x, int y) {
  const std::uint8_t* p = &img.rgba[(static_cast<std::size_t>(y) * img.width + x) * 4];
  return {p[0], p[1], p[2], p[3]};
}

TEST(Bitmaps, TheStageShowsBitmapsWherePlacedWithOneTextureForThePixelsTheyShare) {
  Library lib;
  lib.addClass(test::clipClass("Root", 1));
  Runtime rt(lib, nullptr);
  Clip* root = rt.start("Root");
  const auto red = square(10, {255, 0, 0, 255});
  auto big = std::make_shared<Bitmap>(rt, red), small = std::make_shared<Bitmap>(rt, red);
  big->x = big->y = 100;
  big->scaleX = big->scaleY = 2;
  small->x = 300;
  small->y = 50;
  root->addChild(big);
  root->addChild(small);
  root->addChild(std::make_shared<Bitmap>(rt));  // no pixels: nothing drawn, nothing hit
  OffscreenGraphics canvas(800, 480);
  SdlRasterizer rasterizer;
  SceneRenderer renderer(rt, canvas.graphics(), rasterizer);
  renderer.render();
  const Image shot = canvas.graphics().readPixels();
  // The big bitmap spans 100 + 10 * 2, so 100 to 120 both ways: 118 is inside and 122 is past its
  // right edge.
  EXPECT_EQ(pixelAt(shot, 118, 118).r, 255);
  EXPECT_EQ(pixelAt(shot, 122, 110).r, 0) << "twice its size, no more";
  EXPECT_EQ(pixelAt(shot, 305, 55).r, 255);
  // Both bitmaps hold the same BitmapData, so the upload is counted by shared pixels and not by
  // bitmap.
  EXPECT_EQ(renderer.counters().bitmapsUploaded, 1u);
  EXPECT_EQ(rt.hitTarget({110, 110}), nullptr) << "bitmaps take no pointer input";
}

// Pixels made twice as dense as the stage cover the same units, and a surface of that density
// shows them one to one; drawn into an image they land where a bitmap one pixel a unit would.
TEST(Bitmaps, DensePixelsCoverTheirSizeInUnits) {
  Library lib;
  lib.addClass(test::clipClass("Root", 1));
  Runtime rt(lib, nullptr);
  Clip* root = rt.start("Root");
  Image pixels(20, 20);
  for (std::size_t i = 0; i < pixels.rgba.size(); i += 4) pixels.rgba[i] = pixels.rgba[i + 3] = 255;
  pixels.rgba[(19 * 20 + 19) * 4 + 1] = 255;  // the last pixel yellow, to see it kept one to one
  const auto dense = std::make_shared<BitmapData>(std::move(pixels), Point{2, 2});
  auto shown = std::make_shared<Bitmap>(rt, dense);
  shown->x = 100;
  shown->y = 50;
  root->addChild(shown);
  // 20 pixels at 2 pixels a unit make 10 units.
  EXPECT_DOUBLE_EQ(shown->localBounds().width, 10);
  OffscreenGraphics canvas(1600, 960);
  SdlRasterizer rasterizer;
  SceneRenderer renderer(rt, canvas.graphics(), rasterizer);
  renderer.render();
  const Image shot = canvas.graphics().readPixels();
  // The surface has two pixels a unit, so the bitmap at (100, 50) starts at pixel (200, 100) and
  // its 20 pixels end at (219, 119).
  EXPECT_EQ(pixelAt(shot, 200, 100).r, 255);
  EXPECT_EQ(pixelAt(shot, 219, 119).g, 255) << "its last pixel on the surface's";
  EXPECT_EQ(pixelAt(shot, 218, 118).g, 0);
  EXPECT_EQ(pixelAt(shot, 220, 120).r, 0);

  Image target(20, 20);
  // The identity matrix puts the pixels at 0..9, not at 100 and 50: the drawn object's own
  // position is left out, and the matrix given here decides where it lands.
  drawToImage(target, *shown, {1, 0, 0, 1, 0, 0}, nullptr);
  EXPECT_EQ(pixelAt(target, 9, 9).a, 255);
  EXPECT_EQ(pixelAt(target, 10, 10).a, 0);
}

TEST(DrawToImage, ChildrenLandWherePlacedFadedByTheirAlphaOverWhatIsThere) {
  Library lib;
  Runtime rt(lib, nullptr);
  Container holder(rt);
  auto blue = std::make_shared<Bitmap>(rt, square(4, {0, 0, 255, 255}));
  blue->x = 2;
  blue->y = 3;
  blue->scaleX = blue->scaleY = 2;  // covers 3..11 x 4..12 once the holder is moved by 1
  auto faint = std::make_shared<Bitmap>(rt, square(2, {0, 255, 0, 255}));
  faint->x = 14;
  faint->alpha = 0.5;
  holder.addChild(blue);
  holder.addChild(faint);
  Image target(20, 20);
  target.rgba[(19 * 20 + 19) * 4 + 3] = 255;  // an opaque black pixel stays untouched
  drawToImage(target, holder, {1, 0, 0, 1, 1, 1}, nullptr);
  EXPECT_EQ(pixelAt(target, 5, 6).b, 255);
  EXPECT_EQ(pixelAt(target, 5, 6).a, 255);
  // Columns 3 to 10 and rows 4 to 11 are blue, so x = 11 and y = 12 are the first ones left clear.
  EXPECT_EQ(pixelAt(target, 11, 6).a, 0);
  EXPECT_EQ(pixelAt(target, 5, 12).a, 0);
  EXPECT_NEAR(pixelAt(target, 15, 1).a, 128, 1) << "half the alpha of the faint one";
  // Green stays at 255 although alpha is halved, since the image keeps colour apart from alpha and
  // does not premultiply it.
  EXPECT_EQ(pixelAt(target, 15, 1).g, 255);
  EXPECT_EQ(pixelAt(target, 19, 19).a, 255);

  Image under(2, 2);
  std::fill(under.rgba.begin(), under.rgba.end(), std::uint8_t{255});
  // The matrix shrinks 4x4 pixels to the 2x2 of the target, and white under half-opaque black
  // gives 255 * 0.5, about 128.
  drawImage(under, square(4, {0, 0, 0, 255})->image(), {0.5, 0, 0, 0.5, 0, 0}, 0.5);
  EXPECT_NEAR(pixelAt(under, 0, 0).r, 128, 1) << "half black over white, shrunk by half";
}

}  // namespace
}  // namespace qs
