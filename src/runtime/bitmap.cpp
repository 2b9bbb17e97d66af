/*
 * Builds immutable pixel data, replacing a density that is not positive on both axes with one
 * pixel a unit.
 */
#include "runtime/bitmap.hpp"

namespace qs {
namespace {

std::uint64_t nextSerial() {
  static std::uint64_t last = 0;
  return ++last;
}

}  // namespace

BitmapData::BitmapData(Image image, Point pixelsPerUnit)
    : image_(std::move(image)),
      pixelsPerUnit_(pixelsPerUnit.x > 0 && pixelsPerUnit.y > 0 ? pixelsPerUnit : Point{1, 1}),
      serial_(nextSerial()) {}

}  // namespace qs
