#pragma once

#include <vector>

#include "platform/image.hpp"
#include "runtime/geometry.hpp"

namespace qs {

// Which points of a picture its drawing covers: one bit a pixel at the stage's own scale, since
// pictures are looked up again on every pointer move.
class HitMask {
 public:
  HitMask() = default;
  // `image` is the picture's view box drawn at any size: each of the mask's pixels takes the
  // image's pixel under its centre, so an image of the mask's own size maps one to one.
  HitMask(const Image& image, const Rect& viewBox);

  // `local` is in the picture's own units; points outside its view box are not covered.
  [[nodiscard]] bool covers(Point local) const;

 private:
  Rect box_;
  int width_ = 0, height_ = 0;
  std::vector<bool> covered_;
};

}  // namespace qs
