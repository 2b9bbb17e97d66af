/*
 * Writes records with bad values, starts the game on them and looks at what comes back. A record
 * whose lastFrame is unusable must leave the title page without its load button. Other bad values
 * are laid beside a good view and a good flag, and there the game must continue, keep the flag,
 * log something and pass the case's own check.
 */
#include <gtest/gtest.h>

#include <functional>

#include "support/game_fixture.hpp"
#include "support/log_capture.hpp"

namespace qs {
namespace {

class DamagedRecordTest : public test::GameFixture {
 protected:
  // The store is local, so it is gone before the game opens the same folder. A failed flush marks
  // the test failed but ends only this function, not its caller.
  void write(const std::map<std::string, StoreValue>& record) {
    folder.reset();
    LocalStore store(folder.path(), Session::kStoreName);
    for (const auto& [k, v] : record) store.set(k, v);
    ASSERT_TRUE(store.flush());
  }
};

TEST_F(DamagedRecordTest, ARecordWithoutAUsableViewOffersNoContinue) {
  for (const StoreValue& bad : {StoreValue{99}, StoreValue{3}, StoreValue{std::string("f2")}, StoreValue{-4}}) {
    write({{"lastFrame", bad}, {"crab_used", true}});
    startAtTitle();
    EXPECT_FALSE(shown("loadbtn"));
  }
}

TEST_F(DamagedRecordTest, EachBadValueIsDroppedAndTheRestOfTheGameComesBack) {
  struct Case {
    const char* what;
    std::map<std::string, StoreValue> record;
    std::function<void(Harness&)> check;
  };
  const Case cases[] = {
      {"ids outside 1..36 and repeats", {{"array", std::vector<int>{3, 3, 40, -1, 7}}},
       [](Harness& h) { EXPECT_EQ(h.game().main().array, (std::vector<int>{3, 7})); }},
      {"a TopCount beyond the view's spots", {{"TopCount", 9.0}},
       [](Harness& h) {
         EXPECT_EQ(h.game().vars.TopCount, 0);
         EXPECT_TRUE(h.find("Left_btn", nullptr)->shownOnStage());
       }},
      {"a negative counter", {{"IconCount", -2.0}}, [](Harness& h) { EXPECT_EQ(h.game().vars.IconCount, 0); }},
      {"a flag of the wrong type", {{"crab_used", std::string("yes")}},
       [](Harness& h) { EXPECT_FALSE(h.game().vars.crab_used); }},
      {"negative seconds", {{"timerunss", -50}, {"score", -350}},
       [](Harness& h) { EXPECT_EQ(h.game().main().score, 7 * h.game().main().timerunss); }},
      {"a score that does not match the seconds", {{"timerunss", 10}, {"score", 99999}, {"min", std::string("77")}},
       [](Harness& h) {
         // The score is worked out from the seconds, 7 * 10 = 70, and the 99999 is dropped.
         EXPECT_EQ(h.game().main().score, 70);
         EXPECT_EQ(h.game().main().min, "00");
       }},
      {"an unknown key", {{"cheat", 1}}, [](Harness&) {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto record = c.record;
    // View 4 makes the load button appear; without it the case could not get past the title page.
    record["lastFrame"] = 4;
    record["wall_seen1"] = true;
    write(record);
    // Set up before the game starts, so that what is said while the record loads is caught too.
    test::LogCapture log;
    Harness& h = startAtTitle();
    ASSERT_EQ(h.tap("loadbtn"), "");
    h.advance(200);
    ASSERT_TRUE(h.settle());
    EXPECT_EQ(h.main().currentLabel(), "main");
    EXPECT_TRUE(h.game().vars.wall_seen1) << "the good values are kept";
    EXPECT_FALSE(log.lines.empty()) << "the bad value is reported";
    c.check(h);
  }
}

}  // namespace
}  // namespace qs
