/*
 * Exercises the item bar at the foot of the game: picking up, selecting, scrolling, spending,
 * continuing a saved game and counting stacked items. The held list runs newest first, and an
 * item's index in it is its slot, so most tests compare that list with where the icons stand.
 * Pickups and slides are animated and lock input, which is why tests either step time to just
 * before and after an end or call settle. Items leave by their spend function or through the
 * selection, and the icons behind them move up. Selection shows in three places that must agree:
 * the icon, its slot marker and the caption.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>

#include "game/inventory/inventory_bar.hpp"
#include "game/inventory/item_catalogue.hpp"
#include "game/inventory/inventory_fixture.hpp"
#include "runtime/store/local_store.hpp"

namespace qs {
namespace {

using game::Inventory;
using game::InventoryBar;
using game::ItemInfo;
using game::itemCatalogue;

// One frame at 30 a second, about 33.3 ms, the step used to look at an animation while it runs.
constexpr double kFrameMs = 1000.0 / 30;

class InventoryTest : public test::InventoryFixture {
 protected:
  // An object in the view, as what a player picks up is.
  std::shared_ptr<Clip> somethingToPick() {
    // The pointer returned keeps the object alive for the test's checks even if the view lets go
    // of it.
    auto picked = harness->runtime().createClip("SlotMarker");
    harness->main().addChild(picked);
    return picked;
  }
  void scrollUp() {
    ASSERT_EQ(harness->tap("pannals.mov_up1"), "");
    ASSERT_TRUE(harness->settle());
  }
  // Opens a store of its own on the save folder, so it sees what was written there and not what
  // the running game holds. With no list stored it gives false, which equals no list of items.
  StoreValue savedList() { return LocalStore(folder.path(), "quarvel").get("array").value_or(StoreValue{false}); }
};

// Asks for exactly one filter and compares every value without tolerance, so a glow applied twice
// or half faded does not pass.
bool glowsWith(const DisplayObject& o, const Filter& f) {
  if (o.filters.size() != 1) return false;
  const Filter& g = o.filters.front();
  return g.kind == f.kind && g.color.r == f.color.r && g.color.g == f.color.g && g.color.b == f.color.b &&
         g.alpha == f.alpha && g.blurX == f.blurX && g.blurY == f.blurY && g.strength == f.strength;
}

// Touching edges count as inside, so an item cut off exactly at the tray's border passes.
bool within(const Rect& inner, const Rect& outer) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
         inner.y + inner.height <= outer.y + outer.height;
}

// --- pickup ---------------------------------------------------------------------------------------

TEST_F(InventoryTest, APickupZoomsTheItemIntoTheFirstSlotAndPushesTheOthersOn) {
  Harness& h = startInMain();
  const int sounds = h.audio().count("object");
  inv().subtakeInv(7);
  EXPECT_EQ(h.audio().count("object"), sounds + 1);
  EXPECT_EQ(held(), std::vector<int>{7});
  EXPECT_EQ(savedList(), StoreValue{std::vector<int>{7}}) << "the list reaches the device at once";
  EXPECT_TRUE(onSlot(7, 0));
  // The icon takes its slot at once but starts from nothing; only its size is animated.
  EXPECT_EQ(icon(7).scaleX, 0);
  EXPECT_TRUE(glowsWith(icon(7), main().blow));
  EXPECT_TRUE(locked());
  // The zoom is still running at 650 ms and over by 740, and the glow has to go with it.
  h.advance(650);
  EXPECT_TRUE(locked()) << "until the zoom has ended";
  h.advance(90);
  EXPECT_FALSE(locked());
  EXPECT_EQ(icon(7).scaleX, 1);
  EXPECT_EQ(icon(7).scaleY, 1);
  EXPECT_TRUE(icon(7).filters.empty());

  pickUp(12);
  EXPECT_EQ(held(), (std::vector<int>{12, 7}));
  EXPECT_TRUE(onSlot(12, 0));
  EXPECT_TRUE(onSlot(7, 1));
  EXPECT_EQ(savedList(), (StoreValue{std::vector<int>{12, 7}}));
}

TEST_F(InventoryTest, APickedObjectShrinksAwayInTheYellowGlowWithInputLocked) {
  Harness& h = startInMain();
  auto picked = somethingToPick();
  inv().eff(*picked);
  EXPECT_TRUE(locked());
  EXPECT_TRUE(glowsWith(*picked, main().glow));
  // The shrink is still running at 380 ms and over by 440.
  h.advance(380);
  EXPECT_TRUE(locked());
  h.advance(60);
  EXPECT_FALSE(locked());
  EXPECT_EQ(picked->scaleX, 0);
  EXPECT_EQ(picked->scaleY, 0);
}

// The parameter is the time in ms from the first pickup to the checks; the second pickup follows
// one frame later. By 440 the object has shrunk, and 690 plus a frame, about 723, is still before
// the zoom's end.
class OverlappingPickupTest : public InventoryTest, public ::testing::WithParamInterface<double> {};

// The first object has shrunk, its icon still zooms in; a second pickup comes in between (a
// tap let through before input was held for the icon).
TEST_P(OverlappingPickupTest, BothItemsEndInTheirSlotsAtFullSizeWithoutGlow) {
  Harness& h = startInMain();
  auto first = somethingToPick(), second = somethingToPick();
  inv().eff(*first);
  inv().subtakeInv(7);
  h.advance(GetParam());
  EXPECT_TRUE(locked()) << "the icon zooming in holds input until it is in its slot";
  // The tap itself finds its button, yet the strip must not move: scrolling has to refuse while
  // the lock is held.
  ASSERT_EQ(h.tap("pannals.mov_up1"), "");
  EXPECT_EQ(strip().x, 0) << "the strip scrolled away from the zooming icon";
  h.advance(kFrameMs);
  inv().eff(*second);
  inv().subtakeInv(12);
  ASSERT_TRUE(h.settle());
  EXPECT_EQ(held(), (std::vector<int>{12, 7}));
  EXPECT_TRUE(onSlot(12, 0));
  EXPECT_TRUE(onSlot(7, 1));
  // Both icons must finish, which would fail if the second pickup cut off the first one's zoom and
  // left it part grown or glowing.
  for (int id : {7, 12}) {
    EXPECT_EQ(icon(id).scaleX, 1) << id;
    EXPECT_EQ(icon(id).scaleY, 1) << id;
    EXPECT_TRUE(icon(id).filters.empty()) << id;
  }
}

INSTANTIATE_TEST_SUITE_P(BetweenShrinkAndZoomEnd, OverlappingPickupTest, ::testing::Values(440.0, 550.0, 690.0));

TEST_F(InventoryTest, APickupWhileScrolledBringsTheStripBackInAThirdOfASecond) {
  Harness& h = startInMain();
  scrollUp();
  scrollUp();
  // Two pages of 321 each.
  ASSERT_EQ(strip().x, -642);
  inv().subtakeInv(7);
  // Partway at 150 ms and home by 350, which brackets the third of a second.
  h.advance(150);
  EXPECT_LT(strip().x, 0);
  EXPECT_GT(strip().x, -642);
  h.advance(200);
  EXPECT_EQ(strip().x, 0);
  ASSERT_TRUE(h.settle());
  EXPECT_TRUE(shown("pannals.content.md7"));
}

// --- selection ------------------------------------------------------------------------------------

TEST_F(InventoryTest, TappingAnIconSelectsItUntilAPickupClearsTheSelection) {
  Harness& h = startInMain();
  pickUpAll({7, 12, 13});
  ASSERT_EQ(h.select(12), "");
  EXPECT_TRUE(inv().isSelected(12));
  // The list is 13, 12, 7, so item 12 is in slot 1 and its marker is nn1; item 7 then lights nn2.
  EXPECT_EQ(lit(), (std::vector<std::string>{"md12", "nn1"}));
  EXPECT_EQ(caption().currentFrame(), 13);
  ASSERT_EQ(h.select(7), "");
  EXPECT_EQ(lit(), (std::vector<std::string>{"md7", "nn2"}));
  EXPECT_EQ(caption().currentFrame(), 8);
  EXPECT_FALSE(inv().isSelected(12));

  pickUp(25);
  EXPECT_TRUE(lit().empty());
  EXPECT_EQ(caption().currentFrame(), 1);
}

// A phone's fast double tap must not put down what the first tap took up, examined items included.
TEST_F(InventoryTest, ADoubleTapOnAnIconLeavesItSelected) {
  Harness& h = startInMain();
  pickUpAll({7, 8, 31});
  for (int item : {7, 8, 31}) {
    SCOPED_TRACE(item);
    ASSERT_EQ(h.select(item), "");
    // Remembers what the first tap lit and opened, to compare the state after the second tap as a
    // whole.
    const auto once = std::make_pair(lit(), panel().currentFrame());
    ASSERT_EQ(h.tap("pannals.content.md" + std::to_string(item)), "");
    EXPECT_TRUE(inv().isSelected(item));
    EXPECT_EQ(std::make_pair(lit(), panel().currentFrame()), once);
    EXPECT_EQ(caption().currentFrame(), item + 1);
  }
}

TEST_F(InventoryTest, TheCaptionStandsAsideWhileACloseUpIsOpen) {
  Harness& h = startInMain();
  pickUpAll({7});
  ASSERT_EQ(h.select(7), "");
  // The caption's usual place, to which it must return exactly once the close-up has gone.
  const auto home = std::make_pair(caption().x, caption().y);
  ASSERT_EQ(h.tap("layer.m1"), "");
  ASSERT_TRUE(h.settle());
  EXPECT_TRUE(caption().visible);
  EXPECT_EQ(caption().currentFrame(), 7 + 1);
  const Rect panel = clip("layer.m1.mc")->stageBounds();
  EXPECT_FALSE(caption().stageBounds().intersects(panel)) << "it would read as part of the close-up";
  ASSERT_EQ(h.tap("layer.m1.mc.cls"), "");
  ASSERT_TRUE(h.settle());
  EXPECT_EQ(std::make_pair(caption().x, caption().y), home);
}

TEST_F(InventoryTest, SelectingAnItemOnAnotherPageScrollsTheStripToIt) {
  Harness& h = startInMain();
  // Newest first this is 21, 13, 12, 11, 7 on the first page and 6, 1 on the second, so selecting
  // item 1 has to scroll one page.
  pickUpAll({1, 6, 7, 11, 12, 13, 21});
  ASSERT_EQ(h.select(1), "");
  EXPECT_TRUE(inv().isSelected(1));
  EXPECT_EQ(strip().x, -InventoryBar::kPageWidth);
  ASSERT_EQ(h.select(21), "");
  EXPECT_EQ(strip().x, 0);
  // The harness answers with an empty text on success, so anything else means that the item could
  // not be selected.
  EXPECT_NE(h.select(9), "") << "an item not held cannot be selected";
}

// --- the window ------------------------------------------------------------------------------------

TEST_F(InventoryTest, OnlyWhatLiesOverTheTrayIsShownEvenWhileTheStripMoves) {
  Harness& h = startInMain();
  pickUpAll({1, 6, 7, 11, 12, 13, 21});
  const Rect tray = h.find("pannals.tray", nullptr)->stageBounds();
  // What shows of the strip, it shows over the tray, and only there can it be tapped.
  auto expectClipped = [&](const char* when) {
    for (const auto& child : strip().children()) {
      const auto window = child->windowOnStage();
      ASSERT_TRUE(window);
      EXPECT_TRUE(within(*window, tray)) << when;
      const Rect b = child->stageBounds();
      // A child that is at least partly in view may well be hit, and an empty one has no centre
      // worth testing, so both are passed over.
      if (b.intersects(*window) || b.empty()) continue;
      DisplayObject* hit = h.runtime().hitTarget(b.centre());
      // The object hit may be a part deep inside an icon, so its parents are walked up to see
      // whether this child is among them.
      for (; hit; hit = hit->parent()) EXPECT_NE(hit, child.get()) << child->name << " " << when;
    }
  };
  EXPECT_TRUE(shown("pannals.content.md21"));
  EXPECT_FALSE(shown("pannals.content.md6")) << "the sixth item is on the next page";
  ASSERT_EQ(h.tap("pannals.mov_up1"), "");
  // Fifty frames are about 1667 ms, so the checks cover the slide and go on after it has come to
  // rest.
  for (int f = 0; f < 50; ++f) {
    h.advance(kFrameMs);
    expectClipped("scrolling");
  }
  EXPECT_TRUE(shown("pannals.content.md6"));
  EXPECT_FALSE(shown("pannals.content.md21"));
  inv().subtakeInv(25);
  for (int f = 0; f < 12; ++f) {
    h.advance(kFrameMs);
    expectClipped("coming back");
  }
  EXPECT_TRUE(shown("pannals.content.md25"));
}

TEST_F(InventoryTest, TheStripScrollsAPageAtATimeAndStopsAtBothEnds) {
  Harness& h = startInMain();
  // At the near end the arrow back does nothing: no lock and no animation, which would otherwise
  // hold the player up for a slide to nowhere.
  ASSERT_EQ(h.tap("pannals.mov_dwn"), "");
  EXPECT_FALSE(locked());
  EXPECT_FALSE(h.runtime().tweens().animating(&strip()));
  for (double to : {-321.0, -642.0, -963.0}) {
    ASSERT_EQ(h.tap("pannals.mov_up1"), "");
    EXPECT_TRUE(locked());
    // Looks one frame before the slide's end and, after two more frames, one frame past it.
    h.advance(InventoryBar::kSlideMs - kFrameMs);
    EXPECT_TRUE(locked());
    h.advance(2 * kFrameMs);
    EXPECT_FALSE(locked());
    EXPECT_EQ(strip().x, to);
  }
  // At -963, three pages along, the strip is at its far end, and another tap must neither lock nor
  // animate.
  ASSERT_EQ(h.tap("pannals.mov_up1"), "");
  EXPECT_FALSE(locked());
  EXPECT_FALSE(h.runtime().tweens().animating(&strip()));
  ASSERT_EQ(h.tap("pannals.mov_dwn"), "");
  ASSERT_TRUE(h.settle());
  EXPECT_EQ(strip().x, -642);
}

// --- spending -------------------------------------------------------------------------------------

TEST_F(InventoryTest, SpendingTheMiddleItemMovesTheOlderOneUpAndEmptiesTheLastSlot) {
  Harness& h = startInMain();
  pickUpAll({7, 12, 13});
  ASSERT_EQ(h.select(12), "");
  // Spends whatever is selected: with 13, 12, 7 held and 12 selected, 13 and 7 remain.
  inv().coomonremo();
  EXPECT_EQ(held(), (std::vector<int>{13, 7}));
  ASSERT_TRUE(h.settle());
  EXPECT_TRUE(onSlot(13, 0));
  EXPECT_TRUE(onSlot(7, 1));
  // Tries every item number, since the last slot must be empty of any icon and not only of the one
  // that moved out.
  for (int id = 1; id <= 36; ++id) EXPECT_FALSE(onSlot(id, 2)) << id;
  EXPECT_TRUE(parked(12));
  EXPECT_EQ(icon(12).currentFrame(), 1);
  EXPECT_TRUE(lit().empty());
  EXPECT_EQ(caption().currentFrame(), 1);
  EXPECT_FALSE(locked());
}

TEST_F(InventoryTest, AnItemPressedAsTheItemsBehindASpentOneMoveUpIsTheOneUnderTheFinger) {
  Harness& h = startInMain();
  // Laid out as 13, 12, 21, 7. Once 12 is spent, 21 moves from slot 2 to slot 1 and 7 moves into
  // slot 2.
  pickUpAll({7, 21, 12, 13});
  ASSERT_EQ(h.select(12), "");
  // Taken before the spend, so it is the spot the player saw item 21 at.
  const Point aimedAt = h.find("pannals.content.md21", nullptr)->stageBounds().centre();
  inv().coomonremo();
  h.advance(kFrameMs);
  // Presses a fixed point instead of tapping by name, because a tap by name would follow the icon
  // and never test what is under the finger.
  h.runtime().pointerDown(aimedAt);
  h.runtime().pointerUp(aimedAt);
  EXPECT_TRUE(inv().isSelected(21)) << "not the key, which the shift brings there";
  ASSERT_TRUE(h.settle());
  EXPECT_TRUE(onSlot(21, 1));
  EXPECT_TRUE(onSlot(7, 2));
}

TEST_F(InventoryTest, EachSpendFunctionTakesOutItsItemAndClearsTheCaptionUnlessItWasUsedAtItsLastPlace) {
  startInMain();
  using Entry = void (Inventory::*)();
  const std::pair<std::string_view, Entry> functions[] = {
      {"steel_used_fun", &Inventory::steel_used_fun},     {"iron_used_fun", &Inventory::iron_used_fun},
      {"plate_used_fun", &Inventory::plate_used_fun},     {"cylinder_used_fun", &Inventory::cylinder_used_fun},
      {"paper_used1_fun", &Inventory::paper_used1_fun},   {"paper_used2_fun", &Inventory::paper_used2_fun},
      {"black_used_fun", &Inventory::black_used_fun},     {"paper_used3_fun", &Inventory::paper_used3_fun},
      {"paper_used4_fun", &Inventory::paper_used4_fun},   {"ironplate_used_fun", &Inventory::ironplate_used_fun},
      {"knifes_used_fun", &Inventory::knifes_used_fun},   {"newplates_used_fun", &Inventory::newplates_used_fun},
      {"paper_used5_fun", &Inventory::paper_used5_fun},   {"paper_used6_fun", &Inventory::paper_used6_fun},
      {"torch_used_fun", &Inventory::torch_used_fun},     {"screws_used_fun", &Inventory::screws_used_fun},
  };
  int named = 0;
  // Counts the catalogue rows that are spent through a function of their own and compares this
  // with the table, so a new such item cannot be left out of the test unnoticed.
  for (const ItemInfo& item : itemCatalogue()) named += item.spend != game::Spend::AtPlace;
  EXPECT_EQ(named, static_cast<int>(std::size(functions)));
  for (const auto& [name, spend] : functions) {
    SCOPED_TRACE(name);
    const auto& rows = itemCatalogue();
    // The catalogue, not this table, says which item a function spends, so the function's name has
    // to match the row's spentBy.
    const auto row = std::find_if(rows.begin(), rows.end(), [&](const ItemInfo& i) { return i.spentBy == name; });
    ASSERT_NE(row, rows.end());
    const int id = row->id;
    pickUpAll({7, id});
    inv().pannalscontentclicks(id);
    // Noted after the tap, when the icon shows as selected, so the check below compares against
    // that look.
    const int look = icon(id).currentFrame();
    (inv().*spend)();
    ASSERT_TRUE(harness->settle());
    EXPECT_EQ(held(), std::vector<int>{7});
    EXPECT_TRUE(parked(id));
    EXPECT_TRUE(onSlot(7, 0));
    EXPECT_EQ(icon(id).currentFrame(), look) << "the spent icon keeps its look";
    // An item that is spent once all its places are done leaves its name in the caption; the
    // others return it to the empty frame 1.
    EXPECT_EQ(caption().currentFrame(), row->spend == game::Spend::AllPlaces ? id + 1 : 1);
    EXPECT_FALSE(locked());
  }
}

TEST_F(InventoryTest, SpendingAnItemNotHeldLeavesTheListAsItWas) {
  startInMain();
  pickUpAll({7, 12});
  // Item 8, which is not held, is the one this spends; searching for it in vain must not remove a
  // neighbour.
  inv().paper_used1_fun();
  EXPECT_EQ(held(), (std::vector<int>{12, 7}));
  EXPECT_TRUE(onSlot(12, 0));
  EXPECT_TRUE(onSlot(7, 1));
  EXPECT_TRUE(parked(8));
  EXPECT_FALSE(locked());
}

TEST_F(InventoryTest, TheKnifeAndTheScrewsStayUntilTheirLastPlaceIsDone) {
  Harness& h = startInMain();
  game::MyVar& v = h.game().vars;
  pickUpAll({24, 36});
  // An item used at several places, the flags that record those places and the function that
  // spends the item when the flags are complete.
  struct Case {
    int item;
    std::vector<bool*> places;
    void (Inventory::*check)();
  };
  const Case cases[] = {
      {24, {&v.knife_hitted1, &v.knifes_hitted1, &v.knifes_hitted2, &v.knifes_hitted3, &v.knifes_hitted4},
       &Inventory::knifesFun},
      {36, {&v.screw_hitted1, &v.screw_hitted2, &v.screw_hitted3, &v.screw_hitted4}, &Inventory::screwFun},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    ASSERT_EQ(h.select(c.item), "");
    // Sets one flag at a time and runs the check after each. The item must still be held before
    // every place, the last included, and be gone after it.
    for (bool* place : c.places) {
      ASSERT_TRUE(std::count(held().begin(), held().end(), c.item)) << "spent before its last place";
      *place = true;
      (inv().*c.check)();
    }
    EXPECT_EQ(std::count(held().begin(), held().end(), c.item), 0);
    EXPECT_EQ(caption().currentFrame(), c.item + 1);
  }
  EXPECT_TRUE(v.all_screw_hitted);
  EXPECT_FALSE(v.all_knife_hitted) << "that flag belongs to the board's shapes";
}

// --- continue -------------------------------------------------------------------------------------

TEST_F(InventoryTest, ContinueLaysOutTheStoredItemsNewestFirst) {
  Harness& h = startInMain();
  pickUpAll({7, 12, 13});
  // The save has to come before the restart, as the continued game is built from what was stored.
  main().saveFun();
  continueAfterRestart();
  ASSERT_EQ(h.main().currentLabel(), "main");
  EXPECT_EQ(held(), (std::vector<int>{13, 12, 7}));
  for (std::size_t k = 0; k < held().size(); ++k) {
    EXPECT_TRUE(onSlot(held()[k], k)) << k;
    EXPECT_TRUE(shown("pannals.content.md" + std::to_string(held()[k])));
  }
  // Item 1 was never picked up, so laying out the stored list must leave its icon off the bar.
  EXPECT_TRUE(parked(1));
  ASSERT_EQ(h.select(12), "") << "the icons answer again";
}

// --- stacked items ----------------------------------------------------------------------------------

TEST_F(InventoryTest, AFurtherPieceIsCountedOnItsIconAndNothingElseMoves) {
  Harness& h = startInMain();
  // Counts the first piece by hand, since picking the item up adds it to the list but leaves the
  // counter alone; the count still reads 1 afterwards.
  inv().stackCounter(2) = 1;
  inv().iconText(2);
  pickUp(2);
  EXPECT_EQ(countShown(2), "1");
  // Five newer items push item 2 to the sixth place, on the second page, so selecting it scrolls
  // the strip there.
  pickUpAll({7, 12, 13, 21, 25});
  ASSERT_EQ(h.select(2), "");
  ASSERT_EQ(strip().x, -InventoryBar::kPageWidth);
  // Keeps every icon's position, the list and the stored copy, so that any movement or write
  // caused by the further piece shows up below.
  std::map<int, std::pair<double, double>> where;
  for (int id : held()) where[id] = {icon(id).x, icon(id).y};
  const auto list = held();
  const auto stored = h.store().get("array");

  auto piece = somethingToPick();
  inv().eff(*piece, false);  // as a further piece's pickup does
  inv().iconText(2);
  // This is the call that raises the counter and redraws it, from 1 to 2; the item is already
  // held, so nothing is added to the list.
  inv().subtakeInv1(2);
  EXPECT_FALSE(locked()) << "counting opens input while the piece still shrinks";
  EXPECT_EQ(h.game().vars.IconCount, 2);
  EXPECT_EQ(countShown(2), "2");
  EXPECT_EQ(clip("called")->currentFrame(), 2);
  EXPECT_EQ(held(), list);
  for (int id : held()) EXPECT_EQ(where[id], std::make_pair(icon(id).x, icon(id).y)) << id;
  EXPECT_EQ(strip().x, -InventoryBar::kPageWidth) << "the strip stays where it was";
  EXPECT_TRUE(lit().empty());
  EXPECT_EQ(caption().currentFrame(), 1);
  EXPECT_EQ(h.store().get("array"), stored);
  EXPECT_EQ(h.store().get("IconCount"), StoreValue{1.0}) << "the count waits for the next save";
}

TEST_F(InventoryTest, TheLastPieceUsedLeavesTheBarAndAPieceFoundLaterComesBackShowingOne) {
  Harness& h = startInMain();
  // A reference to the game's own counter, so the changes made to it below are changes to the
  // game's state.
  double& steel = inv().stackCounter(2);
  steel = 1;
  inv().iconText(2);
  pickUpAll({2, 7});
  ASSERT_EQ(h.select(2), "");
  // The place takes the last piece.
  steel -= 1;
  // Puts the icon back to its unselected look before the spend, because spending by function
  // leaves the icon's look as it is.
  icon(2).gotoAndStop(1);
  inv().steel_used_fun();
  EXPECT_EQ(held(), std::vector<int>{7});
  EXPECT_TRUE(parked(2));
  EXPECT_FALSE(shown("pannals.content.md2"));

  // The counter went 1, 0 and now 1 again, so the icon must show 1 and not a number left from
  // before it was spent.
  steel += 1;
  inv().iconText(2);
  pickUp(2);
  EXPECT_EQ(held(), (std::vector<int>{2, 7}));
  EXPECT_TRUE(onSlot(2, 0));
  EXPECT_TRUE(shown("pannals.content.md2"));
  EXPECT_EQ(countShown(2), "1");
}

TEST_F(InventoryTest, EachStackedItemCountsOnItsOwnCounterAndIcon) {
  Harness& h = startInMain();
  // Reads all the counters into a map by item number, through the member pointer each catalogue
  // row holds.
  auto counters = [&] {
    std::map<int, double> c;
    for (const ItemInfo& item : itemCatalogue())
      if (item.stacks()) c[item.id] = h.game().vars.*(item.counter);
    return c;
  };
  for (const ItemInfo& item : itemCatalogue()) {
    SCOPED_TRACE(item.id);
    // Taken anew for each item, so the comparison covers every counter: the item's own goes up by
    // one, and an item that does not stack changes none.
    auto want = counters();
    if (item.stacks()) want[item.id] += 1;
    inv().subtakeInv1(item.id);
    EXPECT_EQ(counters(), want);
    if (item.stacks()) {
      EXPECT_EQ(countShown(item.id), "1");
    }
  }
  // Gives each counter a different number, counting up from 3 in catalogue order, so two icons
  // reading each other's counter would be caught.
  double n = 3;
  for (const ItemInfo& item : itemCatalogue())
    if (item.stacks()) h.game().vars.*(item.counter) = n++;
  // Redraws all the counts in one call; the second walk repeats the order and the numbers of the
  // first.
  inv().same_obj_funs();
  n = 3;
  for (const ItemInfo& item : itemCatalogue()) {
    if (item.stacks()) {
      EXPECT_EQ(countShown(item.id), std::to_string(static_cast<int>(n++))) << item.id;
    }
  }
}

}  // namespace
}  // namespace qs
