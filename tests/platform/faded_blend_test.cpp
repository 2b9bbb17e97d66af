/*
 * Draws a partly transparent picture over a background on SDL's software renderer and compares two
 * ways of fading it, byte by byte. One way passes the opacity to drawQuad; the other works the
 * fade, and any stretch, into the pixels beforehand and draws them at full opacity. Both go
 * through drawOver, which makes a fresh canvas for each drawing, and firstDifference names the
 * first byte that departs. The cases cover clipping, edges, stretching and three surface formats.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <array>
#include <optional>
#include <vector>

#include "platform/sdl/sdl_graphics.hpp"
#include "platform/sdl/sdl_init.hpp"

namespace qs {
namespace {

// A software renderer over a surface of the given format, the way a phone's window is drawn.
class SoftwareCanvas {
 public:
  SoftwareCanvas(int width, int height, Uint32 format)
      : surface_(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format)),
        renderer_(surface_ != nullptr ? SDL_CreateSoftwareRenderer(surface_) : nullptr),
        graphics_(renderer_, format) {}
  ~SoftwareCanvas() {
    // The renderer draws into the surface and so goes first. SDL_FreeSurface accepts null, so only
    // the renderer needs a check.
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
  }
  // A copy would own the same surface and renderer and free them a second time.
  SoftwareCanvas(const SoftwareCanvas&) = delete;
  SoftwareCanvas& operator=(const SoftwareCanvas&) = delete;

  // False when either step failed, since no renderer is made without a surface.
  bool made() const { return renderer_ != nullptr; }
  Graphics& graphics() { return graphics_; }

 private:
  // Members are built in this order, and each needs the one before it: SDL itself, the surface,
  // the renderer on that surface, then the graphics on that renderer.
  SdlLibraries libraries_;
  SDL_Surface* surface_;
  SDL_Renderer* renderer_;
  SdlGraphics graphics_;
};

constexpr int kWidth = 64, kHeight = 48;

// Every channel differs from its neighbours so that a channel read from the wrong place shows.
Image background() {
  Image image(kWidth, kHeight);
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      std::uint8_t* p = &image.rgba[(static_cast<std::size_t>(y) * kWidth + x) * 4];
      // The casts wrap at 256, so the values jump as well as climb across the picture.
      p[0] = static_cast<std::uint8_t>(x * 7 + y);
      p[1] = static_cast<std::uint8_t>(y * 11 + 3);
      p[2] = static_cast<std::uint8_t>(x * y + 90);
      p[3] = 255;
    }
  return image;
}

// 32x20 pixels whose alphas run through every value, wholly see-through and wholly opaque included.
Image seeThrough() {
  Image image(32, 20);
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) {
      std::uint8_t* p = &image.rgba[(static_cast<std::size_t>(y) * image.width + x) * 4];
      p[0] = static_cast<std::uint8_t>(x * 13 + 40);
      p[1] = static_cast<std::uint8_t>(y * 17 + 200);
      p[2] = static_cast<std::uint8_t>((x + y) * 5);
      // Eight rows of 32 make 256 values: the pixel at 31,7 has alpha 255 and the one at 0,8 wraps
      // to 0. Twenty rows run through the whole range twice and halfway again.
      p[3] = static_cast<std::uint8_t>(y * 32 + x);
    }
  return image;
}

Image stretched(Image image, int width, int height) {
  Image into(width, height);
  // Both surfaces wrap the images' own memory, so the stretched pixels land directly in the
  // result, and freeing the surfaces leaves them there.
  SDL_Surface* from = SDL_CreateRGBSurfaceWithFormatFrom(image.rgba.data(), image.width, image.height, 32,
                                                         image.width * 4, SDL_PIXELFORMAT_RGBA32);
  SDL_Surface* to = SDL_CreateRGBSurfaceWithFormatFrom(into.rgba.data(), width, height, 32, width * 4,
                                                       SDL_PIXELFORMAT_RGBA32);
  EXPECT_EQ(SDL_SoftStretchLinear(from, nullptr, to, nullptr), 0) << SDL_GetError();
  SDL_FreeSurface(from);
  SDL_FreeSurface(to);
  return into;
}

// What the renderer draws for a fade: each pixel's alpha times the opacity, rounded down.
Image faded(Image image, int opacity) {
  // Starts at 3 and steps by 4 to touch alpha alone. Alpha 200 at opacity 128 gives 25600 / 255,
  // which is cut to 100.
  for (std::size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = static_cast<std::uint8_t>(image.rgba[i] * opacity / 255);
  return image;
}

// Corners run from the top left to the top right, bottom right and bottom left.
std::array<Point, 4> box(double x, double y, double w, double h) { return {{{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}}}; }

// The background, then the picture over it at that opacity.
Image drawOver(Uint32 format, const Image& picture, const std::array<Point, 4>& corners, float alpha,
               const std::optional<PixelRect>& clip) {
  SoftwareCanvas canvas(kWidth, kHeight, format);
  EXPECT_TRUE(canvas.made()) << SDL_GetError();
  // An ASSERT cannot be used in a function that returns a value, so the failure is recorded above
  // and an empty image is returned.
  if (!canvas.made()) return {};
  Graphics& graphics = canvas.graphics();
  // The textures are declared after the canvas, so they are released before it.
  const std::unique_ptr<Texture> below = graphics.upload(background(), TextureUse::OneToOne);
  const std::unique_ptr<Texture> over = graphics.upload(picture, TextureUse::OneToOne);
  graphics.beginFrame();
  graphics.drawQuad(*below, box(0, 0, kWidth, kHeight), 1.0f);
  // The clip is set after the background is drawn, so it limits the picture alone, and is lifted
  // again before the pixels are read.
  graphics.setClip(clip ? &*clip : nullptr);
  graphics.drawQuad(*over, corners, alpha);
  graphics.setClip(nullptr);
  return graphics.readPixels();
}

std::string firstDifference(const Image& got, const Image& want) {
  if (got.rgba.size() != want.rgba.size()) return "sizes differ";
  for (std::size_t i = 0; i < got.rgba.size(); ++i) {
    if (got.rgba[i] == want.rgba[i]) continue;
    // Four bytes make a pixel: byte 1000 is pixel 250, at 58,3 in an image 64 wide, channel 0. The
    // position is right only for images as wide as the canvas.
    const std::size_t pixel = i / 4;
    return "pixel " + std::to_string(pixel % kWidth) + "," + std::to_string(pixel / kWidth) + " channel " +
           std::to_string(i % 4) + ": " + std::to_string(got.rgba[i]) + " want " + std::to_string(want.rgba[i]);
  }
  return "";
}

// A faded see-through picture on a software surface is blended by our own code; it must leave
// exactly the bytes the renderer's blend of the same faded pixels leaves.
TEST(FadedBlend, EqualsTheRenderersBlendToTheByte) {
  struct Case {
    const char* name;
    std::array<Point, 4> corners;
    int width, height;  // the picture's shown size
    std::optional<PixelRect> clip = std::nullopt;
  };
  const std::vector<Case> cases = {
      {"one to one", box(10, 7, 32, 20), 32, 20},
      {"one to one, clipped", box(10, 7, 32, 20), 32, 20, PixelRect{15, 9, 20, 30}},
      {"one to one, past the corner", box(48, 36, 32, 20), 32, 20},
      {"one to one, before the corner", box(-9, -5, 32, 20), 32, 20},
      {"stretched", box(5, 4, 50, 37), 50, 37},
      {"stretched, clipped", box(5, 4, 50, 37), 50, 37, PixelRect{0, 10, 30, 30}},
  };
  const std::vector<std::pair<const char*, Uint32>> formats = {{"RGBA32", SDL_PIXELFORMAT_RGBA32},
                                                               {"XRGB8888", SDL_PIXELFORMAT_XRGB8888},
                                                               {"ARGB8888", SDL_PIXELFORMAT_ARGB8888}};
  const Image picture = seeThrough();
  for (const auto& [formatName, format] : formats) {
    for (const Case& c : cases) {
      // These all lie between invisible and full, so a fade is at work in each case.
      for (const int opacity : {1, 77, 128, 254}) {
        SCOPED_TRACE(std::string(formatName) + ", " + c.name + ", opacity " + std::to_string(opacity));
        const bool oneToOne = c.width == picture.width && c.height == picture.height;
        // Stretching comes before fading, because fading rounds alpha down and the other order
        // would blend values already rounded.
        const Image reference = faded(oneToOne ? picture : stretched(picture, c.width, c.height), opacity);
        // The reference already has its shown size, so it is drawn one to one and at opacity 1,
        // leaving the renderer nothing to scale or fade.
        const Image want = drawOver(format, reference, box(c.corners[0].x, c.corners[0].y, c.width, c.height), 1.0f, c.clip);
        const Image got = drawOver(format, picture, c.corners, static_cast<float>(opacity) / 255.0f, c.clip);
        EXPECT_EQ(firstDifference(got, want), "");
      }
    }
  }
}

}  // namespace
}  // namespace qs
