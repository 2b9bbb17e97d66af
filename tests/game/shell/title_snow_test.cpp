/*
 * Starts the game at its title page and checks that the snow effect there is built with its first
 * picture loaded, that its flakes move, that a second picture later blends in, and that a tap
 * still reaches the play button.
 */
#include <gtest/gtest.h>

#include "runtime/effects/snow_effect.hpp"
#include "support/game_fixture.hpp"

namespace qs {
namespace {

using TitleSnowTest = test::GameFixture;

TEST_F(TitleSnowTest, SnowFallsInTheStreetUnderTheTitleAndItsPicturesChange) {
  Harness& h = startAtTitle();
  auto* holder = h.find("@TitleBackdrop.snow", nullptr)->as<Container>();
  ASSERT_TRUE(holder && !holder->children().empty());
  auto* snow = holder->children().front()->as<SnowEffect>();
  ASSERT_TRUE(snow && snow->built());
  const Bitmap* street = snow->shownImage();
  ASSERT_TRUE(street && street->data()) << "the first street picture is read from its file";
  EXPECT_EQ(street->data()->width(), 800);

  DisplayObject& flake = *snow->layer(0).children().front();
  // Copied before the clock moves, because flake refers to the live object and would show only the
  // new height.
  const double y = flake.y;
  h.advance(100);
  EXPECT_NE(flake.y, y) << "the snow falls while the title page shows";

  h.advance(9000);
  EXPECT_TRUE(snow->backgroundBitmap()->data()) << "the next picture fades in over the first";
  EXPECT_LT(snow->shownImage()->alpha, 1);
  EXPECT_EQ(h.tap("play_btn"), "") << "the snow lies under the buttons and takes no taps";
}

}  // namespace
}  // namespace qs
