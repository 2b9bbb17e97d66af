#pragma once

#include <string>

#include "runtime/services/services.hpp"

namespace qs {

// The desktop's browser, through SDL's URL opening.
class SdlBrowser : public Browser {
 public:
  void open(const std::string& address) override;
};

// The desktop has no advertiser: the hint's yes opens the page at once.
class NoRewardedVideo : public RewardedVideo {
 public:
  [[nodiscard]] bool supported() const override { return false; }
  void configure(const std::string&, const std::string&, const std::string&) override {}
  [[nodiscard]] bool videoAvailable(const std::string&) const override { return false; }
  void showVideo(const std::string&) override {}
};

}  // namespace qs
