/*
 * Checks how the game pauses, resumes and saves when events come from outside it: the network
 * going and returning, the application leaving and regaining the foreground, and key presses.
 * Tests change the scripted network or raise application events, move the harness's time forward,
 * and then look at the clock, the music, the popup and the store. The pause is immediate, whereas
 * the network popup waits two seconds. Resuming also depends on what else is open.
 */
#include <gtest/gtest.h>

#include "support/game_fixture.hpp"

namespace qs {
namespace {

class LifeCycleTest : public test::GameFixture {
 protected:
  bool clockRuns() { return harness->game().clock.running(); }
};

TEST_F(LifeCycleTest, ALostNetworkBeforeTheGameStartsChangesNothing) {
  Harness& h = startAtTitle();
  h.setNetwork(false);
  h.advance(3000);
  EXPECT_FALSE(shown("popUp"));
  EXPECT_FALSE(h.game().vars.monVal);
}

TEST_F(LifeCycleTest, ALostNetworkPausesTheGameAndShowsThePopupAfterTwoSeconds) {
  Harness& h = startInMain();
  h.setNetwork(false);
  EXPECT_FALSE(clockRuns());
  EXPECT_EQ(h.audio().loopsPlaying(), 0);
  // The two steps pin the limit to the millisecond: nothing at 1999 ms, the popup at 2000 ms.
  h.advance(1999);
  EXPECT_FALSE(shown("popUp"));
  h.advance(1);
  EXPECT_TRUE(shown("popUp"));
  const int seconds = main().timerunss;
  h.advance(5000);
  EXPECT_EQ(main().timerunss, seconds);
  h.setNetwork(true);
  EXPECT_FALSE(shown("popUp"));
  EXPECT_TRUE(clockRuns());
  EXPECT_EQ(h.audio().loopsPlaying(), 1);
}

TEST_F(LifeCycleTest, ANetworkBackWithinTwoSecondsNeverShowsThePopup) {
  Harness& h = startInMain();
  h.setNetwork(false);
  h.advance(1500);
  h.setNetwork(true);
  // Goes well past the moment when the popup would have been due, 500 ms after the return, so a
  // timer left running would show itself.
  h.advance(3000);
  EXPECT_FALSE(shown("popUp"));
  EXPECT_TRUE(clockRuns());
}

TEST_F(LifeCycleTest, FurtherChecksWithoutANetworkDoNotPutThePopupOff) {
  Harness& h = startInMain();
  h.setNetwork(false);
  h.advance(1500);
  h.runtime().app().raise(AppEvent::NetworkChange);  // still down
  // The time since the loss is now 1500 + 499 = 1999 ms. Had the second check started the wait
  // afresh, the popup would be due only at 3500 ms.
  h.advance(499);
  EXPECT_FALSE(shown("popUp"));
  h.advance(1);
  EXPECT_TRUE(shown("popUp")) << "2000 ms after the first check that found no network";
}

// Nothing changes on the network when a game begins; the check made with the views finds it
// down all the same.
TEST_F(LifeCycleTest, AGameBegunOrContinuedOfflineIsPaused) {
  // The fixture's helper for continuing needs a record, hence the save before that restart. The
  // other round loses the network on the title page and then plays on into the game.
  for (const bool continued : {false, true}) {
    SCOPED_TRACE(continued ? "continued" : "begun");
    Harness& h = continued ? startInMain() : startAtTitle();
    if (continued) {
      main().saveFun();
      h.network().up = false;
      continueAfterRestart();
    } else {
      h.setNetwork(false);
      playIntoMain();
    }
    EXPECT_TRUE(h.game().vars.monVal);
    EXPECT_FALSE(clockRuns());
    EXPECT_EQ(h.audio().loopsPlaying(), 0);
    h.advance(2000);
    EXPECT_TRUE(shown("popUp"));
    h.setNetwork(true);
    EXPECT_FALSE(shown("popUp"));
    EXPECT_TRUE(clockRuns());
  }
}

TEST_F(LifeCycleTest, TheScreenIsKeptOnOnlyWhileTheGameIsInFront) {
  Harness& h = startInMain();
  AppEvents& app = h.runtime().app();
  // The second Activate shows that keeping the screen on is restored after a pause, and not merely
  // set once at the start.
  for (const auto& [event, awake] : {std::pair{AppEvent::Activate, true}, std::pair{AppEvent::Deactivate, false},
                                     std::pair{AppEvent::Activate, true}}) {
    app.raise(event);
    EXPECT_EQ(app.keepAwake, awake);
  }
}

TEST_F(LifeCycleTest, NoResumeWhileThePanelOrThePromptIsOpenOrOnceTheWayOutIsOpen) {
  struct Case {
    const char* what;
    bool panelOpen, hintOpen, wayOut;
  };
  // Each round starts a new game and sets a single flag by hand, so each reason for staying paused
  // is tested by itself.
  for (const Case c : {Case{"panel open", true, false, false}, Case{"hint prompt open", false, true, false},
                       Case{"way out open", false, false, true}}) {
    Harness& h = startInMain();
    main().mutStart = c.panelOpen;
    h.game().vars.Hint_clicked = c.hintOpen;
    main().gameStatus = c.wayOut;
    h.setNetwork(false);
    // Longer than the two-second wait, so that the network's return has a due popup to take away.
    // It must vanish even though the clock stays stopped.
    h.advance(2500);
    h.setNetwork(true);
    EXPECT_FALSE(shown("popUp")) << c.what;
    EXPECT_FALSE(clockRuns()) << c.what;
  }
}

TEST_F(LifeCycleTest, TheBackgroundPausesAndSavesAndItsSecondsAreNotCounted) {
  Harness& h = startInMain();
  h.advance(3000);
  const int seconds = main().timerunss;
  h.runtime().app().raise(AppEvent::Deactivate);
  EXPECT_TRUE(main().timedeactive);
  EXPECT_FALSE(clockRuns());
  // The sum is 194 values. A value added to the saved record or dropped from it changes this
  // number.
  EXPECT_EQ(h.store().values().size(), 188u + 6u) << "the whole record is written";
  h.advance(60'000);
  h.runtime().app().raise(AppEvent::DisplayActivate);
  EXPECT_TRUE(clockRuns());
  h.advance(2000);
  // Of the 62 seconds since the pause only the last two were played, so the clock may gain 2 and
  // not 62.
  EXPECT_EQ(main().timerunss, seconds + 2);
}

TEST_F(LifeCycleTest, AKeyPressSavesOnlyOnceAGameHasStarted) {
  Harness& h = startAtTitle();
  // On the title page no game is running, and the store must stay empty. The same event after
  // next_btn, when the game has started, does write.
  h.runtime().app().raise(AppEvent::KeyDown, ' ');
  EXPECT_EQ(h.store().size(), 0u);
  h.tap("play_btn");
  ASSERT_TRUE(h.settle());
  h.advance(800);
  h.tap("next_btn");
  ASSERT_TRUE(h.settle());
  h.runtime().app().raise(AppEvent::KeyDown, kBackKey);
  EXPECT_GT(h.store().size(), 0u);
}

TEST_F(LifeCycleTest, APlatformThatTellsNothingOfItsNetworkCountsAsConnected) {
  Harness& h = startInMain();
  // With the state unknown, the value of up must be ignored, although it says the network is down.
  h.network().known = false;
  h.network().up = false;
  h.runtime().app().raise(AppEvent::NetworkChange);
  h.advance(3000);
  EXPECT_FALSE(shown("popUp"));
  EXPECT_TRUE(clockRuns());
}

TEST_F(LifeCycleTest, TheExitPopupsButtonsLeaveOrPutItAway) {
  Harness& h = startAtTitle();
  // The handlers are called directly, without opening the popup first. The No handler must leave
  // it at its put-away height of -410, and only the Yes handler may ask for the exit.
  main().popn();
  EXPECT_DOUBLE_EQ(h.find("backpop", nullptr)->y, -410);
  EXPECT_FALSE(h.runtime().app().exitRequested());
  main().popy();
  EXPECT_TRUE(h.runtime().app().exitRequested());
}

}  // namespace
}  // namespace qs
