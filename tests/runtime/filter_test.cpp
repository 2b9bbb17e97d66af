/*
 * Runs filters over small opaque squares and compares pixels inside and just outside the original
 * edge. The result may be larger than the source, with the same margin on both sides, so the tests
 * work out that margin first and find their sample points from it.
 */
#include <gtest/gtest.h>

#include "runtime/filter.hpp"

namespace qs {
namespace {

Image opaqueSquare(int side, Color c) {
  Image img(side, side);
  for (std::size_t i = 0; i < img.rgba.size(); i += 4) {
    img.rgba[i] = c.r;
    img.rgba[i + 1] = c.g;
    img.rgba[i + 2] = c.b;
    img.rgba[i + 3] = 255;
  }
  return img;
}

const std::uint8_t* pixel(const Image& img, int x, int y) { return &img.rgba[(static_cast<std::size_t>(y) * img.width + x) * 4]; }

TEST(Filters, AGlowSurroundsThePictureInItsColourAndLeavesThePictureAlone) {
  const Image src = opaqueSquare(8, {255, 0, 0, 255});
  const FilterList glow{Filter::glow({255, 255, 0, 255}, 1, 4, 4, 2)};
  const Image out = applyFilters(src, glow, 2.0);
  const int pad = (out.width - src.width) / 2;
  // This must stop the test, since pad - 1 would otherwise point outside the image.
  ASSERT_GT(pad, 0);
  EXPECT_EQ(out.height, out.width);
  const std::uint8_t* centre = pixel(out, out.width / 2, out.height / 2);
  EXPECT_EQ(centre[0], 255);
  EXPECT_EQ(centre[1], 0);
  EXPECT_EQ(centre[3], 255);
  const std::uint8_t* halo = pixel(out, pad - 1, out.height / 2);
  EXPECT_GT(halo[3], 100);
  EXPECT_EQ(halo[0], 255);
  EXPECT_EQ(halo[1], 255) << "the halo is the glow's colour";
  // The corner is farther from the square than the halo sample, so the glow has to be weaker
  // there.
  EXPECT_LT(pixel(out, 0, 0)[3], halo[3]);
}

TEST(Filters, ABlurSpreadsTheEdgeAndNoFiltersChangeNothing) {
  const Image src = opaqueSquare(6, {0, 0, 255, 255});
  EXPECT_EQ(applyFilters(src, {}, 1.0).rgba, src.rgba);
  const Image out = applyFilters(src, {Filter::blur(4, 4)}, 1.0);
  const int pad = (out.width - src.width) / 2;
  const std::uint8_t* edgeOutside = pixel(out, pad - 1, out.height / 2);
  EXPECT_GT(edgeOutside[3], 0);
  EXPECT_LT(edgeOutside[3], 255);
  // Averaging the blue with its clear surroundings without weighting by alpha would pull this
  // below 255.
  EXPECT_EQ(edgeOutside[2], 255) << "colour is kept where the alpha thins";
}

}  // namespace
}  // namespace qs
