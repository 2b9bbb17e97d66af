/*
 * Drives the dial locks through the running game, with the right code worked out from the clue
 * drawings and not from the lock's own table. openCase sets the clue flags and opens the panel,
 * enter taps the dials up to that code, and the tests read the solved flag, the close-up and the
 * bar. The parameterised tests run over kDialLocks; the others use single rows for what happens at
 * a dial's end or beyond its right step.
 */
#include "game/locks/dial_lock.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "game/locks/drawn_codes.hpp"
#include "game/locks/lock_fixture.hpp"
#include "support/shared_library.hpp"

namespace qs {
namespace {

// clues holds the flags that must all be set before the code counts; solved is the flag the lock
// sets when it opens.
struct DialCase {
  const char* lock;
  int view;
  int spot;
  std::vector<const char*> clues;
  const char* solved;
  int spent;  // the item the lock takes out of the bar; 0 for none
};

// Row order matters: later tests take rows 0 and 3 by index.
const DialCase kDialLocks[] = {
    {"Symbol178_68", test::kMain, 1, {"crab_seen"}, "crab_used", 0},
    {"Symbol183_95", test::kMain, 4, {"hello_seen"}, "hello_used", 30},
    {"Symbol184_86", test::kMain, 5, {"num_396_seen"}, "num_396_used", 0},
    {"Symbol186_330", test::kF1, 1, {"fser_seen"}, "fser_used", 0},
    {"Symbol190_304", test::kF1, 5, {"ssdya_seen"}, "ssdya_used", 23},
    {"Symbol199_474", test::kF4, 3, {"need1", "need2"}, "need_used", 0},
    {"Symbol203_536", test::kF5, 2, {"swen_seen"}, "swen_used", 0},
    {"Symbol204_613", test::kF6, 1, {"flowers_seen"}, "flowers_used", 0},
    {"Symbol206_550", test::kF6, 3, {"shapes_seen"}, "shapes_used", 22},
    {"Symbol208_628", test::kF7, 1, {"arrow_drum_seen"}, "arrow_drum_used", 0},
    {"Symbol213_656", test::kF8, 1, {"iron_shapes_seen"}, "iron_shapes_used", 26},
    {"Symbol215_725",
     test::kF9,
     1,
     {"wall_seen1", "wall_seen2", "wall_seen3", "wall_seen4", "wall_seen5"},
     "wall_used",
     0},
};

void PrintTo(const DialCase& c, std::ostream* os) { *os << c.lock; }

std::string dialName(std::size_t k) { return "d" + std::to_string(k + 1); }

// The frames the lock's dials must show, found from what its clues draw: never from the table of
// codes, so a clue that shows a code the lock refuses fails here.
const std::vector<int>& drawnSolution(const DialCase& c) {
  // The drawings are read once and each lock's answer is kept for the whole run. The returned
  // reference stays valid because std::map does not move its entries when others are added.
  static std::map<std::string, std::vector<int>> solutions;
  auto known = solutions.find(c.lock);
  if (known != solutions.end()) return known->second;
  static const test::DrawnCodes drawn = test::drawnCodes(*test::sharedLibrary());
  return solutions[c.lock] = test::codeAsDrawn(*test::sharedLibrary(), drawn, c.lock);
}

class DialLockTest : public test::LockFixture {
 protected:
  void openCase(const DialCase& c, bool cluesSeen) {
    std::map<std::string, StoreValue> flags;
    for (const char* clue : c.clues) flags[clue] = cluesSeen;
    openLock(c.view, c.spot, flags);
    if (c.spent) give(c.spent);
  }
  // Taps every dial from frame 1 up to its step of the solution.
  void enter(const DialCase& c) {
    // Dials start on frame 1 and only go forward, so a step of 4 takes three taps and a step of 1
    // takes none. On a panel already tapped, these taps add to where the dials stand.
    for (std::size_t k = 0; k < drawnSolution(c).size(); ++k)
      for (int t = 1; t < drawnSolution(c)[k]; ++t) press(dialName(k));
  }
  int taps(const DialCase& c) {
    int n = 0;
    for (int s : drawnSolution(c)) n += s - 1;
    return n;
  }
};

class EachDialLock : public DialLockTest, public ::testing::WithParamInterface<DialCase> {};

TEST_P(EachDialLock, OpensOnItsCodeOnlyOnceItsCluesAreSeenAndSpendsTheClue) {
  const DialCase& c = GetParam();
  openCase(c, false);
  ASSERT_EQ(clip(panelPath())->className(), c.lock);
  const int before = numtexts();
  enter(c);
  EXPECT_EQ(numtexts() - before, taps(c)) << "every tap sounds";
  for (std::size_t k = 0; k < drawnSolution(c).size(); ++k)
    EXPECT_EQ(part(dialName(k)).currentFrame(), drawnSolution(c)[k]);
  EXPECT_FALSE(flag(c.solved)) << "the code without the clue opens nothing";
  EXPECT_EQ(closeUpClip().currentFrame(), 2);

  reopen();
  for (std::size_t k = 0; k < drawnSolution(c).size(); ++k)
    EXPECT_EQ(part(dialName(k)).currentFrame(), 1) << "a new opening starts every dial again";
  // Set while the panel is open, so the lock has to read the clues at the tap and not keep what it
  // found on opening.
  for (const char* clue : c.clues) flag(clue) = true;
  enter(c);
  EXPECT_TRUE(flag(c.solved));
  EXPECT_EQ(closeUpClip().currentLabel(), "s1");
  if (c.spent) {
    EXPECT_FALSE(held(c.spent)) << "the clue leaves the bar";
  }
}

TEST_P(EachDialLock, IsBuiltUnarmedOnceSolved) {
  const DialCase& c = GetParam();
  openCase(c, true);
  // The open panel was built before this flag was set; the second one is built after it and must
  // leave its dials unarmed.
  flag(c.solved) = true;
  Clip& again = host(c.lock, "again");
  for (std::size_t k = 0; k < drawnSolution(c).size(); ++k) {
    DisplayObject* dial = again.child(dialName(k));
    ASSERT_NE(dial, nullptr);
    EXPECT_FALSE(armed(*dial)) << dialName(k);
  }
}

TEST_P(EachDialLock, NeedsEveryOneOfItsClues) {
  const DialCase& c = GetParam();
  openCase(c, true);
  // The other clues stay seen: Symbol199_474 keeps need1 and lacks need2, while a lock with one
  // clue has none left.
  flag(c.clues.back()) = false;
  enter(c);
  EXPECT_FALSE(flag(c.solved));
}

INSTANTIATE_TEST_SUITE_P(DialLocks, EachDialLock, ::testing::ValuesIn(kDialLocks),
                         [](const auto& p) { return std::string(p.param.lock); });

const DialCase& ticketMachine() { return kDialLocks[3]; }  // d4 must show its last frame, 12

TEST_F(DialLockTest, ADialStopsOnItsLastFrameAndNeverComesBack) {
  openCase(kDialLocks[0], false);
  Clip& d1 = part("d1");
  const int last = d1.totalFrames();
  const double rest = d1.x;
  // From frame 1, last - 1 taps reach the last frame, so none of these may be refused. The clue is
  // unseen, so no tap here can open the lock.
  for (int t = 0; t < last - 1; ++t) press("d1");
  EXPECT_EQ(harness->audio().count("refuse"), 0) << "a dial that turns says no no";
  EXPECT_LT(d1.scaleX, 1) << "a turning dial dips";
  for (int t = 0; t < 3; ++t) press("d1");
  EXPECT_EQ(d1.currentFrame(), last);
  EXPECT_EQ(clip(panelPath())->behaviourAs<game::DialLock>()->Dclip(), &d1);
  EXPECT_EQ(harness->audio().count("refuse"), 3) << "a dial at its end says so at each tap";
  harness->advance(500);
  EXPECT_EQ(d1.x, rest);
  EXPECT_EQ(d1.scaleX, 1);
}

TEST_F(DialLockTest, ATapOnADialAtItsLastFrameStillSoundsAndOpensOnceTheClueIsSeen) {
  const DialCase& c = ticketMachine();
  openCase(c, false);
  enter(c);
  ASSERT_EQ(part("d4").currentFrame(), part("d4").totalFrames());
  EXPECT_FALSE(flag(c.solved));
  flag("fser_seen") = true;
  EXPECT_FALSE(flag(c.solved)) << "the check runs only after a tap";
  const int before = numtexts();
  // d4 is already at its end, so this tap leaves the code as entered and serves only to run the
  // check.
  press("d4");
  EXPECT_EQ(numtexts(), before + 1);
  EXPECT_TRUE(flag(c.solved));
}

TEST_F(DialLockTest, ADialPushedPastItsStepSpoilsTheCodeForThisOpening) {
  const DialCase& c = kDialLocks[0];
  openCase(c, true);
  // A step of 3 gets three taps and lands on 4; enter cannot bring d1 back, though it sets the
  // other dials right.
  for (int t = 0; t < drawnSolution(c)[0]; ++t) press("d1");
  ASSERT_GT(part("d1").currentFrame(), drawnSolution(c)[0]);
  enter(c);
  EXPECT_FALSE(flag(c.solved));
  reopen();
  enter(c);
  EXPECT_TRUE(flag(c.solved));
}

}  // namespace
}  // namespace qs
