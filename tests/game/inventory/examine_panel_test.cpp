/*
 * Covers the panel that shows an examined item large: which frame a tapped item opens, and what
 * closing it does. A test picks items up, taps one in the bar and reads the panel's frame and
 * position. Iron pieces share frame 2 with the board, item 26, and closing that frame by its
 * button after a piece was placed puts the board in the bar once. Closing by panel_close, as
 * content does, waits a moment and gives no board. The iron_hitted flags are set by hand where a
 * player would place pieces.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

#include "game/inventory/inventory_fixture.hpp"
#include "support/case_name.hpp"

namespace qs {
namespace {

using game::Inventory;

class ExaminePanelTest : public test::InventoryFixture {
 protected:
  // Closed means both back on frame 1 and moved to the closed position; either alone would be a
  // half-finished close.
  bool closed() { return panel().currentFrame() == 1 && panel().x == Inventory::kPanelClosedX && panel().y == 0; }
  bool showing(int frame) { return panel().currentFrame() == frame && panel().x == 0 && panel().y == 0; }
  // Counts how often item 26 is in the bar, so a board given twice shows up as 2.
  long boards() { return std::count(held().begin(), held().end(), 26); }
  Clip& mark() { return *clip("pannals.content.md26.b1"); }
};

// One tap on an item, with what came before it and what must follow. A frameAfter of 1 means the
// panel stays closed.
struct OpeningCase {
  const char* what;
  int openFirst;      // an item tapped before, 0 for none
  bool pieceOnBoard;  // iron_hitted1
  int tapped;
  int frameAfter;
  bool tappedSelected;
};

void PrintTo(const OpeningCase& c, std::ostream* os) { *os << c.what; }

class PanelOpeningTest : public ExaminePanelTest, public ::testing::WithParamInterface<OpeningCase> {};

TEST_P(PanelOpeningTest, TappingAnItemOpensOnlyItsOwnFrame) {
  const OpeningCase& c = GetParam();
  Harness& h = startInMain();
  pickUpAll({3, 7, 8, 9, 14, 22, 23, 26, 27, 30, 31});
  // This opens the earlier item before the flag below is set, so it always opens under the rules
  // for an empty board.
  if (c.openFirst) inv().pannalscontentclicks(c.openFirst);
  h.game().vars.iron_hitted1 = c.pieceOnBoard;
  ASSERT_EQ(h.select(c.tapped), "");
  EXPECT_EQ(panel().currentFrame(), c.frameAfter);
  // Frame 1 calls for the closed position too, any other frame for the open one.
  EXPECT_EQ(c.frameAfter == 1 ? closed() : showing(c.frameAfter), true);
  EXPECT_EQ(inv().isSelected(c.tapped), c.tappedSelected);
  // Caption frame 1 is the empty one, so item 8 has its name on frame 9.
  EXPECT_EQ(caption().currentFrame(), c.tapped + 1);
  // The place in the held list is also the slot number, which picks the marker to look at.
  const auto k = static_cast<std::size_t>(std::find(held().begin(), held().end(), c.tapped) - held().begin());
  EXPECT_EQ(marker(k).currentFrame(), 2) << "its slot is lit either way";
}

INSTANTIATE_TEST_SUITE_P(
    Rules, PanelOpeningTest,
    ::testing::Values(OpeningCase{"paper 8", 0, false, 8, 7, true}, OpeningCase{"paper 9", 0, false, 9, 6, true},
                      OpeningCase{"paper 14", 0, false, 14, 10, true}, OpeningCase{"paper 22", 0, false, 22, 3, true},
                      OpeningCase{"iron plate", 0, false, 23, 8, true}, OpeningCase{"paper 27", 0, false, 27, 4, true},
                      OpeningCase{"paper 30", 0, false, 30, 9, true}, OpeningCase{"torch", 0, false, 31, 5, true},
                      OpeningCase{"iron piece, empty board", 0, false, 3, 2, true},
                      OpeningCase{"iron piece once a piece is placed", 0, true, 3, 1, true},
                      OpeningCase{"board, left unselected", 0, true, 26, 2, false},
                      OpeningCase{"paper over the torch", 31, false, 8, 5, true},
                      OpeningCase{"iron piece over the board", 26, true, 3, 2, true},
                      OpeningCase{"iron piece over a paper", 9, false, 3, 6, true},
                      OpeningCase{"paper again over itself", 8, false, 8, 7, true},
                      OpeningCase{"an item not examined", 0, false, 7, 1, true}),
    [](const auto& p) { return test::caseName(p.param.what); });

TEST_F(ExaminePanelTest, ClosingTheBoardWithAPiecePlacedGivesTheBoardOnceWithItsMark) {
  Harness& h = startInMain();
  pickUp(3);
  ASSERT_EQ(h.select(3), "");
  ASSERT_TRUE(showing(2));
  h.game().vars.iron_hitted1 = true;  // the board's place took a piece
  ASSERT_EQ(h.tap("panel.btn"), "");
  EXPECT_TRUE(closed());
  EXPECT_TRUE(h.game().vars.any_iron_hitted);
  ASSERT_TRUE(h.settle());
  // The board goes in front of the piece, as the newest item does.
  EXPECT_EQ(held(), (std::vector<int>{26, 3}));
  EXPECT_TRUE(mark().visible);
  // The mark's frame is one more than the number of pieces placed, so one piece shows frame 2.
  EXPECT_EQ(mark().currentFrame(), 2);
  EXPECT_TRUE(lit().empty());

  ASSERT_EQ(h.select(26), "");
  ASSERT_TRUE(showing(2));
  h.game().vars.iron_hitted2 = true;
  ASSERT_EQ(h.tap("panel.btn"), "");
  ASSERT_TRUE(h.settle());
  EXPECT_EQ(boards(), 1) << "a second close gives no second board";
}

TEST_F(ExaminePanelTest, ClosingTheBoardWithNoPiecePlacedGivesNothing) {
  Harness& h = startInMain();
  pickUp(3);
  ASSERT_EQ(h.select(3), "");
  ASSERT_EQ(h.tap("panel.btn"), "");
  ASSERT_TRUE(h.settle());
  EXPECT_TRUE(closed());
  EXPECT_FALSE(h.game().vars.any_iron_hitted);
  EXPECT_EQ(held(), std::vector<int>{3});
}

TEST_F(ExaminePanelTest, ClosingAPaperClearsTheSelectionAndShowsTheViewAgain) {
  Harness& h = startInMain();
  // With this flag set, a close that looked only at the pieces, and not at the frame being closed,
  // would wrongly hand out a board.
  h.game().vars.iron_hitted1 = true;  // no board for a paper's close
  pickUpAll({7, 8});
  ASSERT_EQ(h.select(8), "");
  ASSERT_TRUE(showing(7));
  ASSERT_EQ(h.tap("panel.btn"), "");
  EXPECT_TRUE(closed());
  EXPECT_TRUE(lit().empty());
  EXPECT_EQ(h.main().currentLabel(), h.game().vars.pframe);
  EXPECT_EQ(boards(), 0);
  EXPECT_FALSE(shown("panel.btn")) << "the closed panel shows nothing";
  ASSERT_EQ(h.select(8), "");
  EXPECT_TRUE(showing(7)) << "the close button is still armed the next time";
  ASSERT_EQ(h.tap("panel.btn"), "");
  EXPECT_TRUE(closed());
}

TEST_F(ExaminePanelTest, ContentClosesThePanelAfterAFifthOfASecondWithoutGivingTheBoard) {
  Harness& h = startInMain();
  pickUp(26);
  h.game().vars.iron_hitted1 = true;
  ASSERT_EQ(h.select(26), "");
  ASSERT_TRUE(showing(2));
  inv().panel_close();
  EXPECT_TRUE(locked());
  // Still open at 190 ms and closed at 210, so the delay of 200 ms is pinned from both sides, with
  // input locked in between.
  h.advance(190);
  EXPECT_TRUE(showing(2));
  h.advance(20);
  EXPECT_TRUE(closed());
  EXPECT_FALSE(locked());
  EXPECT_TRUE(lit().empty());
  EXPECT_FALSE(h.game().vars.any_iron_hitted);
  // This is the board picked up at the start; a second one would make it 2.
  EXPECT_EQ(boards(), 1);
}

// A game left with pieces on the board and the panel open gets its board when continued.
TEST_F(ExaminePanelTest, ContinuingWithPiecesOnTheBoardGivesTheBoardAtSetUp) {
  Harness& h = startInMain();
  pickUp(3);
  // The flag is saved while any_iron_hitted is still false, the state left when the game stops
  // before the panel is closed.
  h.game().vars.iron_hitted1 = true;
  main().saveFun();
  continueAfterRestart();
  EXPECT_TRUE(h.game().vars.any_iron_hitted);
  EXPECT_EQ(held(), (std::vector<int>{26, 3}));
  EXPECT_TRUE(onSlot(26, 0));
  EXPECT_TRUE(mark().visible);
  EXPECT_EQ(mark().currentFrame(), 2);
}

TEST_F(ExaminePanelTest, TheBoardsMarkShowsOnlyOnceTheFirstPieceIsPlaced) {
  Harness& h = startInMain();
  // The flag for having the board is not enough by itself to show the mark; it also needs the
  // first piece.
  h.game().vars.any_iron_hitted = true;
  inv().StarVis();
  EXPECT_FALSE(mark().visible);
  h.game().vars.iron_hitted1 = true;
  inv().StarVis();
  EXPECT_TRUE(mark().visible);
  EXPECT_EQ(mark().currentFrame(), 2) << "one piece in";
  // Three pieces are now in, hence frame 4.
  h.game().vars.iron_hitted2 = h.game().vars.iron_hitted3 = true;
  inv().StarVis();
  EXPECT_EQ(mark().currentFrame(), 4) << "the icon shows as many pieces as are in";
}

}  // namespace
}  // namespace qs
