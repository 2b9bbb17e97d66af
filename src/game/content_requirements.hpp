#pragma once

#include <vector>

#include "runtime/content_check.hpp"

namespace qs::game {

// Everything the game's code addresses in the library, by class.
std::vector<ClassRequirement> contentRequirements();

}  // namespace qs::game
