/*
 * Works the sound panel's switches and close button. Frame 1 of its clip arms them and sets each
 * switch from the main timeline's bg_mut and ef_mut, which hold the real state; the clips only
 * mirror it, with frame 2 for muted and frame 1 for on.
 */
#include "game/audio/sound_panel.hpp"

#include "game/game.hpp"
#include "game/shell/main_timeline.hpp"
#include "runtime/log.hpp"

namespace qs::game {
namespace {

constexpr double kPanelCloseMs = 800;

}  // namespace

SoundPanel::SoundPanel(Clip& clip, Game& game) : clip_(clip), game_(game) {
  clip_.addFrameScript(1, [this] {
    clip_.stop();
    const std::pair<const char*, void (SoundPanel::*)()> switches[] = {
        {"bg_snd", &SoundPanel::bg_fun}, {"e_snd", &SoundPanel::e_fun}, {"cls", &SoundPanel::cls_fun}};
    // The handler is copied into the lambda because the switches array is gone by the time a click
    // arrives. A missing clip is warned about by part and skipped, leaving the others working.
    for (const auto& [name, handler] : switches)
      if (Clip* c = part(name)) c->arm(PointerEventType::Click, name, [this, h = handler](const PointerEvent&) { (this->*h)(); });
    game_.rating.armRateButton(clip_.child("rateBtn"));
    showSwitches();
  });
}

Clip* SoundPanel::part(const char* name) const {
  DisplayObject* o = clip_.child(name);
  if (!o || !o->as<Clip>()) {
    logWarning(std::string("the sound panel has no clip '") + name + "'");
    return nullptr;
  }
  return o->as<Clip>();
}

void SoundPanel::showSwitches() {
  const MainTimeline& main = game_.main();
  if (Clip* music = part("bg_snd")) music->gotoAndStop(main.bg_mut ? 2 : 1);
  if (Clip* effects = part("e_snd")) effects->gotoAndStop(main.ef_mut ? 2 : 1);
}

// Muting stops every sound, effects that are still playing included. Unmuting clears the flag
// before it leaves the rest to BgonFun.
void SoundPanel::bg_fun() {
  MainTimeline& main = game_.main();
  if (!main.bg_mut) {
    main.bg_mut = true;
    game_.sound.stopAllSounds();
    if (Clip* music = part("bg_snd")) music->gotoAndStop(2);
  } else {
    main.bg_mut = false;
    main.BgonFun();
  }
}

// Changes the flag and the switch's look; an effect already playing is not cut off here.
void SoundPanel::e_fun() {
  MainTimeline& main = game_.main();
  main.ef_mut = !main.ef_mut;
  if (Clip* effects = part("e_snd")) effects->gotoAndStop(main.ef_mut ? 2 : 1);
}

void SoundPanel::cls_fun() {
  if (Clip* close = part("cls")) close->gotoAndStop(2);
  MainTimeline& main = game_.main();
  main.mutStart = false;
  main.slideSoundPanel(kClosedY, kPanelCloseMs);
}

void registerAudioBehaviours(Game& game) {
  game.runtime.behaviours().add("Symbol199copy2_280", [&game](Clip& c) { return std::make_unique<SoundPanel>(c, game); });
}

}  // namespace qs::game
