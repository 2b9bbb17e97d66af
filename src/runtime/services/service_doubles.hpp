#pragma once

#include <string>
#include <vector>

#include "runtime/services/services.hpp"

namespace qs {

// Stand-ins for the outside services where there is no device: the headless runs and the
// tests script what the service would do and read back what the game asked of it.

class RecordingBrowser : public Browser {
 public:
  void open(const std::string& address) override { opened.push_back(address); }
  std::vector<std::string> opened;
};

class ScriptedVideo : public RewardedVideo {
 public:
  [[nodiscard]] bool supported() const override { return isSupported; }
  void configure(const std::string& appVersion, const std::string& appId, const std::string& zone) override {
    configured.push_back(appVersion + " " + appId + " " + zone);
  }
  [[nodiscard]] bool videoAvailable(const std::string&) const override { return available; }
  void showVideo(const std::string& zone) override {
    shown.push_back(zone);
    if (onStarted) onStarted();
  }
  // The video ends, watched through or not.
  void finish(bool completed) {
    if (onFinished) onFinished(completed);
  }

  bool isSupported = false;
  bool available = false;
  std::vector<std::string> configured;
  std::vector<std::string> shown;
};

class ScriptedRating : public RatingService {
 public:
  [[nodiscard]] bool supported() const override { return isSupported; }
  void create(const std::string& id, const RatingPromptTexts& t, RatingThresholds th) override {
    storeId = id;
    texts = t;
    thresholds = th;
    created = true;
  }
  void launched() override { ++launches; }
  void openRatingPage() override { ++pagesOpened; }
  void raise(RatingEvent e) {
    if (onEvent) onEvent(e);
  }

  bool isSupported = true;
  bool created = false;
  std::string storeId;
  RatingPromptTexts texts;
  RatingThresholds thresholds;
  int launches = 0;
  int pagesOpened = 0;
};

}  // namespace qs
