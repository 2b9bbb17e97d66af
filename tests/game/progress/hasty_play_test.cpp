// Players tap fast, twice and on two things at once, and phones pause the game at any moment.
// Each test plays such a moment from a saved game and asks that the game can still go on.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>

#include "game/scenes/scene_layer.hpp"
#include "support/game_fixture.hpp"

namespace qs {
namespace {

constexpr int kMain = 4, kF4 = 8;
constexpr int kMainSpots = 6;

class HastyPlayTest : public test::GameFixture {
 protected:
  void continueFrom(const std::map<std::string, StoreValue>& record) {
    writeRecord(record);
    startAtTitle();
    ASSERT_EQ(harness->tap("loadbtn"), "");
    harness->advance(200);
    ASSERT_TRUE(harness->settle());
  }
  Clip* spot(int n) { return harness->find("layer.m" + std::to_string(n), nullptr)->as<Clip>(); }
  // Taps every spot but one, as a hurried player might; a covered one simply is not hit.
  void tapOtherSpots(int except) {
    for (int n = 1; n <= kMainSpots; ++n)
      if (n != except) (void)harness->tap("layer.m" + std::to_string(n));
  }
  // The piece lying in "main": it shrinks for 400 ms, and its icon zooms into the bar until
  // 700 ms, when that sequence lets input through whatever else has begun meanwhile.
  void takeTheIronPiece() {
    ASSERT_EQ(harness->down("layer.pt"), "");
    harness->up();
  }
  // Once every opening that was asked for has had its time, a close-up past its view look is
  // the one the view's TopCount names, and a view with none open gives the player its arrows.
  void expectOneCloseUpAtMost() {
    ASSERT_TRUE(harness->settle());
    harness->advance(game::SceneLayer::kOpenDelayMs);
    ASSERT_TRUE(harness->settle());
    const double top = harness->game().vars.TopCount;
    for (int n = 1; n <= kMainSpots; ++n) {
      if (spot(n)->currentFrame() >= 2) {
        EXPECT_EQ(top, n) << "m" << n << " is open";
      }
    }
    if (top == 0) {
      EXPECT_TRUE(shown("Right_btn"));
    }
    EXPECT_FALSE(locked());
  }
  // Turns the placed grate wheel of "f4" until it opens the way out.
  void turnTheLastWheel() {
    continueFrom({{"lastFrame", kF4}, {"wheel_hitted2", true}});
    ASSERT_EQ(harness->tap("layer.m4"), "");
    ASSERT_TRUE(harness->settle());
    ASSERT_EQ(harness->turn("layer.m4.mc.wh", 1000), "");
    ASSERT_TRUE(harness->game().vars.wheel_rotate2);
  }
};

TEST_F(HastyPlayTest, TheIronBoardClosedAtOnceAfterItsLastPieceIsStillComplete) {
  continueFrom({{"lastFrame", kMain},
                {"iron_hitted1", true},
                {"iron_hitted2", true},
                {"iron_hitted3", true},
                {"any_iron_hitted", true},
                {"IconCount1", 1.0},
                {"array", std::vector<int>{3, 26}}});
  ASSERT_EQ(harness->select(26), "");
  ASSERT_EQ(harness->select(3), "");
  ASSERT_EQ(harness->tap("panel.@Symbol326_151.w1"), "");
  ASSERT_EQ(harness->tap("panel.btn"), "");
  ASSERT_TRUE(harness->settle());
  harness->advance(300);
  EXPECT_TRUE(harness->game().vars.all_iron_hitted);
  ASSERT_EQ(harness->select(26), "");
  EXPECT_TRUE(shown("panel.@Symbol326_151.k1")) << "the board shows its knife slots";
}

TEST_F(HastyPlayTest, ASecondSpotTappedWhileACloseUpHasTheViewDoesNotOpen) {
  struct Moment {
    const char* what;
    std::function<void(Harness&)> reach;
  };
  const Moment moments[] = {
      {"while it waits to open", [](Harness& h) { h.advance(100); }},
      {"while its panel grows", [](Harness& h) { h.advance(400); }},
      {"open", [](Harness& h) { EXPECT_TRUE(h.settle()); }},
      {"while its panel shrinks",
       [](Harness& h) {
         EXPECT_TRUE(h.settle());
         EXPECT_EQ(h.tap("layer.m2.mc.cls"), "");
         h.advance(100);
       }},
  };
  for (const Moment& m : moments) {
    SCOPED_TRACE(m.what);
    continueFrom({{"lastFrame", kMain}});
    ASSERT_EQ(harness->tap("layer.m2"), "");
    m.reach(*harness);
    tapOtherSpots(2);
    expectOneCloseUpAtMost();
  }
}

TEST_F(HastyPlayTest, AnUnlockByAPickupWhileAPanelGrowsLetsNoSecondCloseUpOpen) {
  continueFrom({{"lastFrame", kMain}});
  takeTheIronPiece();
  harness->advance(450);
  ASSERT_EQ(harness->tap("layer.m2"), "");
  harness->advance(350);  // the close-up still grows when the piece's sequence ends
  tapOtherSpots(2);
  expectOneCloseUpAtMost();
}

TEST_F(HastyPlayTest, TheItemStripRestsOnAPageWhenPressedAgainWhileItMoves) {
  continueFrom({{"lastFrame", kMain}, {"array", std::vector<int>{1, 2, 4, 5, 6, 7, 8}}});
  takeTheIronPiece();
  harness->advance(450);
  ASSERT_EQ(harness->down("pannals.mov_up1"), "");
  harness->up();
  harness->advance(400);  // the piece's icon is in and has let input through
  ASSERT_EQ(harness->down("pannals.mov_up1"), "");
  harness->up();
  ASSERT_TRUE(harness->settle());
  const double x = harness->find("pannals.content", nullptr)->x;
  EXPECT_DOUBLE_EQ(std::remainder(x, 321), 0) << "the strip rests at " << x;
}

TEST_F(HastyPlayTest, ACloseTapJustBeforeTheLastWheelClosesItsCloseUpStartsTheWayOutOnce) {
  turnTheLastWheel();
  const int closeSounds = harness->audio().count("button");
  harness->advance(350);
  ASSERT_EQ(harness->tap("layer.m4.mc.cls"), "");
  harness->advance(300);  // the wheel's own close comes while the panel still shrinks
  EXPECT_EQ(harness->audio().count("button"), closeSounds + 1);
  ASSERT_TRUE(harness->settle());
  EXPECT_EQ(harness->main().currentLabel(), "finalpages");
}

TEST_F(HastyPlayTest, ADeactivationOnTheWayOutDoesNotPauseTheNextGame) {
  turnTheLastWheel();
  harness->advance(700);  // the exit animation plays
  harness->runtime().app().raise(AppEvent::Deactivate);
  ASSERT_TRUE(harness->settle());
  ASSERT_EQ(harness->main().currentLabel(), "finalpages");
  ASSERT_EQ(harness->tap("again_btn"), "");
  ASSERT_TRUE(harness->settle());
  playIntoMain();
  harness->setNetwork(false);
  harness->setNetwork(true);
  EXPECT_TRUE(harness->game().clock.running()) << "the network's return resumes the clock";
}

}  // namespace
}  // namespace qs
