#include <gtest/gtest.h>

#include "platform/image.hpp"

namespace qs {
namespace {

// The test looks at whole blocks of pixels at a time: a see-through pixel counts wherever it
// lies, at the edges of a block and in a short last block too.
TEST(Image, IsOpaqueOnlyWhenNoPixelLetsThrough) {
  constexpr int kWidth = 1500, kHeight = 3;  // 4500 pixels: four whole blocks and a short one
  struct Case {
    int pixel;  // the one see-through pixel; -1 for none
    std::uint8_t alpha;
    bool opaque;
  };
  const Case cases[] = {{-1, 0, true},   {0, 0, false},    {1023, 254, false}, {1024, 128, false},
                        {4095, 1, false}, {4499, 0, false}, {2000, 255, true}};
  for (const Case& c : cases) {
    Image image(kWidth, kHeight);
    for (std::size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;
    if (c.pixel >= 0) image.rgba[static_cast<std::size_t>(c.pixel) * 4 + 3] = c.alpha;
    EXPECT_EQ(image.opaque(), c.opaque) << "pixel " << c.pixel << " alpha " << int(c.alpha);
  }
  EXPECT_TRUE(Image().opaque());
}

}  // namespace
}  // namespace qs
