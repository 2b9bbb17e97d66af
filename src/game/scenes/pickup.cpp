/*
 * Makes an item lying in a scene takeable by one press, which sets its taken flag, plays the
 * inventory's effect on it and hands the item over. The flag decides at arming time whether the
 * item is shown at all. The overloads that take a flag's name turn it into a member pointer and
 * pass on to the others.
 */
#include "game/scenes/pickup.hpp"

#include <variant>

#include "game/game.hpp"
#include "game/state/my_var.hpp"
#include "runtime/log.hpp"

namespace qs::game {
namespace {

// Arming and removal must use the same key, or the press handler would stay attached.
constexpr const char* kHandler = "take";

// Hides a pickup already taken; false then.
bool showUntaken(DisplayObject& pickup, const bool& taken) {
  pickup.tabEnabled = false;
  if (taken) {
    pickup.visible = false;
    pickup.buttonMode = false;
    return false;
  }
  return true;
}

// The registry's flag of that name; nothing, with the pickup hidden, when it has none.
bool MyVar::*takenFlagNamed(DisplayObject& pickup, const std::string& takenFlag) {
  // A field that exists but is not a bool leaves member null too, so it is logged and hidden like
  // an unknown name.
  const FieldInfo* field = MyVar::field(takenFlag);
  const auto* member = field ? std::get_if<bool MyVar::*>(&field->member) : nullptr;
  if (member) return *member;
  logError("pickup '" + pickup.path() + "' names a flag that does not exist, '" + takenFlag + "'");
  pickup.visible = false;
  return nullptr;
}

}  // namespace

// The handler holds references to the pickup and the game, so both must outlive it.
void armSinglePickup(DisplayObject& pickup, Game& game, bool MyVar::*taken, int item) {
  if (!showUntaken(pickup, game.vars.*taken)) return;
  pickup.arm(PointerEventType::Down, kHandler, [&pickup, &game, taken, item](const PointerEvent&) {
    game.vars.*taken = true;
    game.inventory.eff(pickup);
    pickup.off(PointerEventType::Down, kHandler);
    game.inventory.subtakeInv(item);
  });
}

void armStackedPickup(DisplayObject& pickup, Game& game, bool MyVar::*taken, int item) {
  if (!showUntaken(pickup, game.vars.*taken)) return;
  pickup.arm(PointerEventType::Down, kHandler, [&pickup, &game, taken, item](const PointerEvent&) {
    game.vars.*taken = true;
    double& count = game.inventory.stackCounter(item);
    // The counter is a reference into the inventory. With a count of 0 the first piece makes it 1
    // here; with 1 or more the other branch leaves the number alone and calls subtakeInv1 instead.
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

void armSinglePickup(DisplayObject& pickup, Game& game, const std::string& takenFlag, int item) {
  // A null pointer means the name was refused, and nothing is armed.
  if (bool MyVar::*taken = takenFlagNamed(pickup, takenFlag)) armSinglePickup(pickup, game, taken, item);
}

void armStackedPickup(DisplayObject& pickup, Game& game, const std::string& takenFlag, int item) {
  if (bool MyVar::*taken = takenFlagNamed(pickup, takenFlag)) armStackedPickup(pickup, game, taken, item);
}

}  // namespace qs::game
