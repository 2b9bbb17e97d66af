#pragma once

#include <optional>
#include <string>
#include <vector>

namespace qs {

struct NetworkInterface {
  std::string name;
  bool active = false;
};

// The device's network interfaces, as far as the platform can tell.
class NetworkInfo {
 public:
  virtual ~NetworkInfo() = default;
  // Nothing when the platform offers no network information at all.
  [[nodiscard]] virtual std::optional<std::vector<NetworkInterface>> interfaces() const = 0;
};

// A network whose state is set by hand: tests and headless runs.
class ManualNetwork : public NetworkInfo {
 public:
  [[nodiscard]] std::optional<std::vector<NetworkInterface>> interfaces() const override {
    if (!known) return std::nullopt;
    return std::vector<NetworkInterface>{{"net0", up}};
  }
  bool up = true;
  bool known = true;  // false: a platform that tells nothing of its network
};

}  // namespace qs
