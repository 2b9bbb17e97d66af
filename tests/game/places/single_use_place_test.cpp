/*
 * Checks places that take one item once, spend it and keep the result. The table drives two tests
 * for every row, a first use from the bar and a return with the flag already recorded; rows differ
 * in view, close-up, resting frame, clue flag and the pickups uncovered. Further tests follow what
 * a used place offers next: a pickup, the needle's display, the switch, and the torch in the
 * examine panel. Each starts from a record passed to continueWith, because the flags in it decide
 * which frame a place shows on arrival.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "game/places/place_fixture.hpp"

namespace qs {
namespace {

constexpr int kMain = 4, kF1 = 5, kF2 = 6, kF3 = 7, kF5 = 9, kF6 = 10;
constexpr double kFrameMs = 1000.0 / 30;
constexpr int kUnrelatedItem = 7;  // the locker key: no place here takes it

struct Pickup {
  const char* name;
  const char* taken;
};

struct SingleUse {
  const char* name;
  int view;
  int spot;  // 0: the place lies in the view
  const char* place;
  int item;
  const char* flag;
  int result;  // 0: the place shows its child `ss` on frame 2 instead
  const char* seen;
  // Order matters: the return test marks the first as taken and expects the rest to be on offer.
  std::vector<Pickup> pickups;
};

void PrintTo(const SingleUse& p, std::ostream* os) { *os << p.name; }

const SingleUse kPlaces[] = {
    {"Hammer", kF3, 3, "layer.m3.mc", 25, "hammer_hitted", 19, "", {{"pt1", "iron_taken3"}, {"pt", "iron_taken4"}}},
    {"Rod",
     kF5,
     0,
     "layer.@Symbol30_521",
     21,
     "rod_hitted",
     36,
     "",
     {{"sk1", "paper_taken4"}, {"sk2", "iron_plate_taken"}}},
    {"Shovel", kF5, 0, "layer.@Symbol45_525", 13, "shovel_hitted", 42, "", {{"pt", "steel_taken4"}}},
    {"Axe", kF5, 3, "layer.m3.mc.@Symbol66_532", 35, "axe_hitted", 31, "colors_seen", {}},
    {"SaltPaper", kF1, 6, "layer.m6.mc", 11, "saltpaper_hitted", 22, "arrow_drum_seen", {}},
    {"Handle", kF6, 4, "layer.m4.mc", 29, "handle_hitted", 0, "", {}},
    {"Needle", kF2, 1, "layer.m1.mc", 1, "needle_hitted", 2, "", {}},
    {"Switch", kMain, 3, "layer.m3.mc", 12, "switch_hitted", 2, "", {}},
};

class SingleUsePlaceTest : public test::PlaceFixture {
 protected:
  void arrive(const SingleUse& p, std::map<std::string, StoreValue> record) {
    record["lastFrame"] = p.view;
    continueWith(std::move(record));
    // Places lying in the view need no close-up, so 0 skips the opening.
    if (p.spot) open(p.spot);
  }
  std::string part(const SingleUse& p, const char* name) { return std::string(p.place) + "." + name; }
  // A place the item is fitted into shows the item and no longer the ring and ghost that waited for it.
  bool showsUsed(const SingleUse& p) {
    // A result of 19 means the place itself rests on frame 19. A result of 0 moves the check to
    // two children, ss and w1, which must both be on frame 2.
    return p.result ? frameOf(p.place) == p.result : frameOf(part(p, "ss")) == 2 && frameOf(part(p, "w1")) == 2;
  }
};

class EachSingleUsePlace : public SingleUsePlaceTest, public ::testing::WithParamInterface<SingleUse> {};

TEST_P(EachSingleUsePlace, TakesOnlyItsOwnItemAndRestsOnItsResult) {
  const SingleUse& p = GetParam();
  arrive(p, {{"array", std::vector<int>{kUnrelatedItem, p.item}}});
  tapOk(part(p, "w1"));
  selectOk(kUnrelatedItem);
  tapOk(part(p, "w1"));
  EXPECT_FALSE(flag(p.flag)) << "nothing, or the wrong item, selected";
  EXPECT_TRUE(held(p.item));

  selectOk(p.item);
  tapOk(part(p, "w1"));
  EXPECT_TRUE(flag(p.flag));
  EXPECT_FALSE(held(p.item)) << "spent at once";
  EXPECT_TRUE(held(kUnrelatedItem));
  // Results of 0 and 2 leave no stretch of frames to look into. With 19, two frames' worth of time
  // must find the place still on its way.
  if (p.result > 2) {
    harness->advance(2 * kFrameMs);
    EXPECT_TRUE(locked()) << "the use plays with input locked";
    EXPECT_LT(frameOf(p.place), p.result);
  }
  ASSERT_TRUE(harness->settle());
  EXPECT_TRUE(showsUsed(p));
  EXPECT_FALSE(locked());
  // An empty name stands for a place with no clue flag to check.
  if (*p.seen) {
    EXPECT_TRUE(flag(p.seen));
  }
  for (const Pickup& k : p.pickups) EXPECT_TRUE(armed(part(p, k.name))) << k.name;
}

TEST_P(EachSingleUsePlace, ReturningShowsTheResultAtOnceWithOnlyTheUntakenPickups) {
  const SingleUse& p = GetParam();
  std::map<std::string, StoreValue> record{{p.flag, true}};
  // For the hammer this records iron_taken3, so pt1 must be hidden while pt can still be tapped.
  if (!p.pickups.empty()) record[p.pickups.front().taken] = true;
  arrive(p, record);
  EXPECT_TRUE(showsUsed(p));
  EXPECT_FALSE(tappable(part(p, "w1"))) << "a used place takes nothing again";
  for (std::size_t k = 0; k < p.pickups.size(); ++k) {
    const std::string pickup = part(p, p.pickups[k].name);
    if (k == 0) {
      EXPECT_FALSE(shown(pickup)) << pickup << " was taken";
    } else {
      EXPECT_TRUE(armed(pickup)) << pickup;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Places, EachSingleUsePlace, ::testing::ValuesIn(kPlaces),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(SingleUsePlaceTest, APickupOnTheResultGoesIntoTheBar) {
  // Picked by position in the table, as are rows 6 and 7 below, so a new row belongs at the end.
  const SingleUse& hammer = kPlaces[0];
  arrive(hammer, {{"hammer_hitted", true}});
  tapOk("layer.m3.mc.pt");
  ASSERT_TRUE(harness->settle());
  EXPECT_TRUE(flag("iron_taken4"));
  EXPECT_TRUE(held(3));
  // The piece is counted as well as held: one pickup brings its counter to 1.
  EXPECT_EQ(counter(3), 1);
}

TEST_F(SingleUsePlaceTest, TheNeedleDisplayCyclesThroughItsFourMarksAndSetsItsClueOnTheFourth) {
  arrive(kPlaces[6], {{"needle_hitted", true}});
  // One row per tap, naming the mark on frame 2 afterwards. The fifth tap puts all of them out and
  // the sixth starts again at s2.
  const std::vector<std::vector<const char*>> lit = {{"s2"}, {"s3"}, {"s4"}, {"s5"}, {}, {"s2"}};
  for (std::size_t tap = 0; tap < lit.size(); ++tap) {
    SCOPED_TRACE("tap " + std::to_string(tap + 1));
    tapOk("layer.m1.mc.mm");
    std::vector<const char*> shownLit;
    for (const char* mark : {"s2", "s3", "s4", "s5"})
      if (frameOf(std::string("layer.m1.mc.") + mark) == 2) shownLit.push_back(mark);
    EXPECT_EQ(shownLit.size(), lit[tap].size());
    // The pointers are compared as text; the smaller size bounds the loop, as a size mismatch
    // above does not stop the test.
    for (std::size_t k = 0; k < std::min(shownLit.size(), lit[tap].size()); ++k) EXPECT_STREQ(shownLit[k], lit[tap][k]);
    // tap counts from 0: taps 0 to 3 give frames 2 to 5, tap 4 gives 1, and tap 5 gives 5 % 5 + 2
    // = 2.
    EXPECT_EQ(frameOf("layer.m1.mc.ss"), tap == 4 ? 1 : static_cast<int>(tap % 5) + 2);
    EXPECT_EQ(flag("swen_seen"), tap >= 3);
  }
}

TEST_F(SingleUsePlaceTest, TheSwitchThrowsTheLightsOnAndItsFeedbackReplaysOnEveryOpening) {
  const SingleUse& box = kPlaces[7];
  arrive(box, {{"switch_hitted", true}});
  ASSERT_TRUE(armed("layer.m3.mc.w2"));
  tapOk("layer.m3.mc.w2");
  EXPECT_TRUE(flag("switch_clicked"));
  EXPECT_EQ(frameOf("layer.m3.mc.w2"), 2);
  EXPECT_TRUE(locked());
  // 190 ms and then 20 more straddle the 200 ms delay.
  harness->advance(190);
  EXPECT_EQ(frameOf("layer.m3.mc.tft"), 1);
  harness->advance(20);
  EXPECT_GE(frameOf("layer.m3.mc.tft"), 2) << "the feedback plays 200 ms after the tap";
  ASSERT_TRUE(harness->settle());
  EXPECT_EQ(frameOf("layer.m3.mc.tft"), 21);
  EXPECT_FALSE(locked());

  closePanel(3);
  open(3);
  EXPECT_EQ(frameOf("layer.m3.mc.tft"), 21) << "replayed on opening";
  EXPECT_FALSE(tappable("layer.m3.mc.w2")) << "thrown once";
}

class TorchTest : public test::PlaceFixture {
 protected:
  static constexpr const char* kTorch = "panel.@Symbol121_172";
  void examineTorch(std::map<std::string, StoreValue> record) {
    record["lastFrame"] = kMain;
    continueWith(std::move(record));
    // Selecting the torch brings up its examine panel and leaves it as the selected item.
    selectOk(31);
  }
  std::string part(const char* name) { return std::string(kTorch) + "." + name; }
};

TEST_F(TorchTest, OpensTakesTheBatteryLightsAndGivesTheLight) {
  examineTorch({{"array", std::vector<int>{31, 32}}});
  EXPECT_EQ(frameOf(kTorch), 1);
  tapOk(part("w1"));
  EXPECT_TRUE(flag("torch_clicked"));
  EXPECT_EQ(frameOf(kTorch), 2);
  tapOk(part("w2"));
  EXPECT_FALSE(flag("battery_hitted")) << "the torch itself is selected, not the battery";

  selectOk(32);
  tapOk(part("w2"));
  EXPECT_TRUE(flag("battery_hitted"));
  EXPECT_FALSE(held(32));
  ASSERT_TRUE(harness->settle());
  EXPECT_EQ(frameOf(kTorch), 14);
  ASSERT_TRUE(armed(part("sk1")));

  tapOk(part("sk1"));
  EXPECT_TRUE(flag("light_taken"));
  ASSERT_TRUE(harness->settle());
  EXPECT_TRUE(held(33));
  EXPECT_FALSE(held(31)) << "the torch is spent for its light";
  EXPECT_EQ(frameOf("panel"), 1) << "the examine panel closes";
}

TEST_F(TorchTest, ShowsItselfAsItWasLeft) {
  examineTorch({{"array", std::vector<int>{31}}, {"torch_clicked", true}});
  EXPECT_EQ(frameOf(kTorch), 2);
  EXPECT_TRUE(armed(part("w2")));
  harness.reset();
  // battery_hitted alone is enough for frame 14; torch_clicked is left out of this record.
  examineTorch({{"array", std::vector<int>{31}}, {"battery_hitted", true}});
  EXPECT_EQ(frameOf(kTorch), 14);
  EXPECT_TRUE(armed(part("sk1")));
}

}  // namespace
}  // namespace qs
