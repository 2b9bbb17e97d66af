#include "platform/sdl/renderer_choice.hpp"

#include <gtest/gtest.h>

namespace qs {
namespace {

TEST(RendererChoice, OnlyDriversThatDrawOnTheProcessorCountAsSoftware) {
  const struct {
    const char* glRenderer;
    bool software;
  } cases[] = {
      {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
      {"softpipe", true},
      {"Software Rasterizer", true},
      {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
      {"NVIDIA GeForce GTX 1060/PCIe/SSE2", false},
      {"AMD Radeon RX 580 (radeonsi, polaris10, LLVM 15.0.6)", false},
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(isSoftwareOpenGl(c.glRenderer), c.software) << c.glRenderer;
}

}  // namespace
}  // namespace qs
