#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game/scenes/scene_fixture.hpp"

namespace qs {
namespace {

constexpr int kMain = 4, kStairs = 7, kExit = 8, kService = 9, kPassage = 10, kTunnel = 11, kLampRoom = 13;

class TouchAnswerTest : public test::SceneFixture {};

// A place tapped without its item, or with another one, says no where it was tapped: it
// shakes ringed in red with a knock, and the item in hand is ringed in the bar. It changes
// nothing: no flag, no item, no frame, and it comes to rest where it was, unlit.
TEST_F(TouchAnswerTest, APlaceTriedWithoutItsItemShakesAndKeepsEverything) {
  struct Try {
    const char* what;
    int view;
    int spot;        // the close-up opened first; 0 for a place in the view
    const char* place;
    int selected;    // an item held and selected that the place does not take; 0 for none
    const char* answers;  // what shakes, where it is not the place itself (an unseen area)
  };
  const Try tries[] = {
      {"the vent, nothing in hand", kService, 0, "layer.@Symbol30_521.w1", 0, nullptr},
      {"the vent with a steel piece", kService, 0, "layer.@Symbol30_521.w1", 2, nullptr},
      {"a slot board", kMain, 6, "layer.m6.mc.w1", 4, nullptr},
      {"a screw hole", kLampRoom, 7, "layer.m7.mc.screw1.w1", 0, nullptr},
      {"a wheel's shaft", kLampRoom, 3, "layer.m3.mc.w1", 6, nullptr},
      {"the grate's winding post with the valve", kExit, 4, "layer.m4.mc.w1", 6, nullptr},
      {"the gearbox's handle socket with the valve", kPassage, 4, "layer.m4.mc.w1", 6, nullptr},
      {"the key switch with the handle", kTunnel, 3, "layer.m3.mc.ss", 29, nullptr},
      {"the number buttons' board with a steel piece", kPassage, 2, "layer.m2.mc.w1", 2, "layer.m2.mc.b1"},
      {"the black pieces' sockets", kStairs, 2, "layer.m2.mc.w1", 0, nullptr},
  };
  for (const Try& t : tries) {
    SCOPED_TRACE(t.what);
    Harness& h = continueWith({{"lastFrame", t.view}});
    if (t.spot) open(t.spot);
    if (t.selected) {
      h.game().inventory.subtakeInv(t.selected);
      ASSERT_TRUE(h.settle());
      ASSERT_EQ(h.select(t.selected), "");
    }
    DisplayObject* place = h.find(t.answers ? t.answers : t.place, nullptr);
    ASSERT_NE(place, nullptr);
    const double rest = place->x;
    const nlohmann::json before = h.dump();
    DisplayObject* held = t.selected ? h.find("pannals.content.md" + std::to_string(t.selected), nullptr) : nullptr;
    ASSERT_EQ(h.tap(t.place), "");
    EXPECT_EQ(h.audio().count("refuse"), 1);
    h.advance(60);
    EXPECT_NE(place->x, rest) << "no shake";
    EXPECT_FALSE(place->filters.empty()) << "no red ring";
    EXPECT_TRUE(!held || !held->filters.empty()) << "the item in hand is not ringed";
    h.advance(400);
    EXPECT_EQ(place->x, rest);
    EXPECT_TRUE(place->filters.empty());
    EXPECT_TRUE(!held || held->filters.empty());
    const nlohmann::json after = h.dump();
    EXPECT_TRUE(after["MyVar"] == before["MyVar"]) << "a flag changed";
    EXPECT_EQ(after["main"]["array"], before["main"]["array"]);
    harness.reset();
    std::filesystem::remove_all(folder.path());  // the next try starts from a record of its own
  }
}

}  // namespace
}  // namespace qs
