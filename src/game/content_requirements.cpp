#include "game/content_requirements.hpp"

#include "game/locks/lock_codes.hpp"
#include "game/shell/main_timeline.hpp"

namespace qs::game {

std::vector<PlacementRequirement> authoredPlacements() {
  return {
      // The network check, made with the views, so that a game begun offline is paused.
      {"Ads", "Symbol6copy2_298", screen::kFirstView, screen::kLastView},
      // The colour lock's second panel, beside the first in the open colour close-up.
      {"Symbol83_353", "Symbol191_361", 2, 2},
  };
}

std::vector<std::string> contentProblems(const Library& library) {
  std::vector<std::string> problems;
  const LockCodes codes = LockCodes::load(library.assetsDir(), problems);
  for (auto& p : lockCodeProblems(codes)) problems.push_back(std::move(p));
  for (auto& p : lockKeyProblems(library)) problems.push_back(std::move(p));
  std::vector<ClassRequirement> all = shellRequirements();
  for (auto* more : {&sceneRequirements, &placeRequirements, &fixtureRequirements, &puzzleRequirements})
    for (auto& r : more()) all.push_back(std::move(r));
  for (auto& r : lockRequirements(codes)) all.push_back(std::move(r));
  for (auto& p : checkContent(library, all)) problems.push_back(std::move(p));
  for (auto& p : checkPlacements(library, authoredPlacements())) problems.push_back(std::move(p));
  for (auto& p : scenePlacementProblems(library)) problems.push_back(std::move(p));
  for (auto& p : tableFlagProblems()) problems.push_back(std::move(p));
  return problems;
}

}  // namespace qs::game
