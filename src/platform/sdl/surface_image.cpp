/*
 * Turns a surface into a tightly packed image by way of a temporary RGBA copy.
 */
#include "platform/sdl/surface_image.hpp"

#include <cstring>

namespace qs {

std::optional<Image> imageFromSurface(SDL_Surface& surface) {
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_RGBA32, 0);
  if (rgba == nullptr) return std::nullopt;
  Image image(rgba->w, rgba->h);
  const std::size_t rowBytes = static_cast<std::size_t>(rgba->w) * 4;
  const auto* source = static_cast<const std::uint8_t*>(rgba->pixels);
  for (int y = 0; y < rgba->h; ++y) {
    // Copied row by row, since SDL may pad rows: pitch can exceed width * 4.
    std::memcpy(image.rgba.data() + y * rowBytes,
                source + static_cast<std::size_t>(y) * rgba->pitch, rowBytes);
  }
  SDL_FreeSurface(rgba);
  return image;
}

}  // namespace qs
