/*
 * Builds an off-screen surface, a software renderer on it and the game's graphics over that
 * renderer.
 */
#include "canvas.hpp"

#include <SDL.h>

#include <stdexcept>
#include <string>

namespace qs::bench {

Canvas::Canvas(int width, int height) {
  // The format a window's surface has on the desktops the game meets.
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888);
  if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
  if (!renderer_) {
    // The message is copied before the clean-up can change it; the destructor does not run when a
    // constructor throws.
    const std::string why = SDL_GetError();
    if (surface_) SDL_FreeSurface(surface_);
    throw std::runtime_error("cannot make a canvas: " + why);
  }
  graphics_ = std::make_unique<SdlGraphics>(renderer_, surface_->format->format);
}

std::uint32_t Canvas::surfaceFormat() const { return surface_->format->format; }

Canvas::~Canvas() {
  // Users go before what they use: graphics, renderer, surface.
  graphics_.reset();
  SDL_DestroyRenderer(renderer_);
  SDL_FreeSurface(surface_);
}

}  // namespace qs::bench
