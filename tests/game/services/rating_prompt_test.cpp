/*
 * Runs the whole game against a scripted rating service and a scripted browser, and checks what
 * reaches them. A test starts the game through the fixture, presses buttons or raises service
 * events, then reads the counters the scripted objects kept or the lines the log capture
 * collected. The scripted service also accepts events, so both directions are covered: the game
 * calling the service, and the service reporting back.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "support/game_fixture.hpp"
#include "support/log_capture.hpp"

namespace qs {
namespace {

class RatingPromptTest : public test::GameFixture {
 protected:
  // Compares whole lines, so a longer line that merely contains the text is not counted.
  int count(const std::string& line) const { return static_cast<int>(std::count(log.lines.begin(), log.lines.end(), line)); }
  test::LogCapture log{LogLevel::Debug};
};

TEST_F(RatingPromptTest, IsCreatedWithItsTextsAndThresholdsAndHearsEveryLaunch) {
  startAtTitle();
  const ScriptedRating& rating = harness->rating();
  ASSERT_TRUE(rating.created);
  EXPECT_EQ(rating.storeId, "station.quarvel");
  EXPECT_EQ(rating.texts.title, "Rate This App");
  EXPECT_EQ(rating.texts.message, "If you like this app, please rate it!");
  EXPECT_EQ(rating.texts.rateButton, "Rate Now");
  EXPECT_EQ(rating.texts.laterButton, "Ask Me Later");
  EXPECT_EQ(rating.texts.neverButton, "Don't ask again");
  EXPECT_EQ(rating.thresholds.daysUntilPrompt, 0);
  EXPECT_EQ(rating.thresholds.launchesUntilPrompt, 3);
  EXPECT_EQ(rating.thresholds.daysUntilReminder, 0);
  EXPECT_EQ(rating.launches, 1);
  // An Invoke event counts as a further launch although the process was not restarted, so the
  // count goes from 1 to 2.
  harness->runtime().app().raise(AppEvent::Invoke);
  EXPECT_EQ(rating.launches, 2);
}

TEST_F(RatingPromptTest, EveryEventOfTheServiceWritesItsLine) {
  startAtTitle();
  const std::pair<RatingEvent, const char*> table[] = {
      {RatingEvent::Rated, "User did rate!"},
      {RatingEvent::Later, "user declined to rate."},
      {RatingEvent::Never, "user will never rate!"},
      {RatingEvent::NoNetwork, "Prompt could not be shown (internet connection?)"},
      {RatingEvent::PromptShown, "Prompt is showing"},
  };
  // The log is never emptied between rounds. A count of exactly 1 therefore also fails when an
  // earlier event has already written this line.
  for (const auto& [event, line] : table) {
    harness->rating().raise(event);
    EXPECT_EQ(count(line), 1) << line;
  }
}

TEST_F(RatingPromptTest, EachPressOfARateButtonOpensTheRatingPage) {
  startAtTitle();
  for (int press = 1; press <= 2; ++press) {
    ASSERT_EQ(harness->down("rateBtn"), "");
    harness->up();
    EXPECT_EQ(harness->rating().pagesOpened, press);
  }
  EXPECT_EQ(count("Showing ratings page now..."), 2);
  // The sound panel's rate button, on a view.
  ASSERT_EQ(harness->tap("play_btn"), "");
  ASSERT_TRUE(harness->settle());
  // The instructions' next button ignores presses for its first 800 ms, so this wait has to come
  // before the tap on next_btn below.
  harness->advance(800);
  ASSERT_EQ(harness->down("rateBtn"), "");
  harness->up();
  EXPECT_EQ(harness->rating().pagesOpened, 3) << "the instructions' rate button";
  ASSERT_EQ(harness->tap("next_btn"), "");
  ASSERT_TRUE(harness->settle());
  ASSERT_EQ(harness->tap("mute_btn"), "");
  ASSERT_TRUE(harness->settle());
  ASSERT_EQ(harness->down("mute_bg.rateBtn"), "");
  harness->up();
  EXPECT_EQ(harness->rating().pagesOpened, 4) << "the sound panel's rate button";
}

TEST_F(RatingPromptTest, TheLinksOpenTheirPageOnEveryPressAndQuitEndsTheApplication) {
  startAtTitle();
  const std::pair<const char*, const char*> links[] = {
      {"privacy_link", "pages/privacy.html"}, {"sounds_link", "pages/sounds.html"}, {"games_link", "pages/maker.html"}};
  // Three links pressed twice each make the six pages expected after the loop, so a link that
  // worked only once would be noticed.
  for (const auto& [link, page] : links) {
    for (int press = 0; press < 2; ++press) {
      ASSERT_EQ(harness->down(link), "");
      harness->up();
      ASSERT_FALSE(harness->browser().opened.empty());
      EXPECT_TRUE(harness->browser().opened.back().ends_with(page)) << harness->browser().opened.back();
      // The scale is read straight after the release, before time moves on. Settling then lets the
      // button return to full size, so the second press starts from the same state as the first.
      EXPECT_LT(harness->find(link, nullptr)->scaleX, 1.0) << link << " dips when pressed";
      ASSERT_TRUE(harness->settle());
      EXPECT_DOUBLE_EQ(harness->find(link, nullptr)->scaleX, 1.0) << link << " springs back";
    }
  }
  EXPECT_EQ(harness->browser().opened.size(), 6U);
  EXPECT_FALSE(harness->runtime().app().exitRequested());
  ASSERT_EQ(harness->tap("quit_link.okBtn"), "");
  EXPECT_TRUE(harness->runtime().app().exitRequested());
}

TEST_F(RatingPromptTest, AnUnsupportedServiceIsNeverCreatedButTheButtonsStillAskIt) {
  start();
  harness->rating().isSupported = false;
  // The first start ran with the harness's own settings. Clearing the mark makes sure that a true
  // value read later could only come from the restart.
  harness->rating().created = false;
  harness->restart();
  harness->advance(kLoaderMs);
  EXPECT_FALSE(harness->rating().created);
  ASSERT_EQ(harness->down("rateBtn"), "");
  harness->up();
  EXPECT_EQ(harness->rating().pagesOpened, 1);
}

}  // namespace
}  // namespace qs
