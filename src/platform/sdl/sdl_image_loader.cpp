#include "platform/sdl/sdl_image_loader.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <chrono>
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

void SdlImageLoader::setVectorScale(Point scale) { vectorScale_ = {axisScale(scale.x), axisScale(scale.y)}; }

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
    Decoded d{std::nullopt, {width / box->width, height / box->height}, {}, true};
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

std::vector<SdlImageLoader::Ahead>::iterator SdlImageLoader::aheadOf(const std::string& address) {
  return std::find_if(ahead_.begin(), ahead_.end(), [&](const Ahead& a) { return a.address == address; });
}

std::vector<SdlImageLoader::Ahead>::const_iterator SdlImageLoader::aheadOf(const std::string& address) const {
  return std::find_if(ahead_.begin(), ahead_.end(), [&](const Ahead& a) { return a.address == address; });
}

void SdlImageLoader::letGo(std::vector<Ahead>::iterator it) {
  letGo_.push_back(std::move(*it));
  ahead_.erase(it);
}

void SdlImageLoader::dropFinishedLetGo() {
  std::erase_if(letGo_, [](const Ahead& a) {
    return a.decoded.wait_for(std::chrono::seconds(0)) != std::future_status::timeout;
  });
}

bool SdlImageLoader::stillDecoding(const std::string& address) const {
  return std::any_of(letGo_.begin(), letGo_.end(), [&](const Ahead& a) { return a.address == address; });
}

void SdlImageLoader::finishDecoding() {
  for (std::vector<Ahead>* list : {&ahead_, &letGo_})
    for (const Ahead& a : *list) a.decoded.wait();
  letGo_.clear();
}

void SdlImageLoader::prefetch(const std::string& address) {
  dropFinishedLetGo();
  auto it = aheadOf(address);
  if (it != ahead_.end() && atThisScale(*it)) return;
  // A window resized step by step would start a decode a step, each running to its end: the
  // next starts once the one before it is done.
  if (stillDecoding(address)) return;
  if (it != ahead_.end()) letGo(it);
  if (ahead_.size() >= kMostAhead) letGo(ahead_.begin());
  Ahead made{address, vectorScale_, {}};
  if (kThreadsCanStart) {
    try {
      made.decoded = std::async(std::launch::async, decode, address, vectorScale_);
    } catch (const std::system_error&) {
      // No thread to be had: the picture is decoded when it is loaded.
    }
  }
  if (!made.decoded.valid()) made.decoded = std::async(std::launch::deferred, decode, address, vectorScale_);
  ahead_.push_back(std::move(made));
}

bool SdlImageLoader::madeAhead(const std::string& address) const {
  const auto it = aheadOf(address);
  // A deferred decode is made by the load itself: there is nothing to wait for first.
  return it != ahead_.end() && atThisScale(*it) &&
         it->decoded.wait_for(std::chrono::seconds(0)) != std::future_status::timeout;
}

std::optional<Image> SdlImageLoader::load(const std::string& address) {
  dropFinishedLetGo();
  Decoded d;
  if (auto it = aheadOf(address); it != ahead_.end() && atThisScale(*it)) {
    d = it->decoded.get();
    ahead_.erase(it);
  } else {
    if (it != ahead_.end()) letGo(it);
    d = decode(address, vectorScale_);
  }
  error_ = std::move(d.error);
  pixelsPerUnit_ = d.pixelsPerUnit;
  scalable_ = d.vector;
  return std::move(d.image);
}

}  // namespace qs
