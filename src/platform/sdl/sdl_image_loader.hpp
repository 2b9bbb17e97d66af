#pragma once

#include "platform/image_loader.hpp"

namespace qs {

// Any picture SDL_image reads (PNG, JPEG, SVG at its own width and height), for the window
// and for headless runs alike: it needs no display.
class SdlImageLoader final : public ImageLoader {
 public:
  std::optional<Image> load(const std::string& address) override;
  [[nodiscard]] std::string error() const override { return error_; }

 private:
  std::string error_;
};

}  // namespace qs
