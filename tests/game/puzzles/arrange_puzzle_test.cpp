/*
 * Checks the two arrange boards, first as bare table rows and then by taps in the running game.
 * solve() searches a row for moves from its first layout to its goal, asking the row's own
 * canMove, so no solution is written down here. The scene tests play such moves through move(),
 * which taps a piece's cell, then its destination, and waits for the tweens. Each of them
 * continues from a record that names the view, then opens spot 2, whose "mc" clip carries the
 * board. Cells count from 0 here, but from 1 in clip names and neighbour lists.
 */
#include "game/puzzles/arrange_puzzle.hpp"

#include <gtest/gtest.h>

#include <map>
#include <queue>
#include <string>
#include <utility>
#include <vector>

#include "../scenes/scene_fixture.hpp"

namespace qs {
namespace {

// Written to the record as "lastFrame", these pick the view to continue in: the numbers board is
// opened in kF6, the dots board in kF8.
constexpr int kF6 = 10, kF8 = 12;
using Move = std::pair<int, int>;  // cells from 0
const game::ArrangeRow& numbers() { return *game::findArrange("Symbol1copy7_575"); }
const game::ArrangeRow& dots() { return *game::findArrange("Symbol214_668"); }

// A best-first search over the board's move graph, its nodes the frames of all cells and its
// edges the moves the board allows. The estimate (pieces' distances from their goal cells,
// weighted) makes the search finish quickly; the path it finds need not be the shortest.
std::vector<Move> solve(const game::ArrangeRow& row) {
  const int n = row.cells();
  // Moves needed from one cell to another, 99 standing for "not reached yet". The neighbour lists
  // may be one-way, so dist[s][t] can differ from dist[t][s].
  std::vector<std::vector<int>> dist(static_cast<std::size_t>(n), std::vector<int>(static_cast<std::size_t>(n), 99));
  for (int s = 0; s < n; ++s) {
    std::queue<int> q;
    dist[static_cast<std::size_t>(s)][static_cast<std::size_t>(s)] = 0;
    // Breadth first from s, so the first distance written to a cell is its shortest and is not
    // written again. The front is popped only after the body, which still reads it; b - 1 turns a
    // listed cell number into an index.
    for (q.push(s); !q.empty(); q.pop())
      for (int b : row.neighbours[static_cast<std::size_t>(q.front())])
        if (int& d = dist[static_cast<std::size_t>(s)][static_cast<std::size_t>(b - 1)]; d == 99) {
          d = dist[static_cast<std::size_t>(s)][static_cast<std::size_t>(q.front())] + 1;
          q.push(b - 1);
        }
  }
  // Looks up the goal cell by piece frame, which needs every piece's frame to occur once in the
  // goal. Empty cells are left out because it does not matter which of them ends where.
  std::map<int, int> goalCell;
  for (int i = 0; i < n; ++i)
    if (row.goal[static_cast<std::size_t>(i)] != row.emptyFrame) goalCell[row.goal[static_cast<std::size_t>(i)]] = i;
  auto estimate = [&](const std::vector<int>& f) {
    int h = 0;
    for (int i = 0; i < n; ++i)
      if (f[static_cast<std::size_t>(i)] != row.emptyFrame)
        h += dist[static_cast<std::size_t>(i)][static_cast<std::size_t>(goalCell.at(f[static_cast<std::size_t>(i)]))];
    return h;
  };
  // Serves as the visited set and as the way back: each layout maps to the one before it and the
  // move between them. The start's {-1, -1} is never read, since the walk back stops there.
  std::map<std::vector<int>, std::pair<std::vector<int>, Move>> cameFrom;
  using Entry = std::pair<int, std::vector<int>>;
  // With std::greater the smallest estimate comes out first; equal ones are ordered by layout, so
  // every run finds the same path.
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
  cameFrom[row.first] = {{}, {-1, -1}};
  open.push({0, row.first});
  while (!open.empty()) {
    const std::vector<int> at = open.top().second;
    open.pop();
    if (at == row.goal) break;
    for (int a = 0; a < n; ++a) {
      if (at[static_cast<std::size_t>(a)] == row.emptyFrame) continue;
      for (int b = 0; b < n; ++b) {
        if (!row.canMove(at, a, b)) continue;
        std::vector<int> next = at;
        std::swap(next[static_cast<std::size_t>(a)], next[static_cast<std::size_t>(b)]);
        // emplace refuses a layout seen before, which keeps the search from going round in circles
        // and ends it even when the goal is out of reach.
        if (cameFrom.emplace(next, std::pair{at, Move{a, b}}).second) open.push({4 * estimate(next), next});
      }
    }
  }
  // Stays empty when the goal was not reached. Otherwise the links are followed from the goal to
  // the start, and each move goes in at the front to end up in playing order.
  std::vector<Move> path;
  if (!cameFrom.contains(row.goal)) return path;
  for (std::vector<int> f = row.goal; f != row.first; f = cameFrom.at(f).first) path.insert(path.begin(), cameFrom.at(f).second);
  return path;
}

class ArrangePuzzleTest : public test::SceneFixture {
 protected:
  game::ArrangePuzzle& board() { return *clip("layer.m2.mc")->behaviourAs<game::ArrangePuzzle>(); }
  std::string cellPath(int i) { return "layer.m2.mc.m" + std::to_string(i + 1); }
  void tapCell(int i) { ASSERT_EQ(harness->tap(cellPath(i)), ""); }
  // A fatal failure in here only leaves this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE
  // to stop the test as well.
  void move(Move m) {
    tapCell(m.first);
    tapCell(m.second);
    ASSERT_TRUE(harness->settle());
  }
};

// Replays the path on a plain copy of the layout, so a slip in the search's own bookkeeping would
// show here before the scene tests rely on solve().
TEST(ArrangeSearchTest, EachFirstLayoutReachesItsGoalAlongTheBoardsMoves) {
  for (const game::ArrangeRow* row : {&numbers(), &dots()}) {
    const std::vector<Move> path = solve(*row);
    ASSERT_FALSE(path.empty()) << row->className;
    std::vector<int> f = row->first;
    for (const Move& m : path) {
      ASSERT_TRUE(row->canMove(f, m.first, m.second));
      std::swap(f[static_cast<std::size_t>(m.first)], f[static_cast<std::size_t>(m.second)]);
    }
    EXPECT_EQ(f, row->goal) << row->className;
  }
}

TEST(ArrangeSearchTest, TheDotsListsAreUsedAsListed) {
  const std::vector<int>& f = dots().first;
  EXPECT_TRUE(dots().canMove(f, 2, 15)) << "m3 reaches m16";
  EXPECT_FALSE(dots().canMove(f, 15, 2)) << "but m16 does not reach m3";
  EXPECT_FALSE(dots().canMove(f, 8, 8)) << "m9 lists itself, which moves nothing";
  EXPECT_TRUE(dots().canMove(f, 0, 3)) << "a piece goes to an empty neighbour";
  EXPECT_FALSE(numbers().canMove(numbers().first, 2, 0)) << "a numbers piece does not go onto a piece";
}

TEST_F(ArrangePuzzleTest, SolvingTheNumbersBoardByTapsOpensTheNiche) {
  continueWith({{"lastFrame", kF6}, {"all_btn_hitted", true}});
  open(2);
  ASSERT_EQ(clip("layer.m2.mc")->currentFrame(), 2);
  EXPECT_EQ(board().frames(), numbers().first);
  const std::vector<Move> path = solve(numbers());
  // Plays all but the last move, so the flag can be seen unset one move before the goal. Writing k
  // + 1 < size() avoids the wrap-around that size() - 1 would give on an empty path.
  for (std::size_t k = 0; k + 1 < path.size(); ++k) ASSERT_NO_FATAL_FAILURE(move(path[k]));
  EXPECT_FALSE(flag("numbers_arranged"));
  ASSERT_NO_FATAL_FAILURE(move(path.back()));
  EXPECT_TRUE(flag("numbers_arranged"));
  EXPECT_EQ(spot(2).currentLabel(), "s2");
}

TEST_F(ArrangePuzzleTest, TheDotsBoardWaitsForItsClueThenTakesPaperTwo) {
  continueWith({{"lastFrame", kF8}, {"array", std::vector<int>{9}}});
  open(2);
  const std::vector<Move> path = solve(dots());
  for (const Move& m : path) ASSERT_NO_FATAL_FAILURE(move(m));
  EXPECT_EQ(board().frames(), dots().goal);
  EXPECT_FALSE(flag("dot_puzzle_used")) << "the goal counts only once the clue was seen";
  // Setting the flag alone does not complete the board. The last piece is moved back and then
  // forward again, so that the goal is reached a second time, now with the clue seen.
  flag("dot_puzzle_seen") = true;
  const Move last = path.back();
  ASSERT_NO_FATAL_FAILURE(move({last.second, last.first}));
  ASSERT_NO_FATAL_FAILURE(move(last));
  EXPECT_TRUE(flag("dot_puzzle_used"));
  EXPECT_EQ(main().array, std::vector<int>{});
  EXPECT_EQ(spot(2).currentLabel(), "s2");
}

// Follows the piece with frame 8 from m3 to m16. The clips themselves return to their places after
// the tweens; what has changed hands is their frames, so m3 then shows the empty frame and m16
// shows 8.
TEST_F(ArrangePuzzleTest, AMoveExchangesTwoCellsAfterBothTweensWhileInputIsLocked) {
  continueWith({{"lastFrame", kF8}});
  open(2);
  Clip* m3 = clip(cellPath(2));
  const double x = m3->x;
  tapCell(2);
  EXPECT_TRUE(board().chosen(2));
  EXPECT_FALSE(m3->filters.empty());
  tapCell(15);
  harness->advance(200);
  EXPECT_TRUE(locked());
  EXPECT_NE(m3->x, x);
  ASSERT_TRUE(harness->settle());
  EXPECT_EQ(m3->x, x) << "cells go back home";
  EXPECT_TRUE(m3->filters.empty());
  EXPECT_EQ(clip(cellPath(2))->currentFrame(), dots().emptyFrame);
  EXPECT_EQ(clip(cellPath(15))->currentFrame(), 8);
  // The way back is not in m16's list: it stays chosen and nothing moves.
  tapCell(15);
  tapCell(2);
  EXPECT_FALSE(locked()) << "no move starts";
  EXPECT_EQ(harness->audio().count("refuse"), 1) << "the cell out of reach says no";
  EXPECT_TRUE(board().chosen(15));
  tapCell(15);
  EXPECT_FALSE(board().chosen(15)) << "tapping the chosen cell un-chooses it";
}

TEST_F(ArrangePuzzleTest, TheSelfEntryOfM9OnlyUnchoosesIt) {
  continueWith({{"lastFrame", kF8}});
  open(2);
  ASSERT_NO_FATAL_FAILURE(move({7, 8}));  // m8's piece into the empty m9
  ASSERT_EQ(clip(cellPath(8))->currentFrame(), 7);
  // The first tap chooses m9. The second could count as a move to a listed neighbour, as m9 lists
  // itself, but must only drop the choice without starting a tween.
  tapCell(8);
  tapCell(8);
  EXPECT_FALSE(harness->runtime().tweens().active());
  EXPECT_FALSE(board().chosen(8));
  tapCell(9);
  EXPECT_FALSE(board().chosen(9)) << "an empty cell is not chosen first";
}

TEST_F(ArrangePuzzleTest, NumbersPiecesGoOnlyIntoEmptyListedCellsAndAnotherPieceIsANewChoice) {
  continueWith({{"lastFrame", kF6}, {"all_btn_hitted", true}});
  open(2);
  const std::vector<int> before = board().frames();
  tapCell(2);
  tapCell(5);  // m6: empty, not in m3's list
  EXPECT_FALSE(locked()) << "no move starts";
  EXPECT_EQ(harness->audio().count("refuse"), 1);
  EXPECT_TRUE(board().chosen(2));
  tapCell(0);  // a piece: on this board never a place to go
  EXPECT_FALSE(locked());
  // The count is a running total: still 1 means that only the earlier tap on m6 was refused.
  EXPECT_EQ(harness->audio().count("refuse"), 1) << "a new choice is not refused";
  EXPECT_FALSE(board().chosen(2));
  EXPECT_TRUE(board().chosen(0));
  tapCell(0);
  EXPECT_EQ(board().frames(), before);
  ASSERT_NO_FATAL_FAILURE(move({2, 1}));
  EXPECT_EQ(clip(cellPath(1))->currentFrame(), 5);
  closePanel(2);
  open(2);
  EXPECT_EQ(board().frames(), numbers().first) << "a board shown again starts from its first layout";
}

// All six items are used on the same w1; the item decides which slot is filled, for example item
// 16 fills slot 5 and item 18 slot 1. The mixed order shows that the slots need not be filled in
// sequence.
TEST_F(ArrangePuzzleTest, TheSixButtonsGoInInAnyOrderThenTheBoardShows) {
  continueWith({{"lastFrame", kF6}, {"array", std::vector<int>{15, 16, 17, 18, 19, 20}}});
  open(2);
  Clip& mc = *clip("layer.m2.mc");
  ASSERT_EQ(harness->tap("layer.m2.mc.w1"), "");
  EXPECT_EQ(main().array.size(), 6u) << "nothing selected, nothing taken";
  const std::pair<int, int> order[] = {{16, 5}, {18, 1}, {20, 3}, {15, 4}, {17, 6}, {19, 2}};
  for (const auto& [item, slot] : order) {
    ASSERT_EQ(harness->select(item), "");
    ASSERT_EQ(harness->tap("layer.m2.mc.w1"), "");
    ASSERT_TRUE(harness->settle());
    EXPECT_TRUE(*harness->game().vars.flag("btn_hitted", slot)) << item;
    EXPECT_EQ(clip("layer.m2.mc.b" + std::to_string(slot))->currentFrame(), 2);
  }
  EXPECT_TRUE(main().array.empty());
  // The last button is in and the tweens have settled, yet the flag and the change to frame 2 come
  // only after kButtonCheckMs more.
  EXPECT_EQ(mc.currentFrame(), 1) << "the board waits out its check";
  harness->advance(game::ArrangePuzzle::kButtonCheckMs);
  EXPECT_TRUE(flag("all_btn_hitted"));
  EXPECT_EQ(mc.currentFrame(), 2);
  EXPECT_EQ(board().frames(), numbers().first);
}

}  // namespace
}  // namespace qs
