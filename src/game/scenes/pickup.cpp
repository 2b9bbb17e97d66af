#include "game/scenes/pickup.hpp"

#include "game/game.hpp"
#include "runtime/log.hpp"

namespace qs::game {
namespace {

constexpr const char* kHandler = "take";

// Hides a pickup already taken; false then, or when its flag is unknown.
bool showUntaken(DisplayObject& pickup, Game& game, const std::string& takenFlag) {
  const bool* taken = game.vars.flag(takenFlag);
  if (!taken) {
    logError("pickup '" + pickup.path() + "' names a flag that does not exist, '" + takenFlag + "'");
    pickup.visible = false;
    return false;
  }
  pickup.tabEnabled = false;
  if (*taken) {
    pickup.visible = false;
    pickup.buttonMode = false;
    return false;
  }
  return true;
}

}  // namespace

void armSinglePickup(DisplayObject& pickup, Game& game, const std::string& takenFlag, int item) {
  if (!showUntaken(pickup, game, takenFlag)) return;
  pickup.arm(PointerEventType::Down, kHandler, [&pickup, &game, takenFlag, item](const PointerEvent&) {
    game.vars.flagNamed(takenFlag, kHandler) = true;
    game.inventory.eff(pickup);
    pickup.off(PointerEventType::Down, kHandler);
    game.inventory.subtakeInv(item);
  });
}

void armStackedPickup(DisplayObject& pickup, Game& game, const std::string& takenFlag, int item) {
  if (!showUntaken(pickup, game, takenFlag)) return;
  pickup.arm(PointerEventType::Down, kHandler, [&pickup, &game, takenFlag, item](const PointerEvent&) {
    game.vars.flagNamed(takenFlag, kHandler) = true;
    double& count = game.inventory.stackCounter(item);
    if (count <= 0) {
      count += 1;
      game.inventory.eff(pickup);
      game.inventory.iconText(item);
      pickup.off(PointerEventType::Down, kHandler);
      game.inventory.subtakeInv(item);
    } else {
      game.inventory.eff(pickup, false);
      pickup.off(PointerEventType::Down, kHandler);
      game.inventory.iconText(item);
      game.inventory.subtakeInv1(item);
    }
  });
}

}  // namespace qs::game
