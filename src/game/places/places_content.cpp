#include "game/content_requirements.hpp"

namespace qs::game {

std::vector<ClassRequirement> placeRequirements() { return {}; }

}  // namespace qs::game
