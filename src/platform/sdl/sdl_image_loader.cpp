#include "platform/sdl/sdl_image_loader.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <string_view>

#include "platform/sdl/surface_image.hpp"

namespace qs {
namespace {

// "file:///a/b.png" and "file:/a/b.png" name the same file as "/a/b.png"; a path without a
// scheme is taken as it stands. Nullopt for any other scheme.
std::optional<std::string> localPath(std::string_view address) {
  constexpr std::string_view kFile = "file:";
  if (address.starts_with(kFile)) {
    address.remove_prefix(kFile.size());
    if (address.starts_with("//")) address.remove_prefix(2);
    return std::string(address);
  }
  const auto colon = address.find(':'), slash = address.find('/');
  if (colon != std::string_view::npos && (slash == std::string_view::npos || colon < slash)) return std::nullopt;
  return std::string(address);
}

}  // namespace

std::optional<Image> SdlImageLoader::load(const std::string& address) {
  error_.clear();
  const auto path = localPath(address);
  if (!path) {
    error_ = "'" + address + "' is not a local file";
    return std::nullopt;
  }
  SDL_Surface* surface = IMG_Load(path->c_str());
  if (surface == nullptr) {
    error_ = "cannot read '" + address + "': " + IMG_GetError();
    return std::nullopt;
  }
  std::optional<Image> image = imageFromSurface(*surface);
  SDL_FreeSurface(surface);
  if (!image) error_ = "cannot convert '" + address + "': " + SDL_GetError();
  return image;
}

}  // namespace qs
