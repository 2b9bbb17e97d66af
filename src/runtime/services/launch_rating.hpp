#pragma once

#include <functional>
#include <string>

#include "runtime/network.hpp"
#include "runtime/services/services.hpp"
#include "runtime/store/local_store.hpp"

namespace qs {

// Dismissed: the prompt could not be put in front of the player at all.
enum class RatingChoice { Rate, Later, Never, Dismissed };

// Puts the rating prompt in front of the player and, later, says what was chosen. It never
// waits for the answer: the game goes on while the prompt is up.
class RatingDialog {
 public:
  using Answer = std::function<void(RatingChoice)>;
  virtual ~RatingDialog() = default;
  virtual void ask(const RatingPromptTexts& texts, Answer answered) = 0;
};

// A rating service of our own: it counts launches in a store of its own and asks the player
// once the thresholds are met, until the player rates or declines for good.
class LaunchRating : public RatingService {
 public:
  using Clock = std::function<double()>;  // seconds since the epoch

  // `storePage` is the store's page address with "{id}" where the store id goes.
  LaunchRating(LocalStore& counts, RatingDialog& dialog, Browser& browser, const NetworkInfo& network,
               std::string storePage, Clock clock);

  [[nodiscard]] bool supported() const override { return true; }
  void create(const std::string& storeId, const RatingPromptTexts& texts, RatingThresholds thresholds) override;
  void launched() override;
  void openRatingPage() override;

 private:
  [[nodiscard]] bool due() const;
  // A stored number from 0 to `most`; anything else is told in the log and counts as 0.
  [[nodiscard]] double number(const std::string& key, double most) const;
  [[nodiscard]] bool connected() const;
  void prompt();
  void answered(RatingChoice choice);
  void raise(RatingEvent e) const;

  LocalStore& counts_;
  RatingDialog& dialog_;
  Browser& browser_;
  const NetworkInfo& network_;
  std::string storePage_;
  Clock clock_;
  bool created_ = false;
  bool asking_ = false;  // a prompt is up: a launch told meanwhile asks nothing more
  std::string storeId_;
  RatingPromptTexts texts_;
  RatingThresholds thresholds_;
};

}  // namespace qs
