#pragma once

#include <string>
#include <vector>

#include "game/game.hpp"
#include "game/inventory/inventory.hpp"
#include "runtime/text_field.hpp"
#include "support/game_fixture.hpp"

namespace qs::test {

// The real game in its first view, with the bar's parts by name. Items are handed to the bar
// the way content does, since no view gives them yet.
class InventoryFixture : public GameFixture {
 protected:
  game::Inventory& inv() { return harness->game().inventory; }
  std::vector<int>& held() { return main().array; }

  Clip* clip(const std::string& path) {
    DisplayObject* o = harness->find(path, nullptr);
    return o ? o->as<Clip>() : nullptr;
  }
  Clip& icon(int id) { return *clip("pannals.content.md" + std::to_string(id)); }
  Clip& marker(std::size_t k) { return *clip("pannals.content.nn" + std::to_string(k)); }
  Clip& strip() { return *clip("pannals.content"); }
  Clip& caption() { return *clip("ntxt"); }
  Clip& panel() { return *clip("panel"); }

  bool onSlot(int id, std::size_t k) { return icon(id).x == marker(k).x && icon(id).y == marker(k).y; }
  bool parked(int id) {
    return icon(id).x == game::Inventory::kParkedX && icon(id).y == game::Inventory::kParkedY;
  }
  // A pickup as content makes it, played out to its end.
  void pickUp(int id) {
    inv().subtakeInv(id);
    ASSERT_TRUE(harness->settle());
  }
  void pickUpAll(const std::vector<int>& ids) {
    for (int id : ids) pickUp(id);
  }
  // The icons and markers that show frame 2.
  std::vector<std::string> lit() {
    std::vector<std::string> out;
    for (int id = 1; id <= 36; ++id)
      if (icon(id).currentFrame() == 2) out.push_back("md" + std::to_string(id));
    for (std::size_t k = 0; k < held().size(); ++k)
      if (marker(k).currentFrame() == 2) out.push_back("nn" + std::to_string(k));
    return out;
  }
  std::string countShown(int id) {
    DisplayObject* o = harness->find("pannals.content.md" + std::to_string(id) + ".gtxt", nullptr);
    auto* text = o ? o->as<TextField>() : nullptr;
    return text ? text->text() : "<no gtxt>";
  }
};

}  // namespace qs::test
