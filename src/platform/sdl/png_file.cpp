/*
 * Saves and loads pictures through SDL_image, with a temporary SDL surface between the file and
 * the Image.
 */
#include "platform/sdl/png_file.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <utility>

#include "platform/sdl/surface_image.hpp"

namespace qs {

bool writePng(const Image& image, const std::string& path, std::string* error) {
  const auto fail = [error](std::string reason) {
    if (error != nullptr) *error = std::move(reason);
    return false;
  };
  // Refused first, so the surface is made only over real pixels.
  if (image.empty()) return fail("cannot write an empty image to " + path);
  // SDL wants a mutable pointer but saving only reads through it.
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.rgba.data()), image.width,
                                         image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (surface == nullptr) return fail(SDL_GetError());
  const bool saved = IMG_SavePNG(surface, path.c_str()) == 0;
  // Frees only the surface: it was made over the image's own pixels, 4 bytes each and rows
  // unpadded, which stay with the image.
  SDL_FreeSurface(surface);
  if (!saved) return fail("cannot write " + path + ": " + IMG_GetError());
  return true;
}

std::optional<Image> readPng(const std::string& path) {
  SDL_Surface* surface = IMG_Load(path.c_str());
  if (surface == nullptr) return std::nullopt;
  std::optional<Image> image = imageFromSurface(*surface);
  SDL_FreeSurface(surface);
  return image;
}

}  // namespace qs
