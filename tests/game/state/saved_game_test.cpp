#include <gtest/gtest.h>

#include "support/game_fixture.hpp"

namespace qs {
namespace {

class SavedGameTest : public test::GameFixture {};

TEST_F(SavedGameTest, AGameLeftThroughTheBackgroundContinuesWhereItWasWithItsItems) {
  Harness& h = startInMain();
  ASSERT_EQ(h.tap("Right_btn"), "");
  ASSERT_TRUE(h.settle());
  h.game().inventory.subtakeInv(7);
  ASSERT_TRUE(h.settle());
  h.game().vars.crab_seen = true;
  h.advance(4000);
  const int seconds = main().timerunss;
  h.runtime().app().raise(AppEvent::Deactivate);
  h.restart();  // the process is killed in the background
  h.advance(kLoaderMs);
  ASSERT_TRUE(shown("loadbtn"));
  ASSERT_EQ(h.tap("loadbtn"), "");
  h.advance(200);
  ASSERT_TRUE(h.settle());
  EXPECT_EQ(h.main().currentLabel(), "f1");
  EXPECT_EQ(main().array, (std::vector<int>{7}));
  EXPECT_TRUE(shown("pannals.content.md7"));
  EXPECT_TRUE(h.game().vars.crab_seen);
  EXPECT_EQ(main().timerunss, seconds);
  EXPECT_EQ(main().score, 7 * seconds);
  h.advance(1000);
  EXPECT_EQ(main().timerunss, seconds + 1) << "the clock goes on from the saved count";
}

TEST_F(SavedGameTest, APickupReachesTheDeviceAtOnceEvenWithoutAFullSave) {
  Harness& h = startInMain();
  h.game().inventory.subtakeInv(12);
  ASSERT_TRUE(h.settle());
  h.restart();
  EXPECT_EQ(h.store().get("array"), StoreValue{std::vector<int>{12}});
  EXPECT_FALSE(h.store().contains("timerunss")) << "only what the pickup wrote";
  h.advance(kLoaderMs);
  ASSERT_EQ(h.tap("loadbtn"), "");
  h.advance(200);
  ASSERT_TRUE(h.settle());
  EXPECT_EQ(h.main().currentLabel(), "main");
  EXPECT_EQ(main().timerunss, 0) << "a missing key keeps its initial value";
  EXPECT_EQ(main().array, (std::vector<int>{12}));
}

// Found by random play: the list alone reached the device, so a kill after picking up the
// first piece of a stack came back as an icon held with a count of 0.
TEST_F(SavedGameTest, APickupCarriesTheCountersAndFlagsItWasMadeWith) {
  Harness& h = startInMain();
  h.game().vars.IconCount1 = 1;  // the first iron piece, counted by its pickup
  h.game().vars.crab_used = true;  // a place done since the last full save
  h.game().inventory.subtakeInv(3);
  ASSERT_TRUE(h.settle());
  h.restart();
  h.advance(kLoaderMs);
  ASSERT_EQ(h.tap("loadbtn"), "");
  h.advance(200);
  ASSERT_TRUE(h.settle());
  EXPECT_EQ(main().array, (std::vector<int>{3}));
  EXPECT_EQ(h.game().vars.IconCount1, 1);
  EXPECT_TRUE(h.game().vars.crab_used);
}

// Found by random play: play, tapped in the moment between continue and the saved view, began
// a new game on the registry continue had just loaded.
TEST_F(SavedGameTest, PlayTappedJustAfterContinueDoesNotStartAGameOnTheLoadedRecord) {
  Harness& h = startInMain();
  ASSERT_EQ(h.tap("Right_btn"), "");
  ASSERT_TRUE(h.settle());
  h.game().vars.crab_seen = true;
  h.runtime().app().raise(AppEvent::Deactivate);
  h.restart();
  h.advance(kLoaderMs);
  ASSERT_EQ(h.tap("loadbtn"), "");
  (void)h.tap("play_btn");
  h.advance(200);
  ASSERT_TRUE(h.settle());
  EXPECT_EQ(h.main().currentLabel(), "f1");
  EXPECT_TRUE(h.game().vars.crab_seen);
  EXPECT_TRUE(h.store().contains("crab_seen")) << "the saved game was not deleted";
}

}  // namespace
}  // namespace qs
