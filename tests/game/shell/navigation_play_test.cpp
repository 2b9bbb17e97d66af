/*
 * Walks the running game from view to view with the arrows and checks what a move does: the black
 * cover, the input lock, the change of view after 200 ms, and the record written on arrival. Which
 * arrows should show is taken from the same navigation functions the game logic offers, so these
 * tests check that the screen agrees with the map; the map itself is checked elsewhere. Gate flags
 * are set by hand in place of solving puzzles.
 */
#include <gtest/gtest.h>

#include "game/shell/navigation.hpp"
#include "support/game_fixture.hpp"

namespace qs {
namespace {

class NavigationPlayTest : public test::GameFixture {
 protected:
  // Works from the flags as they are now, so it can be called on any arrival whether the gates are
  // open or not. The enum's value is the index into the array of wanted arrows.
  void expectArrivalArrows() {
    const auto want = game::arrivalArrows(harness->main().currentLabel(), harness->game().vars);
    for (game::Arrow a : game::kArrows)
      EXPECT_EQ(shown(game::arrowName(a)), want[static_cast<std::size_t>(a)])
          << harness->main().currentLabel() << " " << game::arrowName(a);
  }
};

TEST_F(NavigationPlayTest, APlayerWalksEveryViewAndEachArrivalIsRecorded) {
  Harness& h = startInMain();
  h.game().vars.gate_clicked = true;  // the two gates opened, as their puzzles would
  h.game().vars.gate_moved = true;
  // A chain of 18 moves from main back to main: each arrow is pressed on the view named in the
  // pair before it, so removing or reordering a pair breaks those after it. All ten views are
  // reached.
  const std::pair<const char*, const char*> route[] = {
      {"Right_btn", "f1"}, {"Right_btn", "f2"}, {"Left_btn", "f1"}, {"Left_btn", "main"}, {"Left_btn", "f3"},
      {"Up_btn", "f4"},    {"Right_btn", "f5"}, {"Up_btn", "f6"},   {"Up_btn", "f7"},     {"Right_btn", "f9"},
      {"Right_btn", "f8"}, {"Left_btn", "f9"},  {"Left_btn", "f7"},  {"Left_btn", "f6"},  {"Left_btn", "f5"},
      {"Left_btn", "f4"},  {"Down_btn", "f3"},  {"Right_btn", "main"}};
  for (const auto& [arrow, to] : route) {
    walk(arrow);
    ASSERT_EQ(h.main().currentLabel(), to) << "after " << arrow;
    EXPECT_EQ(h.game().vars.pframe, to);
    EXPECT_EQ(h.game().vars.lastFrame, h.main().currentFrame());
    // Read from the store itself, so that a value updated only in memory would not pass.
    EXPECT_EQ(h.store().get("lastFrame"), StoreValue{h.main().currentFrame()}) << "written on every arrival";
    expectArrivalArrows();
  }
  EXPECT_TRUE(h.game().vars.arrow_board1);
  EXPECT_TRUE(h.game().vars.arrow_board2);
  EXPECT_EQ(h.audio().loopsPlaying(), 1) << "arrivals do not restart the music";
}

TEST_F(NavigationPlayTest, AMoveCoversTheViewLocksInputAndChangesAfter200Ms) {
  Harness& h = startInMain();
  ASSERT_EQ(h.tap("Right_btn"), "");
  EXPECT_TRUE(shown("BlackTween"));
  EXPECT_TRUE(locked());
  h.tap("Left_btn");  // dropped: input is locked
  // 199 ms and one more mark the exact moment of the change, and input is free in that same step.
  h.advance(199);
  EXPECT_EQ(h.main().currentLabel(), "main");
  h.advance(1);
  EXPECT_EQ(h.main().currentLabel(), "f1");
  EXPECT_FALSE(locked());
  // Lets all motion finish to show that the tap on Left made during the lock is not carried out
  // later.
  ASSERT_TRUE(h.settle());
  EXPECT_EQ(h.main().currentLabel(), "f1");
}

TEST_F(NavigationPlayTest, EveryMoveCoversTheOldViewAndUncoversTheNewOneFromBlack) {
  Harness& h = startInMain();
  // The cover and the sheet inside it each have an opacity, and what the player sees is their
  // product: 1.0 and 0.5 would give 0.5. A hidden sheet counts as 0 whatever its opacity says.
  const auto coverOpacity = [&] {
    DisplayObject* cover = h.find("BlackTween", nullptr);
    DisplayObject* sheet = h.find("BlackTween.cover", nullptr);
    return shown("BlackTween.cover") ? cover->alpha * sheet->alpha : 0.0;
  };
  // Goes main, f1, f2, f1, main, so the cover is seen to work again on repeated moves and in both
  // directions.
  for (const char* arrow : {"Right_btn", "Right_btn", "Left_btn", "Left_btn"}) {
    SCOPED_TRACE(arrow);
    ASSERT_EQ(h.tap(arrow), "");
    EXPECT_DOUBLE_EQ(coverOpacity(), 1.0) << "the old view is covered while input is locked";
    h.advance(200);
    EXPECT_DOUBLE_EQ(coverOpacity(), 1.0) << "the new view is first seen from black";
    ASSERT_TRUE(h.settle());
    EXPECT_DOUBLE_EQ(coverOpacity(), 0.0);
  }
}

TEST_F(NavigationPlayTest, GatedArrowsStayHiddenUntilTheirFlagsAndDeadEndsOnlyClick) {
  Harness& h = startInMain();
  // The way from main is f3, f4, f5, f6, which passes neither gate.
  for (const char* arrow : {"Left_btn", "Up_btn", "Right_btn", "Up_btn"}) walk(arrow);
  ASSERT_EQ(h.main().currentLabel(), "f6");
  EXPECT_FALSE(shown("Up_btn"));
  h.game().vars.gate_clicked = true;
  // Arrows are chosen on arrival, so a flag changed while standing on the view needs this call
  // before the new arrow can be tapped.
  main().showArrivalArrows();
  walk("Up_btn");
  ASSERT_EQ(h.main().currentLabel(), "f7");
  EXPECT_FALSE(shown("Right_btn")) << "only Left until the sliding gate is solved";
  EXPECT_TRUE(shown("Left_btn"));
  const int clicks = h.audio().count("button");
  // Called directly because the arrow is hidden here and could not be tapped. The handler still
  // plays its click, but must neither move nor leave input locked.
  main().Up_btnFun();  // no way up from f7
  h.advance(500);
  EXPECT_EQ(h.audio().count("button"), clicks + 1);
  EXPECT_EQ(h.main().currentLabel(), "f7");
  EXPECT_FALSE(locked());
}

TEST_F(NavigationPlayTest, ContinueReturnsToTheViewLeftLast) {
  Harness& h = startInMain();
  walk("Right_btn");
  walk("Right_btn");
  main().saveFun();
  // The restart discards the state in memory, so the view and its arrows have to come from the
  // saved record.
  continueAfterRestart();
  EXPECT_EQ(h.main().currentLabel(), "f2");
  EXPECT_TRUE(shown("Left_btn"));
  EXPECT_FALSE(shown("Right_btn"));
}

}  // namespace
}  // namespace qs
