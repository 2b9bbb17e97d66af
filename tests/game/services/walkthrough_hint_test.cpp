/*
 * Plays the hint prompt through its answers: No, Yes without a video, and Yes with one. The
 * helpers tap the hint button and the prompt's buttons, and the tests then read the clock, the
 * count of music starts, the scripted video service and the pages opened in the browser. Asking
 * pauses the game, and only the No answer is expected to resume it; after Yes the prompt stays up.
 */
#include <gtest/gtest.h>

#include "support/game_fixture.hpp"

namespace qs {
namespace {

constexpr const char* kMusic = "bgSound";

class WalkthroughHintTest : public test::GameFixture {
 protected:
  // The rewarded-video service is asked at start-up, so it is set before the process starts.
  Harness& startInMainWithVideo(bool ready) {
    // The first start provides the harness whose video service can be set. The restart then makes
    // the game read those settings, so the two calls cannot be merged or swapped.
    start();
    harness->video().isSupported = true;
    harness->video().available = ready;
    harness->restart();
    skipLoader();
    return playIntoMain();
  }
  // An ASSERT that fails in this helper leaves only the helper; the calling test runs on to its
  // own checks.
  void hint() { ASSERT_EQ(harness->tap("walk_btn"), ""); }
  void answer(const char* button) { ASSERT_EQ(harness->tap(std::string("watch_vid.") + button), ""); }
  bool asking() { return shown("watch_vid"); }
  int musicStarts() { return harness->audio().count(kMusic); }
  bool clockRunning() { return harness->game().clock.running(); }
  const std::vector<std::string>& opened() { return harness->browser().opened; }
};

TEST_F(WalkthroughHintTest, HintStopsClockAndSoundsAndNoResumesThemWithTheMusicFromItsStart) {
  startInMain();
  harness->advance(3000);
  const int seconds = main().timerunss;
  hint();
  EXPECT_TRUE(asking());
  EXPECT_TRUE(harness->game().vars.Hint_clicked);
  EXPECT_FALSE(clockRunning());
  EXPECT_EQ(harness->audio().loopsPlaying(), 0);
  harness->advance(5000);
  EXPECT_EQ(main().timerunss, seconds) << "the clock stands while the player is asked";

  // Taken while the prompt is open, so the one extra start found after the answer belongs to the
  // resume alone. Together with a single playing loop it shows a fresh start, not a second layer
  // of music.
  const int starts = musicStarts();
  answer("vidNo_Btn");
  EXPECT_FALSE(asking());
  EXPECT_FALSE(harness->game().vars.Hint_clicked);
  EXPECT_TRUE(clockRunning());
  EXPECT_EQ(musicStarts(), starts + 1);
  EXPECT_EQ(harness->audio().loopsPlaying(), 1);
  harness->advance(1000);
  EXPECT_EQ(main().timerunss, seconds + 1) << "the clock goes on from where it stood";
  EXPECT_TRUE(opened().empty());
}

TEST_F(WalkthroughHintTest, NoWithTheMusicMutedResumesOnlyTheClock) {
  startInMain();
  // The flag is set directly, without going through the sound panel. The clock must still resume,
  // but the number of music starts may not grow.
  main().bg_mut = true;
  hint();
  const int starts = musicStarts();
  answer("vidNo_Btn");
  EXPECT_TRUE(clockRunning());
  EXPECT_EQ(musicStarts(), starts);
}

TEST_F(WalkthroughHintTest, WithoutAVideoYesOpensThePageAtOnceAndKeepsAsking) {
  startInMain();
  hint();
  answer("vid_Btn");
  ASSERT_EQ(opened().size(), 1U);
  EXPECT_TRUE(opened()[0].starts_with("file://")) << opened()[0];
  EXPECT_TRUE(opened()[0].ends_with("pages/walkthrough.html#quarvel-station-walkthrough")) << opened()[0];
  EXPECT_TRUE(asking());
  EXPECT_TRUE(harness->video().shown.empty());
}

TEST_F(WalkthroughHintTest, ReturningFromThePageAndThenNoRunsOneClockAndOneMusicLoop) {
  startInMain();
  hint();
  answer("vid_Btn");
  // The browser takes the foreground; the player comes back to the game.
  harness->runtime().app().raise(AppEvent::Deactivate);
  // Both events arrive on the way back, and the No answer follows them. Each could resume the
  // game, so the checks below look for doubled effects: 3000 ms must add 3 seconds, where two
  // running clocks would add 6.
  harness->runtime().app().raise(AppEvent::Activate);
  harness->runtime().app().raise(AppEvent::DisplayActivate);
  ASSERT_TRUE(harness->settle());
  EXPECT_TRUE(asking());
  answer("vidNo_Btn");
  EXPECT_TRUE(clockRunning());
  EXPECT_EQ(harness->audio().loopsPlaying(), 1);
  const int seconds = main().timerunss;
  harness->advance(3000);
  EXPECT_EQ(main().timerunss, seconds + 3);
}

TEST_F(WalkthroughHintTest, AVideoWatchedToTheEndOpensThePageAndIsNotOfferedAgain) {
  startInMainWithVideo(true);
  EXPECT_EQ(harness->video().configured, std::vector<std::string>{"1.0 station.quarvel walkthrough-hint"});
  hint();
  answer("vid_Btn");
  EXPECT_EQ(harness->video().shown.size(), 1U);
  EXPECT_TRUE(opened().empty());

  harness->video().finish(false);
  EXPECT_TRUE(opened().empty()) << "a video cut short opens nothing";
  EXPECT_TRUE(asking());

  // The cut-short video leaves the offer standing, so this Yes shows the second video. Its
  // completion opens the first page. The third Yes goes straight to the page, which leaves two
  // videos shown and two pages opened.
  answer("vid_Btn");
  harness->video().finish(true);
  EXPECT_EQ(opened().size(), 1U);
  EXPECT_TRUE(harness->game().vars.screenDismiss);

  answer("vid_Btn");
  EXPECT_EQ(harness->video().shown.size(), 2U) << "a completed video is not shown again";
  EXPECT_EQ(opened().size(), 2U);
}

TEST_F(WalkthroughHintTest, ANotReadyVideoServiceOpensThePageDirectly) {
  // Here the service is supported but has no video available, unlike the earlier test that leaves
  // the harness's video settings alone.
  startInMainWithVideo(false);
  hint();
  answer("vid_Btn");
  EXPECT_TRUE(harness->video().shown.empty());
  EXPECT_EQ(opened().size(), 1U);
}

}  // namespace
}  // namespace qs
