/*
 * Checks which spots of a view accept a tap and what follows, from the press through the zoom to
 * the closed panel. An armed spot shows in buttonMode, and TopCount holds the number of the open
 * one, 0 when none is. Where a test changes a flag after loading, it either calls clipFuns1() to
 * have the arming worked out again, or leaves that call out so that the tap meets a handler still
 * attached. Delays are checked by advancing the harness clock by set milliseconds, so these steps
 * must keep their order.
 */
#include <gtest/gtest.h>

#include "scene_fixture.hpp"

namespace qs {
namespace {

constexpr int kMain = 4, kF2 = 6, kF3 = 7, kF9 = 13;

class SceneLayerTest : public test::SceneFixture {};

TEST_F(SceneLayerTest, ArrivalArmsExactlyTheSpotsThatAreNotDone) {
  continueWith({{"lastFrame", kMain}, {"wall_used", true}, {"flowers_seen", true}});
  // The two flags in the record finish m2 and m3, so m1, m4, m5 and m6 must be armed and those two
  // must not.
  for (int n = 1; n <= 6; ++n) EXPECT_EQ(spot(n).buttonMode, n != 2 && n != 3) << "m" << n;
  const int before = harness->main().currentFrame();
  ASSERT_EQ(harness->tap("layer.m3"), "");
  harness->advance(400);
  EXPECT_FALSE(locked()) << "a done spot ignores the tap";
  EXPECT_EQ(harness->game().vars.TopCount, 0);
  EXPECT_EQ(harness->main().currentFrame(), before);
}

TEST_F(SceneLayerTest, ATapOpensTheSpotAfter200MsAndTheCloseButtonGivesTheViewBack) {
  continueWith({{"lastFrame", kF2}});
  ASSERT_EQ(harness->tap("layer.m2"), "");
  EXPECT_TRUE(locked());
  EXPECT_TRUE(harness->game().vars.HitClip);
  EXPECT_TRUE(layer().spotSelected(2));
  // Stops one millisecond short of the delay: at 199 the spot still rests on frame 1, and the next
  // millisecond brings frame 2.
  harness->advance(199);
  EXPECT_EQ(spot(2).currentFrame(), 1);
  harness->advance(1);
  EXPECT_EQ(spot(2).currentFrame(), 2);
  EXPECT_EQ(harness->game().vars.TopCount, 2);
  EXPECT_FALSE(shown("Left_btn")) << "the arrows hide while a close-up is open";
  EXPECT_TRUE(locked()) << "the panel zooms in with input locked";
  ASSERT_TRUE(harness->settle());
  EXPECT_TRUE(harness->game().vars.opens);
  closePanel(2);
  EXPECT_EQ(spot(2).currentFrame(), 1);
  EXPECT_EQ(harness->game().vars.TopCount, 0);
  EXPECT_FALSE(harness->game().vars.opens);
  EXPECT_TRUE(shown("Left_btn"));
  EXPECT_FALSE(shown("Right_btn")) << "f2 shows only its own arrows again";
  EXPECT_TRUE(spot(2).buttonMode);
}

TEST_F(SceneLayerTest, APaintedMarkIsLearntBySeeingTheViewThatShowsIt) {
  continueWith({{"lastFrame", kMain}});
  EXPECT_TRUE(flag("wall_seen1")) << "the platform's mark shows its number in the view";
  EXPECT_FALSE(flag("wall_seen2")) << "another view's mark is not seen from here";
  EXPECT_FALSE(flag("crab_seen")) << "a clue the view does not show is learnt only from its close-up";
}

TEST_F(SceneLayerTest, AGameSavedWithACloseUpOpenReopensItAndArmsNothingElse) {
  continueWith({{"lastFrame", kMain}, {"TopCount", 3.0}});
  EXPECT_EQ(spot(3).currentFrame(), 2);
  EXPECT_FALSE(shown("Left_btn"));
  EXPECT_FALSE(spot(1).buttonMode);
  // Children are drawn in list order, so the last one covers the others.
  EXPECT_EQ(harness->find("layer", nullptr)->as<Container>()->children().back().get(), &spot(3))
      << "the open spot lies on top";
  closePanel(3);
  EXPECT_TRUE(shown("Left_btn"));
  EXPECT_TRUE(spot(1).buttonMode);
}

TEST_F(SceneLayerTest, ExtraConditionsGateTheirSpots) {
  continueWith({{"lastFrame", kF9}});
  EXPECT_FALSE(spot(6).buttonMode) << "the flowers need the lights";
  EXPECT_FALSE(spot(4).buttonMode) << "m4 never opens";
  flag("lights_on") = true;
  // Setting the flag alone leaves the arming as it was; this call applies the condition again
  // without reloading the view.
  layer().clipFuns1();
  EXPECT_TRUE(spot(6).buttonMode);
}

// The broken lamp and the things of the rooms (a map, the wall lamps, a gauge, tins, the
// workshop's furniture) are spots that never open: each, in every view, is reached by a tap and answers it.
TEST_F(SceneLayerTest, EverySpotThatNeverOpensShakesAtATapAndOpensNothing) {
  constexpr int kLastView = 13;
  int answered = 0;
  for (int view = kMain; view <= kLastView; ++view) {
    continueWith({{"lastFrame", view}});
    for (int n = 1; n <= static_cast<int>(layer().row().spots.size()); ++n) {
      if (!layer().neverOpens(n)) continue;
      SCOPED_TRACE(layer().row().view + " m" + std::to_string(n));
      // Read before the tap, since the shake moves x; afterwards x must return to exactly this
      // value, or repeated taps would make the spot drift.
      const double restX = spot(n).x;
      ASSERT_EQ(harness->tap("layer.m" + std::to_string(n)), "");
      // Looks at the shake while it is under way; the further 400 ms, 460 after the tap, let it
      // end.
      harness->advance(60);
      EXPECT_NE(spot(n).x, restX) << "the tap gets an answer";
      harness->advance(400);
      EXPECT_EQ(spot(n).x, restX);
      EXPECT_FALSE(spot(n).buttonMode) << "no hand pointer over a thing that opens nothing";
      EXPECT_EQ(spot(n).currentFrame(), 1);
      EXPECT_EQ(harness->game().vars.TopCount, 0);
      EXPECT_FALSE(locked());
      ++answered;
    }
  }
  // Without this total the test would also pass if neverOpens() were false everywhere and the loop
  // checked nothing. Adding or removing such a spot in the views 4 to 13 means changing the
  // number.
  EXPECT_EQ(answered, 15);
}

TEST_F(SceneLayerTest, TheHammerSpotStaysOpenUntilBothIronPiecesAreTaken) {
  // With one of the two pieces taken the spot must still be armed; only the second flag, followed
  // by a new arming pass, disarms it.
  continueWith({{"lastFrame", kF3}, {"iron_taken3", true}});
  EXPECT_TRUE(spot(3).buttonMode);
  flag("iron_taken4") = true;
  layer().clipFuns1();
  EXPECT_FALSE(spot(3).buttonMode);
}

TEST_F(SceneLayerTest, ASpotDoneWhileItsViewIsShownIgnoresItsStillAttachedHandler) {
  continueWith({{"lastFrame", kMain}});
  flag("wall_used") = true;
  ASSERT_EQ(harness->tap("layer.m2"), "");
  // Waits beyond the 200 ms after which a tap would open a spot, so a late opening would be caught
  // too.
  harness->advance(300);
  EXPECT_EQ(spot(2).currentFrame(), 1);
  EXPECT_FALSE(locked());
}

}  // namespace
}  // namespace qs
