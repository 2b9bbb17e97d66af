/*
 * Handles the lever and the feedback clip that answers it. The first show arms the lever; throwing
 * it sets switch_clicked, holds input and, after 200 ms, starts the feedback, which takes a hold
 * of its own while it plays. Later shows read switch_clicked and skip the arming.
 */
#include "game/places/switch_box.hpp"

#include "game/game.hpp"
#include "game/places/place_parts.hpp"
#include "game/shell/main_timeline.hpp"

namespace qs::game {
namespace {

constexpr const char* kLeverKey = "w2_clk";
constexpr const char* kLeverHold = "switch lever";
constexpr const char* kFeedbackHold = "switch feedback";

}  // namespace

void SwitchBox::show() {
  if (game_.vars.switch_clicked) {
    // A box shown again keeps its thrown lever and its lit lamp, as the click left them.
    if (Clip* lever = parts_.partClip("w2")) lever->gotoAndStop(2);
    // Once the flowers have been seen the clip goes straight to its last frame, without playing
    // and so without taking the input hold.
    if (!game_.vars.flowers_seen) playFeedback();
    else if (Clip* feedback = parts_.partClip("tft")) feedback->gotoAndStop(feedback->totalFrames());
    return;
  }
  parts_.armArea("w2", kLeverKey, [this] { throwLever(); });
}

void SwitchBox::throwLever() {
  Clip* lever = parts_.partClip("w2");
  if (lever) lever->disarm(PointerEventType::Click, kLeverKey);
  // Set before the delay, so a box shown again within those 200 ms already takes the thrown
  // branch.
  game_.vars.switch_clicked = true;
  if (lever) lever->gotoAndStop(2);
  game_.main().DisabledFunc(kLeverHold, &clip_);
  game_.runtime.setTimeout(clip_, kFeedbackDelayMs, [this] {
    playFeedback();
    // Must use the same key and clip as the hold taken above; the feedback's hold has a different
    // key and is not released here.
    game_.main().EnabledFunc(kLeverHold, &clip_);
  });
}

void SwitchBox::playFeedback() const {
  if (Clip* feedback = parts_.partClip("tft")) feedback->gotoAndPlay(2);
}

SwitchFeedback::SwitchFeedback(Clip& clip, Game& game) {
  clip.addFrameScript(1, [&clip] { clip.stop(); });
  clip.addFrameScript(2, [&clip, &game] { game.main().DisabledFunc(kFeedbackHold, &clip); });
  clip.addFrameScript(kUnlockFrame, [&clip, &game] { game.main().EnabledFunc(kFeedbackHold, &clip); });
  clip.addFrameScript(kLastFrame, [&clip] { clip.stop(); });
}

}  // namespace qs::game
