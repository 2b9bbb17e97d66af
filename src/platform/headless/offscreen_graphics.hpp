#pragma once

#include "platform/graphics.hpp"
#include "platform/sdl/sdl_graphics.hpp"
#include "platform/sdl/sdl_init.hpp"

struct SDL_Surface;
struct SDL_Renderer;

namespace qs {

// A canvas in memory, drawn by SDL's software renderer; needs no display. present() shows
// nothing, readPixels() returns the canvas. Throws std::runtime_error if the canvas cannot be
// made and std::invalid_argument for a size that is not positive.
class OffscreenGraphics {
 public:
  OffscreenGraphics(int width, int height);
  ~OffscreenGraphics();
  OffscreenGraphics(const OffscreenGraphics&) = delete;
  OffscreenGraphics& operator=(const OffscreenGraphics&) = delete;

  // The same object for the whole life of the canvas, resizes included.
  Graphics& graphics() { return graphics_; }

  // Starts a new blank canvas. Textures uploaded before draw nothing afterwards: drop them and
  // upload again. Dropping them is safe.
  void resize(int width, int height);

 private:
  struct Canvas {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
  };
  static Canvas makeCanvas(int width, int height);
  static void destroy(Canvas canvas);

  SdlLibraries libraries_;
  Canvas canvas_;
  SdlGraphics graphics_;
};

}  // namespace qs
