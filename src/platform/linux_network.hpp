#pragma once

#include <filesystem>

#include "runtime/network.hpp"

namespace qs {

// The interfaces the kernel lists under /sys/class/net, loopback left out: only a link to
// the outside counts as being connected.
class LinuxNetwork : public NetworkInfo {
 public:
  explicit LinuxNetwork(std::filesystem::path root = "/sys/class/net") : root_(std::move(root)) {}
  [[nodiscard]] std::optional<std::vector<NetworkInterface>> interfaces() const override;

 private:
  std::filesystem::path root_;
};

}  // namespace qs
