/*
 * Drives close-ups through a game continued from a saved record, then reads the labels, flags,
 * held items and counters that a tap or a solved panel leaves behind. A spot whose solving flag is
 * already in the record must come up resting on s2, while the sequence itself is played from an
 * opened panel by setting the flag and calling solve(). The tests that restore an open spot also
 * capture the log, since loading must report nothing. The table test needs no running game and
 * checks the tables' names against MyVar.
 */
#include <gtest/gtest.h>

#include "game/scenes/closeup_table.hpp"
#include "scene_fixture.hpp"
#include "support/log_capture.hpp"

namespace qs {
namespace {

constexpr int kMain = 4, kF8 = 12;

class CloseUpTest : public test::SceneFixture {};

TEST_F(CloseUpTest, ASolvedCloseUpRestsSolvedWithOnlyItsUntakenPickupsArmed) {
  continueWith({{"lastFrame", kMain}, {"crab_used", true}, {"needle_taken", true}});
  EXPECT_EQ(spot(1).currentLabel(), "s2");
  EXPECT_FALSE(spot(1).buttonMode);
  EXPECT_FALSE(shown("layer.m1.sk1")) << "taken before";
  ASSERT_TRUE(shown("layer.m1.pt"));
  ASSERT_EQ(harness->tap("layer.m1.pt"), "");
  harness->tap("layer.m1.pt");  // a second press while it shrinks gives nothing more
  ASSERT_TRUE(harness->settle());
  EXPECT_TRUE(flag("steel_taken1"));
  // The record sets needle_taken but puts nothing in the array, so the only entry is the piece
  // just taken from pt, and the double press must not raise IconCount to 2.
  EXPECT_EQ(main().array, (std::vector<int>{2}));
  EXPECT_EQ(harness->game().vars.IconCount, 1);
}

TEST_F(CloseUpTest, TwoStackedPiecesOfOneItemGiveOneIconCountingTwo) {
  continueWith({{"lastFrame", kF8}, {"dot_puzzle_used", true}});
  ASSERT_EQ(harness->tap("layer.m2.ct1"), "");
  ASSERT_TRUE(harness->settle());
  ASSERT_EQ(harness->tap("layer.m2.ct"), "");
  ASSERT_TRUE(harness->settle());
  // The second piece adds no second entry to the array; it only raises the count, so two pickups
  // leave one 10 and a count of 2.
  EXPECT_EQ(main().array, (std::vector<int>{10}));
  EXPECT_EQ(harness->game().vars.IconCount4, 2);
}

TEST_F(CloseUpTest, TheSolvedSequenceHandsTheViewBackThenRestsOnS2) {
  continueWith({{"lastFrame", kMain}});
  open(5);
  const game::CloseUpRow& row = closeUp(5).row();
  flag(row.flag.c_str()) = true;  // as the lock in the panel does when solved
  closeUp(5).solve();
  EXPECT_TRUE(locked());
  // Steps one frame at a time so the state can be read on the hand-back frame itself, before s2 is
  // reached. The limit of 60 frames turns a stuck sequence into a failed assertion instead of an
  // endless loop.
  for (int f = 0; f < 60 && spot(5).currentFrame() < row.handBackFrame; ++f) harness->advance(1000.0 / 30);
  ASSERT_EQ(spot(5).currentFrame(), row.handBackFrame);
  EXPECT_EQ(harness->game().vars.TopCount, 0);
  EXPECT_TRUE(shown("Left_btn"));
  EXPECT_FALSE(spot(5).buttonMode);
  ASSERT_TRUE(harness->settle());
  EXPECT_EQ(spot(5).currentLabel(), "s2");
  EXPECT_FALSE(locked());
  EXPECT_TRUE(shown("layer.m5.sk1"));
}

TEST_F(CloseUpTest, ReopeningASpotSolvedAfterItWasSavedOpenGivesTheViewBackAndReportsNothing) {
  // The capture has to exist before the game is continued, because the messages it looks for would
  // be logged during loading.
  test::LogCapture log;
  continueWith({{"lastFrame", kMain}, {"TopCount", 5.0}, {"num_396_used", true}});
  EXPECT_EQ(spot(5).currentLabel(), "s2");
  EXPECT_EQ(harness->game().vars.TopCount, 0);
  EXPECT_TRUE(shown("Left_btn"));
  EXPECT_TRUE(shown("Right_btn"));
  EXPECT_FALSE(locked());
  EXPECT_TRUE(log.lines.empty()) << log.lines.front();
}

TEST_F(CloseUpTest, ASpotSavedOpenComesBackOpenWithTheArrowsHiddenAndNothingReportedMissing) {
  test::LogCapture log;
  continueWith({{"lastFrame", kMain}, {"TopCount", 4.0}});
  EXPECT_EQ(spot(4).currentFrame(), 2);
  for (const char* arrow : {"Left_btn", "Right_btn", "Up_btn", "Down_btn"}) EXPECT_FALSE(shown(arrow)) << arrow;
  EXPECT_TRUE(log.lines.empty()) << log.lines.front();
}

TEST_F(CloseUpTest, EveryOpeningStartsWithAFreshPanel) {
  continueWith({{"lastFrame", kMain}});
  open(4);
  DisplayObject* panel = harness->find("layer.m4.mc", nullptr);
  ASSERT_NE(panel, nullptr);
  // A weak pointer notices the panel's destruction without keeping it alive; comparing raw
  // addresses could mislead, as a new panel may reuse the old one's memory.
  const std::weak_ptr<DisplayObject> first = panel->weak_from_this();
  closePanel(4);
  EXPECT_TRUE(first.expired()) << "closing removes the panel with whatever the player did to it";
  open(4);
  EXPECT_NE(harness->find("layer.m4.mc", nullptr), nullptr);
}

TEST(CloseUpTableTest, EveryFlagAndItemTheTablesNameExists) {
  game::MyVar probe;
  for (const auto& row : game::closeUpTable()) {
    if (!row.flag.empty()) {
      EXPECT_NE(probe.flag(row.flag), nullptr) << row.className << " " << row.flag;
    }
    for (const auto& p : row.pickups) {
      EXPECT_NE(probe.flag(p.takenFlag), nullptr) << row.className << " " << p.takenFlag;
      EXPECT_GE(p.item, 1);
      EXPECT_LE(p.item, 36);
    }
  }
  for (const auto& layer : game::layerTable())
    for (const auto& s : layer.spots) {
      for (const auto& f : s.done) EXPECT_NE(probe.flag(f), nullptr) << layer.className << " " << f;
      if (!s.armedOnlyWhen.empty()) {
        EXPECT_NE(probe.flag(s.armedOnlyWhen), nullptr);
      }
    }
  EXPECT_EQ(game::closeUpTable().size(), 44u);
}

}  // namespace
}  // namespace qs
