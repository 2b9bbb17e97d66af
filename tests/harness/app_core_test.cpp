/*
 * Drives AppCore as a window loop would: input goes in through handle, elapsed milliseconds and
 * the window's visibility through frame, and waitAfterFrame says how long the loop may sleep. Most
 * tests use the harness's own core and read the effect from the game clock, the current label or
 * the returned values; the network test builds a second core over the same session. The calls are
 * ordered, since a frame's result depends on the frames before it.
 */
#include "harness/app_core.hpp"

#include <gtest/gtest.h>

#include "platform/headless/offscreen_graphics.hpp"
#include "support/game_fixture.hpp"

namespace qs {
namespace {

class AppCoreTest : public test::GameFixture {};

TEST_F(AppCoreTest, AWindowTouchLandsOnTheControlDrawnThere) {
  Harness& h = startAtTitle();
  const Point at = *h.reachablePoint(*h.find("play_btn", nullptr));
  // Touches are given as fractions of the stage: x 400 on a stage 800 wide is sent as 0.5.
  const double x = at.x / h.runtime().stageWidth(), y = at.y / h.runtime().stageHeight();
  h.app().handle({InputEvent::Type::PointerDown, x, y});
  h.app().handle({InputEvent::Type::PointerUp, x, y});
  ASSERT_TRUE(h.settle());
  EXPECT_NE(h.main().currentLabel(), "playpage");
}

TEST_F(AppCoreTest, AStallBeyondThePlannedWaitIsAShortStepAndTheLaunchIsToldOnce) {
  Harness& h = startAtTitle();
  AppCore& app = h.app();
  double before = h.runtime().nowMs();
  for (int i = 0; i < 3; ++i) app.frame(10'000, true);
  // Each stall of 10000 ms counts as 250, so three of them move the clock by 750.
  EXPECT_DOUBLE_EQ(h.runtime().nowMs() - before, 3 * 250.0);
  EXPECT_EQ(h.rating().launches, 1);
  // A wait the loop was told it may take is game time passing, however long: hidden, the
  // loop sleeps until it is told to quit.
  app.frame(0, false);
  // This call is what permits the long step: the next frame reports the 5000 ms granted here and
  // is counted whole, not as 250.
  EXPECT_EQ(app.waitAfterFrame(0, 5000), 5000);
  before = h.runtime().nowMs();
  app.frame(5000, true);
  EXPECT_DOUBLE_EQ(h.runtime().nowMs() - before, 5000);
}

TEST_F(AppCoreTest, PresentsOnlyWhenShownAndChangedAndRedrawsWhatWasHiddenOrExposed) {
  Harness& h = startAtTitle();
  AppCore& app = h.app();
  // Uses up whatever was still to be presented, so that the next frame is truly unchanged.
  app.frame(0, true);
  EXPECT_FALSE(app.frame(0, true)) << "an unchanged frame was presented again";
  EXPECT_FALSE(app.frame(0, false)) << "a hidden window was drawn";
  EXPECT_EQ(app.waitAfterFrame(0), std::nullopt) << "a hidden window woke for something but input";
  EXPECT_TRUE(app.frame(0, true)) << "what the hidden window lost was not drawn again";
  app.handle({InputEvent::Type::Exposed});
  EXPECT_TRUE(app.frame(0, true)) << "an exposed window was not drawn again";
}

TEST_F(AppCoreTest, ClosingTheWindowOrTheGameEndsTheLoop) {
  Harness& h = start();
  EXPECT_TRUE(h.app().running());
  h.app().handle({InputEvent::Type::Quit});
  EXPECT_FALSE(h.app().running());
  h.restart();
  EXPECT_TRUE(h.app().running());
  h.runtime().app().requestExit();
  EXPECT_FALSE(h.app().running());
}

TEST_F(AppCoreTest, AWatchedNetworkIsToldWhenItChangesAndTheWaitEndsForTheLook) {
  Harness& h = start();
  OffscreenGraphics canvas(80, 48);
  AppCore app({.session = h.session(), .renderer = h.app().renderer(), .graphics = canvas.graphics(),
               .watchedNetwork = &h.network(), .networkLookMs = 1000, .launchTold = true});
  int told = 0;
  h.runtime().app().on(AppEvent::NetworkChange, "test", [&](int) { ++told; });
  app.frame(200, true);
  h.network().up = !h.network().up;
  app.frame(200, true);
  EXPECT_EQ(told, 0) << "looked before its time";
  // Two frames of 200 ms leave 600 of the 1000, and the 100 passed here leaves 500. A missing wait
  // becomes 1e9 and fails.
  EXPECT_LE(app.waitAfterFrame(100).value_or(1e9), 500);
  // Brings the total to 1000 ms, when the look is due.
  for (int i = 0; i < 3; ++i) app.frame(200, true);
  EXPECT_EQ(told, 1);
  for (int i = 0; i < 10; ++i) app.frame(200, true);
  EXPECT_EQ(told, 1) << "told again of an unchanged network";
}

}  // namespace
}  // namespace qs
