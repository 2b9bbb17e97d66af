#pragma once

#include <string_view>

namespace qs {

// Whether an OpenGL renderer string names a driver that draws on the processor: through it,
// every frame costs several times what SDL's own software renderer takes for the same pixels.
bool isSoftwareOpenGl(std::string_view glRenderer);

}  // namespace qs
