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
  EXPECT_FALSE(h.store().contains("crab_used")) << "only what the pickup wrote";
  h.advance(kLoaderMs);
  ASSERT_EQ(h.tap("loadbtn"), "");
  h.advance(200);
  ASSERT_TRUE(h.settle());
  EXPECT_EQ(h.main().currentLabel(), "main");
  EXPECT_EQ(h.game().vars.bgf, 1) << "a missing key keeps its initial value";
  EXPECT_EQ(main().array, (std::vector<int>{12}));
}

}  // namespace
}  // namespace qs
