#include "platform/sdl/sdl_image_loader.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <string_view>
#include <system_error>

#include "platform/sdl/surface_image.hpp"

namespace qs {
namespace {

constexpr double kLargestScale = 8;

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

// A vector picture read again at a larger size; nothing for any other kind, or on failure.
SDL_Surface* scaledVector(const std::string& path, const SDL_Surface& ownSize, double scale) {
  SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
  if (file == nullptr) return nullptr;
  SDL_Surface* scaled = nullptr;
  if (IMG_isSVG(file)) {
    scaled = IMG_LoadSizedSVG_RW(file, static_cast<int>(std::lround(ownSize.w * scale)),
                                 static_cast<int>(std::lround(ownSize.h * scale)));
  }
  SDL_RWclose(file);
  return scaled;
}

}  // namespace

SdlImageLoader::~SdlImageLoader() {
  if (ahead_.valid()) ahead_.wait();
}

void SdlImageLoader::setVectorScale(double scale) {
  vectorScale_ = std::isfinite(scale) ? std::clamp(scale, 1.0, kLargestScale) : 1.0;
}

SdlImageLoader::Decoded SdlImageLoader::decode(const std::string& address, double scale) {
  const auto path = localPath(address);
  if (!path) return {std::nullopt, "'" + address + "' is not a local file"};
  SDL_Surface* surface = IMG_Load(path->c_str());
  if (surface == nullptr) return {std::nullopt, "cannot read '" + address + "': " + IMG_GetError()};
  if (scale > 1) {
    // Its own size comes first: the loader sizes a vector picture only by whole pixels.
    if (SDL_Surface* scaled = scaledVector(*path, *surface, scale)) {
      SDL_FreeSurface(surface);
      surface = scaled;
    }
  }
  Decoded d{imageFromSurface(*surface), {}};
  SDL_FreeSurface(surface);
  if (!d.image) d.error = "cannot convert '" + address + "': " + SDL_GetError();
  return d;
}

void SdlImageLoader::prefetch(const std::string& address) {
  if (ahead_.valid()) {
    if (prefetched_ == address && prefetchedScale_ == vectorScale_) return;
    ahead_.wait();
  }
  prefetched_ = address;
  prefetchedScale_ = vectorScale_;
  try {
    ahead_ = std::async(std::launch::async, decode, address, vectorScale_);
  } catch (const std::system_error&) {
    // No thread to be had (a page without workers): the picture is decoded when it is loaded.
    ahead_ = std::async(std::launch::deferred, decode, address, vectorScale_);
  }
}

std::optional<Image> SdlImageLoader::load(const std::string& address) {
  Decoded d;
  if (ahead_.valid() && prefetched_ == address && prefetchedScale_ == vectorScale_) {
    d = ahead_.get();
  } else {
    if (ahead_.valid()) ahead_.wait();
    d = decode(address, vectorScale_);
  }
  error_ = std::move(d.error);
  return std::move(d.image);
}

}  // namespace qs
