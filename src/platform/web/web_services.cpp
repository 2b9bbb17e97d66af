/*
 * Fits the game's link, network and file interfaces to the page; file operations go to the device,
 * and successful renames and removals also start a save.
 */
#include "platform/web/web_services.hpp"

#include "platform/web/page.hpp"

namespace qs {
namespace {

constexpr std::string_view kFileScheme = "file:///";

}  // namespace

std::string WebBrowser::siteAddress(const std::string& address) {
  if (address.starts_with(kFileScheme)) return address.substr(kFileScheme.size());
  return address;
}

void WebBrowser::open(const std::string& address) { page::openInNewTab(siteAddress(address)); }

std::optional<std::vector<NetworkInterface>> WebNetwork::interfaces() const {
  return std::vector<NetworkInterface>{{"browser", page::online()}};
}

int LastingFileOps::rename(const std::filesystem::path& from, const std::filesystem::path& to) {
  const int result = device().rename(from, to);
  // The save finishes later, so its failure never shows in the result.
  if (result == 0) page::saveLastingFolder();
  return result;
}

int LastingFileOps::unlink(const std::filesystem::path& path) {
  const int result = device().unlink(path);
  if (result == 0) page::saveLastingFolder();
  return result;
}

}  // namespace qs
