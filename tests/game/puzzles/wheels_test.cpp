#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <ostream>
#include <string>

#include "game/puzzles/wheels.hpp"
#include "game/scenes/scene_fixture.hpp"

namespace qs {
namespace {

using game::WheelPuzzle;

constexpr int kF1 = 5, kF4 = 8, kF9 = 13;
constexpr double kFrameMs = 1000.0 / 30;

struct Wheel {
  const char* name;
  int view;
  int spot;
  const char* puzzle;  // path of the wheel panel
  int item;
  const char* fitted;
  const char* turned;
  double step;     // degrees the hand sweeps for one step
  double degrees;  // what turns it far enough
};

void PrintTo(const Wheel& w, std::ostream* os) { *os << w.name; }

const Wheel kWheels[] = {
    {"GearWheel", kF9, 3, "layer.m3.mc", 28, "wheel_hitted1", "wheel_rotate1", 4, 800},
    {"Valve", kF1, 3, "layer.m3.mc.@Symbol51_346", 6, "valve_hitted", "valve_rotate", 4, 1200},
    {"GrateWheel", kF4, 4, "layer.m4.mc", 34, "wheel_hitted2", "wheel_rotate2", 5, 1000},
};

class WheelPuzzleTest : public test::SceneFixture {
 protected:
  void openWith(const Wheel& w, std::map<std::string, StoreValue> flags) {
    flags["lastFrame"] = w.view;
    continueWith(std::move(flags));
    open(w.spot);
  }
  void openFitted(const Wheel& w) { openWith(w, {{w.fitted, true}}); }
  Clip& panel(const Wheel& w) {
    Clip* c = clip(w.puzzle);
    EXPECT_NE(c, nullptr) << w.puzzle;
    return *c;
  }
  WheelPuzzle& puzzle(const Wheel& w) { return *panel(w).behaviourAs<WheelPuzzle>(); }
  std::string wheel(const Wheel& w) { return std::string(w.puzzle) + ".wh"; }
  double angle(const Wheel& w) { return harness->find(wheel(w), nullptr)->rotation; }
  Point axle(const Wheel& w) { return harness->find(wheel(w), nullptr)->localToGlobal({0, 0}); }
  // A point `radius` from the axle, `degrees` clockwise from straight right.
  Point round(const Wheel& w, double radius, double degrees) {
    const double a = degrees * std::numbers::pi / 180;
    return {axle(w).x + radius * std::cos(a), axle(w).y + radius * std::sin(a)};
  }
  int lampsLit(const Wheel& w) { return clip(std::string(w.puzzle) + ".pr")->currentFrame() - 1; }
  bool held(int item) {
    const auto& list = main().array;
    return std::find(list.begin(), list.end(), item) != list.end();
  }
};

class EachWheel : public WheelPuzzleTest, public ::testing::WithParamInterface<Wheel> {};

TEST_P(EachWheel, TakesOnlyItsSelectedItemAndThenShowsTheWheelReadyToTurn) {
  const Wheel& w = GetParam();
  openWith(w, {});
  harness->game().inventory.subtakeInv(w.item);
  ASSERT_TRUE(harness->settle());
  ASSERT_EQ(harness->tap(std::string(w.puzzle) + ".w1"), "");
  EXPECT_EQ(panel(w).currentFrame(), 1) << "a tap without the item selected fits nothing";
  EXPECT_FALSE(flag(w.fitted));

  ASSERT_EQ(harness->select(w.item), "");
  ASSERT_EQ(harness->tap(std::string(w.puzzle) + ".w1"), "");
  EXPECT_TRUE(flag(w.fitted));
  EXPECT_EQ(panel(w).currentFrame(), 2);
  EXPECT_FALSE(held(w.item)) << "fitting spends the item";
  EXPECT_TRUE(harness->find(wheel(w), nullptr)->buttonMode);
  EXPECT_EQ(lampsLit(w), 0);
}

// Taken between its spokes, the wheel follows the hand round its axle whichever way it goes,
// and every step swept counts, forth and back alike.
TEST_P(EachWheel, TakenAnywhereInsideItsRimItFollowsTheHandEitherWayRound) {
  const Wheel& w = GetParam();
  openFitted(w);
  const double authored = angle(w);
  const double between = 18;  // half a spoke gap off the nearest spoke of every wheel
  harness->runtime().pointerDown(round(w, 40, between));
  ASSERT_TRUE(puzzle(w).pressed()) << "the disc did not take the press";
  harness->move(round(w, 40, between + 10 * w.step));
  EXPECT_NEAR(angle(w), authored + 10 * w.step, 1e-9) << "clockwise with the hand";
  harness->move(round(w, 40, between + 4 * w.step));
  EXPECT_NEAR(angle(w), authored + 4 * w.step, 1e-9) << "back with the hand";
  harness->up();
  EXPECT_EQ(puzzle(w).moves(), 16);
}

// What counts is the angle swept: a few long moves and many short ones turn it alike, the
// steps made in one press stay for the next, and the last step is the one that does it.
TEST_P(EachWheel, CountsTheAngleSweptAcrossPressesAndIsDoneOnExactlyItsLastStep) {
  const Wheel& w = GetParam();
  openFitted(w);
  harness->runtime().pointerDown(round(w, 50, 0));
  for (int k = 1; k <= 3; ++k) harness->move(round(w, 50, 30 * w.step * k));  // three swift sweeps
  harness->up();
  EXPECT_EQ(puzzle(w).counts(), 4);
  EXPECT_EQ(puzzle(w).moves(), 10);
  const int lamps = lampsLit(w);
  EXPECT_GT(lamps, 0) << "the collar shows the turning so far";

  ASSERT_EQ(harness->turn(wheel(w), w.degrees - 90 * w.step - w.step), "");
  EXPECT_FALSE(flag(w.turned)) << "one step short";
  EXPECT_GT(lampsLit(w), lamps);
  ASSERT_EQ(harness->turn(wheel(w), w.step), "");
  EXPECT_TRUE(flag(w.turned));
}

TEST_P(EachWheel, APartialTurnIsForgottenWhenThePanelIsShownAgain) {
  const Wheel& w = GetParam();
  openFitted(w);
  const double authored = angle(w);
  ASSERT_EQ(harness->turn(wheel(w), w.degrees - w.step), "");
  closePanel(w.spot);
  open(w.spot);
  EXPECT_DOUBLE_EQ(angle(w), authored);
  EXPECT_EQ(puzzle(w).counts(), 0);
  EXPECT_EQ(puzzle(w).moves(), 0);
  EXPECT_EQ(lampsLit(w), 0);
  ASSERT_EQ(harness->turn(wheel(w), w.degrees - w.step), "");
  EXPECT_FALSE(flag(w.turned)) << "the full turn is needed again";
}

// Moves without a press, moves straight towards the axle and moves after the release anywhere
// turn nothing; neither does a pass over the axle, however far round it swings the angle.
TEST_P(EachWheel, OnlyTheHandGoingRoundWhileHeldTurnsIt) {
  const Wheel& w = GetParam();
  openFitted(w);
  const double authored = angle(w);
  harness->move(round(w, 50, 0));
  harness->move(round(w, 50, 90));
  EXPECT_DOUBLE_EQ(angle(w), authored) << "moves without a press turn nothing";
  harness->runtime().pointerDown(round(w, 50, 0));
  harness->move(round(w, 25, 0));
  harness->move(round(w, 60, 0));
  EXPECT_EQ(puzzle(w).moves(), 0) << "straight in and out";
  harness->move(round(w, 2, 100));
  harness->move(round(w, 50, 180));
  EXPECT_EQ(puzzle(w).moves(), 0) << "across the axle";
  harness->move({790, 470});
  harness->up();  // far off the wheel
  EXPECT_FALSE(puzzle(w).pressed());
  const double released = angle(w);
  for (int k = 0; k < 4; ++k) harness->move(round(w, 50, 30.0 * k));
  EXPECT_DOUBLE_EQ(angle(w), released);
}

INSTANTIATE_TEST_SUITE_P(Wheels, EachWheel, ::testing::ValuesIn(kWheels),
                         [](const auto& p) { return std::string(p.param.name); });

// Swept with the pointer off it, the valve neither turns nor counts; it takes up again from
// where the pointer comes back over it.
TEST_F(WheelPuzzleTest, TheValveTurnsOnlyWhileItsMarkerLiesOverIt) {
  const Wheel& w = kWheels[1];
  openFitted(w);
  harness->runtime().pointerDown(round(w, 50, 0));
  harness->move(round(w, 50, 2 * w.step));
  ASSERT_EQ(puzzle(w).moves(), 2);
  const double over = angle(w);
  for (int k = 1; k <= 5; ++k) harness->move(round(w, 200, 2 * w.step + 20 * k));
  EXPECT_EQ(puzzle(w).moves(), 2) << "held, but off the wheel";
  EXPECT_DOUBLE_EQ(angle(w), over);
  harness->move(round(w, 50, 2 * w.step + 100));
  EXPECT_EQ(puzzle(w).moves(), 2) << "coming back over it counts nothing swept outside";
  harness->move(round(w, 50, 2 * w.step + 100 + w.step));
  EXPECT_EQ(puzzle(w).moves(), 3) << "back over the wheel";
  harness->up();
}

TEST_F(WheelPuzzleTest, TheGearWheelAndTheValveStartTheirCloseUpsSolvedSequence) {
  for (const Wheel* w : {&kWheels[0], &kWheels[1]}) {
    SCOPED_TRACE(w->name);
    openFitted(*w);
    ASSERT_EQ(harness->turn(wheel(*w), w->degrees), "");
    EXPECT_GE(spot(w->spot).currentFrame(), 3) << "playing from s1";
    ASSERT_TRUE(harness->settle());
    EXPECT_EQ(spot(w->spot).currentLabel(), "s2");
    harness.reset();
  }
}

TEST_F(WheelPuzzleTest, TheGrateWheelOpensTheWayOutAndClosesItsCloseUpHalfASecondLater) {
  const Wheel& w = kWheels[2];
  openFitted(w);
  ASSERT_EQ(harness->turn(wheel(w), w.degrees - w.step), "");
  // The last step by hand, so the clock starts right after it.
  harness->runtime().pointerDown(round(w, 50, 0));
  harness->move(round(w, 50, w.step));
  harness->up();
  EXPECT_TRUE(flag("wheel_rotate2"));
  EXPECT_EQ(harness->game().vars.TopCount, 0);
  EXPECT_TRUE(main().gameStatus);
  EXPECT_FALSE(locked()) << "the wait locks no input";

  const double turned = angle(w);
  harness->runtime().pointerDown(round(w, 50, 0));
  for (int k = 1; k <= 9; ++k) harness->move(round(w, 50, 10.0 * k));
  harness->up();
  EXPECT_DOUBLE_EQ(angle(w), turned) << "a turned wheel no longer turns";

  harness->advance(480);
  ASSERT_NE(clip("layer.m4.mc"), nullptr);
  EXPECT_EQ(clip("layer.m4.mc")->scaleX, 1) << "still open just before the half second";
  harness->advance(40);
  EXPECT_LT(clip("layer.m4.mc")->scaleX, 1) << "closing as by its close button";
  harness->advance(200 + 120 * kFrameMs);
  EXPECT_EQ(harness->main().currentLabel(), "finalpages");
}

TEST_F(WheelPuzzleTest, AWheelAlreadyTurnedShowsFittedAndIgnoresThePointer) {
  continueWith({{"lastFrame", kF4}, {"wheel_hitted2", true}, {"wheel_rotate2", true}});
  auto probe = harness->runtime().createClip("Symbol200_483");
  probe->name = "probe";
  harness->main().addChild(probe);
  probe->enterFirstFrame();
  EXPECT_EQ(probe->currentFrame(), 2);
  DisplayObject* handle = harness->find("probe.wh", nullptr);
  ASSERT_NE(handle, nullptr);
  EXPECT_FALSE(handle->hasListener(PointerEventType::Down));
  ASSERT_EQ(harness->turn("probe.wh", 90), "");
  EXPECT_DOUBLE_EQ(harness->find("probe.wh", nullptr)->rotation, 0);
  EXPECT_EQ(harness->find("probe.pr", nullptr)->as<Clip>()->currentFrame(),
            harness->find("probe.pr", nullptr)->as<Clip>()->totalFrames())
      << "every lamp lit";
}

}  // namespace
}  // namespace qs
