/*
 * Pairs an SDL surface in memory with a software renderer that draws into it, and owns both. A
 * canvas is made whole or not at all, and resizing swaps in a new pair behind the same graphics
 * object.
 */
#include "platform/headless/offscreen_graphics.hpp"

#include <SDL.h>

#include <stdexcept>
#include <string>

namespace qs {

OffscreenGraphics::Canvas OffscreenGraphics::makeCanvas(int width, int height) {
  if (width <= 0 || height <= 0) {
    throw std::invalid_argument("canvas size must be positive, not " + std::to_string(width) + "x" +
                                std::to_string(height));
  }
  Canvas canvas;
  canvas.surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (canvas.surface != nullptr) canvas.renderer = SDL_CreateSoftwareRenderer(canvas.surface);
  if (canvas.renderer == nullptr) {
    // Copied before the clean-up, whose SDL calls could replace the message.
    const std::string reason = SDL_GetError();
    destroy(canvas);
    throw std::runtime_error("cannot make a " + std::to_string(width) + "x" +
                             std::to_string(height) + " canvas: " + reason);
  }
  return canvas;
}

void OffscreenGraphics::destroy(Canvas canvas) {
  // The renderer draws into the surface, so it goes first.
  if (canvas.renderer != nullptr) SDL_DestroyRenderer(canvas.renderer);
  if (canvas.surface != nullptr) SDL_FreeSurface(canvas.surface);
}

OffscreenGraphics::OffscreenGraphics(int width, int height)
    : canvas_(makeCanvas(width, height)), graphics_(canvas_.renderer, canvas_.surface->format->format) {}

OffscreenGraphics::~OffscreenGraphics() { destroy(canvas_); }

void OffscreenGraphics::resize(int width, int height) {
  // Made before the old canvas is touched, so a throw leaves that one in use. The graphics object
  // moves over before the old renderer is destroyed.
  const Canvas fresh = makeCanvas(width, height);
  graphics_.setRenderer(fresh.renderer, fresh.surface->format->format);
  destroy(canvas_);
  canvas_ = fresh;
}

}  // namespace qs
