/*
 * Lists network interfaces from a directory with one entry each, reading whether each is up from
 * its state file.
 */
#include "platform/linux_network.hpp"

#include <algorithm>
#include <fstream>

namespace qs {

std::optional<std::vector<NetworkInterface>> LinuxNetwork::interfaces() const {
  std::error_code ec;
  // No directory means not known, which differs from an empty list.
  if (!std::filesystem::is_directory(root_, ec)) return std::nullopt;
  std::vector<NetworkInterface> out;
  for (const auto& entry : std::filesystem::directory_iterator(root_, ec)) {
    const std::string name = entry.path().filename().string();
    if (name == "lo") continue;
    std::ifstream state(entry.path() / "operstate");
    std::string word;
    state >> word;
    // An unreadable state leaves the word empty and counts as down.
    out.push_back({name, word == "up"});
  }
  std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
  return out;
}

}  // namespace qs
