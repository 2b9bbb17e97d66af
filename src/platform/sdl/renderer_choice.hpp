#pragma once

#include <filesystem>
#include <string_view>

namespace qs {

// Whether an OpenGL renderer string names a driver that draws on the processor: through it,
// every frame costs several times what SDL's own software renderer takes for the same pixels.
bool isSoftwareOpenGl(std::string_view glRenderer);

// Whether the device folder of a Linux desktop holds a graphics device (a DRM node or the
// proprietary driver's): without one, OpenGL there can only draw on the processor, which is
// known without paying for an OpenGL start-up (a quarter of a second for llvmpipe).
bool hasGraphicsDevice(const std::filesystem::path& devices = "/dev");

}  // namespace qs
