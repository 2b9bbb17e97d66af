/*
 * Holds the one shared settings object and builds file addresses for the shipped pages.
 */
#include "game/services/service_settings.hpp"

namespace qs::game {

const ServiceSettings& serviceSettings() {
  static const ServiceSettings settings;
  return settings;
}

std::string pageAddress(const std::filesystem::path& assets, const std::string& page, const std::string& fragment) {
  std::error_code ignored;
  // The error code overload reports a failure without throwing; normalising turns
  // "/a/./pages/x.html" into "/a/pages/x.html".
  const std::filesystem::path file = std::filesystem::absolute(assets / page, ignored).lexically_normal();
  std::string address = "file://" + file.generic_string();
  if (!fragment.empty()) address += "#" + fragment;
  return address;
}

}  // namespace qs::game
