/*
 * Drives the runtime's clock by hand and checks what hangs on it: timers, tweens, frame listeners
 * and playing clips. Nothing runs between calls; rt.advance() moves the time on and runs what
 * falls due on the way, so a test sets things up, advances and then looks at the result. Timers
 * fire at their own due time, while tweens and clips move on frames spaced 1000 / 30 ms apart. The
 * fixture supplies a still stage, a root and one box of a single frame each, so that only what a
 * test adds can change anything.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "runtime/runtime.hpp"
#include "runtime_test_support.hpp"

namespace qs {
namespace {

class ClockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    lib.addClass(test::clipClass("Root", 1, {test::clipChild("box", "Box", 1, 1)}));
    lib.addClass(test::clipClass("Box", 1));
    root = rt.start("Root");
  }
  // Gives an owning pointer, which tweens take and which keeps the box usable while a test holds
  // it.
  std::shared_ptr<DisplayObject> box() { return root->child("box")->shared_from_this(); }

  Library lib;
  Runtime rt{lib, nullptr};
  Clip* root = nullptr;
};

TEST_F(ClockTest, TimersRunByDueTimeThenCreationOrderAtTheirExactTime) {
  std::vector<std::string> ran;
  rt.setTimeout(200, [&] { ran.push_back("b@" + std::to_string(rt.nowMs())); });
  rt.setTimeout(100, [&] { ran.push_back("a@" + std::to_string(rt.nowMs())); });
  rt.setTimeout(200, [&] { ran.push_back("c"); });
  const TimerId cancelled = rt.setTimeout(150, [&] { ran.push_back("never"); });
  rt.clearTimer(cancelled);
  // One step passes 100 and 150 and ends at 199, yet the first timer must read 100 from nowMs(),
  // not 199.
  rt.advance(199);
  EXPECT_EQ(ran.size(), 1u);
  rt.advance(1);
  EXPECT_EQ(ran, (std::vector<std::string>{"a@100.000000", "b@200.000000", "c"}));
}

TEST_F(ClockTest, RepeatingTimersKeepTheirPeriodAndStopWhenCancelled) {
  int ticks = 0;
  TimerId id = 0;
  // The callback takes id by reference, since the id is known only after setInterval returns. It
  // cancels its own timer while running, at 3000 ms, and the seven periods left bring nothing.
  id = rt.setInterval(1000, [&] {
    if (++ticks == 3) rt.clearTimer(id);
  });
  rt.advance(10'000);
  EXPECT_EQ(ticks, 3);
  EXPECT_FALSE(rt.timerPending(id));
}

TEST_F(ClockTest, AnOwnedTimerDoesNothingOnceItsOwnerIsGone) {
  bool ran = false;
  rt.setTimeout(*box(), 100, [&] { ran = true; });
  // The box() above was a temporary, so the test holds no pointer that would keep the box alive
  // after its removal.
  root->removeChild(root->child("box"));
  rt.advance(200);
  EXPECT_FALSE(ran);
}

TEST_F(ClockTest, ANewTweenOfAPropertyReplacesTheRunningOneForThatPropertyOnly) {
  auto b = box();
  bool firstDone = false, secondDone = false;
  rt.tween(b, {.alpha = 0.0, .x = 100.0}, 500, Ease::QuadOut, [&] { firstDone = true; });
  rt.advance(100);
  rt.tween(b, {.alpha = 1.0}, 200, Ease::Linear, [&] { secondDone = true; });
  // This brings the time to 600 ms, past the end of the first tween at 500 and of the second at
  // 300.
  rt.advance(500);
  EXPECT_DOUBLE_EQ(b->alpha, 1.0);
  EXPECT_DOUBLE_EQ(b->x, 100.0) << "the first tween went on with x";
  EXPECT_TRUE(secondDone);
  EXPECT_TRUE(firstDone);
  // This callback would set firstDone back to false, so the flag still being true below proves
  // that it did not run.
  rt.tween(b, {.scaleX = 2.0}, 300, Ease::BackOut, [&] { firstDone = false; });
  rt.tween(b, {.scaleX = 3.0}, 300);
  rt.advance(400);
  EXPECT_DOUBLE_EQ(b->scaleX, 3.0);
  EXPECT_TRUE(firstDone) << "a tween left with nothing to animate is dropped without its completion";
  EXPECT_FALSE(rt.tweens().active());
}

TEST_F(ClockTest, TheNextChangeIsTheNextTimerOrTheNextFrameWhileAnythingMovesOnFrames) {
  EXPECT_EQ(rt.msUntilNextChange(), std::nullopt) << "only input can change a still stage";
  rt.setTimeout(500, [] {});
  rt.advance(100);
  EXPECT_DOUBLE_EQ(*rt.msUntilNextChange(), 400);
  rt.tween(box(), TweenTo{.alpha = 0}, 1000);
  // At 100 ms three frames have passed, so the next is the fourth, at 133.3 ms. Frames are counted
  // from time zero, not from the start of the tween, and this one comes before the timer.
  EXPECT_NEAR(*rt.msUntilNextChange(), 1000.0 / 30 * 4 - 100, 0.001) << "a tween moves on the next frame";
  rt.advance(2000);
  EXPECT_EQ(rt.msUntilNextChange(), std::nullopt) << "the timer ran, the tween ended";
  rt.onEnterFrame(*box(), [] {});
  EXPECT_NEAR(*rt.msUntilNextChange(), 1000.0 / 30 * 64 - 2100, 0.001) << "a frame listener hears every frame";
}

// Frames passed while nothing moves are not ticked one by one, and nothing shows it: a clip a
// timer starts plays the same frames at the same times as under a clock stepped finely.
TEST(ClockSkip, AClipStartedAfterAStillStretchPlaysAsUnderAFinelySteppedClock) {
  Library lib;
  lib.addClass(test::clipClass("Root", 1, {test::clipChild("reel", "Reel", 1, 1)}));
  // The reel plays from 1000 to 3000 ms, about 60 frames, so it does not reach frame 200, where
  // clips at different speeds could come to rest alike.
  lib.addClass(test::clipClass("Reel", 200));
  const auto framesSeen = [&lib](double stepMs) {
    Runtime rt(lib, nullptr);
    Clip* reel = rt.start("Root")->child("reel")->as<Clip>();
    reel->stop();
    rt.setTimeout(1000, [reel] { reel->play(); });  // due on a frame tick, which then moves it
    std::vector<int> seen;
    for (double t = 0; t < 3000; t += stepMs) {
      rt.advance(stepMs);
      // Samples at multiples of 250 ms whatever the step. The small addition keeps a time rounded
      // to just below a multiple from leaving a remainder near 250 and being missed.
      if (std::fmod(rt.nowMs() + 1e-6, 250) < 1e-3) seen.push_back(reel->currentFrame());
    }
    return seen;
  };
  EXPECT_EQ(framesSeen(250), framesSeen(1));
}

TEST(Ease, EndsAreExactAndBackOutOvershoots) {
  for (Ease e : {Ease::QuadOut, Ease::BackOut, Ease::Linear}) {
    EXPECT_DOUBLE_EQ(applyEase(e, 0), 0);
    EXPECT_DOUBLE_EQ(applyEase(e, 1), 1);
  }
  // The curve is already above 1 at 0.7 and has to come back down to end at 1.
  EXPECT_GT(applyEase(Ease::BackOut, 0.7), 1.0);
  EXPECT_GT(applyEase(Ease::QuadOut, 0.5), 0.5);
}

}  // namespace
}  // namespace qs
