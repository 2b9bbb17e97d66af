/*
 * Plays the panel that takes two black pieces and then offers two clue buttons. openHolding sets
 * the flags, opens the panel and can put a selected item in the bar; the tests then press w1, d1
 * or d2 and read flags, clip frames and the input lock. Game time moves by harness->advance, so
 * the delay and the reveals can be checked to the step.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "game/locks/lock_fixture.hpp"

namespace qs {
namespace {

constexpr int kBlack = 10;
constexpr double kFrameMs = 1000.0 / 30;

class BlackPiecesTest : public test::LockFixture {
 protected:
  // The hexagon sockets' panel, with `pieces` black pieces in the bar and selected.
  void openHolding(int pieces, std::map<std::string, StoreValue> flags = {}) {
    openLock(test::kF3, 2, std::move(flags));
    ASSERT_NE(clip(panelPath()), nullptr) << "the sockets' spot is not armed";
    ASSERT_EQ(clip(panelPath())->className(), "Symbol68_419");
    // With no pieces the bar is left alone, so a test can set the count and the holding itself
    // without a selection.
    if (pieces == 0) return;
    harness->game().vars.IconCount4 = pieces;
    give(kBlack);
    ASSERT_EQ(harness->select(kBlack), "");
  }
  Clip& panel() { return *clip(panelPath()); }
  bool selected() { return harness->game().inventory.isSelected(kBlack); }
};

TEST_F(BlackPiecesTest, TwoPiecesGoInOneATimeAndTheCluesShow200MsAfterTheSecond) {
  openHolding(2);
  press("w1");
  EXPECT_TRUE(flag("black_hitted1"));
  EXPECT_EQ(part("b1").currentFrame(), 2);
  EXPECT_EQ(part("b2").currentFrame(), 1);
  EXPECT_EQ(harness->game().vars.IconCount4, 1);
  EXPECT_TRUE(held(kBlack));
  EXPECT_TRUE(selected()) << "one piece is still in hand";

  press("w1");
  EXPECT_TRUE(flag("black_hitted2"));
  EXPECT_EQ(part("b2").currentFrame(), 2);
  EXPECT_EQ(harness->game().vars.IconCount4, 0);
  EXPECT_FALSE(selected());
  EXPECT_FALSE(held(kBlack)) << "the last piece spends the item";
  // 199 ms and then 1 ms pin the delay to 200: the panel must still be on frame 1 at the first
  // check and on frame 2 at the second.
  harness->advance(199);
  EXPECT_EQ(panel().currentFrame(), 1);
  EXPECT_FALSE(flag("all_black_hitted"));
  harness->advance(1);
  EXPECT_TRUE(flag("all_black_hitted"));
  EXPECT_EQ(panel().currentFrame(), 2);
  EXPECT_TRUE(armed(part("d1")));
  EXPECT_TRUE(armed(part("d2")));
}

TEST_F(BlackPiecesTest, TheSelectedPieceWithNoneCountedDoesNothingNotEvenTheSound) {
  openHolding(1);
  // Zeroing the count after the selection leaves the item held and selected with nothing to place,
  // so only the count can stop the press.
  harness->game().vars.IconCount4 = 0;
  const int before = numtexts();
  press("w1");
  EXPECT_EQ(numtexts(), before);
  EXPECT_FALSE(flag("black_hitted1"));
}

TEST_F(BlackPiecesTest, APieceIsTakenOnlyWhileSelected) {
  openHolding(0);
  harness->game().vars.IconCount4 = 1;
  give(kBlack);
  press("w1");
  EXPECT_FALSE(flag("black_hitted1"));
  EXPECT_TRUE(held(kBlack));
}

TEST_F(BlackPiecesTest, TheSocketsShowWhatWasPlacedBefore) {
  openHolding(0, {{"black_hitted1", true}});
  EXPECT_EQ(part("b1").currentFrame(), 2);
  EXPECT_EQ(part("b2").currentFrame(), 1);
  EXPECT_EQ(panel().currentFrame(), 1);
}

// One clue button: the child it plays, the flag it sets, the frame that gives input back and the
// frame the reveal rests on.
struct Reveal {
  const char* button;
  const char* reveal;
  const char* flag;
  int unlockFrame;
  int lastFrame;
};

void PrintTo(const Reveal& r, std::ostream* os) { *os << r.flag; }

class EachReveal : public BlackPiecesTest, public ::testing::WithParamInterface<Reveal> {};

TEST_P(EachReveal, AClueButtonSetsItsFlagAndPlaysItsRevealWithInputLocked) {
  const Reveal& r = GetParam();
  openHolding(0, {{"all_black_hitted", true}, {"black_hitted1", true}, {"black_hitted2", true}});
  ASSERT_EQ(panel().currentFrame(), 2);
  EXPECT_EQ(part("b1").currentFrame(), 2);
  Clip& reveal = part(r.reveal);
  EXPECT_EQ(reveal.currentFrame(), 1);
  const int before = numtexts();
  press(r.button);
  EXPECT_EQ(numtexts(), before + 1);
  EXPECT_TRUE(flag(r.flag));
  EXPECT_EQ(reveal.currentFrame(), 2);
  EXPECT_TRUE(locked());
  while (reveal.currentFrame() < r.unlockFrame - 1) harness->advance(kFrameMs);
  // For need1 the loop ends on frame 28 with input still locked; one more frame time reaches 29
  // and frees it.
  EXPECT_TRUE(locked());
  harness->advance(kFrameMs);
  EXPECT_EQ(reveal.currentFrame(), r.unlockFrame);
  EXPECT_FALSE(locked());
  // Ten frame times outrun what is left, so a reveal that looped would show: need1 would go from
  // 29 past 30 and end on frame 9.
  harness->advance(10 * kFrameMs);
  EXPECT_EQ(reveal.currentFrame(), r.lastFrame);
}

INSTANTIATE_TEST_SUITE_P(Reveals, EachReveal,
                         ::testing::Values(Reveal{"d1", "n1", "need1", 29, 30}, Reveal{"d2", "n2", "need2", 27, 28}),
                         [](const auto& p) { return std::string(p.param.flag); });

TEST_F(BlackPiecesTest, TheClueButtonsStayQuietOnceTheCabinetIsOpen) {
  openHolding(0, {{"all_black_hitted", true}});
  flag("need_used") = true;
  Clip& again = host("Symbol68_419", "again");
  EXPECT_EQ(again.currentFrame(), 2);
  EXPECT_FALSE(armed(*again.child("d1")));
  EXPECT_FALSE(armed(*again.child("d2")));
}

}  // namespace
}  // namespace qs
