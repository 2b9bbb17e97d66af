#include <gtest/gtest.h>

#include <algorithm>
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
  double step;
  int moves;  // pointer moves that turn it far enough
};

void PrintTo(const Wheel& w, std::ostream* os) { *os << w.name; }

const Wheel kWheels[] = {
    {"GearWheel", kF9, 3, "layer.m3.mc", 28, "wheel_hitted1", "wheel_rotate1", 4, 200},
    {"Valve", kF1, 3, "layer.m3.mc.@Symbol51_346", 6, "valve_hitted", "valve_rotate", 4, 300},
    {"GrateWheel", kF4, 4, "layer.m4.mc", 34, "wheel_hitted2", "wheel_rotate2", 5, 200},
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
  std::string grip(const Wheel& w) { return std::string(w.puzzle) + ".wh.ss"; }
  double angle(const Wheel& w) { return harness->find(std::string(w.puzzle) + ".wh", nullptr)->rotation; }
  Point gripCentre(const Wheel& w) { return harness->find(grip(w), nullptr)->stageBounds().centre(); }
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
  EXPECT_TRUE(harness->find(std::string(w.puzzle) + ".wh", nullptr)->buttonMode);
}

TEST_P(EachWheel, TurnsWhenTakenByItsRimAsByItsKnob) {
  const Wheel& w = GetParam();
  openFitted(w);
  const double authored = angle(w);
  const Rect wheel = harness->find(std::string(w.puzzle) + ".wh", nullptr)->stageBounds();
  const Point rim{wheel.x + wheel.width * 0.12, wheel.y + wheel.height / 2};
  harness->runtime().pointerDown(rim);
  ASSERT_TRUE(puzzle(w).pressed()) << "the rim did not take the press";
  for (int k = 0; k < 4; ++k) harness->move({rim.x + (k % 2 ? 3 : -3), rim.y});
  harness->up();
  EXPECT_DOUBLE_EQ(angle(w), authored + 4 * w.step);
}

TEST_P(EachWheel, TurnsOneStepPerMoveAcrossPressesAndIsDoneOnExactlyTheLastMove) {
  const Wheel& w = GetParam();
  openFitted(w);
  const double authored = angle(w);
  // Turned in two goes: what one press turns stays until the wheel is done.
  ASSERT_EQ(harness->turn(grip(w), w.moves / 2), "");
  EXPECT_FALSE(puzzle(w).pressed());
  ASSERT_EQ(harness->turn(grip(w), w.moves - w.moves / 2 - 1), "");
  EXPECT_DOUBLE_EQ(angle(w), authored + w.step * (w.moves - 1));
  EXPECT_FALSE(flag(w.turned)) << "one move short";
  ASSERT_EQ(harness->turn(grip(w), 1), "");
  EXPECT_TRUE(flag(w.turned));
}

TEST_P(EachWheel, APartialTurnIsForgottenWhenThePanelIsShownAgain) {
  const Wheel& w = GetParam();
  openFitted(w);
  const double authored = angle(w);
  ASSERT_EQ(harness->turn(grip(w), w.moves - 1), "");
  closePanel(w.spot);
  open(w.spot);
  EXPECT_DOUBLE_EQ(angle(w), authored);
  EXPECT_EQ(puzzle(w).counts(), 0);
  EXPECT_EQ(puzzle(w).moves(), 0);
  ASSERT_EQ(harness->turn(grip(w), w.moves - 1), "");
  EXPECT_FALSE(flag(w.turned)) << "the full number of moves is needed again";
}

TEST_P(EachWheel, AnyMoveCountsWhileHeldAndAReleaseAnywhereStopsIt) {
  const Wheel& w = GetParam();
  openFitted(w);
  const double authored = angle(w);
  const Point c = gripCentre(w);
  harness->move({5, 5});
  EXPECT_DOUBLE_EQ(angle(w), authored) << "moves without a press turn nothing";
  ASSERT_EQ(harness->down(grip(w)), "");
  for (int k = 0; k < 6; ++k) harness->move({c.x + (k % 2 ? 3 : -3), c.y});  // back and forth on the spot
  EXPECT_EQ(puzzle(w).moves(), 6);
  EXPECT_DOUBLE_EQ(angle(w), authored + 6 * w.step);
  harness->move({790, 470});
  harness->up();  // far off the wheel
  EXPECT_FALSE(puzzle(w).pressed());
  const double released = angle(w);
  for (int k = 0; k < 4; ++k) harness->move({c.x + k, c.y});
  EXPECT_DOUBLE_EQ(angle(w), released);
}

INSTANTIATE_TEST_SUITE_P(Wheels, EachWheel, ::testing::ValuesIn(kWheels),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(WheelPuzzleTest, TheValveTurnsOnlyWhileItsMarkerLiesOverIt) {
  const Wheel& w = kWheels[1];
  openFitted(w);
  const Point c = gripCentre(w);
  ASSERT_EQ(harness->down(grip(w)), "");
  harness->move({c.x + 3, c.y});
  ASSERT_EQ(puzzle(w).moves(), 1);
  const double over = angle(w);
  for (int k = 0; k < 5; ++k) harness->move({20.0 + k, 20.0});
  EXPECT_EQ(puzzle(w).moves(), 1) << "held, but off the wheel";
  EXPECT_DOUBLE_EQ(angle(w), over);
  harness->move({c.x, c.y + 3});
  EXPECT_EQ(puzzle(w).moves(), 2) << "back over the wheel";
  harness->up();
}

TEST_F(WheelPuzzleTest, TheGearWheelAndTheValveStartTheirCloseUpsSolvedSequence) {
  for (const Wheel* w : {&kWheels[0], &kWheels[1]}) {
    SCOPED_TRACE(w->name);
    openFitted(*w);
    ASSERT_EQ(harness->turn(grip(*w), w->moves), "");
    EXPECT_GE(spot(w->spot).currentFrame(), 3) << "playing from s1";
    ASSERT_TRUE(harness->settle());
    EXPECT_EQ(spot(w->spot).currentLabel(), "s2");
    harness.reset();
  }
}

TEST_F(WheelPuzzleTest, TheGrateWheelOpensTheWayOutAndClosesItsCloseUpHalfASecondLater) {
  const Wheel& w = kWheels[2];
  openFitted(w);
  ASSERT_EQ(harness->turn(grip(w), w.moves - 1), "");
  // The last move by hand, so the clock starts right after it.
  const Point c = gripCentre(w);
  ASSERT_EQ(harness->down(grip(w)), "");
  harness->move({c.x + 3, c.y});
  harness->up();
  EXPECT_TRUE(flag("wheel_rotate2"));
  EXPECT_EQ(harness->game().vars.TopCount, 0);
  EXPECT_TRUE(main().gameStatus);
  EXPECT_FALSE(locked()) << "the wait locks no input";

  const double turned = angle(w);
  ASSERT_EQ(harness->down(grip(w)), "");
  for (int k = 0; k < 30; ++k) harness->move({c.x + (k % 2 ? 3 : -3), c.y});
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
  ASSERT_EQ(harness->turn("probe.wh.ss", 30), "");
  EXPECT_DOUBLE_EQ(harness->find("probe.wh", nullptr)->rotation, 0);
}

}  // namespace
}  // namespace qs
