/*
 * Checks when input held by DisabledFunc becomes free again other than by a matching EnabledFunc.
 * A hold has a name and may be tied to an object; tied holds lapse with the object's place on the
 * stage, and starting or continuing a game drops those left over. A separate flag for the way out
 * keeps input locked whatever the list of holders says.
 */
#include <gtest/gtest.h>

#include "game/shell/main_timeline.hpp"
#include "support/game_fixture.hpp"

namespace qs {
namespace {

class InputLockTest : public test::GameFixture {
 protected:
  // Returns shared ownership, so the clip outlives its removal from the stage unless the test lets
  // go of it too. That difference separates the two rounds below.
  std::shared_ptr<Clip> placeInView() {
    auto o = harness->runtime().createClip("SlotMarker");
    harness->main().addChild(o);
    return o;
  }
};

TEST_F(InputLockTest, AHoldOnAnObjectLapsesOnceTheObjectLeavesTheStage) {
  for (const bool destroyed : {false, true}) {
    Harness& h = startInMain();
    SCOPED_TRACE(destroyed ? "destroyed" : "removed");
    auto o = placeInView();
    main().DisabledFunc("its sequence", o.get());
    // This clip was never on the stage, so its hold must not count. If it did, input would stay
    // locked after the other object is removed.
    main().DisabledFunc("one not on stage", h.runtime().createClip("SlotMarker").get());
    EXPECT_TRUE(locked());
    h.main().removeChild(o.get());
    if (destroyed) o.reset();
    EXPECT_FALSE(locked()) << "its end can no longer come";
    ASSERT_EQ(h.tap("Right_btn"), "");
    ASSERT_TRUE(h.settle());
    EXPECT_NE(h.main().currentLabel(), "main") << "the arrow took the tap";
  }
}

TEST_F(InputLockTest, ANewGameAndAContinuedGameStartWithNoHold) {
  Harness& h = startInMain();
  main().DisabledFunc("a sequence the last game left");
  main().playNow();
  h.advance(1000);
  EXPECT_EQ(h.tap("play_btn"), "");
  EXPECT_EQ(h.main().currentLabel(), "playpage");
  // The list must hold the new cover's name and nothing else, which shows that the earlier game's
  // hold is gone and not merely outlived.
  EXPECT_TRUE(main().inputHolders() == std::vector<std::string>{"title cover"}) << "play took the tap";

  writeRecord({{"lastFrame", 6}});
  startAtTitle();
  main().DisabledFunc("a sequence the title left");
  main().loadbtn_fun();
  harness->advance(200);
  ASSERT_TRUE(harness->settle());
  EXPECT_FALSE(locked());
  EXPECT_EQ(harness->main().currentFrame(), 6);
}

TEST_F(InputLockTest, TheWayOutKeepsInputOutWhateverLetsGo) {
  startInMain();
  main().DisabledFunc("strip");
  main().exitPlaying = true;
  main().EnabledFunc("strip");
  EXPECT_TRUE(locked());
  // No holder is left, yet input is locked, so the lock cannot be worked out from the list of
  // holders alone.
  EXPECT_TRUE(main().inputHolders().empty());
}

}  // namespace
}  // namespace qs
