// A phone may save and kill the game at any moment: between the last use of a place and its
// completion test, inside a solved sequence, with a close-up open that could not open. Each
// record below is such a moment; continued, the game must come back ready to be played on.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "support/game_fixture.hpp"

namespace qs {
namespace {

constexpr int kMain = 4, kF1 = 5, kF3 = 7, kF6 = 10, kF7 = 11, kF9 = 13;

using Record = std::map<std::string, StoreValue>;

Record flagsOf(std::initializer_list<const char*> names) {
  Record r;
  for (const char* n : names) r[n] = true;
  return r;
}

class SavedMomentTest : public test::GameFixture {
 protected:
  // Continues a game saved in a view with a spot open (0: none); false if it never settles.
  bool continueFrom(Record record, int view, double openSpot) {
    record["lastFrame"] = view;
    record["TopCount"] = openSpot;
    writeRecord(record);
    startAtTitle();
    if (harness->tap("loadbtn") != "") return false;
    harness->advance(200);
    return harness->settle();
  }
  bool flag(const std::string& name) { return *harness->game().vars.flag(name); }
  // The view is the player's again: nothing holds input and at least one arrow leads on.
  void expectViewIsFree() {
    EXPECT_FALSE(locked());
    EXPECT_EQ(harness->game().vars.TopCount, 0);
    bool arrow = false;
    for (const char* a : {"Left_btn", "Right_btn", "Up_btn", "Down_btn"}) arrow = arrow || shown(a);
    EXPECT_TRUE(arrow) << "no arrow leads out of the view";
  }
};

TEST_F(SavedMomentTest, WorkSavedBeforeItsLastStepIsCompleteOnContinue) {
  struct Case {
    const char* what;
    int view;
    double openSpot;
    Record record;
    std::vector<const char*> completed;
  };
  const Case cases[] = {
      {"steel slots", kMain, 6, flagsOf({"steel_hitted1", "steel_hitted2", "steel_hitted3", "steel_hitted4"}),
       {"all_steel_hitted"}},
      {"plate slots", kF3, 6, flagsOf({"plate_hitted1", "plate_hitted2", "plate_hitted3", "plate_hitted4"}),
       {"all_plate_hitted"}},
      {"cylinder slots", kF9, 8, flagsOf({"cylinder_hitted1", "cylinder_hitted2", "cylinder_hitted3"}),
       {"all_cylinder_hitted", "num_396_seen"}},
      {"number buttons", kF6, 2,
       flagsOf({"btn_hitted1", "btn_hitted2", "btn_hitted3", "btn_hitted4", "btn_hitted5", "btn_hitted6"}),
       {"all_btn_hitted"}},
      {"black pieces", kF3, 2, flagsOf({"black_hitted1", "black_hitted2"}), {"all_black_hitted"}},
      {"the valve turned before the floor drained", kF1, 0, flagsOf({"valve_rotate"}), {"water_drain"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(continueFrom(c.record, c.view, c.openSpot));
    for (const char* f : c.completed) EXPECT_TRUE(flag(f)) << f;
  }
}

TEST_F(SavedMomentTest, AnIronBoardSavedFilledButUntestedIsCompleteWhenNextShown) {
  struct Case {
    const char* what;
    Record record;
    std::vector<const char*> completed;
  };
  const Case cases[] = {
      {"iron pieces", flagsOf({"iron_hitted1", "iron_hitted2", "iron_hitted3", "iron_hitted4"}), {"all_iron_hitted"}},
      {"knife slots",
       flagsOf({"iron_hitted1", "iron_hitted2", "iron_hitted3", "iron_hitted4", "all_iron_hitted", "knifes_hitted1",
                "knifes_hitted2", "knifes_hitted3", "knifes_hitted4"}),
       {"all_knife_hitted", "iron_shapes_seen"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Record record = c.record;
    record["any_iron_hitted"] = true;
    record["array"] = std::vector<int>{26};
    ASSERT_TRUE(continueFrom(record, kMain, 0));
    ASSERT_EQ(harness->select(26), "");
    ASSERT_TRUE(harness->settle());
    for (const char* f : c.completed) EXPECT_TRUE(flag(f)) << f;
  }
}

TEST_F(SavedMomentTest, ASavedCloseUpThatCannotStayOpenGivesTheViewBack) {
  struct Case {
    const char* what;
    int view;
    double openSpot;
    Record record;
    std::function<void(Harness&)> check;
  };
  const Case cases[] = {
      {"the key box inside its solved sequence", kF7, 3, flagsOf({"key_hitted", "gate_moved"}),
       [](Harness& h) { EXPECT_TRUE(h.find("layer.m3.sk1", nullptr)->shownOnStage()) << "the torch waits to be taken"; }},
      {"a spot that never opens", kF9, 4, {}, [](Harness&) {}},
      {"the light spot before the light is in", kF7, 2, flagsOf({"gate_moved"}),
       [](Harness& h) { EXPECT_EQ(h.find("layer.m2", nullptr)->as<Clip>()->currentFrame(), 1); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_TRUE(continueFrom(c.record, c.view, c.openSpot)) << "input stays locked";
    expectViewIsFree();
    c.check(*harness);
  }
}

}  // namespace
}  // namespace qs
