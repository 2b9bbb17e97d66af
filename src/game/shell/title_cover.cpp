/*
 * Drives the black cover and the loading animation, and registers the shell's behaviours under
 * their content class names. The cover rests on frame 1 until MainTimeline plays it from frame 2;
 * it switches the page on frame 5 and keeps its input hold until frame 10, so presses during the
 * fade are dropped.
 */
#include "game/shell/title_cover.hpp"

#include "game/game.hpp"
#include "game/shell/main_timeline.hpp"
#include "game/shell/network_check_clip.hpp"
#include "game/shell/shell_behaviours.hpp"
#include "game/shell/title_snow.hpp"

namespace qs::game {

TitleCover::TitleCover(Clip& clip, Game& game) {
  clip.addFrameScript(1, [&clip] {
    clip.mouseEnabled = false;
    clip.mouseChildren = false;
    clip.stop();
  });
  clip.addFrameScript(2, [&game] { game.main().DisabledFunc(kTitleCoverHold, nullptr, InputLock::Presses::Drop); });
  // With bgf at 1 the cover leads to the instructions; nxtpage sets 2 before starting it again, so
  // that run leads to "main", whose arrival turns 2 into 3.
  clip.addFrameScript(5, [&game] {
    game.main().clip().gotoAndStop(game.vars.bgf == 1 ? screen::kInstructionsLabel : screen::kMainViewLabel);
  });
  clip.addFrameScript(10, [&game] { game.main().EnabledFunc(kTitleCoverHold); });
  clip.addFrameScript(11, [&clip] { clip.stop(); });
}

LoadingAnimation::LoadingAnimation(Clip& clip, Game& game) {
  clip.addFrameScript(1, [&clip, &game] {
    clip.stop();
    game.runtime.setTimeout(clip, kStillMs, [&clip] { clip.gotoAndPlay(2); });
  });
  clip.addFrameScript(kLastFrame, [&clip, &game] {
    clip.stop();
    game.main().clip().gotoAndStop(screen::kTitleLabel);
  });
}

void registerShellBehaviours(Game& game) {
  BehaviourRegistry& r = game.runtime.behaviours();
  r.add("Ads", [&game](Clip& c) { return std::make_unique<MainTimeline>(c, game); });
  r.add("waedsads_53", [&game](Clip& c) { return std::make_unique<TitleCover>(c, game); });
  r.add("Symbol1copy173_1", [&game](Clip& c) { return std::make_unique<LoadingAnimation>(c, game); });
  r.add("Symbol6copy2_298", [&game](Clip& c) { return std::make_unique<NetworkCheckClip>(c, game); });
  r.add("TitleSnow", [&game](Clip& c) { return std::make_unique<TitleSnow>(c, game); });
}

}  // namespace qs::game
