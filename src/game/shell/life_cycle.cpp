// The main timeline's answers to the application's life cycle and to the network.
#include "game/game.hpp"
#include "game/shell/main_timeline.hpp"

namespace qs::game {
namespace {

constexpr double kPopupDelayMs = 2000;
constexpr double kHiddenPopupY = -410;
constexpr double kPressDrop = 0.3;
constexpr double kSpringBackMs = 200;

}  // namespace

void MainTimeline::listenToTheApplication() {
  AppEvents& app = game_.runtime.app();
  app.on(AppEvent::NetworkChange, "onNetwork_ChangeHandler", [this](int) { isConnectionOn(); });
  app.on(AppEvent::DisplayActivate, "onResume", [this](int) { onResume(); });
  // Phones only sent these on one kind of processor; on the desktop a game left in the
  // background must still pause and be saved, so they are heard everywhere.
  app.on(AppEvent::Activate, "handleActivate", [this](int) { handleActivate(); });
  app.on(AppEvent::Deactivate, "handleDeactivate", [this](int) { handleDeactivate(); });
  app.on(AppEvent::KeyDown, "handleKeys", [this](int) { handleKeys(); });
  Clip* popup = controlClip("backpop");
  if (!popup) return;
  const std::pair<const char*, void (MainTimeline::*)()> buttons[] = {{"yes", &MainTimeline::popy},
                                                                      {"no", &MainTimeline::popn}};
  for (const auto& [name, handler] : buttons)
    if (DisplayObject* b = popup->child(name))
      b->arm(PointerEventType::Down, name, [this, h = handler](const PointerEvent&) { (this->*h)(); });
  game_.rating.armRateButton(popup->child("rateBtn"));
  // The popup's own buttons give under the finger and spring back.
  for (const char* name : {"yes", "no", "rateBtn"}) {
    DisplayObject* b = popup->child(name);
    if (!b) continue;
    b->on(PointerEventType::Down, "press", [this, b](const PointerEvent&) {
      const double sx = b->scaleX, sy = b->scaleY;
      b->scaleX = sx - kPressDrop;
      b->scaleY = sy - kPressDrop;
      game_.runtime.tween(b->shared_from_this(), {.scaleX = sx, .scaleY = sy}, kSpringBackMs, Ease::BackOut);
    });
  }
}

bool MainTimeline::gameUnderway() const { return once || game_.vars.monopen; }

void MainTimeline::isConnectionOn() {
  if (const auto list = game_.network.interfaces()) {
    for (const NetworkInterface& i : *list) {
      hasWifi = i.active;
      if (hasWifi) break;
    }
  } else {
    // With no way to know, the game counts as connected: a pause here could never end.
    hasWifi = true;
  }
  MyVar& vars = game_.vars;
  if (hasWifi) {
    if (DisplayObject* popup = control("popUp")) popup->visible = false;
    game_.runtime.clearTimer(popupTimer_);
    popupTimer_ = 0;
    const bool resume = gameUnderway() && vars.monVal && !vars.Hint_clicked && !mutStart && !timedeactive &&
                        clip_.currentLabel() != screen::kFinalLabel && !gameStatus;
    if (resume) {
      vars.monVal = false;
      game_.clock.start();
      if (!bg_mut) game_.sound.startMusic();
    }
    return;
  }
  if (!gameUnderway()) return;
  vars.monVal = true;
  game_.sound.stopAllSounds();
  game_.clock.stop();
  // Counted from the first check that found no connection: later ones do not put it off.
  if (popupTimer_) return;
  popupTimer_ = game_.runtime.setTimeout(clip_, kPopupDelayMs, [this] {
    popupTimer_ = 0;
    if (DisplayObject* popup = control("popUp")) popup->visible = true;
  });
}

void MainTimeline::handleActivate() { game_.runtime.app().keepAwake = true; }

void MainTimeline::handleDeactivate() {
  game_.runtime.app().keepAwake = false;
  if (gametimeStart) {
    game_.sound.stopAllSounds();
    timedeactive = true;
    game_.clock.stop();
  }
  if (once) saveFun();
}

void MainTimeline::onResume() {
  if (!timedeactive || !gametimeStart) return;
  if (!bg_mut) game_.sound.startMusic();
  timedeactive = false;
  game_.clock.start();
}

void MainTimeline::handleKeys() { saveFun(); }

void MainTimeline::popy() { game_.runtime.app().requestExit(); }

void MainTimeline::popn() {
  if (DisplayObject* popup = control("backpop")) popup->y = kHiddenPopupY;
}

}  // namespace qs::game
