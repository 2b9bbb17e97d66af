/*
 * Judges from a driver's name, or from the device folder alone, whether OpenGL would have graphics
 * hardware to draw on.
 */
#include "platform/sdl/renderer_choice.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace qs {

bool isSoftwareOpenGl(std::string_view glRenderer) {
  // Mesa's processor drivers, and the generic name a driver without hardware behind it gives.
  constexpr std::array<std::string_view, 5> kSoftware = {"llvmpipe", "softpipe", "software rasterizer", "swrast",
                                                         "swiftshader"};
  // The names sought are in lower case, so the driver's is lowered before the search.
  std::string lower(glRenderer);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return std::any_of(kSoftware.begin(), kSoftware.end(),
                     [&lower](std::string_view name) { return lower.find(name) != std::string::npos; });
}

bool hasGraphicsDevice(const std::filesystem::path& devices) {
  std::error_code ignored;
  // For a missing folder is_empty also returns false, but sets the error; without the second test
  // that would count as a device.
  if (!std::filesystem::is_empty(devices / "dri", ignored) && !ignored) return true;
  return std::filesystem::exists(devices / "nvidia0", ignored);
}

}  // namespace qs
