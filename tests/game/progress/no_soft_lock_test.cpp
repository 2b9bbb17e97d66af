// Plays the walkthrough a line at a time and, after every line, asks whether the game could
// still be finished from there: nothing is held that nothing takes any more, and no unsolved
// lock has lost its clue.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "game/inventory/item_catalogue.hpp"
#include "game/locks/lock_table.hpp"
#include "game/puzzles/arrange_puzzle.hpp"
#include "harness/script.hpp"
#include "support/game_fixture.hpp"

namespace qs {
namespace {

using game::findItem;
using game::ItemInfo;
using game::words;

struct LockClues {
  std::string className;
  std::string solvedFlag;
  std::vector<std::string> clueFlags;
};

std::vector<LockClues> everyLock() {
  std::vector<LockClues> out;
  for (const auto& l : game::dialLockTable()) out.push_back({l.className, l.solvedFlag, l.clueFlags});
  for (const auto& l : game::sequenceLockTable()) out.push_back({l.className, l.solvedFlag, {l.clueFlag}});
  for (const auto& a : game::arrangeTable())
    out.push_back({a.className, a.solvedFlag, a.clueFlag.empty() ? std::vector<std::string>{} : std::vector{a.clueFlag}});
  return out;
}

class NoSoftLockTest : public test::GameFixture {
 protected:
  bool flag(std::string_view name) { return *harness->game().vars.flag(std::string(name)); }
  bool allTrue(std::string_view list) {
    const auto names = words(list);
    return std::all_of(names.begin(), names.end(), [&](std::string_view f) { return flag(f); });
  }
  bool held(int id) {
    const auto& a = main().array;
    return std::find(a.begin(), a.end(), id) != a.end();
  }
  // An item is finished with once the lock it opens is solved, or else once all its places are done.
  bool finishedWith(const ItemInfo& item) {
    for (std::string_view cls : words(item.usedAt))
      for (const LockClues& lock : locks)
        if (lock.className == cls) return flag(lock.solvedFlag);
    return !item.usedFlags.empty() && allTrue(item.usedFlags);
  }

  std::vector<std::string> problems() {
    std::vector<std::string> out;
    for (int id : main().array)
      if (const ItemInfo* item = findItem(id); item && finishedWith(*item))
        out.push_back("item " + std::to_string(id) + " is held but nothing takes it any more");
    for (const LockClues& lock : locks) {
      if (flag(lock.solvedFlag)) continue;
      for (const std::string& clue : lock.clueFlags) {
        if (flag(clue)) continue;
        // A clue carried by an item is lost once the item was taken and is gone from the bar.
        for (const ItemInfo& item : game::itemCatalogue()) {
          const auto carried = words(item.usedFlags);
          if (std::find(carried.begin(), carried.end(), clue) == carried.end()) continue;
          if (allTrue(item.takenFlags) && !held(item.id))
            out.push_back(lock.className + " can no longer learn " + clue + ": item " + std::to_string(item.id) +
                          " is gone");
        }
      }
    }
    return out;
  }

  const std::vector<LockClues> locks = everyLock();
};

TEST_F(NoSoftLockTest, EveryStateOfTheWalkthroughCanStillBeFinished) {
  std::ifstream file(std::string(QS_SCRIPTS_DIR) + "/walkthrough.txt");
  ASSERT_TRUE(file) << "no walkthrough script";
  std::stringstream text;
  text << file.rdbuf();
  std::vector<std::string> parseProblems;
  const Script whole = Script::parse(text.str(), parseProblems);
  ASSERT_TRUE(parseProblems.empty()) << parseProblems.front();
  start();
  for (const ScriptLine& line : whole.lines) {
    std::ostringstream out;
    ASSERT_TRUE(runScript(Script{{line}}, *harness, out)) << out.str();
    if (!harness->game().started() || main().clip().currentFrame() < game::screen::kFirstView) continue;
    const auto found = problems();
    ASSERT_TRUE(found.empty()) << "after line " << line.number << ": " << found.front();
  }
  EXPECT_EQ(main().clip().currentLabel(), "finalpages");
}

}  // namespace
}  // namespace qs
