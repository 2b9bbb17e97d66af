#include "platform/sdl/sdl_image_loader.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string_view>
#include <system_error>

#include "platform/sdl/sdl_rasterizer.hpp"
#include "platform/sdl/surface_image.hpp"
#include "platform/svg_root.hpp"

namespace qs {
namespace {

// A picture made for a window far from the stage's size still stays within reason.
constexpr double kSmallestScale = 0.125, kLargestScale = 8;
// A page built without threads can start none, and asking libc++'s std::async for one there
// does not throw: it waits for ever for the thread that never started.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
constexpr bool kThreadsCanStart = false;
#else
constexpr bool kThreadsCanStart = true;
#endif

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

std::optional<std::string> fileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return std::move(bytes).str();
}

double axisScale(double scale) {
  return std::isfinite(scale) ? std::clamp(scale, kSmallestScale, kLargestScale) : 1.0;
}

}  // namespace

SdlImageLoader::~SdlImageLoader() {
  if (ahead_.valid()) ahead_.wait();
}

void SdlImageLoader::setVectorScale(Point scale) {
  const Point fitted{axisScale(scale.x), axisScale(scale.y)};
  if (fitted.x == vectorScale_.x && fitted.y == vectorScale_.y) return;
  vectorScale_ = fitted;
  // What was made ahead is made again for the new size, still ahead of its turn.
  if (ahead_.valid()) prefetch(prefetched_);
}

SdlImageLoader::Decoded SdlImageLoader::decode(const std::string& address, Point scale) {
  const auto path = localPath(address);
  if (!path) return {std::nullopt, {1, 1}, "'" + address + "' is not a local file"};
  const std::optional<std::string> bytes = fileBytes(*path);
  if (!bytes) return {std::nullopt, {1, 1}, "cannot read '" + address + "'"};
  SDL_RWops* source = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
  if (source == nullptr) return {std::nullopt, {1, 1}, "cannot read '" + address + "': " + SDL_GetError()};
  // Vectors are drawn once, straight at the size they are shown.
  if (const std::optional<Rect> box = IMG_isSVG(source) ? svgViewBox(*bytes) : std::nullopt) {
    SDL_RWclose(source);
    const int width = std::max(1, static_cast<int>(std::lround(box->width * scale.x)));
    const int height = std::max(1, static_cast<int>(std::lround(box->height * scale.y)));
    Decoded d{std::nullopt, {width / box->width, height / box->height}, {}};
    d.image = rasterizeSvgPicture(*bytes, width, height, d.error);
    if (!d.image) d.error = "cannot read '" + address + "': " + d.error;
    return d;
  }
  SDL_Surface* surface = IMG_Load_RW(source, 1);
  if (surface == nullptr) return {std::nullopt, {1, 1}, "cannot read '" + address + "': " + IMG_GetError()};
  Decoded d{imageFromSurface(*surface), {1, 1}, {}};
  SDL_FreeSurface(surface);
  if (!d.image) d.error = "cannot convert '" + address + "': " + SDL_GetError();
  return d;
}

void SdlImageLoader::prefetch(const std::string& address) {
  if (ahead_.valid()) {
    if (prefetchedAtThisScale(address)) return;
    ahead_.wait();
  }
  prefetched_ = address;
  prefetchedScale_ = vectorScale_;
  if (kThreadsCanStart) {
    try {
      ahead_ = std::async(std::launch::async, decode, address, vectorScale_);
      return;
    } catch (const std::system_error&) {
      // No thread to be had: the picture is decoded when it is loaded.
    }
  }
  ahead_ = std::async(std::launch::deferred, decode, address, vectorScale_);
}

std::optional<Image> SdlImageLoader::load(const std::string& address) {
  Decoded d;
  if (ahead_.valid() && prefetchedAtThisScale(address)) {
    d = ahead_.get();
  } else {
    if (ahead_.valid()) ahead_.wait();
    d = decode(address, vectorScale_);
  }
  error_ = std::move(d.error);
  pixelsPerUnit_ = d.pixelsPerUnit;
  return std::move(d.image);
}

}  // namespace qs
