/*
 * Lets finishGame play by itself and checks what it returns: whether it finished, the goal and
 * reason when it did not, a dump of the state and the script lines it carried out. Those lines are
 * parsed and run again to show that they lead to the same dump. The board test applies the moves
 * from solveBoard one at a time under the board's own canMove rule.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <sstream>

#include "game/puzzles/arrange_puzzle.hpp"
#include "harness/board_search.hpp"
#include "harness/finisher.hpp"
#include "harness/script.hpp"
#include "support/game_fixture.hpp"

namespace qs {
namespace {

class FinisherTest : public test::GameFixture {};

// Ends each line with a newline, the last one too, and gives an empty string for an empty list.
// The running text is moved through the lambda, so it is not copied again for each line.
std::string joined(const std::vector<std::string>& lines) {
  return std::accumulate(lines.begin(), lines.end(), std::string(), [](std::string a, const std::string& b) {
    return std::move(a) + b + "\n";
  });
}

// The whole game from the loader, and what it did written down plays the same game again.
TEST_F(FinisherTest, FinishesANewGameAndWritesAPlayThatRepeatsIt) {
  Harness& h = start();
  const FinishResult first = finishGame(h);
  ASSERT_TRUE(first.finished) << first.goal << ": " << first.why;
  EXPECT_EQ(h.main().currentLabel(), "finalpages");
  const nlohmann::json finished = h.dump();

  // Both games must begin from the same stored state; a record left by the first would send the
  // replay down another path.
  folder.reset();
  Harness& again = start();
  std::vector<std::string> problems;
  const Script script = Script::parse(joined(first.script), problems);
  ASSERT_TRUE(problems.empty()) << problems.front();
  std::ostringstream report;
  ASSERT_TRUE(runScript(script, again, report)) << report.str();
  EXPECT_EQ(again.main().currentLabel(), "finalpages");
  EXPECT_EQ(again.dump(), finished);
}

TEST_F(FinisherTest, ContinuesASavedGameFromTheTitlePage) {
  auto has = [](const FinishResult& r, const std::string& line) {
    return std::find(r.script.begin(), r.script.end(), line) != r.script.end();
  };
  for (const bool playPressed : {false, true}) {
    SCOPED_TRACE(playPressed ? "Play pressed, the new game asked about" : "from the start");
    folder.reset();
    Harness& h = startInMain();
    ASSERT_EQ(h.tap("layer.pt"), "");  // a pickup saves the game
    ASSERT_TRUE(h.settle());
    h.restart();
    if (playPressed) {
      skipLoader();
      ASSERT_EQ(h.tap("play_btn"), "");
    }
    const FinishResult result = finishGame(h);
    ASSERT_TRUE(result.finished) << result.goal << ": " << result.why;
    EXPECT_EQ(result.script.front(), "settle");
    // The question about a new game comes up only when Play was pressed over a saved game, so the
    // answer "no" must be in the script in that case and absent in the other.
    EXPECT_EQ(has(result, "tap newgamepop.no"), playPressed);
    EXPECT_TRUE(has(result, "tap loadbtn")) << "it continued the saved game rather than starting a new one";
  }
}

TEST_F(FinisherTest, SaysWhichGoalItCouldNotReachAndWhy) {
  Harness& h = startInMain();
  // Nothing releases this lock, so the goal of getting input back cannot be met and the finisher
  // has to give up there.
  h.game().main().DisabledFunc("a lock nobody lets go of");
  const FinishResult result = finishGame(h);
  EXPECT_FALSE(result.finished);
  EXPECT_EQ(result.goal, "input back");
  EXPECT_NE(result.why.find("locked"), std::string::npos) << result.why;
  EXPECT_EQ(result.dump["label"], "main");
}

// Each board from its first layout and from layouts a few moves short of the goal, reached
// by legal moves only.
TEST(BoardSearchTest, ReachesTheGoalByLegalMovesFromAnyLayout) {
  for (const game::ArrangeRow& row : game::arrangeTable()) {
    SCOPED_TRACE(row.className);
    std::vector<std::vector<int>> starts = {row.first, row.goal};
    // The layout is carried from one start to the next, so the second one added lies a further
    // move from the goal. At most two are added, as the list stops at four.
    std::vector<int> near = row.goal;
    for (int a = 0; a < row.cells() && starts.size() < 4; ++a)
      for (int b1 : row.neighbours[static_cast<std::size_t>(a)])
        if (row.canMove(near, a, b1 - 1) && near[static_cast<std::size_t>(a)] != row.emptyFrame) {
          // Neighbours are numbered from 1 and cells from 0, so neighbour 3 is index 2.
          std::swap(near[static_cast<std::size_t>(a)], near[static_cast<std::size_t>(b1 - 1)]);
          starts.push_back(near);
          break;
        }
    for (const auto& from : starts) {
      const auto moves = solveBoard(row, from);
      ASSERT_TRUE(moves.has_value());
      std::vector<int> at = from;
      for (const auto& [a, b] : *moves) {
        // A move must take a piece, not the empty cell, and is judged on the layout left by the
        // moves before it, so the swap comes after both checks.
        ASSERT_NE(at[static_cast<std::size_t>(a)], row.emptyFrame);
        ASSERT_TRUE(row.canMove(at, a, b)) << a + 1 << " to " << b + 1;
        std::swap(at[static_cast<std::size_t>(a)], at[static_cast<std::size_t>(b)]);
      }
      EXPECT_EQ(at, row.goal);
    }
  }
  const game::ArrangeRow& any = game::arrangeTable().front();
  // Two cells do not fit the board, and the answer is no value rather than an empty list of moves.
  EXPECT_FALSE(solveBoard(any, {1, 2}).has_value()) << "a layout of the wrong size";
}

}  // namespace
}  // namespace qs
