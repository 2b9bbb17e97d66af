#include "game/content_requirements.hpp"

namespace qs::game {

std::vector<std::string> contentProblems(const Library& library) {
  std::vector<ClassRequirement> all = shellRequirements();
  for (auto* more : {&sceneRequirements, &placeRequirements, &fixtureRequirements, &lockRequirements})
    for (auto& r : more()) all.push_back(std::move(r));
  std::vector<std::string> problems = checkContent(library, all);
  for (auto& p : scenePlacementProblems(library)) problems.push_back(std::move(p));
  return problems;
}

}  // namespace qs::game
