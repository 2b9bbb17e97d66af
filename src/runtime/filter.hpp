#pragma once

#include <vector>

#include "platform/image.hpp"

namespace qs {

// A bitmap filter on a display object; it applies to everything the object draws.
struct Filter {
  enum class Kind { Glow, Blur };
  Kind kind = Kind::Glow;
  Color color{255, 255, 255, 255};
  double alpha = 1;
  double blurX = 4;
  double blurY = 4;
  double strength = 1;

  bool operator==(const Filter&) const = default;

  static Filter glow(Color c, double alpha, double blurX, double blurY, double strength) {
    return {Kind::Glow, c, alpha, blurX, blurY, strength};
  }
  static Filter blur(double blurX, double blurY) { return {Kind::Blur, {}, 1, blurX, blurY, 1}; }
};

using FilterList = std::vector<Filter>;

// How far the filters reach beyond the drawn pixels, in the same units as their blur.
double filterPadding(const FilterList& filters);

// Applies the filters in order to an image whose content is `scale` pixels per unit; the
// result is larger by the padding on every side.
Image applyFilters(const Image& source, const FilterList& filters, double scale);

}  // namespace qs
