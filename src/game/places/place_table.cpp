/*
 * Supplies the data for three kinds of places: those that take an item once, those that share an
 * item with others, and boards filled piece by piece. The rows only describe frames, flags and
 * pickups; nothing here acts on them. Each table is a local static built on its first call, so
 * references to its rows stay valid from then on.
 */
#include "game/places/place_table.hpp"

namespace qs::game {

using Use = SingleUseRow::Use;
using Quirk = SingleUseRow::Quirk;
using Group = SharedPlaceRow::Group;
using Completion = SlotBoardRow::Completion;

// Columns: class, item, own flag, use, use from, lock, unlock, result frame, seen flag, pickups,
// quirk, waiting frame, click area.
const std::vector<SingleUseRow>& singleUseTable() {
  // Values are matched to SingleUseRow by position, so fields and columns must change together.
  // The first row takes item 25, plays from frame 2, where input is locked, unlocks it on frame 18
  // and stops on 19, where its two pickups appear.
  static const std::vector<SingleUseRow> table = {
      {"Symbol107_436", 25, "hammer_hitted", Use::PlayFrom, 2, 2, 18, 19, "",
       {{"pt1", "iron_taken3", 3, true}, {"pt", "iron_taken4", 3, true}}, Quirk::None, 1, "w1"},
      {"Symbol30_521", 21, "rod_hitted", Use::PlayFrom, 2, 2, 35, 36, "",
       {{"sk1", "paper_taken4", 22, false}, {"sk2", "iron_plate_taken", 23, false}}, Quirk::None, 1, "w1"},
      {"Symbol45_525", 13, "shovel_hitted", Use::PlayFrom, 2, 2, 41, 42, "",
       {{"pt", "steel_taken4", 2, true}}, Quirk::None, 1, "w1"},
      {"Symbol66_532", 35, "axe_hitted", Use::PlayFrom, 2, 2, 30, 31, "colors_seen", {}, Quirk::None, 1, "w1"},
      {"Symbol72_319", 11, "saltpaper_hitted", Use::PlayFrom, 2, 2, 21, 22, "arrow_drum_seen", {}, Quirk::None, 1,
       "w1"},
      {"Symbol207_567", 29, "handle_hitted", Use::ChildShowsFrame2, 0, 0, 0, 1, "", {}, Quirk::None, 1, "w1"},
      {"Symbol60_379", 1, "needle_hitted", Use::ShowFrame2, 0, 0, 0, 2, "", {}, Quirk::Needle, 1, "w1"},
      {"Symbol181_107", 12, "switch_hitted", Use::PlayFrom, 2, 0, 0, 2, "", {}, Quirk::SwitchBox, 1, "w1"},
      {"Symbol121_172", 32, "battery_hitted", Use::PlayFrom, 3, 3, 13, 14, "", {}, Quirk::Torch, 2, "w2"},
  };
  return table;
}

const std::vector<SharedPlaceRow>& sharedPlaceTable() {
  // Item 24 serves two groups, KnifeSlots and IronPlate, so the item number alone does not tell
  // the group. Their flags differ by one letter: knifes_hitted1 is a slot, knife_hitted1 the
  // plate.
  static const std::vector<SharedPlaceRow> table = {
      {"Symbol101copy2_718", 36, "screw_hitted1", Group::Screws, 16, 17, ""},
      {"wefdew_720", 36, "screw_hitted2", Group::Screws, 18, 19, ""},
      {"qqwadawsd_721", 36, "screw_hitted3", Group::Screws, 16, 17, ""},
      {"ADXASDAAFASD_722", 36, "screw_hitted4", Group::Screws, 15, 16, ""},
      {"Symbol117_158", 24, "knifes_hitted1", Group::KnifeSlots, 9, 10, ""},
      {"Symbol118_161", 24, "knifes_hitted2", Group::KnifeSlots, 9, 10, ""},
      {"Symbol119_162", 24, "knifes_hitted3", Group::KnifeSlots, 9, 10, ""},
      {"Symbol120_163", 24, "knifes_hitted4", Group::KnifeSlots, 9, 10, ""},
      {"Symbol158_181", 24, "knife_hitted1", Group::IronPlate, 15, 16, "ssdya_seen"},
  };
  return table;
}

const std::vector<SlotBoardRow>& slotBoardTable() {
  // Slot flags are built from stem and count: steel_hitted with 4 slots means steel_hitted1 to
  // steel_hitted4. The boards that solve a close-up have clue frame 0 and no clue flag. The iron
  // board sets its clue on frame 3, and all_knife_hitted sends it there straight from frame 2.
  static const std::vector<SlotBoardRow> table = {
      {"Symbol185_116", 2, "steel_hitted", 4, "all_steel_hitted", true, Completion::SolveCloseUp, 0, "", ""},
      {"Symbol195_445", 4, "plate_hitted", 4, "all_plate_hitted", true, Completion::SolveCloseUp, 0, "", ""},
      {"Symbol55copy2_738", 5, "cylinder_hitted", 3, "all_cylinder_hitted", true, Completion::ShowFrame2, 2,
       "num_396_seen", ""},
      {kIronBoard, 3, "iron_hitted", 4, "all_iron_hitted", false, Completion::ShowFrame2, 3, "iron_shapes_seen",
       "all_knife_hitted"},
  };
  return table;
}

}  // namespace qs::game
