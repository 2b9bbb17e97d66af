#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace qs {

// The sounds a folder holds, by name: NAME.ogg (compressed, as a site carries it) or NAME.wav;
// where both are there the compressed one plays. A missing folder holds none.
std::map<std::string, std::filesystem::path> soundFiles(const std::filesystem::path& folder);

}  // namespace qs
