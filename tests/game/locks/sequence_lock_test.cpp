/*
 * Checks the button-sequence locks against the presses their clues draw. A table row gives a
 * lock's close-up, flags, clue item and timing, and the parameterised tests run once per row: they
 * open the close-up with the clue seen or unseen, tap keys, then read the entry, key frames,
 * sounds and solved flag. The single tests at the end cover clearing, prefix names, lit keys and
 * panels placed elsewhere. Loops that open several locks reset the harness and delete the save
 * folder between rounds, so that no record carries over.
 */
#include "game/locks/sequence_lock.hpp"
#include "support/log_capture.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "game/locks/drawn_codes.hpp"
#include "game/locks/lock_fixture.hpp"
#include "support/shared_library.hpp"

namespace qs {
namespace {

struct SequenceCase {
  const char* lock;
  int view;
  int spot;
  const char* clue;
  const char* solved;
  int spent;  // 0 for none
  double startDelayMs;
  const char* wrongFirst;  // a key that cannot begin the sequence
  // True where a right key stays on frame 2; otherwise it is back on frame 1 within 500 ms.
  bool rightStaysLit;
};

const SequenceCase kSequenceLocks[] = {
    {"Symbol191_355", test::kF1, 7, "colors_seen", "colors_used", 0, 10, "m2", false},
    {"Symbol194_402", test::kF3, 5, "numbers_seen", "numbers_used", 8, 10, "m7", true},
    {"Symbol198_463", test::kF4, 2, "box_seen", "box_used", 27, 100, "m6", true},
    {"Symbol202_491", test::kF5, 1, "paper_seen", "paper_used", 14, 100, "s12", true},
    {"Symbol216_690", test::kF9, 2, "dots_seen", "dots_used", 0, 10, "m8", false},
};

void PrintTo(const SequenceCase& c, std::ostream* os) { *os << c.lock; }

// The buttons to press, found from what the lock's clue draws: never from the table of codes,
// so a clue that shows an order the lock refuses fails here.
const std::vector<std::string>& drawnPresses(const SequenceCase& c) {
  // Kept for the whole test run, so a lock's drawing is read once. References into a std::map stay
  // valid when other locks are added, which lets callers hold the returned vector.
  static std::map<std::string, std::vector<std::string>> solutions;
  auto known = solutions.find(c.lock);
  if (known != solutions.end()) return known->second;
  static const test::DrawnCodes drawn = test::drawnCodes(*test::sharedLibrary());
  return solutions[c.lock] = test::pressesAsDrawn(*test::sharedLibrary(), drawn, c.lock);
}

class SequenceLockTest : public test::LockFixture {
 protected:
  void openCase(const SequenceCase& c, bool clueSeen) {
    openLock(c.view, c.spot, {{c.clue, clueSeen}});
    if (c.spent) give(c.spent);
  }
  void enter(const SequenceCase& c) {
    for (const std::string& b : drawnPresses(c)) press(b);
  }
  game::SequenceLock& lock() { return *clip(panelPath())->behaviourAs<game::SequenceLock>(); }
  // Joins the button names in press order, the form the lock keeps its own sequence in: presses
  // m1, m2 give m1m2.
  std::string solution(const SequenceCase& c) {
    std::string s;
    for (const std::string& b : drawnPresses(c)) s += b;
    return s;
  }
};

class EachSequenceLock : public SequenceLockTest, public ::testing::WithParamInterface<SequenceCase> {};

// Before its clue is seen a lock must not tell a right press from a wrong one, or trying alone
// finds the order and then opens nothing; afterwards a right press is kept and a wrong one refused.
TEST_P(EachSequenceLock, OnlyASeenClueLetsAPressTellRightFromWrong) {
  const SequenceCase& c = GetParam();
  struct Try {
    bool clueSeen;
    bool right;
    bool refused;
  };
  // The refused column is true for one combination alone, a wrong key after the clue; before the
  // clue, right and wrong must give the same answer.
  for (const Try& t : {Try{false, true, false}, Try{false, false, false}, Try{true, true, false},
                       Try{true, false, true}}) {
    SCOPED_TRACE(std::string(t.clueSeen ? "clue seen, " : "clue unseen, ") + (t.right ? "right" : "wrong"));
    openCase(c, t.clueSeen);
    ASSERT_EQ(clip(panelPath())->className(), c.lock);
    EXPECT_EQ(lock().strr1(), solution(c));
    const std::string key = t.right ? drawnPresses(c).front() : c.wrongFirst;
    const int sounds = numtexts(), refusals = harness->audio().count("refuse");
    press(key);
    EXPECT_EQ(numtexts(), sounds + 1);
    // A lighting panel puts every key out at a wrong press; the shake is its answer.
    EXPECT_EQ(part(key).currentFrame(), t.clueSeen && !t.right && c.rightStaysLit ? 1 : 2) << "every press is seen";
    EXPECT_EQ(harness->audio().count("refuse"), refusals + (t.refused ? 1 : 0));
    // With the clue unseen the entry stays empty even for a right key.
    EXPECT_EQ(lock().strr(), t.clueSeen && t.right ? key : "");
    // Half a second lets the press animation finish, so what remains is the key's resting state.
    harness->advance(500);
    EXPECT_EQ(part(key).currentFrame(), t.clueSeen && t.right && c.rightStaysLit ? 2 : 1);
    EXPECT_EQ(part(key).scaleX, 1);
    harness.reset();
    std::filesystem::remove_all(folder.path());
  }
}

TEST_P(EachSequenceLock, AFullRunBeforeTheClueIsRefusedAndTheEntryStartsOnceTheClueIsSeen) {
  const SequenceCase& c = GetParam();
  openCase(c, false);
  const int refusals = harness->audio().count("refuse");
  const std::vector<std::string>& presses = drawnPresses(c);
  ASSERT_FALSE(presses.empty());
  // Stops one short of the end; writing k + 1 < size also avoids the wrap that size - 1 would give
  // on an empty list.
  for (std::size_t k = 0; k + 1 < presses.size(); ++k) press(presses[k]);
  EXPECT_EQ(harness->audio().count("refuse"), refusals) << "no press of the run is told apart";
  press(presses.back());
  EXPECT_EQ(harness->audio().count("refuse"), refusals + 1) << "the whole run is refused";
  EXPECT_FALSE(flag(c.solved));
  // One stray key before the clue appears, so the run entered below succeeds only if that key was
  // not kept.
  press(c.wrongFirst);
  flag(c.clue) = true;
  EXPECT_FALSE(flag(c.solved)) << "seeing the clue later opens nothing by itself";
  enter(c);
  EXPECT_TRUE(flag(c.solved)) << "what was pressed before the clue is not part of the entry";
}

TEST_P(EachSequenceLock, OpensOnItsSequenceOnceTheClueIsSeenAndSpendsTheClue) {
  const SequenceCase& c = GetParam();
  openCase(c, true);
  enter(c);
  EXPECT_TRUE(flag(c.solved));
  EXPECT_EQ(closeUpClip().currentLabel(), "s1");
  if (c.spent) {
    EXPECT_FALSE(held(c.spent)) << "the clue leaves the bar";
  }
}

TEST_P(EachSequenceLock, ArmsItsButtonsAfterItsStartDelayAndNotAtAllOnceSolved) {
  const SequenceCase& c = GetParam();
  openCase(c, true);
  // A panel built now has its start delay still ahead; the one opened with the close-up may have
  // spent part of it already.
  Clip& fresh = host(c.lock, "fresh");
  ASSERT_FALSE(drawnPresses(c).empty());
  DisplayObject* first = fresh.child(drawnPresses(c).front());
  ASSERT_NE(first, nullptr);
  // With a delay of 10 ms the buttons are still dead at 9 and live at 10.
  harness->advance(c.startDelayMs - 1);
  EXPECT_FALSE(armed(*first));
  harness->advance(1);
  EXPECT_TRUE(armed(*first));

  // Set before the next panel is built, so that panel meets it on its first frame.
  flag(c.solved) = true;
  Clip& solved = host(c.lock, "solved");
  harness->advance(c.startDelayMs * 2);
  for (const std::string& b : drawnPresses(c)) EXPECT_FALSE(armed(*solved.child(b))) << b;
}

INSTANTIATE_TEST_SUITE_P(SequenceLocks, EachSequenceLock, ::testing::ValuesIn(kSequenceLocks),
                         [](const auto& p) { return std::string(p.param.lock); });

const SequenceCase& colours() { return kSequenceLocks[0]; }
const SequenceCase& junctionBox() { return kSequenceLocks[2]; }
const SequenceCase& relays() { return kSequenceLocks[3]; }

TEST_F(SequenceLockTest, AWrongPressClearsTheWholeEntryItselfIncluded) {
  openCase(colours(), true);
  press("m1");
  press("m1");
  EXPECT_EQ(lock().strr(), "");
  press("m2");
  EXPECT_EQ(lock().strr(), "") << "the next attempt must begin with the first button";
  enter(colours());
  EXPECT_TRUE(flag("colors_used"));
}

TEST_F(SequenceLockTest, AButtonWhoseNameBeginsTheDueNameIsClearedOnlyAtTheNextPress) {
  openCase(junctionBox(), true);
  // m1 is the start of m10, so after six right keys the entry still matches the beginning of the
  // solution. The second m1 makes it end in m1m1, which no longer fits, and the entry is dropped.
  for (const char* b : {"m1", "m2", "m3", "m4", "m5", "m9"}) press(b);
  press("m1");  // m10 is due
  EXPECT_EQ(lock().strr(), "m1m2m3m4m5m9m1");
  press("m1");
  EXPECT_EQ(lock().strr(), "");
  enter(junctionBox());
  EXPECT_TRUE(flag("box_used"));
}

// A lit key would show an entry that is gone: a press that breaks the entry puts every key out,
// and the key that broke it shakes back to where it rests, while a right press only dips.
TEST_F(SequenceLockTest, ALightingPanelShowsAMismatchAndPutsEveryKeyOut) {
  struct Case {
    SequenceCase lock;
    std::vector<std::string> keys;
    const char* right;
    const char* wrong;
  };
  std::vector<std::string> relayKeys, boxKeys;
  for (const char* row : {"m", "n", "s"})
    for (int k = 1; k <= 12; ++k) relayKeys.push_back(row + std::to_string(k));
  for (int k = 1; k <= 16; ++k) boxKeys.push_back("m" + std::to_string(k));
  for (const Case& c : {Case{junctionBox(), boxKeys, "m1", "m6"}, Case{relays(), relayKeys, "m1", "s12"}}) {
    SCOPED_TRACE(c.lock.lock);
    openCase(c.lock, true);
    DisplayObject& wrong = part(c.wrong);
    // Read before the press, since the shake moves x and must end on this value.
    const double rest = wrong.x;
    press(c.right);
    EXPECT_EQ(part(c.right).currentFrame(), 2);
    EXPECT_LT(part(c.right).scaleX, 1) << "a right press dips";
    const int refusals = harness->audio().count("refuse");
    press(c.wrong);
    EXPECT_EQ(lock().strr(), "");
    EXPECT_EQ(lock().clip2(), &wrong);
    for (const std::string& k : c.keys) EXPECT_EQ(part(k).currentFrame(), 1) << k;
    EXPECT_EQ(harness->audio().count("refuse"), refusals + 1);
    // 60 ms falls inside the shake; 460 ms in total is past its end and past the dip of the right
    // key.
    harness->advance(60);
    EXPECT_NE(wrong.x, rest) << "the wrong key shakes";
    harness->advance(400);
    EXPECT_EQ(wrong.x, rest);
    EXPECT_EQ(part(c.right).scaleX, 1);
    enter(c.lock);
    EXPECT_TRUE(flag(c.lock.solved)) << "the answer changes nothing of the lock";
    harness.reset();
    std::filesystem::remove_all(folder.path());  // the next lock starts from a record of its own
  }
}

TEST_F(SequenceLockTest, TheSecondColourPanelStandsInTheOpenColourCloseUpAndOpensIt) {
  openCase(colours(), true);
  Clip* second = clip("layer.m7.second");
  ASSERT_NE(second, nullptr) << "the content places it beside the first";
  EXPECT_EQ(second->className(), "Symbol191_361");
  EXPECT_EQ(second->child("cls"), nullptr);
  // Tapped by full path, since press would reach the first panel, mc.
  for (const std::string& b : drawnPresses(colours())) ASSERT_EQ(harness->tap("layer.m7.second." + b), "") << b;
  EXPECT_TRUE(flag("colors_used"));
  EXPECT_EQ(closeUpClip().currentLabel(), "s1");
}

TEST_F(SequenceLockTest, APanelOutsideAnyCloseUpIsSolvedWithAWarningAndNothingElse) {
  openCase(colours(), true);
  auto stray = harness->runtime().createClip("Symbol191_361");
  stray->name = "stray";
  // Added straight to the layer, so no close-up is among its parents.
  clip("layer")->addChild(stray);
  stray->enterFirstFrame();
  // Lets the 10 ms start delay pass, so the buttons take taps.
  harness->advance(10);
  test::LogCapture log;
  for (const std::string& b : drawnPresses(colours())) ASSERT_EQ(harness->tap("layer.stray." + b), "") << b;
  EXPECT_TRUE(flag("colors_used"));
  EXPECT_TRUE(log.mentions("Symbol191_361 lies in no close-up"));
  // Frame 2 is the open, unsolved state; a solved close-up would be at s1.
  EXPECT_EQ(closeUpClip().currentFrame(), 2) << "the open close-up is not the stray panel's";
}

}  // namespace
}  // namespace qs
