/*
 * Checks the table of items that can be held, first as plain data and then against the running
 * game. The data tests walk itemCatalogue() and compare its ids, flag lists and counters with
 * MyVar's fields. The ItemContentTest cases start the game and look clips up by path, so a row
 * added to the table also needs an icon, a caption frame and, if it stacks, a count field.
 */
#include <gtest/gtest.h>

#include <set>

#include "game/inventory/inventory_bar.hpp"
#include "game/inventory/inventory_fixture.hpp"
#include "game/inventory/item_catalogue.hpp"

namespace qs {
namespace {

using game::findItem;
using game::ItemInfo;
using game::itemCatalogue;
using game::MyVar;
using game::words;

// An unknown name gives a null field and so false, which makes a misspelt flag fail just like a
// field of another type.
bool isFlag(std::string_view name) {
  const game::FieldInfo* f = MyVar::field(name);
  return f && f->type == game::FieldType::Boolean;
}

TEST(ItemCatalogueTest, HoldsEveryIdOnceWithWhereTheItemComesFromAndWhereItGoes) {
  const auto& rows = itemCatalogue();
  std::set<std::string_view> names;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const ItemInfo& item = rows[i];
    SCOPED_TRACE(item.id);
    // Ids are the row index plus one, so row 0 holds id 1; findItem must return the very row in
    // the table, not a copy.
    EXPECT_EQ(item.id, static_cast<int>(i) + 1);
    EXPECT_EQ(findItem(item.id), &item);
    EXPECT_TRUE(names.insert(item.name).second) << "captions tell items apart";
    EXPECT_FALSE(words(item.givenBy).empty());
    EXPECT_FALSE(words(item.usedAt).empty());
    EXPECT_FALSE(words(item.takenFlags).empty());
    for (std::string_view flag : words(item.takenFlags)) EXPECT_TRUE(isFlag(flag)) << flag;
    for (std::string_view flag : words(item.usedFlags)) EXPECT_TRUE(isFlag(flag)) << flag;
    // Both sides are booleans, so this fails in either direction: an item spent at its place by
    // other code, or coomonremo named for an item spent elsewhere.
    EXPECT_EQ(item.spend == game::Spend::AtPlace, item.spentBy == "coomonremo");
  }
  EXPECT_EQ(findItem(0), nullptr);
  EXPECT_EQ(findItem(37), nullptr);
}

TEST(ItemCatalogueTest, TheFiveStackedItemsCountOnTheirOwnCounterAsManyPiecesAsTheirPlaceTakes) {
  const struct {
    int id;
    double MyVar::*counter;
    std::size_t pieces;
  } stacked[] = {{2, &MyVar::IconCount, 4},
                 {3, &MyVar::IconCount1, 4},
                 {4, &MyVar::IconCount2, 4},
                 {5, &MyVar::IconCount3, 3},
                 {10, &MyVar::IconCount4, 2}};
  std::size_t found = 0;
  for (const ItemInfo& item : itemCatalogue()) {
    if (!item.stacks()) continue;
    SCOPED_TRACE(item.id);
    // Stops before stacked[found] reads past the table if a sixth item stacks; the count after the
    // loop catches one too few. Rows are matched in catalogue order.
    ASSERT_LT(found, std::size(stacked));
    EXPECT_EQ(item.id, stacked[found].id);
    EXPECT_EQ(item.counter, stacked[found].counter);
    EXPECT_EQ(words(item.takenFlags).size(), stacked[found].pieces);
    EXPECT_EQ(words(item.usedFlags).size(), stacked[found].pieces);
    ++found;
  }
  EXPECT_EQ(found, std::size(stacked));
}

TEST(ItemCatalogueTest, ListsSplitOnSpaces) {
  EXPECT_EQ(words("  a bc  d "), (std::vector<std::string_view>{"a", "bc", "d"}));
  EXPECT_TRUE(words("").empty());
  EXPECT_TRUE(words("   ").empty());
}

// The content the catalogue drives, as the running game has it.
class ItemContentTest : public test::InventoryFixture {};

TEST_F(ItemContentTest, EveryItemHasATwoFrameIconParkedOutOfViewAndItsCaption) {
  startInMain();
  for (const ItemInfo& item : itemCatalogue()) {
    SCOPED_TRACE(item.id);
    Clip* i = clip("pannals.content.md" + std::to_string(item.id));
    ASSERT_NE(i, nullptr);
    EXPECT_EQ(i->totalFrames(), 2);
    EXPECT_TRUE(parked(item.id));
    EXPECT_EQ(countShown(item.id) != "<no gtxt>", item.stacks());
    // Frame 1 is the blank caption, so item 1 reads on frame 2 and item 36 on frame 37.
    caption().gotoAndStop(item.id + 1);
    const TextField* text = nullptr;
    for (const auto& c : caption().children())
      if (c->as<TextField>()) text = c->as<TextField>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), item.name);
  }
  EXPECT_EQ(caption().totalFrames(), 37);
  caption().gotoAndStop(1);
  for (const auto& c : caption().children()) EXPECT_EQ(c->as<TextField>(), nullptr) << "frame 1 shows no caption";
  Clip* board = clip("pannals.content.md26.b1");
  ASSERT_NE(board, nullptr);
  EXPECT_EQ(board->totalFrames(), 5) << "no look, then one for each of the four pieces in";
}

TEST_F(ItemContentTest, EverySlotCanBeScrolledIntoTheWindow) {
  Harness& h = startInMain();
  const Rect tray = h.find("pannals.tray", nullptr)->stageBounds();
  std::size_t markers = 0;
  for (; clip("pannals.content.nn" + std::to_string(markers)); ++markers) {
    Clip& m = marker(markers);
    bool reachable = false;
    for (int page = 0; page < 4; ++page) {
      Rect r = m.stageBounds();
      // Shifts a copy of the marker's bounds by 0 to 3 pages in place of scrolling; one page that
      // puts both its left and right edge inside the tray is enough.
      r.x -= page * game::InventoryBar::kPageWidth;
      reachable = reachable || (r.x >= tray.x && r.x + r.width <= tray.x + tray.width);
    }
    EXPECT_TRUE(reachable) << "nn" << markers;
  }
  EXPECT_GE(markers, std::size_t{5}) << "at least a page of slots";
}

}  // namespace
}  // namespace qs
