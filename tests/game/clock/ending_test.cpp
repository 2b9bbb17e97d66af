/*
 * Plays the end of the game: two arrows lead to the view with the last close-up, its state is set
 * as if the puzzle were solved, and closing it must lead to the final page by itself. Input has to
 * stay locked from the close until that page is up. The score is then checked against the seconds
 * played.
 */
#include <gtest/gtest.h>

#include "game/scenes/closeup.hpp"
#include "runtime/text_field.hpp"
#include "support/game_fixture.hpp"

namespace qs {
namespace {

class EndingTest : public test::GameFixture {};

TEST_F(EndingTest, TheLastWheelsCloseUpClosesIntoTheExitAndTheFinalPageShowsTheScore) {
  Harness& h = startInMain();
  for (const char* arrow : {"Left_btn", "Up_btn"}) {
    ASSERT_EQ(h.tap(arrow), "");
    ASSERT_TRUE(h.settle());
  }
  ASSERT_EQ(h.main().currentLabel(), "f4");
  ASSERT_EQ(h.tap("layer.m4"), "");
  ASSERT_TRUE(h.settle());
  // What the wheel does once turned: the way out is open and the close-up closes itself.
  h.game().vars.wheel_rotate2 = true;
  main().gameStatus = true;
  h.game().vars.TopCount = 0;
  h.find("layer.m4", nullptr)->as<Clip>()->behaviourAs<game::CloseUp>()->on_close();
  h.advance(500);
  EXPECT_TRUE(locked()) << "input stays locked while the way out opens";
  EXPECT_FALSE(shown("Right_btn"));
  EXPECT_FALSE(shown("Down_btn"));
  EXPECT_EQ(h.main().currentLabel(), "f4");
  // That is 120 frames at 30 a second, or 4000 ms, within which the final page must have come up.
  h.advance(120 * 1000.0 / 30);
  ASSERT_EQ(h.main().currentLabel(), "finalpages");
  EXPECT_FALSE(locked());
  const int seconds = main().timerunss;
  EXPECT_EQ(h.find("total_txt", nullptr)->as<TextField>()->text(), std::to_string(7 * seconds));
  h.advance(3000);
  EXPECT_EQ(main().timerunss, seconds) << "the clock stops on the final page";
  ASSERT_EQ(h.tap("again_btn"), "");
  EXPECT_EQ(h.main().currentLabel(), "playpage");
}

}  // namespace
}  // namespace qs
