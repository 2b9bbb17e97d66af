#pragma once

#include <future>
#include <string>

#include "platform/image_loader.hpp"

namespace qs {

// Any picture SDL_image reads (PNG, JPEG, SVG), for the window and for headless runs alike: it
// needs no display. A picture drawn from vectors is made at its own size times the vector
// scale, so that a large window shows it sharp. A prefetched picture is decoded on a thread of
// its own, and its load takes the result.
class SdlImageLoader final : public ImageLoader {
 public:
  SdlImageLoader() = default;
  ~SdlImageLoader() override;
  SdlImageLoader(const SdlImageLoader&) = delete;
  SdlImageLoader& operator=(const SdlImageLoader&) = delete;

  std::optional<Image> load(const std::string& address) override;
  void prefetch(const std::string& address) override;
  [[nodiscard]] std::string error() const override { return error_; }
  // Waits until a picture decoded ahead is done, so that no decoding is under way: a copy of the
  // process made by fork has no thread to finish it.
  void finishDecoding() {
    if (ahead_.valid()) ahead_.wait();
  }
  // Pixels a vector picture gets per unit of its own size; 1 until set.
  void setVectorScale(double scale);

 private:
  struct Decoded {
    std::optional<Image> image;
    std::string error;
  };
  static Decoded decode(const std::string& address, double scale);

  double vectorScale_ = 1;
  std::string error_;
  std::string prefetched_;  // the address being decoded ahead, at the scale below
  double prefetchedScale_ = 1;
  std::future<Decoded> ahead_;
};

}  // namespace qs
