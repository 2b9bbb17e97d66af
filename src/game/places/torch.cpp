/*
 * Moves the torch between its closed, open and lit frames from two flags in vars, and gives out
 * the light once. Opening the cap leads to the open frame, where the place owning this helper
 * takes the battery, and its result frame calls showLight.
 */
#include "game/places/torch.hpp"

#include "game/game.hpp"
#include "game/places/place_parts.hpp"
#include "runtime/log.hpp"

namespace qs::game {
namespace {

constexpr const char* kCapKey = "w1_clk";
constexpr const char* kLightKey = "sk1_fun";

}  // namespace

void Torch::arriveClosed() {
  clip_.stop();
  // Tested before torch_clicked: a torch with its battery in has normally been opened too and
  // would otherwise stop at the open frame.
  if (game_.vars.battery_hitted) {
    clip_.gotoAndStop(litFrame_);
    return;
  }
  if (game_.vars.torch_clicked) {
    clip_.gotoAndStop(openFrame_);
    return;
  }
  parts_.armArea("w1", kCapKey, [this] { openCap(); });
}

void Torch::openCap() {
  if (DisplayObject* cap = parts_.part("w1")) cap->disarm(PointerEventType::Click, kCapKey);
  game_.vars.torch_clicked = true;
  clip_.gotoAndStop(openFrame_);
}

void Torch::showLight() {
  DisplayObject* light = parts_.part("sk1");
  if (!light) {
    logWarning(parts_.who() + " has no light 'sk1'");
    return;
  }
  light->tabEnabled = false;
  if (game_.vars.light_taken) {
    light->visible = false;
    light->buttonMode = false;
    return;
  }
  light->arm(PointerEventType::Down, kLightKey, [this, light](const PointerEvent&) {
    game_.vars.light_taken = true;
    game_.inventory.eff(*light);
    // Removing the listener in the same press keeps the light from being taken twice.
    light->off(PointerEventType::Down, kLightKey);
    game_.inventory.subtakeInv(kLight);
    game_.inventory.torch_used_fun();
    game_.inventory.panel_close();
  });
}

}  // namespace qs::game
