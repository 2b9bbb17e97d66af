#pragma once

#include <future>
#include <string>

#include "platform/image_loader.hpp"

namespace qs {

// Any picture SDL_image reads (PNG, JPEG, SVG), for the window and for headless runs alike: it
// needs no display. A picture drawn from vectors is made once, at its own size (its view box)
// times the vector scale on each axis, so that a large window shows it sharp and unstretched.
// A prefetched picture is decoded on a thread of its own, and its load takes the result.
class SdlImageLoader final : public ImageLoader {
 public:
  SdlImageLoader() = default;
  ~SdlImageLoader() override;
  SdlImageLoader(const SdlImageLoader&) = delete;
  SdlImageLoader& operator=(const SdlImageLoader&) = delete;

  std::optional<Image> load(const std::string& address) override;
  void prefetch(const std::string& address) override;
  [[nodiscard]] std::string error() const override { return error_; }
  [[nodiscard]] Point pixelsPerUnit() const override { return pixelsPerUnit_; }
  // Waits until a picture decoded ahead is done, so that no decoding is under way: a copy of the
  // process made by fork has no thread to finish it.
  void finishDecoding() {
    if (ahead_.valid()) ahead_.wait();
  }
  // Pixels a vector picture gets per unit of its own size, on each axis; 1 until set. A picture
  // being made ahead is started again at the new scale.
  void setVectorScale(Point scale);

 private:
  struct Decoded {
    std::optional<Image> image;
    Point pixelsPerUnit{1, 1};
    std::string error;
  };
  static Decoded decode(const std::string& address, Point scale);
  [[nodiscard]] bool prefetchedAtThisScale(const std::string& address) const {
    return prefetched_ == address && prefetchedScale_.x == vectorScale_.x && prefetchedScale_.y == vectorScale_.y;
  }

  Point vectorScale_{1, 1};
  std::string error_;
  Point pixelsPerUnit_{1, 1};
  std::string prefetched_;  // the address being decoded ahead, at the scale below
  Point prefetchedScale_{1, 1};
  std::future<Decoded> ahead_;
};

}  // namespace qs
