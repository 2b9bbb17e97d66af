/*
 * Checks boards that take several equal pieces, one per tap, into numbered slots. A row names the
 * board, its piece, the counter of pieces left, the slot flags and the flag set when full. arrive
 * turns that row into a saved record, opens the board and selects the piece, and the tests then
 * tap the board and compare slots, counter, icon and sound. A full board sets its done flag after
 * a delay, and from there either solves its close-up or moves to frame 2.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "game/places/place_fixture.hpp"

namespace qs {
namespace {

constexpr int kMain = 4, kF3 = 7, kF9 = 13;
constexpr int kIronBoardItem = 26;
constexpr int kUnrelatedItem = 7;  // the locker key

struct Board {
  const char* name;
  int view;
  int spot;  // 0: the iron board, in the examine panel
  const char* board;
  int item;
  const char* counter;
  // A slot's flag is this followed by its number from 1, as in steel_hitted3.
  const char* stem;
  int slots;
  const char* done;
  bool sounds;
  const char* clue;  // the flag its frame 2 sets; empty when it solves its close-up instead
};

void PrintTo(const Board& b, std::ostream* os) { *os << b.name; }

const Board kBoards[] = {
    {"Steel", kMain, 6, "layer.m6.mc", 2, "IconCount", "steel_hitted", 4, "all_steel_hitted", true, ""},
    {"Plate", kF3, 6, "layer.m6.mc", 4, "IconCount2", "plate_hitted", 4, "all_plate_hitted", true, ""},
    {"Cylinder", kF9, 8, "layer.m8.mc", 5, "IconCount3", "cylinder_hitted", 3, "all_cylinder_hitted", true,
     "num_396_seen"},
    {"Iron", kMain, 0, "panel.@Symbol326_151", 3, "IconCount1", "iron_hitted", 4, "all_iron_hitted", false, ""},
};

class SlotBoardTest : public test::PlaceFixture {
 protected:
  void arrive(const Board& b, int pieces, std::map<std::string, StoreValue> record = {}) {
    record["lastFrame"] = b.view;
    record["switch_clicked"] = true;  // the lamp room lit
    // With 0 pieces, neither the bar nor the counter is touched, so a test can supply its own
    // array.
    if (pieces) {
      record["array"] = std::vector<int>{b.item};
      record[b.counter] = pieces;
    }
    // The iron board opens from its own item once a piece lies on it.
    const bool onBoard = !b.spot && record.count(slotFlag(b, 1));
    if (onBoard) {
      record["array"] = std::vector<int>{b.item, kIronBoardItem};
      record["any_iron_hitted"] = true;
    }
    continueWith(std::move(record));
    if (b.spot) open(b.spot);
    // The board's item goes first to bring the board up; the piece is selected last so that the
    // next tap uses it.
    if (onBoard) selectOk(kIronBoardItem);
    if (pieces) selectOk(b.item);
  }
  std::string slot(const Board& b, int k) { return std::string(b.board) + ".b" + std::to_string(k); }
  std::string slotFlag(const Board& b, int k) { return b.stem + std::to_string(k); }
  void tapBoard(const Board& b) { tapOk(std::string(b.board) + ".w1"); }
};

class EachSlotBoard : public SlotBoardTest, public ::testing::WithParamInterface<Board> {};

TEST_P(EachSlotBoard, TakesOnePiecePerTapInSlotOrderAndMovesOn200msAfterTheLast) {
  const Board& b = GetParam();
  arrive(b, b.slots);
  const int sounds = numtexts();
  for (int k = 1; k <= b.slots; ++k) {
    SCOPED_TRACE("piece " + std::to_string(k));
    tapBoard(b);
    EXPECT_TRUE(flag(slotFlag(b, k).c_str()));
    if (k < b.slots) {
      EXPECT_FALSE(flag(slotFlag(b, k + 1).c_str()));
    }
    EXPECT_EQ(frameOf(slot(b, k)), 2);
    // Four slots and four pieces count down 3, 2, 1, 0.
    EXPECT_EQ(counter(b.item), b.slots - k);
    EXPECT_EQ(held(b.item), k < b.slots) << "the last piece takes the icon out of the bar";
  }
  EXPECT_EQ(numtexts() - sounds, b.sounds ? b.slots : 0);
  EXPECT_FALSE(locked()) << "a board never locks input";
  // At 190 ms the flag must still be clear, at 210 ms it must be set.
  harness->advance(190);
  EXPECT_FALSE(flag(b.done));
  harness->advance(20);
  EXPECT_TRUE(flag(b.done));
  // Steel and Plate solve their close-up. Cylinder has a clue and Iron has no close-up, so both
  // are checked on frame 2.
  if (b.spot && !*b.clue) {
    ASSERT_TRUE(harness->settle());
    EXPECT_EQ(spot(b.spot).currentLabel(), "s2") << "the close-up plays its solved sequence";
  } else {
    EXPECT_EQ(frameOf(b.board), 2);
    if (*b.clue) {
      EXPECT_TRUE(flag(b.clue));
    }
  }
}

TEST_P(EachSlotBoard, ShowsItsFilledSlotsOnArrivalAndTakesMoreOnlyUntilFull) {
  const Board& b = GetParam();
  // Two slots are filled and one piece is in hand, so the tap must land in slot 3. On the Cylinder
  // board that is the last one.
  arrive(b, 1, {{slotFlag(b, 1), true}, {slotFlag(b, 2), true}});
  EXPECT_EQ(frameOf(slot(b, 1)), 2);
  EXPECT_EQ(frameOf(slot(b, 2)), 2);
  EXPECT_EQ(frameOf(slot(b, 3)), 1);
  EXPECT_TRUE(tappable(std::string(b.board) + ".w1"));
  tapBoard(b);
  EXPECT_TRUE(flag(slotFlag(b, 3).c_str())) << "the first empty slot";
}

TEST_P(EachSlotBoard, IgnoresATapWithAnotherItemSelectedOrWithNoPieceLeft) {
  const Board& b = GetParam();
  arrive(b, 1);
  harness->game().inventory.subtakeInv(kUnrelatedItem);
  ASSERT_TRUE(harness->settle());
  selectOk(kUnrelatedItem);
  tapBoard(b);
  EXPECT_FALSE(flag(slotFlag(b, 1).c_str())) << "another item selected";
  selectOk(b.item);
  // Zeroed directly, which leaves the icon in the bar and so tests the counter apart from it.
  counter(b.item) = 0;
  tapBoard(b);
  EXPECT_FALSE(flag(slotFlag(b, 1).c_str())) << "the icon selected, its counter at 0";
  EXPECT_EQ(frameOf(slot(b, 1)), 1);
}

INSTANTIATE_TEST_SUITE_P(Boards, EachSlotBoard, ::testing::ValuesIn(kBoards),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(SlotBoardTest, ABoardShortOfAPieceWaitsForTheLastOneAndThenCompletes) {
  const Board& b = kBoards[1];
  arrive(b, 3);
  for (int k = 0; k < 3; ++k) tapBoard(b);
  EXPECT_FALSE(held(b.item));
  // Twice the completion delay, so a board that counted three pieces as full would show it here.
  harness->advance(400);
  EXPECT_FALSE(flag(b.done));

  counter(b.item) += 1;  // the fourth plate picked up, as its pickup does it
  harness->game().inventory.subtakeInv(b.item);
  ASSERT_TRUE(harness->settle());
  selectOk(b.item);
  tapBoard(b);
  EXPECT_TRUE(flag(slotFlag(b, 4).c_str()));
  harness->advance(210);
  EXPECT_TRUE(flag(b.done));
}

TEST_F(SlotBoardTest, CompletedBoardsShowWhatTheyRevealed) {
  arrive(kBoards[2], 0, {{"all_cylinder_hitted", true}});
  EXPECT_EQ(frameOf(kBoards[2].board), 2);
  EXPECT_TRUE(flag("num_396_seen"));
  harness.reset();

  const Board& iron = kBoards[3];
  // No slot flag is recorded, so arrive does not select the board; the test does it on the next
  // line.
  arrive(iron, 0, {{"array", std::vector<int>{kIronBoardItem}}, {"any_iron_hitted", true}, {"all_iron_hitted", true}});
  selectOk(kIronBoardItem);
  EXPECT_EQ(frameOf(iron.board), 2) << "the knife slots";
  EXPECT_FALSE(tappable(std::string(iron.board) + ".w1"));
}

}  // namespace
}  // namespace qs
