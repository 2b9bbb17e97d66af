// The examine panel: a large view over the scene for the papers, the torch, the iron plate
// and the iron board. It stays open while other items are selected, so that one of them can
// be used on what it shows.
#include <algorithm>

#include "game/game.hpp"
#include "game/inventory/inventory.hpp"
#include "game/shell/main_timeline.hpp"

namespace qs::game {
namespace {

constexpr const char* kExamineCloseHold = "examine panel closing";

constexpr int kClosedFrame = 1;
constexpr int kBoardFrame = 2;
constexpr double kCloseDelayMs = 200;

struct PanelRule {
  int item;
  int frame;
  // The iron pieces open the board only until the first is on it; from then the board
  // itself, item 26, opens it.
  bool onlyOnEmptyBoard = false;
  // The board is looked at, not used: leaving it unselected lets a piece or the knife be
  // selected while it is shown.
  bool leavesUnselected = false;
};

constexpr PanelRule kPanelRules[] = {
    {8, 7},  {9, 6},  {14, 10}, {22, 3},  {23, 8}, {3, kBoardFrame, true, false}, {26, kBoardFrame, false, true},
    {30, 9}, {31, 5}, {27, 4},
};

}  // namespace

Clip* Inventory::panel() const { return game_.main().controlClip("panel"); }

bool Inventory::anyIronPlaced() const {
  const MyVar& v = game_.vars;
  return v.iron_hitted1 || v.iron_hitted2 || v.iron_hitted3 || v.iron_hitted4;
}

void Inventory::openPanelFor(int id) {
  const PanelRule* rule = std::find_if(std::begin(kPanelRules), std::end(kPanelRules),
                                       [id](const PanelRule& r) { return r.item == id; });
  if (rule == std::end(kPanelRules)) return;
  Clip* p = panel();
  if (!p) return;
  // An item opens its own frame, never another item's.
  const int shown = p->currentFrame();
  const bool opens = rule->onlyOnEmptyBoard ? shown == kClosedFrame && !anyIronPlaced()
                                            : shown == kClosedFrame || shown == rule->frame;
  if (!opens) return;
  p->x = 0;
  p->y = 0;
  p->gotoAndStop(rule->frame);
  if (rule->leavesUnselected)
    if (Clip* i = icon(id)) i->gotoAndStop(1);
}

void Inventory::closePanel() const {
  if (Clip* p = panel()) {
    p->x = kPanelClosedX;
    p->y = 0;
    p->gotoAndStop(kClosedFrame);
  }
}

void Inventory::giveBoardIfPiecesPlaced() {
  MyVar& v = game_.vars;
  if (anyIronPlaced() && !v.any_iron_hitted) {
    v.any_iron_hitted = true;
    subtakeInv(26);
  }
  if (v.any_iron_hitted) StarVis();
}

void Inventory::btncloserfuns() {
  Clip* p = panel();
  if (!p) return;
  if (p->currentFrame() == kBoardFrame) giveBoardIfPiecesPlaced();
  clearSelection();
  closePanel();
  MainTimeline& main = game_.main();
  if (!game_.vars.pframe.empty()) main.clip().gotoAndStop(game_.vars.pframe);
}

void Inventory::panel_close() {
  MainTimeline& main = game_.main();
  main.DisabledFunc(kExamineCloseHold);
  game_.runtime.setTimeout(main.clip(), kCloseDelayMs, [this] {
    closePanel();
    clearSelection();
    game_.main().EnabledFunc(kExamineCloseHold);
  });
}

void Inventory::StarVis() {
  Clip* board = icon(26);
  DisplayObject* o = board ? board->child("b1") : nullptr;
  Clip* mark = o ? o->as<Clip>() : nullptr;
  if (!mark) return;
  // The icon shows as many pieces in the board as the board holds.
  const MyVar& v = game_.vars;
  const int placed = int{v.iron_hitted1} + int{v.iron_hitted2} + int{v.iron_hitted3} + int{v.iron_hitted4};
  mark->visible = placed > 0;
  if (mark->visible) mark->gotoAndStop(1 + placed);
}

}  // namespace qs::game
