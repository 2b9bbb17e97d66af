#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "platform/image.hpp"

namespace qs {

struct Point {
  double x = 0;
  double y = 0;
};

struct PixelSize {
  int width = 0;
  int height = 0;
};

struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
};

// An uploaded picture; released when the handle goes.
class Texture {
 public:
  virtual ~Texture() = default;
  // Whether no pixel of it is see-through, as found when it was uploaded.
  [[nodiscard]] virtual bool opaque() const = 0;
};

// How a texture will mostly be drawn: at its own size (pictures and texts rasterized for the
// size they are shown), or resampled (bitmaps shown at any scale). A backend may lay each out
// in the way it draws fastest.
enum class TextureUse { OneToOne, Resampled };

// The drawing surface of a backend: a window or an off-screen bitmap, in device pixels.
class Graphics {
 public:
  virtual ~Graphics() = default;
  [[nodiscard]] virtual PixelSize outputSize() const = 0;
  virtual std::unique_ptr<Texture> upload(const Image& image, TextureUse use) = 0;
  // Changes whenever the textures uploaded so far stop drawing, as when the surface is made anew.
  [[nodiscard]] virtual std::uint64_t textureGeneration() const { return 0; }
  // A frame's drawing starts; a clear follows only where no opaque picture covers the surface.
  virtual void beginFrame() {}
  virtual void clear(Color color) = 0;
  // Corners in device pixels: top-left, top-right, bottom-right, bottom-left of the texture.
  virtual void drawQuad(const Texture& texture, const std::array<Point, 4>& corners, float alpha) = 0;
  // Limits drawing to a rectangle of the surface; null draws everywhere again.
  virtual void setClip(const PixelRect* rect) = 0;
  virtual void present() = 0;
  // Whether beginPicture can draw off the surface.
  [[nodiscard]] virtual bool drawsPictures() const { return false; }
  // Draws what follows into a see-through picture of that size, off the surface, until
  // endPicture hands it over as a texture drawn as any other (null when it could not be made).
  virtual bool beginPicture(PixelSize size) {
    (void)size;
    return false;
  }
  virtual std::unique_ptr<Texture> endPicture() { return nullptr; }
  // Whether the surface still holds the last frame after a present, so that a frame may draw
  // only where it differs; false where presenting leaves the surface undefined (as OpenGL's).
  [[nodiscard]] virtual bool keepsLastFrame() const { return false; }
  // What was last drawn, for screenshots.
  [[nodiscard]] virtual Image readPixels() = 0;
};

}  // namespace qs
