/*
 * Tests random play and the watch that judges it. playMonkey must reach the same final state twice
 * from one seed, and InvariantWatch must answer with a fitting report when a fault is put into a
 * healthy game, and with an empty string before that. The last test compares a saved record with
 * the live fields.
 */
#include <gtest/gtest.h>

#include <functional>

#include "game/shell/main_timeline.hpp"
#include "harness/monkey.hpp"
#include "support/game_fixture.hpp"

namespace qs {
namespace {

class MonkeyTest : public test::GameFixture {};

TEST_F(MonkeyTest, TheSameSeedPlaysTheSameGame) {
  nlohmann::json first;
  for (int play = 0; play < 2; ++play) {
    folder.reset();
    Harness& h = start();
    const MonkeyRun run = playMonkey(h, 20261223, 400);
    ASSERT_EQ(run.failure, "");
    if (play == 0) first = run.finalState;
    else EXPECT_EQ(run.finalState, first);
  }
  // Two runs that never left the title would also match, so at least one item or one counted
  // second is required.
  EXPECT_GT(first["main"]["array"].size() + first["main"]["timerunss"].get<int>(), 0u) << "the play got into a game";
}

// Each check must see the fault it is there for, or random play proves nothing.
TEST_F(MonkeyTest, TheWatchSeesEachKindOfFault) {
  // Each row holds one fault, the code that causes it and a piece of the report it must bring.
  const struct {
    const char* fault;
    std::function<void(Harness&)> make;
    const char* report;
  } cases[] = {
      {"an id listed twice", [](Harness& h) { h.game().main().array = {7, 7}; }, "more than once"},
      {"an icon off its marker", [](Harness& h) {
         // The item is listed first, so that its icon's position is the only thing wrong.
         h.game().main().array = {7};
         h.find("pannals.content.md7", nullptr)->x += 30;
       }, "not on its marker"},
      {"two icons selected", [](Harness& h) {
         h.find("pannals.content.md7", nullptr)->as<Clip>()->gotoAndStop(2);
         h.find("pannals.content.md8", nullptr)->as<Clip>()->gotoAndStop(2);
       }, "show frame 2"},
      {"a counter without its icon", [](Harness& h) { h.game().vars.IconCount2 = 1; }, "is not listed"},
      {"a flag going back", [](Harness& h) {
         h.game().vars.crab_used = false;
       }, "went back to false"},
      {"a clock running fast", [](Harness& h) { h.game().main().timerunss += 5; }, "the clock counted"},
      {"two music loops", [](Harness& h) {
         h.audio().play("a", 9);
         h.audio().play("b", 9);
       }, "music loops"},
      {"a stuck lock", [](Harness& h) { h.game().main().DisabledFunc("stuck"); }, "input locked"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fault);
    folder.reset();
    Harness& h = startInMain();
    // The flag must be up before the first check, or the row that lowers it would change nothing.
    // That check also gives the watch a healthy state to compare the next one with.
    h.game().vars.crab_used = true;
    InvariantWatch watch(h);
    watch.restarted();
    ASSERT_EQ(watch.check(), "");
    c.make(h);
    std::string report = watch.check();
    if (report.empty()) {  // a lock is only a fault once it has lasted
      h.advance(10'500);
      report = watch.check();
    }
    EXPECT_NE(report.find(c.report), std::string::npos) << report;
  }
}

TEST_F(MonkeyTest, ContinueIsCheckedFieldByField) {
  Harness& h = startInMain();
  h.game().vars.crab_used = true;
  // Leaving for the background saves the game, which puts crab_used into the record read below.
  h.runtime().app().raise(AppEvent::Deactivate);
  InvariantWatch watch(h);
  nlohmann::json record = watch.savedRecord();
  ASSERT_EQ(record["crab_used"], true);
  EXPECT_EQ(watch.restoredFrom(record), "");
  // Only the live field changes; the record still says true, and the report must name the field
  // that differs.
  h.game().vars.crab_used = false;
  EXPECT_NE(watch.restoredFrom(record).find("crab_used"), std::string::npos);
}

}  // namespace
}  // namespace qs
