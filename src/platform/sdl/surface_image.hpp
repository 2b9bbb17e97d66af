#pragma once

#include <SDL.h>

#include <optional>

#include "platform/image.hpp"

namespace qs {

// Copies any SDL surface into a straight-alpha RGBA image; empty on conversion failure (see
// SDL_GetError). The surface stays the caller's.
std::optional<Image> imageFromSurface(SDL_Surface& surface);

}  // namespace qs
