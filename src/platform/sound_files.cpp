/*
 * Indexes a folder's sound files by stem, keeping one file for each name.
 */
#include "platform/sound_files.hpp"

#include <array>
#include <system_error>

namespace qs {

std::map<std::string, std::filesystem::path> soundFiles(const std::filesystem::path& folder) {
  // In the order they are preferred.
  constexpr std::array<std::string_view, 2> kExtensions{".ogg", ".wav"};
  std::map<std::string, std::filesystem::path> files;
  std::error_code error;
  // Given the error code, a folder that cannot be opened yields an empty loop instead of an
  // exception.
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    const std::filesystem::path& file = entry.path();
    const std::string extension = file.extension().string();
    for (const std::string_view preferred : kExtensions) {
      if (extension != preferred) continue;
      auto [found, added] = files.emplace(file.stem().string(), file);
      // Listing order is unspecified: .ogg displaces a .wav found earlier, and a later .wav leaves
      // it.
      if (!added && preferred == kExtensions.front()) found->second = file;
    }
  }
  return files;
}

}  // namespace qs
