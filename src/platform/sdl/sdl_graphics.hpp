#pragma once

#include <cstdint>
#include <memory>

#include "platform/graphics.hpp"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Rect;

namespace qs {

// Draws through a renderer owned by someone else, who destroys this object before the renderer.
// Textures may outlive it: once it is gone, or once it is pointed at another renderer, the
// textures it made draw nothing and are safe to drop.
class SdlGraphics final : public Graphics {
 public:
  // `surfaceFormat` is the pixel format the renderer draws into, when known (0 when not).
  explicit SdlGraphics(SDL_Renderer* renderer, std::uint32_t surfaceFormat = 0);

  // For when the owner has to replace its renderer: textures made so far go stale.
  void setRenderer(SDL_Renderer* renderer, std::uint32_t surfaceFormat = 0);

  [[nodiscard]] PixelSize outputSize() const override;
  // Never null; an image that cannot be uploaded gives a texture that draws nothing.
  std::unique_ptr<Texture> upload(const Image& image, TextureUse use) override;
  [[nodiscard]] std::uint64_t textureGeneration() const override { return renderersSeen_; }
  void beginFrame() override;
  void clear(Color color) override;
  void drawQuad(const Texture& texture, const std::array<Point, 4>& corners, float alpha) override;
  void setClip(const PixelRect* rect) override;
  void present() override;
  // Where the renderer draws in memory, where drawing many resampled see-through pictures costs most.
  [[nodiscard]] bool drawsPictures() const override { return software_; }
  bool beginPicture(PixelSize size) override;
  std::unique_ptr<Texture> endPicture() override;
  [[nodiscard]] bool keepsLastFrame() const override;
  [[nodiscard]] Image readPixels() override;

 private:
  // The software renderer fades a see-through picture the slow way, per pixel and channel
  // (ten times a plain blend at full-HD size): this fades such a draw's pixels into a scratch
  // texture first, which it then blends as it stands. False where it does not apply.
  bool drawFadedBySoftware(SDL_Texture* texture, int width, int height, const PixelRect& target, std::uint8_t opacity);
  // A streaming texture kept for fades by hand, grown to the largest size asked. It is let go
  // once a frame fades nothing by hand: a full-HD one holds 8 MB.
  struct Scratch {
    SDL_Texture* texture = nullptr;  // goes with the renderer
    int width = 0, height = 0;
    std::uint32_t format = 0;
    bool blends = false;  // drawn over what lies below, or copied as it stands
  };
  // The scratch, at least that large; null when none can be made.
  SDL_Texture* grown(Scratch& scratch, int width, int height);
  static void letGo(Scratch& scratch);
  // Blends the faded pixels (RGBA32, opacity not yet applied) over the surface at `on`: what lies
  // below is read back, mixed in one pass, four pixels at a time, and copied back: a sixth
  // fewer instructions per close-up opening than the renderer's blend. False where the
  // renderer's blend is left to it.
  bool blendOverSurface(const std::uint8_t* faded, int fadedPitch, const SDL_Rect& on, std::uint8_t opacity);

  // The surface or the picture drawn into.
  [[nodiscard]] PixelSize drawnSize() const { return picture_ != nullptr ? pictureSize_ : outputSize(); }

  // Stands for the current renderer; textures watch it to know whether their SDL texture is
  // still alive.
  struct Generation {};
  SDL_Renderer* renderer_;
  std::uint32_t surfaceFormat_;
  std::shared_ptr<Generation> generation_;
  std::uint64_t renderersSeen_ = 1;
  bool software_ = false;
  // The faded pixels of a draw, and what lies below a blend while it is mixed.
  Scratch fadeScratch_, belowScratch_;
  bool fadedThisFrame_ = false;
  SDL_Texture* picture_ = nullptr;  // drawn into between beginPicture and endPicture
  PixelSize pictureSize_;
};

// The format a picture is uploaded in for a surface of that format, where the renderer draws in
// memory. An opaque one drawn one to one takes the surface's own channel order without alpha,
// which the software renderer fades at the cost of a copy (with alpha it blends every pixel the
// slow way, some thirty times dearer at full-HD size). The rest keep RGBA32, which the renderer
// resamples fastest onto a surface of that order.
std::uint32_t textureFormat(bool opaque, TextureUse use, std::uint32_t surfaceFormat);
// A texture of the image in that format, converting the pixels when it is not RGBA32's order;
// null on failure. A streaming one can be read back where the renderer draws in memory.
SDL_Texture* makeTexture(SDL_Renderer* renderer, const Image& image, std::uint32_t format, bool streaming = false);

}  // namespace qs
