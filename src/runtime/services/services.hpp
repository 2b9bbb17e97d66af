#pragma once

#include <functional>
#include <string>

namespace qs {

// The outside services the game reaches through the platform. Their events arrive on the one
// thread that runs frames and input, between other events; the game never waits for them.

// Opens a page in the system's browser, in a new window.
class Browser {
 public:
  virtual ~Browser() = default;
  virtual void open(const std::string& address) = 0;
};

// Plays an advertiser's video that the player is rewarded for watching to the end.
class RewardedVideo {
 public:
  virtual ~RewardedVideo() = default;
  [[nodiscard]] virtual bool supported() const = 0;
  virtual void configure(const std::string& appVersion, const std::string& appId, const std::string& zone) = 0;
  [[nodiscard]] virtual bool videoAvailable(const std::string& zone) const = 0;
  virtual void showVideo(const std::string& zone) = 0;

  std::function<void()> onStarted;
  // True when the video was watched to its end.
  std::function<void(bool completed)> onFinished;
};

struct RatingPromptTexts {
  std::string title, message, rateButton, laterButton, neverButton;
};

// When the rating prompt may show itself: how many days after the first launch, how many
// launches, and how many days after the player chose "later" before it asks again.
struct RatingThresholds {
  int daysUntilPrompt = 0;
  int launchesUntilPrompt = 0;
  int daysUntilReminder = 0;
};

enum class RatingEvent { Rated, Later, Never, PromptShown, NoNetwork };

// Asks the player, now and then by itself, to rate the game in its store.
class RatingService {
 public:
  virtual ~RatingService() = default;
  [[nodiscard]] virtual bool supported() const = 0;
  virtual void create(const std::string& storeId, const RatingPromptTexts& texts, RatingThresholds thresholds) = 0;
  // One more launch counts toward the prompt's conditions; the prompt may show now.
  virtual void launched() = 0;
  virtual void openRatingPage() = 0;

  std::function<void(RatingEvent)> onEvent;
};

// The three, as one process has them.
struct Services {
  RewardedVideo& video;
  RatingService& rating;
  Browser& browser;
};

}  // namespace qs
