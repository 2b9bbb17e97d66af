#include "runtime/bitmap.hpp"

namespace qs {
namespace {

std::uint64_t nextSerial() {
  static std::uint64_t last = 0;
  return ++last;
}

}  // namespace

BitmapData::BitmapData(Image image) : image_(std::move(image)), serial_(nextSerial()) {}

}  // namespace qs
