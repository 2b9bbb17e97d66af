#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <vector>

namespace qs {

// Straight (not premultiplied) RGBA, 8 bits a channel, rows top to bottom.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;

  Image() = default;
  Image(int w, int h) : width(w), height(h), rgba(static_cast<std::size_t>(w) * h * 4, 0) {}

  [[nodiscard]] bool empty() const { return width <= 0 || height <= 0; }
  // Whether no pixel is see-through. Whole words at a time, a block between tests, so that a
  // full-HD picture takes a fraction of a millisecond.
  [[nodiscard]] bool opaque() const {
    constexpr std::uint32_t kAlpha = std::endian::native == std::endian::little ? 0xff000000u : 0x000000ffu;
    constexpr std::size_t kBlockPixels = 1024;
    const std::size_t pixels = rgba.size() / 4;
    for (std::size_t start = 0; start < pixels; start += kBlockPixels) {
      const std::size_t end = std::min(pixels, start + kBlockPixels);
      std::uint32_t all = kAlpha;
      for (std::size_t i = start; i < end; ++i) {
        std::uint32_t word;
        std::memcpy(&word, &rgba[i * 4], sizeof word);
        all &= word;
      }
      if ((all & kAlpha) != kAlpha) return false;
    }
    return true;
  }
  [[nodiscard]] std::uint8_t alphaAt(int x, int y) const {
    return rgba[(static_cast<std::size_t>(y) * width + x) * 4 + 3];
  }
};

struct Color {
  std::uint8_t r = 0, g = 0, b = 0, a = 255;

  bool operator==(const Color&) const = default;
};

}  // namespace qs
