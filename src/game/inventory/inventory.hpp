#pragma once

#include "runtime/clip.hpp"

namespace qs::game {

class Game;
class InventoryBar;

// The bar of held items on the main timeline, the stacked items' counts and the examine
// panel. Content clips add, select and spend items only through these operations; the list of
// held items itself is the main timeline's `array`, newest first, because it is saved from there.
class Inventory {
 public:
  explicit Inventory(Game& game) : game_(game) {}
  Inventory(const Inventory&) = delete;
  Inventory& operator=(const Inventory&) = delete;

  // Where icons and the closed panel wait out of view.
  static constexpr double kParkedX = 1500, kParkedY = 1000;
  static constexpr double kPanelClosedX = 1000;

  // The first-entry set-up of a game: lays out a continued game's items, gives the iron board
  // if pieces lie on it, writes the counts and arms the icons and the panel's close button.
  void setUpForGame();
  void inventrys();

  // Picking up. The picked object shrinks away, holding input while it does unless the
  // pick-up adds to a count (`subtakeInv1`), which lets the player go on at once.
  void eff(DisplayObject& picked, bool holdsInput = true);
  void subtakeInv(int id);
  void subtakeInv1(int id);

  // The selection: item N is selected while its icon shows frame 2.
  [[nodiscard]] bool isSelected(int id) const;
  // The icon of the item in hand; none when nothing is selected.
  [[nodiscard]] Clip* selectedIcon() const;
  void pannalscontentclicks(int id);
  // A press kept while input was held, on an icon the strip has slid out of sight since (a
  // pickup brings it home): the item is selected all the same, and the strip stays on the
  // page it shows; the caption names the item.
  void pressOutOfSight(const DisplayObject& control);
  // The icon tapped last; 0 before any.
  int anothermov = 0;

  // Spending.
  void coomonremo();
  void usedFun(int id);
  void knifesFun();
  void screwFun();
  void steel_used_fun() { usedFun(2); }
  void iron_used_fun() { usedFun(3); }
  void plate_used_fun() { usedFun(4); }
  void cylinder_used_fun() { usedFun(5); }
  void paper_used1_fun() { usedFun(8); }
  void paper_used2_fun() { usedFun(9); }
  void black_used_fun() { usedFun(10); }
  void paper_used3_fun() { usedFun(14); }
  void paper_used4_fun() { usedFun(22); }
  void ironplate_used_fun() { usedFun(23); }
  void knifes_used_fun() { usedFun(24); }
  void newplates_used_fun() { usedFun(26); }
  void paper_used5_fun() { usedFun(27); }
  void paper_used6_fun() { usedFun(30); }
  void torch_used_fun() { usedFun(31); }
  void screws_used_fun() { usedFun(36); }
  // Re-lays the bar after a change and unlocks input.
  void funloop();

  // Stacked items. The counter of an item that does not stack is a scratch value.
  [[nodiscard]] double& stackCounter(int id);
  // Shows the item's counter on its icon; content writes after a pickup and after a use alike.
  void iconText(int id);
  void same_obj_funs();

  // The examine panel.
  void btncloserfuns();
  void panel_close();
  void StarVis();

 private:
  [[nodiscard]] Clip* bar() const;
  [[nodiscard]] InventoryBar* barCode() const;
  [[nodiscard]] Clip* strip() const;
  [[nodiscard]] Clip* icon(int id) const;
  [[nodiscard]] Clip* marker(std::size_t k) const;
  [[nodiscard]] Clip* panel() const;
  void showCaption(int frame) const;
  void clearMarkers() const;
  void clearSelection() const;
  // Every listed icon onto its slot's marker, at once or gliding there.
  void moveOntoSlots(double glideMs = 0) const;
  void placeIcon(Clip& icon, Point at, double glideMs) const;
  void park(int id) const;
  void removeFromList(int id);
  void zoomNewestIcon();
  void newestIconZoomed();
  void giveBoardIfPiecesPlaced();
  [[nodiscard]] bool anyIronPlaced() const;
  void openPanelFor(int id);
  void closePanel() const;

  Game& game_;
  double noCounter_ = 0;
};

void registerInventoryBehaviours(Game& game);

}  // namespace qs::game
