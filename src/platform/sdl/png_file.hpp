#pragma once

#include <optional>
#include <string>

#include "platform/image.hpp"

namespace qs {

// On failure returns false and, when error is given, says why.
bool writePng(const Image& image, const std::string& path, std::string* error);
// Any picture SDL_image can read, as straight-alpha RGBA; empty when it cannot be read.
std::optional<Image> readPng(const std::string& path);

}  // namespace qs
