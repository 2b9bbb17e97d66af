/*
 * Reduces a drawn image to a grid of covered and uncovered pixels once, so that a later lookup
 * costs one bit read.
 */
#include "runtime/hit_mask.hpp"

#include <algorithm>
#include <cmath>

namespace qs {

HitMask::HitMask(const Image& image, const Rect& viewBox) : box_(viewBox) {
  // The mask then stays empty, and covers() says no before it divides by the box's size.
  if (image.empty() || viewBox.empty()) return;
  width_ = std::max(1, static_cast<int>(std::ceil(viewBox.width)));
  height_ = std::max(1, static_cast<int>(std::ceil(viewBox.height)));
  covered_.resize(static_cast<std::size_t>(width_) * height_);
  for (int y = 0; y < height_; ++y) {
    // Sampling at centres, 10 image rows for 4 mask rows give rows 1, 3, 6 and 8.
    const int sy = std::min(image.height - 1, static_cast<int>((y + 0.5) * image.height / height_));
    for (int x = 0; x < width_; ++x) {
      const int sx = std::min(image.width - 1, static_cast<int>((x + 0.5) * image.width / width_));
      covered_[static_cast<std::size_t>(y) * width_ + x] = image.alphaAt(sx, sy) > 0;
    }
  }
}

bool HitMask::covers(Point local) const {
  if (covered_.empty() || !box_.contains(local)) return false;
  // A box 10.5 wide has 11 columns, so 10.4 from its left edge is column 10.
  const int px = std::clamp(static_cast<int>((local.x - box_.x) * width_ / box_.width), 0, width_ - 1);
  const int py = std::clamp(static_cast<int>((local.y - box_.y) * height_ / box_.height), 0, height_ - 1);
  return covered_[static_cast<std::size_t>(py) * width_ + px];
}

}  // namespace qs
