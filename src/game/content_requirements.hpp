#pragma once

#include <string>
#include <vector>

#include "runtime/content_check.hpp"

namespace qs::game {

// What the main timeline's code addresses in the library, by class.
std::vector<ClassRequirement> shellRequirements();
// What the scene layers and close-ups address, and where their panels land.
std::vector<ClassRequirement> sceneRequirements();
std::vector<std::string> scenePlacementProblems(const Library& library);
// What the places, the fixtures and the locks address.
std::vector<ClassRequirement> placeRequirements();
std::vector<ClassRequirement> fixtureRequirements();
class LockCodes;
std::vector<ClassRequirement> lockRequirements(const LockCodes& codes);
// Keys of a sequence lock without the lit look every press shows.
std::vector<std::string> lockKeyProblems(const Library& library);
// Codes without a lock, locks without a code, presses of buttons a lock lacks.
std::vector<std::string> lockCodeProblems(const LockCodes& codes);
std::vector<ClassRequirement> puzzleRequirements();
// Every flag the game's tables name that the registry lacks (a name there that is no flag would
// only show as a stand-in that is always false, and a player stuck for good).
std::vector<std::string> tableFlagProblems();
// What is wrong with one row's flag name, empty when it is a flag or empty (no flag).
std::string flagNameProblem(const std::string& table, const std::string& row, const std::string& flag);
// What the content must hold although no code looks it up: clips that act by being made.
std::vector<PlacementRequirement> authoredPlacements();

// Every problem of the library against the whole game's code.
std::vector<std::string> contentProblems(const Library& library);

}  // namespace qs::game
