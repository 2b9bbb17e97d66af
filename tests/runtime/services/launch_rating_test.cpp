/*
 * Tests when LaunchRating asks the player for a rating and what follows from each answer. A test
 * plays several launches by calling launch(), which makes a new store and a new LaunchRating over
 * the same folder, so the counts have to survive on disk. The dialog, browser, network, clock and
 * event list belong to the fixture and last through a whole test, so later launches can be checked
 * against earlier answers.
 */
#include "runtime/services/launch_rating.hpp"

#include <gtest/gtest.h>

#include <deque>

#include "runtime/services/service_doubles.hpp"
#include "support/log_capture.hpp"
#include "support/temp_folder.hpp"

namespace qs {
namespace {

constexpr double kDay = 86400;

class ScriptedDialog : public RatingDialog {
 public:
  void ask(const RatingPromptTexts& texts, Answer answered) override {
    asked.push_back(texts.title);
    // With no answer queued the prompt is dismissed, so the callback has always run before ask()
    // returns.
    if (answers.empty()) return answered(RatingChoice::Dismissed);
    const RatingChoice c = answers.front();
    answers.pop_front();
    answered(c);
  }
  std::deque<RatingChoice> answers;
  std::vector<std::string> asked;
};

class LaunchRatingTest : public ::testing::Test {
 protected:
  // One process: the counts are read from the folder as a fresh start would read them.
  LaunchRating& launch(RatingThresholds thresholds = {0, 3, 0}) {
    store = std::make_unique<LocalStore>(folder.path(), "rating");
    rating = std::make_unique<LaunchRating>(*store, dialog, browser, network, "https://store.example/{id}",
                                            [this] { return now; });
    // Set before launched(), which can raise events before it returns.
    rating->onEvent = [this](RatingEvent e) { events.push_back(e); };
    // The default thresholds let launches alone decide: no days to wait, the third launch asks,
    // and no days to wait after Later.
    rating->create("station.quarvel", {"Rate This App", "m", "r", "l", "n"}, thresholds);
    rating->launched();
    return *rating;
  }

  test::TempFolder folder;
  ScriptedDialog dialog;
  RecordingBrowser browser;
  ManualNetwork network;
  double now = 1'000'000;
  std::unique_ptr<LocalStore> store;
  std::unique_ptr<LaunchRating> rating;
  std::vector<RatingEvent> events;
};

TEST_F(LaunchRatingTest, AsksAtTheThirdLaunchAndRatingOpensTheStorePageAndEndsIt) {
  launch();
  launch();
  EXPECT_TRUE(dialog.asked.empty());
  dialog.answers = {RatingChoice::Rate};
  launch();
  EXPECT_EQ(dialog.asked.size(), 1U);
  EXPECT_EQ(events, (std::vector<RatingEvent>{RatingEvent::PromptShown, RatingEvent::Rated}));
  EXPECT_EQ(browser.opened, std::vector<std::string>{"https://store.example/station.quarvel"});
  for (int k = 0; k < 5; ++k) launch();
  EXPECT_EQ(dialog.asked.size(), 1U) << "a player who rated is not asked again";
}

TEST_F(LaunchRatingTest, LaterAsksAgainAfterAsManyLaunchesAndNeverEndsIt) {
  // Later at the third launch starts the count anew: the fourth and fifth stay silent and the
  // sixth asks, where Never ends it.
  dialog.answers = {RatingChoice::Later, RatingChoice::Never};
  for (int k = 0; k < 3; ++k) launch();
  EXPECT_EQ(dialog.asked.size(), 1U);
  launch();
  launch();
  EXPECT_EQ(dialog.asked.size(), 1U);
  launch();
  EXPECT_EQ(dialog.asked.size(), 2U);
  EXPECT_EQ(events.back(), RatingEvent::Never);
  for (int k = 0; k < 6; ++k) launch();
  EXPECT_EQ(dialog.asked.size(), 2U);
  EXPECT_TRUE(browser.opened.empty());
}

TEST_F(LaunchRatingTest, DaysCountFromTheFirstLaunchAndFromLater) {
  dialog.answers = {RatingChoice::Later, RatingChoice::Later};
  // One launch is enough here, but the clock has not moved, so the days alone hold the prompt
  // back.
  for (int k = 0; k < 3; ++k) launch({2, 1, 1});
  EXPECT_TRUE(dialog.asked.empty()) << "two days have not passed";
  now += 2 * kDay;
  launch({2, 1, 1});
  EXPECT_EQ(dialog.asked.size(), 1U);
  launch({2, 1, 1});
  EXPECT_EQ(dialog.asked.size(), 1U) << "a day must pass after later";
  now += kDay;
  launch({2, 1, 1});
  EXPECT_EQ(dialog.asked.size(), 2U);
}

TEST_F(LaunchRatingTest, WithoutANetworkItSaysSoAndAsksAtTheNextLaunch) {
  network.up = false;
  for (int k = 0; k < 3; ++k) launch();
  EXPECT_TRUE(dialog.asked.empty());
  // One event for three launches: the first two are below the threshold and report nothing.
  EXPECT_EQ(events, std::vector<RatingEvent>{RatingEvent::NoNetwork});
  network.up = true;
  dialog.answers = {RatingChoice::Never};
  launch();
  EXPECT_EQ(dialog.asked.size(), 1U);
}

TEST_F(LaunchRatingTest, ADamagedCountIsReadAsZero) {
  // Each would overflow the count or the day arithmetic if taken as it stands.
  const std::pair<const char*, StoreValue> damage[] = {
      {"launches", std::string("many")}, {"launches", 2147483647}, {"launches", -5},
      {"launches", 1e300},               {"firstSeen", -1e300},
  };
  for (const auto& [key, value] : damage) {
    SCOPED_TRACE(key);
    folder.reset();
    {
      LocalStore damaged(folder.path(), "rating");
      damaged.set(key, value);
      ASSERT_TRUE(damaged.flush());
    }
    test::LogCapture log;
    launch();
    // Damage read as zero plus this launch gives 1; in the firstSeen case no launch count was
    // stored, which gives the same.
    EXPECT_EQ(std::get<int>(*store->get("launches")), 1);
    EXPECT_TRUE(log.mentions(std::string("rating.json: ") + key)) << (log.lines.empty() ? "" : log.lines[0]);
  }
}

}  // namespace
}  // namespace qs
