/*
 * Keeps the bar of held items: picking up, selecting, spending and counting. Its state is spread
 * over the main timeline's `array` (index 0 is the newest item), the icons' frames and
 * `anothermov`. A pickup changes and saves the list at once; a timer and a tween then lead through
 * zoomNewestIcon and newestIconZoomed to funloop, which frees input and settles the icons.
 * Spending takes the item off the list, parks its icon and ends in the same funloop. Clip lookups
 * may give null, and callers then skip the drawing but still update the list.
 */
#include "game/inventory/inventory.hpp"

#include <algorithm>
#include <sstream>

#include "game/game.hpp"
#include "game/inventory/inventory_bar.hpp"
#include "game/inventory/item_catalogue.hpp"
#include "game/shell/main_fields.hpp"
#include "runtime/log.hpp"
#include "runtime/text_field.hpp"

namespace qs::game {
namespace {

constexpr const char* kPickupHold = "pickup";
constexpr const char* kNewItemHold = "new item";

constexpr double kShrinkMs = 400;
constexpr double kZoomDelayMs = 200;
constexpr double kZoomMs = 500;
constexpr double kCalledOutX = 1000;

// A null parent passes through without a warning, so a missing `content` is not reported a second
// time as a missing `md` or `nn` clip.
Clip* childClip(const Clip* parent, const std::string& name) {
  if (!parent) return nullptr;
  DisplayObject* o = parent->child(name);
  Clip* c = o ? o->as<Clip>() : nullptr;
  if (!c) logWarning("'" + parent->path() + "' has no clip '" + name + "'");
  return c;
}

// Counters are numbers in the registry; a count is shown the way a player writes it.
std::string countText(double count) {
  // The stream drops the fraction of a whole number: 3.0 becomes "3", where std::to_string would
  // give "3.000000".
  std::ostringstream s;
  s << count;
  return s.str();
}

}  // namespace

Clip* Inventory::bar() const { return game_.main().controlClip("pannals"); }

InventoryBar* Inventory::barCode() const {
  Clip* b = bar();
  return b ? b->behaviourAs<InventoryBar>() : nullptr;
}

Clip* Inventory::strip() const { return childClip(bar(), "content"); }

Clip* Inventory::icon(int id) const { return childClip(strip(), "md" + std::to_string(id)); }

Clip* Inventory::marker(std::size_t k) const { return childClip(strip(), "nn" + std::to_string(k)); }

void Inventory::showCaption(int frame) const {
  if (Clip* caption = game_.main().controlClip(screen::kCaption)) caption->gotoAndStop(frame);
}

// Covers as many markers as items are held, so it must run before an item leaves the list. With
// three held and the third selected, clearing after the removal would reach nn0 and nn1 and leave
// nn2 highlighted.
void Inventory::clearMarkers() const {
  for (std::size_t k = 0; k < game_.main().array.size(); ++k)
    if (Clip* m = marker(k)) m->gotoAndStop(1);
}

// Walks the catalogue instead of the held list, so the icon of an item already spent goes back to
// frame 1 too.
void Inventory::clearSelection() const {
  for (const ItemInfo& item : itemCatalogue())
    if (Clip* i = icon(item.id)) i->gotoAndStop(1);
  clearMarkers();
}

void Inventory::placeIcon(Clip& i, Point at, double glideMs) const {
  Tweens& tweens = game_.runtime.tweens();
  if (glideMs > 0) {
    if (i.x != at.x || i.y != at.y) game_.runtime.tween(i.shared_from_this(), {.x = at.x, .y = at.y}, glideMs);
    return;
  }
  // A glide still under way would carry the icon back to where it was going.
  if (tweens.animating(&i)) game_.runtime.tween(i.shared_from_this(), {.x = at.x, .y = at.y}, 0);
  i.x = at.x;
  i.y = at.y;
}

void Inventory::moveOntoSlots(double glideMs) const {
  const std::vector<int>& held = game_.main().array;
  // Slots count from 0 while item ids count from 1: with {7, 3, 12} held, md7 goes to nn0, md3 to
  // nn1 and md12 to nn2.
  for (std::size_t k = 0; k < held.size(); ++k) {
    Clip* i = icon(held[k]);
    const Clip* m = marker(k);
    if (i && m) placeIcon(*i, {m->x, m->y}, glideMs);
  }
}

void Inventory::park(int id) const {
  if (Clip* i = icon(id)) placeIcon(*i, {kParkedX, kParkedY}, 0);
}

void Inventory::removeFromList(int id) { std::erase(game_.main().array, id); }

void Inventory::setUpForGame() {
  // No item has the id 0, and coomonremo takes it as nothing tapped, so a tap from an earlier game
  // can't spend an item in this one.
  anothermov = 0;
  if (Clip* b = bar()) {
    b->buttonMode = true;
    b->tabEnabled = false;
  }
  moveOntoSlots();
  giveBoardIfPiecesPlaced();
  same_obj_funs();
  inventrys();
}

void Inventory::inventrys() {
  for (const ItemInfo& item : itemCatalogue())
    if (Clip* i = icon(item.id))
      i->arm(PointerEventType::Down, "pannalscontentclicks",
             [this, id = item.id](const PointerEvent&) { pannalscontentclicks(id); });
  if (Clip* p = panel()) {
    if (DisplayObject* close = p->child("btn"))
      close->arm(PointerEventType::Down, "btncloserfuns", [this](const PointerEvent&) { btncloserfuns(); });
    else
      logWarning("the examine panel has no close button 'btn'");
  }
}

void Inventory::eff(DisplayObject& picked, bool holdsInput) {
  MainTimeline& main = game_.main();
  if (holdsInput) main.DisabledFunc(kPickupHold, &picked);
  picked.filters = {main.glow};
  // The picked object stays shrunk where it is; its clip hides it for good when next shown.
  game_.runtime.tween(picked.shared_from_this(), {.scaleX = 0.0, .scaleY = 0.0}, kShrinkMs, Ease::QuadOut,
                      [&main, key = &picked] { main.EnabledFunc(kPickupHold, key); });
}

void Inventory::subtakeInv(int id) {
  MainTimeline& main = game_.main();
  main.playSound("object");
  // An id stands in the list once: a piece found again after its icon was spent comes back
  // as the newest item.
  removeFromList(id);
  // With {5, 2, 7} held, taking 2 gives {2, 5, 7}. The front matters, because zoomNewestIcon looks
  // there for the icon to grow.
  main.array.insert(main.array.begin(), id);
  showCaption(1);
  // The registry goes with the list: a list newer than the flags and counters it was picked
  // up with would come back after a crash as an item held twice or a place never done.
  game_.vars.saveTo(game_.store);
  game_.store.set(kHeldItemsKey, main.array);
  game_.store.flush();
  clearSelection();
  if (InventoryBar* b = barCode()) b->slideTo(0);
  moveOntoSlots();
  Clip* fresh = icon(id);
  if (!fresh) return;
  fresh->filters = {main.blow};
  fresh->scaleX = fresh->scaleY = 0;
  game_.runtime.setTimeout(*fresh, kZoomDelayMs, [this] { zoomNewestIcon(); });
  // Taken after the null check, because without an icon no timer would run to release it. The wait
  // of 200 ms and the zoom of 500 ms keep the hold for about 700 ms, until funloop.
  main.DisabledFunc(kNewItemHold);
}

void Inventory::zoomNewestIcon() {
  MainTimeline& main = game_.main();
  if (DisplayObject* called = main.control("called")) called->x = kCalledOutX;
  // Looked up afresh, since the list may have changed during the delay. With no icon to zoom,
  // funloop must still run or the new item's hold would stay.
  Clip* newest = main.array.empty() ? nullptr : icon(main.array.front());
  if (!newest) return funloop();
  game_.runtime.tween(newest->shared_from_this(), {.scaleX = 1.0, .scaleY = 1.0}, kZoomMs, Ease::QuadOut,
                      [this] { newestIconZoomed(); });
}

void Inventory::newestIconZoomed() {
  const std::vector<int>& held = game_.main().array;
  if (!held.empty())
    if (Clip* newest = icon(held.front())) newest->filters.clear();
  funloop();
}

void Inventory::funloop() {
  MainTimeline& main = game_.main();
  main.EnabledFunc(kNewItemHold);
  for (std::size_t k = 0; k < main.array.size(); ++k) {
    if (Clip* i = icon(main.array[k])) i->filters.clear();
    if (Clip* m = marker(k)) m->gotoAndStop(1);
  }
  // The items behind a spent one glide up into its place, so that the player sees the bar
  // change before the finger comes down on a slot that now holds another item; a press
  // meanwhile takes what is drawn under it.
  moveOntoSlots(InventoryBar::kSlideMs);
}

bool Inventory::isSelected(int id) const {
  const Clip* i = icon(id);
  return i && i->currentFrame() == 2;
}

Clip* Inventory::selectedIcon() const {
  // Goes through the held items because usedFun parks an icon without resetting its frame, so a
  // spent one may still show frame 2.
  for (int id : game_.main().array)
    if (isSelected(id)) return icon(id);
  return nullptr;
}

void Inventory::pannalscontentclicks(int id) {
  Clip* tapped = icon(id);
  if (!tapped) return;
  anothermov = id;
  tapped->alpha = 1;
  // Has to come before the tapped icon goes to frame 2, since it resets that icon along with the
  // others.
  clearSelection();
  tapped->gotoAndStop(2);
  const std::vector<int>& held = game_.main().array;
  if (auto at = std::find(held.begin(), held.end(), id); at != held.end())
    if (Clip* m = marker(static_cast<std::size_t>(at - held.begin()))) m->gotoAndStop(2);
  // Frame 1 is the caption for no selection, so the items start one frame later: item 1 is on
  // frame 2 and item 36 on frame 37.
  showCaption(id + 1);
  same_obj_funs();
  openPanelFor(id);
}

void Inventory::pressOutOfSight(const DisplayObject& control) {
  for (int id : game_.main().array)
    if (icon(id) == &control) return pannalscontentclicks(id);
}

// Spends whichever item was tapped last, not one named by the caller, so a place must check that
// its own item is selected before calling this.
void Inventory::coomonremo() {
  if (anothermov == 0) return;
  if (Clip* selected = icon(anothermov)) selected->gotoAndStop(1);
  clearMarkers();
  removeFromList(anothermov);
  showCaption(1);
  park(anothermov);
  funloop();
}

void Inventory::usedFun(int id) {
  const ItemInfo* item = findItem(id);
  if (!item) return;
  clearMarkers();
  park(id);
  removeFromList(id);
  if (item->spend != Spend::AllPlaces) showCaption(1);
  funloop();
}

void Inventory::knifesFun() {
  const MyVar& v = game_.vars;
  if (v.knife_hitted1 && v.knifes_hitted1 && v.knifes_hitted2 && v.knifes_hitted3 && v.knifes_hitted4)
    knifes_used_fun();
}

void Inventory::screwFun() {
  MyVar& v = game_.vars;
  if (!(v.screw_hitted1 && v.screw_hitted2 && v.screw_hitted3 && v.screw_hitted4)) return;
  v.all_screw_hitted = true;
  screws_used_fun();
}

double& Inventory::stackCounter(int id) {
  if (const ItemInfo* item = findItem(id); item && item->stacks()) return game_.vars.*(item->counter);
  logError("item " + std::to_string(id) + " does not stack and has no counter");
  // Zeroed on each call, so a value written through an earlier reference is not read back as a
  // count.
  noCounter_ = 0;
  return noCounter_;
}

void Inventory::iconText(int id) {
  const ItemInfo* item = findItem(id);
  if (!item || !item->stacks()) return;
  Clip* i = icon(id);
  if (!i) return;
  DisplayObject* o = i->child("gtxt");
  auto* text = o ? o->as<TextField>() : nullptr;
  if (!text) {
    logWarning("icon md" + std::to_string(id) + " has no count text 'gtxt'");
    return;
  }
  text->setText(countText(game_.vars.*(item->counter)));
}

void Inventory::same_obj_funs() {
  for (const ItemInfo& item : itemCatalogue())
    if (item.stacks()) iconText(item.id);
}

void Inventory::subtakeInv1(int id) {
  MainTimeline& main = game_.main();
  main.playSound("object");
  Clip* called = main.controlClip("called");
  if (called) {
    called->alpha = 1;
    called->gotoAndStop(id);
  }
  showCaption(1);
  clearSelection();
  // `called` remembers which item the last further piece was; that is the counter raised.
  if (const ItemInfo* counted = findItem(called ? called->currentFrame() : id); counted && counted->stacks()) {
    // Raises the count without touching the list, so the item must already have entered the bar
    // through subtakeInv. With id 2 and `IconCount` at 1, the count becomes 2 and md2 shows "2".
    game_.vars.*(counted->counter) += 1;
    iconText(counted->id);
  }
}

void registerInventoryBehaviours(Game& game) {
  // Ties the behaviour to the clip class; barCode then reaches it through the bar's clip when a
  // pickup slides the strip home.
  game.runtime.behaviours().add("Symbol81copy_192",
                                [&game](Clip& c) { return std::make_unique<InventoryBar>(c, game); });
}

}  // namespace qs::game
