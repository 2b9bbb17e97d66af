/*
 * Plays the uses in which one item serves several places and must leave the bar only after the
 * last. Four screws go into the lamp room's cover plate, and the knife cuts both the iron board
 * and the iron plate in either order. The tests continue a game from a prepared record, select an
 * item, tap a place, let the animation settle, and then compare flags, frames and the contents of
 * the bar. Recorded flags stand in for earlier play, so a finished place can be checked on return.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "game/places/place_fixture.hpp"

namespace qs {
namespace {

constexpr int kMain = 4, kF9 = 13;
constexpr int kScrews = 36, kKnife = 24, kIronPlate = 23, kIronBoard = 26;
constexpr double kFrameMs = 1000.0 / 30;
constexpr int kUnrelatedItem = 7;  // the locker key

struct Screw {
  const char* name;  // its instance in the cover plate's panel
  const char* flag;
  // The frame the place rests on, under the label ss, once its animation is over.
  int stop;
};

void PrintTo(const Screw& s, std::ostream* os) { *os << s.name; }

const Screw kScrewPlaces[] = {{"screw1", "screw_hitted1", 17},
                              {"screw2", "screw_hitted2", 19},
                              {"screw3", "screw_hitted3", 17},
                              {"screw4", "screw_hitted4", 16}};

class SharedPlaceTest : public test::PlaceFixture {
 protected:
  // The lamp room lit, the cover plate open, the screws in hand and some already in.
  void openCoverPlate(std::map<std::string, StoreValue> record) {
    // Both entries overwrite whatever the caller passed, so the cover plate is in view and lit.
    record["lastFrame"] = kF9;
    record["switch_clicked"] = true;
    continueWith(std::move(record));
    open(7);
  }
  std::string screw(const Screw& s, const char* part = nullptr) {
    return std::string("layer.m7.mc.") + s.name + (part ? std::string(".") + part : "");
  }
};

class EachScrewPlace : public SharedPlaceTest, public ::testing::WithParamInterface<Screw> {};

TEST_P(EachScrewPlace, HidesTheScrewsWhileItPlaysAndKeepsThemForTheOthers) {
  const Screw& s = GetParam();
  openCoverPlate({{"array", std::vector<int>{kUnrelatedItem, kScrews}}});
  // The first tap comes with nothing selected, the second with the locker key; neither may set the
  // flag.
  tapOk(screw(s, "w1"));
  selectOk(kUnrelatedItem);
  tapOk(screw(s, "w1"));
  EXPECT_FALSE(flag(s.flag)) << "nothing, or the wrong item, selected";
  selectOk(kScrews);
  tapOk(screw(s, "w1"));
  EXPECT_TRUE(flag(s.flag));
  EXPECT_FALSE(icon(kScrews).visible);
  // Two frames in, the animation is still running, because the shortest one stops at frame 16.
  harness->advance(2 * kFrameMs);
  EXPECT_TRUE(locked());
  ASSERT_TRUE(harness->settle());
  EXPECT_TRUE(icon(kScrews).visible);
  EXPECT_TRUE(held(kScrews));
  EXPECT_EQ(frameOf(screw(s)), s.stop);
  EXPECT_EQ(labelOf(screw(s)), "ss");
  EXPECT_EQ(spot(7).currentFrame(), 2) << "one screw opens nothing";
  EXPECT_FALSE(flag("all_screw_hitted"));
}

TEST_P(EachScrewPlace, AScrewAlreadyInShowsItsResult) {
  const Screw& s = GetParam();
  openCoverPlate({{s.flag, true}});
  EXPECT_EQ(labelOf(screw(s)), "ss");
  // The tap target is gone at the result, so a filled place cannot take a second screw.
  EXPECT_EQ(harness->find(screw(s, "w1"), nullptr), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Screws, EachScrewPlace, ::testing::ValuesIn(kScrewPlaces),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(SharedPlaceTest, TheFourthScrewSpendsTheScrewsAndOpensTheCoverPlateAtTheEndOfItsUse) {
  openCoverPlate({{"array", std::vector<int>{kScrews}},
                  {"screw_hitted1", true},
                  {"screw_hitted2", true},
                  {"screw_hitted3", true}});
  selectOk(kScrews);
  tapOk(screw(kScrewPlaces[3], "w1"));
  EXPECT_FALSE(held(kScrews)) << "spent at once";
  EXPECT_TRUE(flag("all_screw_hitted"));
  // Five frames are too few for a stop at frame 16, so the cover must still be on its open frame
  // while the flag is already set.
  harness->advance(5 * kFrameMs);
  EXPECT_EQ(spot(7).currentFrame(), 2) << "the cover waits for the screw's animation";
  ASSERT_TRUE(harness->settle());
  EXPECT_EQ(spot(7).currentLabel(), "s2");
}

class KnifeOrderTest : public SharedPlaceTest, public ::testing::WithParamInterface<bool> {
 protected:
  static constexpr const char* kBoard = "panel.@Symbol326_151";
  static constexpr const char* kPlate = "panel.@Symbol158_181";
  void cutBoard() {
    selectOk(kIronBoard);
    ASSERT_EQ(frameOf(kBoard), 2) << "the full board holds the knife slots";
    selectOk(kKnife);
    // Each cut settles before the next one, and the board holds frame 2 until all four are made.
    for (int k = 1; k <= 4; ++k) {
      EXPECT_EQ(frameOf(kBoard), 2);
      tapOk(std::string(kBoard) + ".k" + std::to_string(k) + ".w1");
      EXPECT_TRUE(flag(("knifes_hitted" + std::to_string(k)).c_str()));
      ASSERT_TRUE(harness->settle());
    }
    EXPECT_TRUE(flag("all_knife_hitted"));
    EXPECT_EQ(labelOf(kBoard), "ss");
    EXPECT_TRUE(flag("iron_shapes_seen"));
    tapOk("panel.btn");
    ASSERT_TRUE(harness->settle());
  }
  void cutPlate() {
    selectOk(kIronPlate);
    // The knife is selected while the plate is on show in the examine panel, so the tap applies it
    // to the plate.
    selectOk(kKnife);
    tapOk(std::string(kPlate) + ".w1");
    EXPECT_TRUE(flag("knife_hitted1"));
    ASSERT_TRUE(harness->settle());
    EXPECT_EQ(frameOf(kPlate), 16);
    EXPECT_TRUE(flag("ssdya_seen"));
    tapOk("panel.btn");
    ASSERT_TRUE(harness->settle());
  }
};

TEST_P(KnifeOrderTest, TheKnifeStaysUntilTheBoardAndThePlateAreBothCut) {
  const bool plateFirst = GetParam();
  // The iron pieces are all recorded as placed, since the board offers its knife slots after that.
  continueWith({{"lastFrame", kMain},
                {"array", std::vector<int>{kKnife, kIronPlate, kIronBoard}},
                {"iron_hitted1", true},
                {"iron_hitted2", true},
                {"iron_hitted3", true},
                {"iron_hitted4", true},
                {"any_iron_hitted", true},
                {"all_iron_hitted", true}});
  if (plateFirst)
    cutPlate();
  else
    cutBoard();
  EXPECT_TRUE(held(kKnife)) << "one of the two still uncut";
  if (plateFirst)
    cutBoard();
  else
    cutPlate();
  // Gone after the second cut in both orders, so neither place may decide alone that the knife is
  // spent.
  EXPECT_FALSE(held(kKnife));
}

INSTANTIATE_TEST_SUITE_P(EitherOrder, KnifeOrderTest, ::testing::Bool(),
                         [](const auto& p) { return std::string(p.param ? "PlateFirst" : "BoardFirst"); });

TEST_F(SharedPlaceTest, ACutBoardAndACutPlateShowTheirCutsWhenExaminedAgain) {
  continueWith({{"lastFrame", kMain},
                {"array", std::vector<int>{kIronPlate, kIronBoard}},
                {"all_iron_hitted", true},
                {"all_knife_hitted", true},
                {"knife_hitted1", true}});
  selectOk(kIronBoard);
  EXPECT_EQ(labelOf("panel.@Symbol326_151"), "ss");
  tapOk("panel.btn");
  ASSERT_TRUE(harness->settle());
  selectOk(kIronPlate);
  EXPECT_EQ(frameOf("panel.@Symbol158_181"), 16);
}

}  // namespace
}  // namespace qs
