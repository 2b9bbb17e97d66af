#include "runtime/services/launch_rating.hpp"

#include <utility>

#include "runtime/log.hpp"

namespace qs {
namespace {

constexpr double kSecondsPerDay = 86400;
// What the service keeps between runs.
constexpr const char* kLaunches = "launches";   // since the first launch or the last "later"
constexpr const char* kFirstSeen = "firstSeen";  // seconds since the epoch
constexpr const char* kLaterAt = "laterAt";
constexpr const char* kDone = "done";  // rated, or declined for good
// Far beyond any real count or date, and well inside an int, so adding one cannot overflow.
constexpr double kMostLaunches = 1e9;
constexpr double kMostSeconds = 1e11;  // some thousand years from the epoch

}  // namespace

LaunchRating::LaunchRating(LocalStore& counts, RatingDialog& dialog, Browser& browser, const NetworkInfo& network,
                           std::string storePage, Clock clock)
    : counts_(counts),
      dialog_(dialog),
      browser_(browser),
      network_(network),
      storePage_(std::move(storePage)),
      clock_(std::move(clock)) {}

void LaunchRating::create(const std::string& storeId, const RatingPromptTexts& texts, RatingThresholds thresholds) {
  created_ = true;
  storeId_ = storeId;
  texts_ = texts;
  thresholds_ = thresholds;
  if (!counts_.contains(kFirstSeen)) {
    counts_.set(kFirstSeen, clock_());
    counts_.flush();
  }
}

double LaunchRating::number(const std::string& key, double most) const {
  const auto v = counts_.get(key);
  if (!v) return 0;
  double n = 0;
  if (const int* i = std::get_if<int>(&*v)) n = *i;
  else if (const double* d = std::get_if<double>(&*v)) n = *d;
  else {
    logWarning("rating store " + counts_.filePath().string() + ": " + key + " is not a number; counted as 0");
    return 0;
  }
  if (n >= 0 && n <= most) return n;
  logWarning("rating store " + counts_.filePath().string() + ": " + key + " " + std::to_string(n) +
             " is outside 0.." + std::to_string(most) + "; counted as 0");
  return 0;
}

bool LaunchRating::due() const {
  if (const auto done = counts_.get(kDone); done && std::holds_alternative<bool>(*done) && std::get<bool>(*done))
    return false;
  const double now = clock_();
  if (now - number(kFirstSeen, kMostSeconds) < thresholds_.daysUntilPrompt * kSecondsPerDay) return false;
  if (number(kLaunches, kMostLaunches) < thresholds_.launchesUntilPrompt) return false;
  return !counts_.contains(kLaterAt) || now - number(kLaterAt, kMostSeconds) >= thresholds_.daysUntilReminder * kSecondsPerDay;
}

bool LaunchRating::connected() const {
  const auto list = network_.interfaces();
  if (!list) return true;
  for (const NetworkInterface& i : *list)
    if (i.active) return true;
  return false;
}

void LaunchRating::launched() {
  if (!created_) return;
  counts_.set(kLaunches, static_cast<int>(number(kLaunches, kMostLaunches)) + 1);
  counts_.flush();
  if (due()) prompt();
}

void LaunchRating::prompt() {
  if (asking_) return;
  // The store's page needs the network; asking without one would send the player nowhere.
  if (!connected()) {
    raise(RatingEvent::NoNetwork);
    return;
  }
  asking_ = true;
  raise(RatingEvent::PromptShown);
  dialog_.ask(texts_, [this](RatingChoice choice) { answered(choice); });
}

void LaunchRating::answered(RatingChoice choice) {
  asking_ = false;
  switch (choice) {
    case RatingChoice::Rate:
      counts_.set(kDone, true);
      raise(RatingEvent::Rated);
      openRatingPage();
      break;
    case RatingChoice::Never:
      counts_.set(kDone, true);
      raise(RatingEvent::Never);
      break;
    case RatingChoice::Later:
      counts_.set(kLaunches, 0);
      counts_.set(kLaterAt, clock_());
      raise(RatingEvent::Later);
      break;
    case RatingChoice::Dismissed:
      // The prompt never reached the player: it is due again at the next launch.
      break;
  }
  counts_.flush();
}

void LaunchRating::openRatingPage() {
  std::string address = storePage_;
  if (const auto at = address.find("{id}"); at != std::string::npos) address.replace(at, 4, storeId_);
  browser_.open(address);
}

void LaunchRating::raise(RatingEvent e) const {
  if (onEvent) onEvent(e);
}

}  // namespace qs
