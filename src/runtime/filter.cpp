/*
 * Applies glow and blur filters to images in memory. applyFilters pads the picture once for the
 * whole list, then runs each filter in place, so a later one works on the result of an earlier
 * one. Both kinds soften their channels with the same repeated box blur. Blur sizes arrive in
 * units and become pixels through the scale.
 */
#include "runtime/filter.hpp"

#include <algorithm>
#include <cmath>

namespace qs {
namespace {

constexpr int kBlurPasses = 3;  // three box passes come close to a gaussian

// Box blur of one channel plane, horizontally then vertically, radius in pixels.
void boxBlur(std::vector<float>& plane, int w, int h, int rx, int ry) {
  std::vector<float> tmp(plane.size());
  auto pass = [&](int radius, bool horizontal) {
    if (radius <= 0) return;
    const int len = horizontal ? w : h, lines = horizontal ? h : w;
    const float norm = 1.0f / static_cast<float>(2 * radius + 1);
    for (int line = 0; line < lines; ++line) {
      auto at = [&](int i) -> float& {
        const int x = horizontal ? i : line, y = horizontal ? line : i;
        return plane[static_cast<std::size_t>(y) * w + x];
      };
      float sum = 0;
      for (int i = -radius; i <= radius; ++i) sum += (i >= 0 && i < len) ? at(i) : 0.0f;
      for (int i = 0; i < len; ++i) {
        const int x = horizontal ? i : line, y = horizontal ? line : i;
        tmp[static_cast<std::size_t>(y) * w + x] = sum * norm;
        const int out = i - radius, in = i + radius + 1;
        if (out >= 0) sum -= at(out);
        if (in < len) sum += at(in);
      }
    }
    // The sums need the old values to the end of the pass, so results go to tmp and are swapped in
    // here.
    plane.swap(tmp);
  };
  for (int p = 0; p < kBlurPasses; ++p) {
    pass(rx, true);
    pass(ry, false);
  }
}

// A blur is a full width and the radius is half of it: 4 units at scale 2 give 4 pixels, a box of
// 9.
int radiusOf(double blur, double scale) { return std::max(0, static_cast<int>(std::lround(blur * scale / 2.0))); }

Image padded(const Image& src, int pad) {
  Image out(src.width + 2 * pad, src.height + 2 * pad);
  for (int y = 0; y < src.height; ++y)
    std::copy_n(&src.rgba[static_cast<std::size_t>(y) * src.width * 4], static_cast<std::size_t>(src.width) * 4,
                &out.rgba[(static_cast<std::size_t>(y + pad) * out.width + pad) * 4]);
  return out;
}

std::uint8_t toByte(float v) { return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L)); }

void glow(Image& img, const Filter& f, double scale) {
  const std::size_t n = static_cast<std::size_t>(img.width) * img.height;
  std::vector<float> a(n);
  for (std::size_t i = 0; i < n; ++i) a[i] = img.rgba[i * 4 + 3] / 255.0f;
  boxBlur(a, img.width, img.height, radiusOf(f.blurX, scale), radiusOf(f.blurY, scale));
  for (std::size_t i = 0; i < n; ++i) {
    // The glow lies under the picture: composite the picture over the glow colour.
    const float ga = std::min(1.0f, a[i] * static_cast<float>(f.strength)) * static_cast<float>(f.alpha);
    const float sa = img.rgba[i * 4 + 3] / 255.0f;
    const float oa = sa + ga * (1 - sa);
    // The mixed colour is divided by oa to undo its alpha weighting, so a fully clear pixel is
    // left as it is.
    if (oa <= 0) continue;
    const float glowColour[3] = {static_cast<float>(f.color.r), static_cast<float>(f.color.g),
                                 static_cast<float>(f.color.b)};
    for (int c = 0; c < 3; ++c) {
      const float s = img.rgba[i * 4 + c];
      img.rgba[i * 4 + c] = toByte((s * sa + glowColour[c] * ga * (1 - sa)) / oa);
    }
    img.rgba[i * 4 + 3] = toByte(oa * 255.0f);
  }
}

void blur(Image& img, const Filter& f, double scale) {
  const std::size_t n = static_cast<std::size_t>(img.width) * img.height;
  std::vector<float> planes[4];
  for (auto& p : planes) p.resize(n);
  for (std::size_t i = 0; i < n; ++i) {
    const float a = img.rgba[i * 4 + 3];
    planes[3][i] = a;
    // Without this weighting, the hidden colour of transparent pixels would bleed into their
    // neighbours.
    for (int c = 0; c < 3; ++c) planes[c][i] = img.rgba[i * 4 + c] * a / 255.0f;  // premultiplied
  }
  for (auto& p : planes) boxBlur(p, img.width, img.height, radiusOf(f.blurX, scale), radiusOf(f.blurY, scale));
  for (std::size_t i = 0; i < n; ++i) {
    const float a = planes[3][i];
    img.rgba[i * 4 + 3] = toByte(a);
    for (int c = 0; c < 3; ++c) img.rgba[i * 4 + c] = a > 0 ? toByte(planes[c][i] * 255.0f / a) : 0;
  }
}

}  // namespace

double filterPadding(const FilterList& filters) {
  double pad = 0;
  // Three passes each reach one radius, half the blur, which makes 1.5 blurs: 6 units for a blur
  // of 4. The reaches add up because each filter spreads what the one before left.
  for (const Filter& f : filters) pad += std::max(f.blurX, f.blurY) * 1.5;
  return std::ceil(pad);
}

Image applyFilters(const Image& source, const FilterList& filters, double scale) {
  if (filters.empty()) return source;
  Image img = padded(source, static_cast<int>(std::ceil(filterPadding(filters) * scale)));
  for (const Filter& f : filters) {
    if (f.kind == Filter::Kind::Glow) glow(img, f, scale);
    else blur(img, f, scale);
  }
  return img;
}

}  // namespace qs
