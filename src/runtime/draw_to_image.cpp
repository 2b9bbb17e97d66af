/*
 * Composites a display tree into an image in software. drawToImage walks the tree, multiplying
 * transforms and alpha on the way down; bitmaps go straight to drawImage, while drawPicture first
 * rasterizes a picture and then hands it on. drawImage copies pixel for pixel when it can, and
 * otherwise maps each target pixel back into the source and samples there. Images store colour not
 * multiplied by alpha: texel premultiplies on reading and over divides again on writing.
 */
#include "runtime/draw_to_image.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "runtime/bitmap.hpp"
#include "runtime/library.hpp"
#include "runtime/log.hpp"
#include "runtime/picture.hpp"

namespace qs {
namespace {

// Caps each side of a raster; a picture that lands larger is stretched from this size by
// drawPicture's transform.
constexpr int kMaxRasterSide = 4096;

// A texel, premultiplied, channels 0..1; outside the image is transparent.
std::array<float, 4> texel(const Image& img, int x, int y) {
  // Lets bilinear ask for neighbours beyond the border, which fades edges out smoothly.
  if (x < 0 || y < 0 || x >= img.width || y >= img.height) return {0, 0, 0, 0};
  const std::uint8_t* p = &img.rgba[(static_cast<std::size_t>(y) * img.width + x) * 4];
  const float a = p[3] / 255.0f;
  return {p[0] / 255.0f * a, p[1] / 255.0f * a, p[2] / 255.0f * a, a};
}

std::array<float, 4> bilinear(const Image& img, double u, double v) {
  // Floor, not a plain cast, which would round -0.25 to 0: here it gives texel -1 with weight 0.25
  // and texel 0 with weight 0.75.
  const double fu = std::floor(u), fv = std::floor(v);
  const int x = static_cast<int>(fu), y = static_cast<int>(fv);
  const float tx = static_cast<float>(u - fu), ty = static_cast<float>(v - fv);
  const auto a = texel(img, x, y), b = texel(img, x + 1, y), c = texel(img, x, y + 1), d = texel(img, x + 1, y + 1);
  std::array<float, 4> out{};
  // Mixing premultiplied values keeps the hidden colour of transparent texels from tinting their
  // neighbours.
  for (int i = 0; i < 4; ++i)
    out[i] = (a[i] * (1 - tx) + b[i] * tx) * (1 - ty) + (c[i] * (1 - tx) + d[i] * tx) * ty;
  return out;
}

std::uint8_t toByte(float v) { return static_cast<std::uint8_t>(std::clamp(std::lround(v * 255.0f), 0L, 255L)); }

// Source over target for one pixel, the source premultiplied and already faded by alpha.
void over(std::uint8_t* d, const std::array<float, 4>& c) {
  const float sa = c[3];
  // Also keeps oa above zero for the division below.
  if (sa <= 0) return;
  // The source hides part of what lies under it: coverage 0.5 over 0.5 gives 0.75. Dividing by oa
  // then restores the unmultiplied colour.
  const float da = d[3] / 255.0f, oa = sa + da * (1 - sa);
  for (int i = 0; i < 3; ++i) d[i] = toByte((c[i] + d[i] / 255.0f * da * (1 - sa)) / oa);
  d[3] = toByte(oa);
}

// The common case of a picture copied at its own size to whole pixels: no sampling needed.
bool drawUnscaled(Image& target, const Image& source, const Affine& m, float alpha) {
  const double ox = std::round(m.tx), oy = std::round(m.ty);
  // The comparisons are exact on purpose: the slightest scale, turn or fraction of a pixel needs
  // sampling, and false sends drawImage on to do it.
  if (m.a != 1 || m.b != 0 || m.c != 0 || m.d != 1 || ox != m.tx || oy != m.ty) return false;
  const int dx = static_cast<int>(ox), dy = static_cast<int>(oy);
  // Both loops cover only the overlap: with dy -3 they start at target row 0 and read source row
  // 3.
  for (int y = std::max(0, dy); y < std::min(target.height, dy + source.height); ++y) {
    for (int x = std::max(0, dx); x < std::min(target.width, dx + source.width); ++x) {
      const std::uint8_t* s = &source.rgba[(static_cast<std::size_t>(y - dy) * source.width + (x - dx)) * 4];
      std::uint8_t* d = &target.rgba[(static_cast<std::size_t>(y) * target.width + x) * 4];
      // An opaque pixel at full alpha replaces the target, so its bytes are copied without a trip
      // through floats.
      if (s[3] == 255 && alpha >= 1) {
        std::copy_n(s, 4, d);
        continue;
      }
      auto c = texel(source, x - dx, y - dy);
      for (float& v : c) v *= alpha;
      over(d, c);
    }
  }
  return true;
}

void drawPicture(Image& target, const PictureAsset& asset, const Affine& toTarget, Rasterizer& rasterizer,
                 double alpha) {
  const Rect& box = asset.viewBox;
  // One scale for both axes, the larger, so that neither axis has too few pixels; drawImage
  // shrinks the other.
  const double scale = std::max(toTarget.scaleX(), toTarget.scaleY());
  const int w = std::clamp(static_cast<int>(std::ceil(box.width * scale)), 1, kMaxRasterSide);
  const int h = std::clamp(static_cast<int>(std::ceil(box.height * scale)), 1, kMaxRasterSide);
  const auto raster = rasterizer.rasterizeSvg(asset.svg, w, h);
  if (!raster) {
    logWarning("picture '" + asset.name + "' cannot be drawn: " + rasterizer.error());
    return;
  }
  // Takes raster pixels back to the view box before placing them: a box 10 wide from x 2
  // rasterized 20 wide has a factor of 0.5, so pixel 20 lands at 12.
  drawImage(target, *raster, toTarget * Affine{box.width / w, 0, 0, box.height / h, box.x, box.y}, alpha);
}

}  // namespace

void drawImage(Image& target, const Image& source, const Affine& sourceToTarget, double alpha) {
  // A transform that flattens the image to nearly no area has no usable inverse.
  if (source.empty() || target.empty() || alpha <= 0 || std::abs(sourceToTarget.determinant()) < 1e-12) return;
  if (drawUnscaled(target, source, sourceToTarget, static_cast<float>(alpha))) return;
  const Affine toSource = sourceToTarget.inverse();
  // Clipping to the target keeps left and top from going negative, so the loops need no bounds
  // checks.
  const Rect area = sourceToTarget.mapRect({0, 0, double(source.width), double(source.height)})
                        .intersected({0, 0, double(target.width), double(target.height)});
  if (area.empty()) return;
  const int left = static_cast<int>(std::floor(area.x)), top = static_cast<int>(std::floor(area.y));
  const int right = std::min(target.width, static_cast<int>(std::ceil(area.x + area.width)));
  const int bottom = std::min(target.height, static_cast<int>(std::ceil(area.y + area.height)));
  const float k = static_cast<float>(alpha);
  for (int py = top; py < bottom; ++py) {
    for (int px = left; px < right; ++px) {
      // Works from pixel centres: at scale 2, target pixel 0 has its centre at 0.5, which is 0.25
      // in the source. Taking off another 0.5 gives bilinear a position counted from texel
      // centres, here -0.25.
      const Point s = toSource.apply({px + 0.5, py + 0.5});
      auto c = bilinear(source, s.x - 0.5, s.y - 0.5);
      for (float& v : c) v *= k;
      over(&target.rgba[(static_cast<std::size_t>(py) * target.width + px) * 4], c);
    }
  }
}

// Reads neither the source's own visible flag nor its alpha; the caller passes the alpha it wants.
void drawToImage(Image& target, const DisplayObject& source, const Affine& toTarget, Rasterizer* rasterizer,
                 double alpha) {
  if (const auto* bitmap = source.as<Bitmap>()) {
    if (const auto& data = bitmap->data()) {
      const Point density = data->pixelsPerUnit();
      // Converts pixels to units first: at 2 pixels a unit, each pixel covers 0.5.
      drawImage(target, data->image(), toTarget * Affine{1 / density.x, 0, 0, 1 / density.y, 0, 0}, alpha);
    }
    return;
  }
  if (const auto* picture = source.as<Picture>()) {
    if (picture->asset() && rasterizer) drawPicture(target, *picture->asset(), toTarget, *rasterizer, alpha);
    return;
  }
  if (const auto* container = source.as<Container>()) {
    // Children are drawn in list order, so later ones cover earlier ones. Alphas multiply down the
    // tree: 0.5 inside 0.5 draws at 0.25.
    for (const auto& c : container->children())
      if (c->visible) drawToImage(target, *c, toTarget * c->localTransform(), rasterizer, alpha * c->alpha);
  }
}

}  // namespace qs
