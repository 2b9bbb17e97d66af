#pragma once

#include <string>
#include <vector>

#include "runtime/library.hpp"

namespace qs {

// Decodes every picture, font and sound the content ships, the way the game does, and names
// each file that does not decode whole: a picture that cannot be drawn or draws nothing, a
// font that cannot set a line, a sound that is cut short or is no sound.
std::vector<std::string> undecodableContent(const Library& library);

}  // namespace qs
