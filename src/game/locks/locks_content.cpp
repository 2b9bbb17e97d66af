#include "game/content_requirements.hpp"

namespace qs::game {

std::vector<ClassRequirement> lockRequirements() { return {}; }

}  // namespace qs::game
