/*
 * Renders SVG pictures, text and textured quads off screen and checks the result by reading pixels
 * back. In the drawing tests SVG text becomes an Image, is uploaded as a texture, drawn through
 * corner points and fetched again with readPixels, so a wrong colour may come from any of these
 * steps. Colours there are compared with a small tolerance, while the text tests measure sizes and
 * ink positions, which depend on the installed font. The PNG test at the end compares bytes
 * exactly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "platform/headless/offscreen_graphics.hpp"
#include "platform/sdl/png_file.hpp"
#include "platform/sdl/sdl_init.hpp"
#include "platform/sdl/sdl_rasterizer.hpp"

namespace qs {
namespace {

// The text tests depend on a font file at this absolute path; without it renderText has no glyphs
// to draw and render() records a failure.
const std::string kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// A 20x10 view box: a red block on the left, a green one on the right, a clear margin of 2 round
// both. Shown at twice its size the blocks cover x 4..20 (red) and 20..36 (green), y 4..16.
constexpr const char* kTwoBlocks =
    R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 20 10">)"
    R"(<rect x="2" y="2" width="8" height="6" fill="#ff0000"/>)"
    R"(<rect x="10" y="2" width="8" height="6" fill="#00ff00"/></svg>)";

constexpr Color kRed{255, 0, 0, 255};
constexpr Color kGreen{0, 255, 0, 255};
constexpr Color kBlue{0, 0, 255, 255};

// Pixels lie row after row, four bytes each, with no gap between rows: in an image 40 wide, pixel
// (28,10) starts at byte (10 * 40 + 28) * 4 = 1712. Nothing checks the range here, so callers
// assert the image size before they probe.
Color pixelAt(const Image& image, int x, int y) {
  const auto* p = &image.rgba[(static_cast<std::size_t>(y) * image.width + x) * 4];
  return {p[0], p[1], p[2], p[3]};
}

// Compares the four channels one by one as ints, so a difference may go below zero before abs.
// With a tolerance of 3, an expected 128 accepts 125 to 131, which leaves room for the rounding of
// blending and scaling.
testing::AssertionResult near(const Color& actual, const Color& expected) {
  constexpr int tolerance = 3;
  const int channels[4][2] = {{actual.r, expected.r},
                              {actual.g, expected.g},
                              {actual.b, expected.b},
                              {actual.a, expected.a}};
  for (const auto& channel : channels) {
    if (std::abs(channel[0] - channel[1]) > tolerance) {
      // The unary plus turns a channel into an int; a byte streamed as it is would print as a
      // character.
      return testing::AssertionFailure()
             << "got (" << +actual.r << "," << +actual.g << "," << +actual.b << "," << +actual.a
             << ") want (" << +expected.r << "," << +expected.g << "," << +expected.b << ","
             << +expected.a << ")";
    }
  }
  return testing::AssertionSuccess();
}

struct Probe {
  int x, y;
  Color expected;
};

// The check is an EXPECT, so one wrong pixel does not hide the others, and each failure names its
// coordinates.
void expectPixels(const Image& image, const std::vector<Probe>& probes) {
  for (const Probe& probe : probes) {
    EXPECT_TRUE(near(pixelAt(image, probe.x, probe.y), probe.expected))
        << "at " << probe.x << "," << probe.y;
  }
}

class OffscreenDrawing : public testing::Test {
 protected:
  // A failed rasterization is recorded but does not end the test: the caller gets an empty Image
  // and has to survive it. At 40x20 each unit of the view box becomes two pixels.
  Image twoBlocks() {
    std::optional<Image> image = rasterizer.rasterizeSvg(kTwoBlocks, 40, 20);
    EXPECT_TRUE(image.has_value()) << rasterizer.error();
    return image.value_or(Image{});
  }

  // GoogleTest builds a new fixture for each test, so no drawing state passes between tests.
  // Textures are locals of the test bodies and are therefore destroyed before this canvas.
  OffscreenGraphics canvas{100, 80};
  SdlRasterizer rasterizer;
};

TEST_F(OffscreenDrawing, SvgFillsTheAskedSize) {
  const Image image = twoBlocks();
  ASSERT_EQ(image.width, 40);
  ASSERT_EQ(image.height, 20);
  // The margin of 2 units is 4 pixels here, so (1,1) and (38,18) must be fully clear, while
  // (10,10) and (28,10) fall well inside the blocks.
  expectPixels(image,
               {{10, 10, kRed}, {28, 10, kGreen}, {1, 1, {0, 0, 0, 0}}, {38, 18, {0, 0, 0, 0}}});
}

TEST_F(OffscreenDrawing, QuadsLandWhereTheirCornersSay) {
  Graphics& graphics = canvas.graphics();
  const std::unique_ptr<Texture> texture = graphics.upload(twoBlocks(), TextureUse::OneToOne);
  // At alpha 0.5 over blue, the block's channel and the blue one each come to 127.5; 128 and 127
  // are both within tolerance. The result stays opaque because the canvas beneath it is.
  const Color halfRed{128, 0, 127, 255};
  const Color halfGreen{0, 128, 127, 255};
  // Upright: the texture's top-left at (30,20). Turned a quarter clockwise: texture pixel (u,v)
  // lands at (50 - v, 10 + u), so red sits above green.
  const std::array<Point, 4> upright{{{30, 20}, {70, 20}, {70, 40}, {30, 40}}};
  // The corners follow the texture's own order: top-left, top-right, bottom-right, bottom-left.
  // The probe at (40,20) thus reads texture pixel (10,10), which is red, and (40,38) reads
  // (28,10), which is green.
  const std::array<Point, 4> turned{{{50, 10}, {50, 50}, {30, 50}, {30, 10}}};
  // Left and right swapped: the same outline as upright, green now on the left.
  const std::array<Point, 4> mirrored{{{70, 20}, {30, 20}, {30, 40}, {70, 40}}};
  // Half as large again: red covers x 26..50, green 50..74, both y 26..44.
  const std::array<Point, 4> stretched{{{20, 20}, {80, 20}, {80, 50}, {20, 50}}};
  // Covers x 0 to 49, so in the clipped cases the red probes at x 40 and 35 are drawn, and the
  // green ones at 58 and 65 keep the blue background.
  const PixelRect leftHalf{0, 0, 50, 80};
  struct Case {
    const char* name;
    std::array<Point, 4> corners;
    float alpha;
    std::vector<Probe> probes;
    std::optional<PixelRect> clip = std::nullopt;
  };
  // One texture for all, in this order, so state left on it by one draw shows in the next.
  const std::vector<Case> cases = {
      {"upright",
       upright,
       1.0f,
       {{40, 30, kRed}, {58, 30, kGreen}, {31, 21, kBlue}, {20, 30, kBlue}}},
      {"upright half", upright, 0.5f, {{40, 30, halfRed}, {58, 30, halfGreen}, {31, 21, kBlue}}},
      {"upright half, clipped", upright, 0.5f, {{40, 30, halfRed}, {58, 30, kBlue}}, leftHalf},
      {"stretched half", stretched, 0.5f, {{35, 35, halfRed}, {65, 35, halfGreen}, {22, 22, kBlue}, {85, 35, kBlue}}},
      {"stretched half, clipped", stretched, 0.5f, {{35, 35, halfRed}, {65, 35, kBlue}}, leftHalf},
      {"turned half", turned, 0.5f, {{40, 20, halfRed}, {40, 38, halfGreen}, {49, 11, kBlue}}},
      {"turned",
       turned,
       1.0f,
       {{40, 20, kRed}, {40, 38, kGreen}, {49, 11, kBlue}, {40, 60, kBlue}}},
      {"mirrored", mirrored, 1.0f, {{60, 30, kRed}, {42, 30, kGreen}, {69, 21, kBlue}}},
      {"invisible", upright, 0.0f, {{40, 30, kBlue}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from plain blue, so a probe that expects blue proves that this draw left
    // the pixel alone.
    graphics.clear(kBlue);
    // An absent clip becomes a null pointer, which means no clipping. Otherwise the pointer leads
    // into the case itself, which outlives the draw.
    graphics.setClip(c.clip ? &*c.clip : nullptr);
    graphics.drawQuad(*texture, c.corners, c.alpha);
    // Lifted here so that the read-back below and the next case's clear run without a clip.
    graphics.setClip(nullptr);
    // The resize test reads its pixels without presenting first, so between them the two tests
    // require readPixels to work both before and after a present.
    graphics.present();
    const Image shot = graphics.readPixels();
    ASSERT_EQ(shot.width, 100);
    ASSERT_EQ(shot.height, 80);
    expectPixels(shot, c.probes);
  }
}

// Code that keeps a reference to the Graphics must be able to go on using it after a resize, so
// its address may not change. Textures made before the resize are a different matter: drawing one
// must have no effect, and destroying one must still work.
TEST_F(OffscreenDrawing, ResizeGivesANewCanvasAndRetiresOldTextures) {
  Graphics& graphics = canvas.graphics();
  std::unique_ptr<Texture> old = graphics.upload(twoBlocks(), TextureUse::OneToOne);
  canvas.resize(60, 30);
  EXPECT_EQ(&canvas.graphics(), &graphics);
  EXPECT_EQ(graphics.outputSize().width, 60);
  EXPECT_EQ(graphics.outputSize().height, 30);

  const std::array<Point, 4> corners{{{0, 0}, {40, 0}, {40, 20}, {0, 20}}};
  graphics.clear(kBlue);
  // Were the old texture still drawn, its red block would cover x 4..20 and y 4..16, and the probe
  // at (10,10) would find red instead of blue.
  graphics.drawQuad(*old, corners, 1.0f);
  old.reset();
  const std::unique_ptr<Texture> fresh = graphics.upload(twoBlocks(), TextureUse::OneToOne);
  // Moved by (20,10) from the old quad: red now covers x 24..40 and green 40..56, both for y
  // 14..26.
  graphics.drawQuad(*fresh, {{{20, 10}, {60, 10}, {60, 30}, {20, 30}}}, 1.0f);
  const Image shot = graphics.readPixels();
  ASSERT_EQ(shot.width, 60);
  ASSERT_EQ(shot.height, 30);
  expectPixels(shot, {{10, 10, kBlue}, {30, 20, kRed}, {48, 20, kGreen}});
}

TEST(SvgRasterizer, FillsTheAskedSizeWhenScalingDoesNotComeOutEven) {
  // 333 units across at 3.003 pixels each; rounding would leave the picture 999 wide.
  SdlRasterizer rasterizer;
  const std::optional<Image> image =
      rasterizer.rasterizeSvg(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 333 100">)"
                              R"(<rect width="333" height="100" fill="#ff0000"/></svg>)",
                              1000, 300);
  ASSERT_TRUE(image.has_value()) << rasterizer.error();
  ASSERT_EQ(image->width, 1000);
  ASSERT_EQ(image->height, 300);
  // Column 999 is the last one, just where a picture 999 pixels wide would leave a clear strip.
  expectPixels(*image, {{0, 0, kRed}, {999, 150, kRed}, {999, 299, kRed}});
}

// A refused resize must leave the canvas usable, so its size is asked for once more after the
// exception.
TEST(OffscreenCanvas, RefusesASizeWithNoPixels) {
  EXPECT_THROW(OffscreenGraphics(0, 10), std::invalid_argument);
  OffscreenGraphics canvas(4, 4);
  EXPECT_THROW(canvas.resize(4, -1), std::invalid_argument);
  EXPECT_EQ(canvas.graphics().outputSize().width, 4);
}

TEST(SvgRasterizer, DamagedPicturesGiveAnError) {
  SdlRasterizer rasterizer;
  // The last entry is a PNG signature followed by three zero bytes. Its length is given as 11
  // because a string built from the bare literal would stop at the first zero, after 8 bytes.
  const std::vector<std::string> damaged = {
      "",
      "plain words",
      "<svg",
      R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 20 10"><rect x="2" y="2" wid)",
      std::string("\x89PNG\r\n\x1a\n\0\0\0", 11),
  };
  for (const std::string& text : damaged) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(rasterizer.rasterizeSvg(text, 40, 20).has_value());
    EXPECT_FALSE(rasterizer.error().empty());
  }
  // A zero width is an error even for a good picture. The call after it shows that earlier
  // failures do not stick to the rasterizer.
  EXPECT_FALSE(rasterizer.rasterizeSvg(kTwoBlocks, 0, 20).has_value());
  EXPECT_TRUE(rasterizer.rasterizeSvg(kTwoBlocks, 40, 20).has_value()) << rasterizer.error();
}

class TextRendering : public testing::Test {
 protected:
  // The three colour channels differ from one another, so a mix-up of their order would show. A
  // wrap width of 0 means that only line breaks in the text start a new line.
  static TextStyle style(double pixelSize, int wrapWidth = 0, TextAlign align = TextAlign::Left) {
    TextStyle s;
    s.fontFile = kFont;
    s.pixelSize = pixelSize;
    s.color = {10, 200, 30, 255};
    s.wrapWidth = wrapWidth;
    s.align = align;
    return s;
  }
  Image render(std::string_view text, const TextStyle& s) {
    std::optional<Image> image = rasterizer.renderText(text, s);
    EXPECT_TRUE(image.has_value()) << rasterizer.error();
    return image.value_or(Image{});
  }

  SdlRasterizer rasterizer;
};

// Straight alpha means that a partly covered pixel keeps the full style colour and only its alpha
// drops. Premultiplied, a pixel at alpha 128 would hold about (5,100,15) instead of (10,200,30)
// and fail here.
TEST_F(TextRendering, GrowsWithSizeInStraightAlphaOfTheStyleColour) {
  int previousHeight = 0;
  for (const double size : {12.0, 24.0, 48.0}) {
    SCOPED_TRACE(size);
    const Image image = render("Quarvel", style(size));
    ASSERT_FALSE(image.empty());
    EXPECT_GT(image.height, previousHeight);
    previousHeight = image.height;
    int inked = 0;
    for (int y = 0; y < image.height; ++y) {
      for (int x = 0; x < image.width; ++x) {
        const Color c = pixelAt(image, x, y);
        // Fully clear pixels carry no visible colour, so theirs is left unchecked.
        if (c.a == 0) continue;
        ++inked;
        // An ASSERT ends the test at the first wrong pixel rather than reporting each one of them.
        ASSERT_EQ(+c.r, 10);
        ASSERT_EQ(+c.g, 200);
        ASSERT_EQ(+c.b, 30);
      }
    }
    EXPECT_GT(inked, 0);
  }
}

TEST_F(TextRendering, LineBreaksAndWrappingAddLines) {
  const Image widestLine = render("Second line", style(20));
  // Without a wrap width the image is as wide as the widest line; with one, never wider.
  struct Case {
    int wrapWidth, maxWidth;
  };
  for (const Case& c : {Case{0, widestLine.width + 2}, Case{400, 400}}) {
    SCOPED_TRACE(c.wrapWidth);
    const Image broken = render("First line\nSecond line", style(20, c.wrapWidth));
    // Two lines need only reach 1.8 times the height of one, since line spacing may be tighter
    // than the height of a single-line image: for a height of 24 the bound is 43.
    EXPECT_GE(broken.height, widestLine.height * 18 / 10);
    EXPECT_LE(broken.width, c.maxWidth);
  }
  const Image wrapped = render("A sentence long enough to need several lines here", style(20, 120));
  EXPECT_LE(wrapped.width, 120);
  EXPECT_GE(wrapped.height, widestLine.height * 2);
}

TEST_F(TextRendering, ShortLineFollowsTheAlignment) {
  // The first column with ink on the short second line tells where that line was placed.
  struct Case {
    TextAlign align;
    double fromFraction, toFraction;
  };
  for (const Case& c : {Case{TextAlign::Left, 0.0, 0.2}, Case{TextAlign::Center, 0.35, 0.65},
                        Case{TextAlign::Right, 0.8, 1.0}}) {
    SCOPED_TRACE(static_cast<int>(c.align));
    const Image image = render("A rather wide first line\nii", style(20, 0, c.align));
    ASSERT_FALSE(image.empty());
    int firstInk = image.width;
    // With two lines, the bottom quarter of the image lies within the second one, so ink of the
    // wide first line is not counted.
    for (int y = image.height * 3 / 4; y < image.height; ++y) {
      for (int x = 0; x < image.width; ++x) {
        if (image.alphaAt(x, y) > 0) firstInk = std::min(firstInk, x);
      }
    }
    // The bounds are shares of the image width: at 300 pixels, a centred "ii" must begin between
    // columns 105 and 195.
    EXPECT_GE(firstInk, c.fromFraction * image.width);
    EXPECT_LE(firstInk, c.toFraction * image.width);
  }
}

// Empty text is a success with an image of width 0, which callers can tell from the empty optional
// of a failure. The error for a missing font must name the file.
TEST_F(TextRendering, EmptyTextIsNothingAndAMissingFontIsAnError) {
  const std::optional<Image> empty = rasterizer.renderText("", style(20));
  ASSERT_TRUE(empty.has_value());
  EXPECT_EQ(empty->width, 0);

  TextStyle missing = style(20);
  missing.fontFile = "/nonexistent/font.ttf";
  EXPECT_FALSE(rasterizer.renderText("words", missing).has_value());
  EXPECT_NE(rasterizer.error().find("/nonexistent/font.ttf"), std::string::npos);
}

TEST(PngFile, RoundTripKeepsEveryChannel) {
  SdlLibraries libraries;
  Image image(3, 2);
  // The pixel with alpha 0 still has a colour, and another has alpha 1; both would lose their
  // colour values if the writer or reader premultiplied them.
  image.rgba = {255, 0,  0,  255, 0,   255, 0,  128, 0, 0, 255, 1,  //
                12,  34, 56, 0,   200, 100, 50, 255, 7, 8, 9,   77};
  const std::string path = testing::TempDir() + "qs_png_round_trip.png";
  std::string error;
  ASSERT_TRUE(writePng(image, path, &error)) << error;
  const std::optional<Image> back = readPng(path);
  // Removed before the assertions, so a failed read leaves no file behind.
  std::remove(path.c_str());
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->width, 3);
  EXPECT_EQ(back->height, 2);
  EXPECT_EQ(back->rgba, image.rgba);

  EXPECT_FALSE(writePng(image, "/nonexistent/dir/x.png", &error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(readPng("/nonexistent/dir/x.png").has_value());
}

}  // namespace
}  // namespace qs
