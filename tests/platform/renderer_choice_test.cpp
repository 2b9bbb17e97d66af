/*
 * Checks how a renderer name is classed as software or hardware, and how a device folder is
 * searched for graphics nodes. Both functions take their input as arguments, so literal names and
 * temporary folders stand in for a real machine.
 */
#include "platform/sdl/renderer_choice.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "support/temp_folder.hpp"

namespace qs {
namespace {

// The AMD name contains "LLVM" just as the llvmpipe one does, so that word alone must not decide.
// An empty name does not count as software.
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

TEST(RendererChoice, AGraphicsDeviceIsADriNodeOrTheProprietaryDriversNode) {
  const struct {
    std::vector<const char*> nodes;  // a name ending in '/' is a folder
    bool device;
  } cases[] = {
      {{}, false},
      {{"dri/"}, false},
      {{"dri/", "dri/renderD128"}, true},
      {{"dri/", "dri/card0"}, true},
      {{"nvidia0"}, true},
      {{"null", "tty0"}, false},
  };
  for (const auto& c : cases) {
    test::TempFolder devices;
    // Nodes are made in list order, so a folder has to come before the files inside it.
    for (const std::string node : c.nodes) {
      if (node.back() == '/') std::filesystem::create_directory(devices.path() / node);
      else std::ofstream(devices.path() / node).put('\n');
    }
    EXPECT_EQ(hasGraphicsDevice(devices.path()), c.device) << c.nodes.size() << " nodes";
  }
}

}  // namespace
}  // namespace qs
