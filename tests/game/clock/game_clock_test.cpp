/*
 * Checks the game clock by letting harness time pass and by calling its tick, gametimer, by hand.
 * One tick adds a second to timerunss, seven points to the score and redraws the clock text.
 * Setting timerunss just below a limit and ticking once reaches long playing times without
 * simulating them.
 */
#include <gtest/gtest.h>

#include "game/clock/game_clock.hpp"
#include "runtime/text_field.hpp"
#include "support/game_fixture.hpp"

namespace qs {
namespace {

class GameClockTest : public test::GameFixture {
 protected:
  // Gives a text no clock can show when the field is missing, so a comparison fails instead of the
  // test crashing.
  std::string clockText() {
    DisplayObject* t = harness->find("tmt.timer_txt", nullptr);
    return t && t->as<TextField>() ? t->as<TextField>()->text() : "<none>";
  }
};

TEST_F(GameClockTest, TheClockShowsMinutesAndSecondsAndScoresSevenASecond) {
  Harness& h = startInMain();
  EXPECT_EQ(clockText(), "0:0") << "until the first tick";
  h.game().clock.start();  // a second start replaces the source: still one second per second
  const int startedAt = main().timerunss;
  h.advance(65'000);
  EXPECT_EQ(main().timerunss - startedAt, 65);
  main().timerunss = 58;
  h.game().clock.gametimer();
  EXPECT_EQ(clockText(), "00:59");
  h.game().clock.gametimer();
  EXPECT_EQ(clockText(), "01:00");
  // One tick makes 6000 seconds, which is 100 minutes and 0 seconds.
  main().timerunss = 5999;
  h.game().clock.gametimer();
  EXPECT_EQ(clockText(), "100:00") << "a long game counts on with a third digit of minutes";
  // One tick gives 59999 seconds, or 999:59, the last time that fits; the tick after it must
  // change neither text nor score.
  main().timerunss = 59998;
  h.game().clock.gametimer();
  EXPECT_EQ(clockText(), "999:59");
  const int score = main().score;
  h.game().clock.gametimer();
  EXPECT_EQ(clockText(), "999:59") << "the plate has room for three digits of minutes";
  EXPECT_EQ(main().score, score);
}

TEST_F(GameClockTest, TheFinalPageStopsTheClockShowsTheScoreAndPlayAgainCountsFromZero) {
  Harness& h = startInMain();
  h.advance(10'000);
  EXPECT_EQ(main().score, 7 * main().timerunss);
  h.main().gotoAndStop(game::screen::kFinalLabel);
  const int seconds = main().timerunss;
  EXPECT_FALSE(h.game().clock.running());
  EXPECT_EQ(h.audio().loopsPlaying(), 0);
  EXPECT_FALSE(main().gametimeStart);
  h.advance(5000);
  EXPECT_EQ(main().timerunss, seconds);
  DisplayObject* total = h.find("total_txt", nullptr);
  ASSERT_NE(total, nullptr);
  EXPECT_EQ(total->as<TextField>()->text(), std::to_string(7 * seconds));
  ASSERT_EQ(h.tap("again_btn"), "");
  EXPECT_EQ(main().timerunss, 0);
  EXPECT_EQ(main().score, 0);
}

}  // namespace
}  // namespace qs
