#pragma once

#include <cstdint>
#include <memory>

#include "platform/graphics.hpp"

struct SDL_Renderer;

namespace qs {

// Draws through a renderer owned by someone else, who destroys this object before the renderer.
// Textures may outlive it: once it is gone, or once it is pointed at another renderer, the
// textures it made draw nothing and are safe to drop.
class SdlGraphics final : public Graphics {
 public:
  explicit SdlGraphics(SDL_Renderer* renderer);

  // For when the owner has to replace its renderer: textures made so far go stale.
  void setRenderer(SDL_Renderer* renderer);

  [[nodiscard]] PixelSize outputSize() const override;
  // Never null; an image that cannot be uploaded gives a texture that draws nothing.
  std::unique_ptr<Texture> upload(const Image& image) override;
  [[nodiscard]] std::uint64_t textureGeneration() const override { return renderersSeen_; }
  void clear(Color color) override;
  void drawQuad(const Texture& texture, const std::array<Point, 4>& corners, float alpha) override;
  void setClip(const PixelRect* rect) override;
  void present() override;
  [[nodiscard]] Image readPixels() override;

 private:
  // Stands for the current renderer; textures watch it to know whether their SDL texture is
  // still alive.
  struct Generation {};
  SDL_Renderer* renderer_;
  std::shared_ptr<Generation> generation_;
  std::uint64_t renderersSeen_ = 1;
};

}  // namespace qs
