/*
 * Drives the sound panel through the harness and compares three views of the result: the flags on
 * the main object, the frame a switch shows and the record the harness keeps of sounds played and
 * stopped. Each test starts in the main view, and those that use the switches open the panel
 * first. A switch on frame 2 stands for a sound turned off, on frame 1 for one turned on.
 */
#include <gtest/gtest.h>

#include "game/audio/sound_panel.hpp"
#include "support/game_fixture.hpp"

namespace qs {
namespace {

class SoundTest : public test::GameFixture {
 protected:
  // Input must be locked right after the tap, before the slide is waited out. A failed ASSERT
  // leaves only this helper, so the calling test still runs on.
  void openPanel() {
    ASSERT_EQ(harness->tap("mute_btn"), "");
    EXPECT_TRUE(locked());
    ASSERT_TRUE(harness->settle());
    EXPECT_TRUE(main().mutStart);
  }
  // A missing object or one that is no clip records a failure and gives -1, which matches no frame
  // the tests expect.
  int frameOf(const std::string& path) {
    DisplayObject* o = harness->find(path, nullptr);
    if (!o || !o->as<Clip>()) {
      ADD_FAILURE() << path << " is not a clip on stage";
      return -1;
    }
    return o->as<Clip>()->currentFrame();
  }
};

TEST_F(SoundTest, TheFirstArrivalStartsOneMusicLoop) {
  Harness& h = startInMain();
  ASSERT_EQ(h.audio().loopsPlaying(), 1);
  EXPECT_EQ(h.audio().played.back().name, game::SoundDesk::kMusic);
  EXPECT_EQ(h.audio().played.back().loops, game::SoundDesk::kMusicLoops);
  main().BgonFun();
  EXPECT_EQ(h.audio().loopsPlaying(), 1) << "starting the music replaces the loop";
}

TEST_F(SoundTest, WithEffectsOffNoEffectPlaysButTheMusicGoesOn) {
  Harness& h = startInMain();
  openPanel();
  ASSERT_EQ(h.tap("mute_bg.e_snd"), "");
  EXPECT_TRUE(main().ef_mut);
  EXPECT_EQ(frameOf("mute_bg.e_snd"), 2);
  // Counted before the panel closes, so neither the closing tap nor the walk may add a button
  // sound.
  const int effects = h.audio().count("button");
  ASSERT_EQ(h.tap("mute_bg.cls"), "");
  ASSERT_TRUE(h.settle());
  walk("Right_btn");
  EXPECT_EQ(h.audio().count("button"), effects);
  EXPECT_EQ(h.audio().loopsPlaying(), 1);
}

TEST_F(SoundTest, TheMusicSwitchStopsEverySoundAndRestartsTheLoop) {
  Harness& h = startInMain();
  openPanel();
  const int stops = h.audio().stopAlls;
  ASSERT_EQ(h.tap("mute_bg.bg_snd"), "");
  EXPECT_TRUE(main().bg_mut);
  EXPECT_EQ(h.audio().stopAlls, stops + 1);
  EXPECT_EQ(h.audio().loopsPlaying(), 0);
  EXPECT_EQ(frameOf("mute_bg.bg_snd"), 2);
  ASSERT_EQ(h.tap("mute_bg.bg_snd"), "");
  EXPECT_FALSE(main().bg_mut);
  EXPECT_EQ(h.audio().loopsPlaying(), 1);
  EXPECT_EQ(frameOf("mute_bg.bg_snd"), 1);
}

TEST_F(SoundTest, ThePanelSlidesInAndOutWithInputLockedAndIgnoresTheButtonWhileOpen) {
  Harness& h = startInMain();
  openPanel();
  DisplayObject* panel = h.find("mute_bg", nullptr);
  ASSERT_NE(panel, nullptr);
  EXPECT_DOUBLE_EQ(panel->y, 0);
  // Called directly, not tapped; input staying open shows that no second slide began.
  main().mutefun();  // the button again while open
  EXPECT_FALSE(locked());
  ASSERT_EQ(h.tap("mute_bg.cls"), "");
  EXPECT_EQ(frameOf("mute_bg.cls"), 2);
  EXPECT_FALSE(main().mutStart);
  // The slide out ends between 700 and 850 ms after the tap.
  h.advance(700);
  EXPECT_TRUE(locked());
  h.advance(150);
  EXPECT_FALSE(locked());
  EXPECT_DOUBLE_EQ(panel->y, game::SoundPanel::kClosedY);
}

TEST_F(SoundTest, PlayAgainSwitchesBothOnForTheNextGame) {
  Harness& h = startInMain();
  main().bg_mut = main().ef_mut = true;
  h.main().gotoAndStop(game::screen::kFinal);
  ASSERT_EQ(h.tap("again_btn"), "");
  EXPECT_FALSE(main().bg_mut);
  EXPECT_FALSE(main().ef_mut);
}

}  // namespace
}  // namespace qs
