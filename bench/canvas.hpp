#pragma once

#include "platform/sdl/sdl_graphics.hpp"
#include "platform/sdl/sdl_init.hpp"

struct SDL_Surface;
struct SDL_Renderer;

namespace qs::bench {

// An off-screen surface drawn by SDL's software renderer, whose renderer is open to the bare
// reference loop as well as to the game's renderer.
class Canvas {
 public:
  Canvas(int width, int height);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  SDL_Renderer* renderer() { return renderer_; }
  Graphics& graphics() { return *graphics_; }
  [[nodiscard]] std::uint32_t surfaceFormat() const;

 private:
  SdlLibraries libraries_;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<SdlGraphics> graphics_;
};

}  // namespace qs::bench
