/*
 * Holds the fixed table of items and the lookups into it. The inventory walks the table to arm,
 * reset or relabel icons, and uses findItem to learn how a single item is counted and spent. A
 * counter is stored as a pointer to a MyVar member, so the table stays constant while the count
 * itself lives in the game's registry and is reached with `vars.*(item->counter)`. Flag and clip
 * columns hold several names in one string, which words() can split.
 */
#include "game/inventory/item_catalogue.hpp"

namespace qs::game {
namespace {

// Marks an item that doesn't stack. stacks() compares against null, and code must ask it before
// using the counter, because reading through a null member pointer is undefined. The knife and the
// screws have several places to be used at but are single items all the same, since their places
// are tracked by flags and not by a count.
constexpr double MyVar::*kSingle = nullptr;

// Papers are read in the examine panel, where their roll sets the clue flag, and are spent by
// the lock that reads the clue; the use columns name both.
constexpr std::array<ItemInfo, kItemCount> kCatalogue{{
    {1, "Needle", "needle_taken", "Symbol1_67", kSingle, "Symbol60_379", "needle_hitted", Spend::AtPlace,
     "coomonremo"},
    {2, "Steel piece", "steel_taken1 steel_taken2 steel_taken3 steel_taken4",
     "Symbol1_67 Symbol224_393 Symbol17_723 Symbol45_525", &MyVar::IconCount, "Symbol185_116",
     "steel_hitted1 steel_hitted2 steel_hitted3 steel_hitted4", Spend::Named, "steel_used_fun"},
    {3, "Iron piece", "iron_taken1 iron_taken2 iron_taken3 iron_taken4", "Symbol5_66 Symbol10_301 Symbol107_436",
     &MyVar::IconCount1, "Symbol326_151", "iron_hitted1 iron_hitted2 iron_hitted3 iron_hitted4", Spend::Named,
     "iron_used_fun"},
    {4, "Plate", "plate_taken1 plate_taken2 plate_taken3 plate_taken4",
     "Symbol9_300 Symbol224_393 Symbol175_621 Symbol16_714", &MyVar::IconCount2, "Symbol195_445",
     "plate_hitted1 plate_hitted2 plate_hitted3 plate_hitted4", Spend::Named, "plate_used_fun"},
    {5, "Cylinder", "cylinder_taken1 cylinder_taken2 cylinder_taken3", "Symbol9_300 Symbol32_400 Symbol170_489",
     &MyVar::IconCount3, "Symbol55copy2_738", "cylinder_hitted1 cylinder_hitted2 cylinder_hitted3", Spend::Named,
     "cylinder_used_fun"},
    {6, "Valve", "valve_taken", "Symbol17_723", kSingle, "Symbol51_346", "valve_hitted", Spend::AtPlace,
     "coomonremo"},
    {7, "Key", "key_taken", "Symbol4_93", kSingle, "Symbol22_622", "key_hitted", Spend::AtPlace, "coomonremo"},
    {8, "Paper 1", "paper_taken1", "Symbol23_627", kSingle, "Symbol257_179 Symbol194_402", "numbers_seen",
     Spend::Named, "paper_used1_fun"},
    {9, "Paper 2", "paper_taken2", "Symbol108_444", kSingle, "Symbol270_176 Symbol214_668", "dot_puzzle_seen",
     Spend::Named, "paper_used2_fun"},
    {10, "Black piece", "black_taken1 black_taken2", "Symbol49_665", &MyVar::IconCount4, "Symbol68_419",
     "black_hitted1 black_hitted2", Spend::Named, "black_used_fun"},
    {11, "Salt paper", "saltpaper_taken", "Symbol90_473", kSingle, "Symbol72_319", "saltpaper_hitted",
     Spend::AtPlace, "coomonremo"},
    {12, "Switch", "switch_taken", "Symbol75_535", kSingle, "Symbol181_107", "switch_hitted", Spend::AtPlace,
     "coomonremo"},
    {13, "Shovel", "shovel_taken", "Symbol80_612", kSingle, "Symbol45_525", "shovel_hitted", Spend::AtPlace,
     "coomonremo"},
    {14, "Paper 3", "paper_taken3", "Symbol2_84", kSingle, "Symbol292_186 Symbol202_491", "paper_seen",
     Spend::Named, "paper_used3_fun"},
    {15, "Button 4", "btn4_taken", "Symbol29_490", kSingle, "Symbol1copy7_575", "btn_hitted4", Spend::AtPlace,
     "coomonremo"},
    {16, "Button 5", "btn5_taken", "Symbol29_490", kSingle, "Symbol1copy7_575", "btn_hitted5", Spend::AtPlace,
     "coomonremo"},
    {17, "Button 6", "btn6_taken", "Symbol29_490", kSingle, "Symbol1copy7_575", "btn_hitted6", Spend::AtPlace,
     "coomonremo"},
    {18, "Button 1", "btn1_taken", "Symbol8_329", kSingle, "Symbol1copy7_575", "btn_hitted1", Spend::AtPlace,
     "coomonremo"},
    {19, "Button 2", "btn2_taken", "Symbol8_329", kSingle, "Symbol1copy7_575", "btn_hitted2", Spend::AtPlace,
     "coomonremo"},
    {20, "Button 3", "btn3_taken", "Symbol8_329", kSingle, "Symbol1copy7_575", "btn_hitted3", Spend::AtPlace,
     "coomonremo"},
    {21, "Rod", "rod_taken", "Symbol100_572", kSingle, "Symbol30_521", "rod_hitted", Spend::AtPlace, "coomonremo"},
    {22, "Paper 4", "paper_taken4", "Symbol30_521", kSingle, "Symbol323_168 Symbol206_550", "shapes_seen",
     Spend::Named, "paper_used4_fun"},
    {23, "Iron plate", "iron_plate_taken", "Symbol30_521", kSingle, "Symbol158_181 Symbol190_304", "ssdya_seen",
     Spend::Named, "ironplate_used_fun"},
    {24, "Knife", "knife_taken", "Symbol28_548",
     kSingle, "Symbol158_181 Symbol117_158 Symbol118_161 Symbol119_162 Symbol120_163",
     "knife_hitted1 knifes_hitted1 knifes_hitted2 knifes_hitted3 knifes_hitted4", Spend::AllPlaces,
     "knifes_used_fun"},
    {25, "Hammer", "hammer_taken", "Symbol28_548", kSingle, "Symbol107_436", "hammer_hitted", Spend::AtPlace,
     "coomonremo"},
    // The board is examined in the panel, where more iron pieces and the knife go onto it.
    {26, "Iron board", "any_iron_hitted", "Ads", kSingle, "Symbol326_151 Symbol213_656", "", Spend::Named,
     "newplates_used_fun"},
    {27, "Paper 5", "paper_taken5", "Symbol20_655", kSingle, "Symbol330_170 Symbol198_463", "box_seen",
     Spend::Named, "paper_used5_fun"},
    {28, "Wheel 1", "wheel_taken1", "Symbol78_462", kSingle, "Symbol217_711", "wheel_hitted1", Spend::AtPlace,
     "coomonremo"},
    {29, "Handle", "handle_taken", "Symbol15_710", kSingle, "Symbol207_567", "handle_hitted", Spend::AtPlace,
     "coomonremo"},
    {30, "Paper 6", "paper_taken6", "asdas_563", kSingle, "Symbol161copy_183 Symbol183_95", "hello_seen",
     Spend::Named, "paper_used6_fun"},
    // The torch takes the battery in the panel and is spent when its light is taken.
    {31, "Torch", "torch_taken", "Symbol22_622", kSingle, "Symbol121_172", "", Spend::Named, "torch_used_fun"},
    {32, "Battery", "battery_taken", "Symbol103_457", kSingle, "Symbol121_172", "battery_hitted", Spend::AtPlace,
     "coomonremo"},
    {33, "Lit torch", "light_taken", "Symbol121_172", kSingle, "Symbol167_638", "light_hitted", Spend::AtPlace,
     "coomonremo"},
    {34, "Wheel 2", "wheel_taken2", "Symbol12copy_689", kSingle, "Symbol200_483", "wheel_hitted2", Spend::AtPlace,
     "coomonremo"},
    {35, "Axe", "axe_taken", "Symbol6_114", kSingle, "Symbol66_532", "axe_hitted", Spend::AtPlace, "coomonremo"},
    {36, "Screws", "screw_taken", "Symbol83_353", kSingle, "Symbol101copy2_718 wefdew_720 qqwadawsd_721 ADXASDAAFASD_722",
     "screw_hitted1 screw_hitted2 screw_hitted3 screw_hitted4", Spend::AllPlaces, "screws_used_fun"},
}};

}  // namespace

// Hands out a reference to the one constant table, so pointers and references to its rows stay
// valid for the whole run.
const std::array<ItemInfo, kItemCount>& itemCatalogue() { return kCatalogue; }

const ItemInfo* findItem(int id) {
  // Turns away 0, which `anothermov` holds before any tap, as well as 37 and above, so the index
  // below stays within 0 to 35.
  if (id < 1 || id > kItemCount) return nullptr;
  // Finds the row by position and doesn't compare its `id`, so rows must stay in id order without
  // gaps: id 10 reads index 9. A row too many fails to compile, but a row too few leaves an empty
  // one at the end, with id 0 and no counter.
  return &kCatalogue[static_cast<std::size_t>(id - 1)];
}

// Copies no text: the results are views into the caller's characters and are valid just as long as
// those are. An empty list gives an empty vector. Only the space separates, so a tab or line break
// would become part of a word.
std::vector<std::string_view> words(std::string_view list) {
  std::vector<std::string_view> out;
  while (!list.empty()) {
    const auto start = list.find_first_not_of(' ');
    // Reached when nothing but spaces is left, so trailing spaces add no empty word.
    if (start == std::string_view::npos) break;
    list.remove_prefix(start);
    const auto end = list.find(' ');
    // For "iron_taken1 iron_taken2" the first `end` is 11, which cuts out the first name and
    // leaves " iron_taken2". For the last word `end` is npos, and substr then takes all that
    // remains.
    out.push_back(list.substr(0, end));
    // npos can't be passed on here as it can to substr: remove_prefix may not go past the size.
    // Removing the full size empties the list and ends the loop.
    list.remove_prefix(end == std::string_view::npos ? list.size() : end);
  }
  return out;
}

}  // namespace qs::game
