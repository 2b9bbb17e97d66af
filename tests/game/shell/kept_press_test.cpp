// A press that lands while a sequence holds input out is answered once input is free, on
// what was drawn under the finger when it landed.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <map>

#include "game/inventory/inventory_bar.hpp"
#include "game/places/place_fixture.hpp"
#include "game/shell/kept_press.hpp"

namespace qs {
namespace {

using game::InventoryBar;

// Frames of the main timeline. Written to a record as lastFrame, they make the continued game open
// on that view.
constexpr int kMain = 4, kF9 = 13;
constexpr int kScrews = 36;
// One frame at 30 frames a second, about 33.3 ms.
constexpr double kFrameMs = 1000.0 / 30;
// Seven items that open no examine panel, newest first: five on the first page, two on the next.
const std::vector<int> kSevenItems{1, 6, 7, 11, 12, 13, 21};

// Repeats some fixture members as public because the lambdas in the case table are not members of
// the class and could not reach protected names.
class KeptPressTest : public test::PlaceFixture {
 public:
  using PlaceFixture::flag;
  using PlaceFixture::harness;
  using PlaceFixture::open;
  using PlaceFixture::selectOk;
  using PlaceFixture::tapOk;

 protected:
  Clip& strip() { return *clip("pannals.content"); }
  bool selected(int item) { return harness->game().inventory.isSelected(item); }
  // Measured at the moment of the call, so for something in motion this is a point on its way and
  // not where it will come to rest.
  Point drawnAt(const std::string& path) { return harness->find(path, nullptr)->stageBounds().centre(); }
  // Sends the press straight to the runtime at a point, down and up both within the hold. The
  // check for the lock keeps a case from passing merely because its sequence had already ended.
  void press(Point at) {
    ASSERT_TRUE(locked()) << "the press must land while input is held";
    harness->runtime().pointerDown(at);
    harness->runtime().pointerUp(at);
  }
};

// One row of the table: the record to continue from, the steps that bring the game into a hold,
// the control pressed during it, and the test that tells whether the press was answered.
struct HeldMoment {
  const char* what;
  std::map<std::string, StoreValue> record;
  std::function<void(KeptPressTest&)> reach;  // from the continued game into the hold
  const char* pressed;
  std::function<bool(KeptPressTest&)> answered;
};

// Found by GoogleTest when it prints a parameter, so a failing case is reported by its
// description.
void PrintTo(const HeldMoment& m, std::ostream* os) { *os << m.what; }

class EachHeldMoment : public KeptPressTest, public ::testing::WithParamInterface<HeldMoment> {};

TEST_P(EachHeldMoment, APressOnAControlIsAnsweredOnceInputIsFree) {
  const HeldMoment& m = GetParam();
  continueWith(m.record);
  m.reach(*this);
  // The control is looked up only after the hold was reached, since a zoom or slide may have moved
  // it by then.
  press(drawnAt(m.pressed));
  ASSERT_TRUE(harness->settle());
  EXPECT_TRUE(m.answered(*this));
  EXPECT_FALSE(locked());
}

INSTANTIATE_TEST_SUITE_P(
    KeptPress, EachHeldMoment,
    ::testing::Values(
        HeldMoment{"an item while a close-up zooms in",
                   {{"lastFrame", kMain}, {"array", std::vector<int>{7, 21}}},
                   [](KeptPressTest& f) {
                     ASSERT_EQ(f.harness->tap("layer.m2"), "");
                     // Long enough for the zoom to be under way and short enough for it to be
                     // unfinished; press() fails the case if the timing no longer fits.
                     f.harness->advance(400);
                   },
                   "pannals.content.md21",
                   [](KeptPressTest& f) { return f.harness->game().inventory.isSelected(21); }},
        HeldMoment{"the next screw place while a screw goes in",
                   {{"lastFrame", kF9}, {"switch_clicked", true}, {"array", std::vector<int>{kScrews}}},
                   [](KeptPressTest& f) {
                     f.open(7);
                     f.selectOk(kScrews);
                     f.tapOk("layer.m7.mc.screw1.w1");
                     // Three frames, 100 ms in all, into the sequence that the tap on the first
                     // screw place set off.
                     f.harness->advance(3 * kFrameMs);
                   },
                   "layer.m7.mc.screw2.w1", [](KeptPressTest& f) { return f.flag("screw_hitted2"); }},
        HeldMoment{"the strip's arrow while the strip slides",
                   {{"lastFrame", kMain}, {"array", kSevenItems}},
                   [](KeptPressTest& f) {
                     f.tapOk("pannals.mov_up1");
                     f.harness->advance(100);
                   },
                   "pannals.mov_up1",
                   [](KeptPressTest& f) {
                     // The arrow is pressed twice, once to start the slide and once during it. The
                     // strip must therefore end two page widths to the left; a lost second press
                     // would leave it short of that.
                     return f.harness->find("pannals.content", nullptr)->x == -2 * InventoryBar::kPageWidth;
                   }}),
    [](const auto& p) {
      std::string name;
      // GoogleTest allows only letters, digits and underscores in these names, so everything else
      // is dropped: "an item while a close-up zooms in" becomes "anitemwhileacloseupzoomsin". Two
      // descriptions that differ only in spaces or punctuation would clash.
      for (const char* c = p.param.what; *c; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
      return name;
    });

TEST_F(KeptPressTest, AnItemPressedWhileTheStripSlidesIsTheOneThatWasDrawnUnderTheFinger) {
  continueWith({{"lastFrame", kMain}, {"array", kSevenItems}});
  tapOk("pannals.mov_up1");
  harness->advance(100);
  // Kept as a fixed stage point, because the same spot is examined again once the strip has moved
  // on beneath it.
  const Point finger = drawnAt("pannals.content.md12");
  press(finger);
  ASSERT_TRUE(harness->settle());
  // The object hit may be a part inside an icon, so the search climbs through its parents. If icon
  // 12 were still there, choosing by the final position would give the same answer and the test
  // would prove nothing.
  for (DisplayObject* o = harness->runtime().hitTarget(finger); o; o = o->parent())
    ASSERT_NE(o, &icon(12)) << "the slide must bring another item under the finger";
  EXPECT_TRUE(selected(12));
  EXPECT_FALSE(selected(21));
}

TEST_F(KeptPressTest, AnItemPressedWhileAPickupBringsTheStripHomeIsSelectedWhereverItIs) {
  continueWith({{"lastFrame", kMain}, {"array", kSevenItems}});
  tapOk("pannals.mov_up1");
  ASSERT_TRUE(harness->settle());
  // A pickup while the second page is showing makes the strip slide back to its start, and item 13
  // is pressed during that slide.
  harness->game().inventory.subtakeInv(25);
  harness->advance(100);
  press(drawnAt("pannals.content.md13"));
  ASSERT_TRUE(harness->settle());
  EXPECT_TRUE(selected(13));
  // The text clip's frame is the item's number plus one, so item 13 stands on frame 14.
  EXPECT_EQ(clip("ntxt")->currentFrame(), 13 + 1);
  EXPECT_EQ(strip().x, 0) << "the strip stays where the pickup brought it";
  // Selecting the item must not scroll the strip to it: the selected icon ends up out of sight on
  // the other page.
  EXPECT_FALSE(shown("pannals.content.md13"));
}

// In all three cases the finger lifts before the hold ends. What varies is where it lifts and how
// long the hold lasts afterwards: 500 ms is within the keeping time, while kKeepMs plus 100 is
// past it.
TEST_F(KeptPressTest, APressIsGivenUpWhenItsFingerSlidesOffOrTheHoldOutlastsIt) {
  struct Case {
    const char* what;
    bool liftsOnIt;
    double heldForMs;
    bool opens;
  };
  const Case cases[] = {{"lifted on it", true, 500, true},
                        {"slid off", false, 500, false},
                        {"held too long", true, game::KeptPress::kKeepMs + 100, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    continueWith({{"lastFrame", kMain}});
    // Found before the hold is taken, while the spot can still be reached. The sliding case lifts
    // in the same column but at height 5, away from the spot.
    const Point on = *harness->reachablePoint(spot(2));
    main().DisabledFunc("a long sequence");
    harness->runtime().pointerDown(on);
    harness->runtime().pointerUp(c.liftsOnIt ? on : Point{on.x, 5});
    harness->advance(c.heldForMs);
    main().EnabledFunc("a long sequence");
    // Gives the freed game one frame to take up the kept press before the harness waits for things
    // to settle.
    harness->advance(kFrameMs);
    ASSERT_TRUE(harness->settle());
    // Frame 2 of the spot means that its close-up is open.
    EXPECT_EQ(spot(2).currentFrame() == 2, c.opens);
  }
}

}  // namespace
}  // namespace qs
