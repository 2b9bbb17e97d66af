/*
 * Describes the close-ups as constant data: the clip class that identifies one, where its panel
 * settles, the flag it deals with and, for the solved kind, the frames of its sequence and the
 * pickups at its end. Three small builders fill in a row according to its kind, and the table is
 * made from them on first use. Scene layers look a row up by the class of a spot's clip, to learn
 * clues drawn in the view and to prepare panels ahead. The content checks read the same rows, so a
 * changed frame or name here also changes what the artwork must provide.
 */
#include "game/scenes/closeup_table.hpp"

namespace qs::game {
namespace {

using K = CloseUpRow::Kind;
using V = CloseUpRow::Variant;

// The four values given leave the three sequence frames at 0, the last frame at 2 and the pickups
// empty. The variant comes last in the row, behind those defaults, so it is assigned afterwards
// instead of spelling them all out.
CloseUpRow clue(const char* cls, Point target, const char* seen, V variant = V::None) {
  CloseUpRow s{cls, K::Clue, target, seen};
  s.variant = variant;
  return s;
}
// A content row has no flag of its own. ReadInView does not fit here, because the layer sets the
// row's flag for that variant.
CloseUpRow content(const char* cls, Point target, V variant = V::None) {
  CloseUpRow s{cls, K::Content, target, ""};
  s.variant = variant;
  return s;
}
// The four frame numbers share one type, so swapped arguments still compile; they must run lock,
// hand back, unlock, last. Symbol2_84 locks input at 3, hands the view back at 14, unlocks at 19
// and rests at 20. Neighbours may coincide: Symbol50_343 locks and hands back at 3, Symbol17_723
// hands back and unlocks at 20. The content requirements expect "s1" at frame 3 and "s2" at the
// last frame.
CloseUpRow solved(const char* cls, Point target, const char* flag, int lock, int handBack, int unlock, int last,
                   std::vector<PickupRow> pickups, V variant = V::None) {
  // The values are matched to the members by position, so this list has to follow the order of
  // declaration in CloseUpRow.
  return {cls, K::Solved, target, flag, lock, handBack, unlock, last, std::move(pickups), variant};
}

}  // namespace

const std::vector<CloseUpRow>& closeUpTable() {
  // Built once and constant afterwards, so references and pointers to its rows stay valid; a
  // CloseUp keeps such a reference. Pickups named pt, ct or ct1 count as stacked, and pieces of
  // one stack share an item number, as ct and ct1 of Symbol49_665 do with 10.
  static const std::vector<CloseUpRow> table = {
      // The painted marks show their number in the view as large as in their close-up.
      clue("Symbol39_104", {131.6, 105.05}, "wall_seen1", V::ReadInView),
      clue("Symbol40_340", {148.6, 59.05}, "wall_seen2", V::ReadInView),
      clue("Symbol41_375", {89.6, 60.1}, "wall_seen3", V::ReadInView),
      clue("Symbol42_414", {358.2, 39.05}, "wall_seen4", V::ReadInView),
      clue("Symbol43_733", {-66.2, 127.55}, "wall_seen5", V::ReadInView),
      clue("Symbol11_315", {-21.45, -158.9}, "crab_seen"),
      clue("Symbol106copy_432", {53.7, 156.2}, "fser_seen"),
      clue("Symbol73_705", {-185.95, 64.95}, "flowers_seen"),
      // The light place of "f7" is a place and a clue in one clip; it opens at its last frame.
      {"Symbol167_638", K::Clue, {0, 0}, "dots_seen", 2, 0, 12, 14, {}, V::LightPlace},
      content("Symbol65_529", {100.6, -120.7}),
      content("Symbol79_106", {20.95, 74.05}),
      content("Symbol98_481", {-141.2, 88.05}, V::ExitWheel),
      content("eeswtgfgt_435", {0, 0}),
      content("esedfsdsd_418", {7.6, 0}),
      content("rtgdrgt_318", {0, 12}),
      content("sazfds_378", {2.7, 8}),
      content("sdazfsdf_456", {-5.35, 0}),
      content("sdfsdg_737", {-8, 6}),
      solved("Symbol1_67", {311.55, -98.95}, "crab_used", 3, 17, 25, 26,
             {{"pt", "steel_taken1", 2}, {"sk1", "needle_taken", 1}}, V::NoSolvedTestOnOpen),
      solved("Symbol2_84", {-119.25, 19.85}, "num_396_used", 3, 14, 19, 20, {{"sk1", "paper_taken3", 14}}),
      solved("Symbol4_93", {-60.6, -67.15}, "hello_used", 3, 14, 19, 20, {{"sk1", "key_taken", 7}}),
      solved("Symbol6_114", {-298.35, -177.9}, "all_steel_hitted", 3, 15, 21, 22, {{"sk1", "axe_taken", 35}}),
      solved("Symbol10_301", {-153.25, -117.95}, "ssdya_used", 3, 14, 25, 26, {{"pt", "iron_taken2", 3}}),
      solved("Symbol8_329", {295.95, 35.95}, "fser_used", 3, 14, 24, 25,
             {{"sk1", "btn1_taken", 18}, {"sk2", "btn2_taken", 19}, {"sk3", "btn3_taken", 20}}),
      solved("Symbol50_343", {179.95, -24.75}, "valve_rotate", 3, 3, 10, 11, {}, V::ValveDrain),
      solved("Symbol83_353", {-334.55, 9.45}, "colors_used", 3, 14, 21, 22, {{"sk1", "screw_taken", 36}}),
      solved("Symbol32_400", {-251.45, -37.9}, "numbers_used", 3, 11, 19, 20, {{"ct", "cylinder_taken2", 5}}),
      solved("Symbol108_444", {-272.25, -85.9}, "all_plate_hitted", 3, 13, 19, 20, {{"sk1", "paper_taken2", 9}}),
      solved("Symbol78_462", {-237.7, 145.6}, "box_used", 3, 15, 22, 23, {{"sk1", "wheel_taken1", 28}}),
      solved("Symbol90_473", {-319.3, 164.1}, "need_used", 3, 15, 23, 24, {{"sk1", "saltpaper_taken", 11}}),
      solved("Symbol29_490", {322.9, -100.85}, "paper_used", 3, 12, 23, 24,
             {{"sk1", "btn4_taken", 15}, {"sk2", "btn5_taken", 16}, {"sk3", "btn6_taken", 17}}),
      solved("Symbol75_535", {3.75, -111.9}, "swen_used", 3, 16, 23, 24, {{"sk1", "switch_taken", 12}}),
      solved("Symbol28_548", {-213.1, -77.6}, "shapes_used", 3, 14, 19, 20,
             {{"sk1", "knife_taken", 24}, {"sk2", "hammer_taken", 25}}),
      solved("asdas_563", {-220.2, 76.05}, "handle_clicked", 3, 17, 28, 29, {{"sk1", "paper_taken6", 30}}),
      solved("Symbol100_572", {-517.75, -285.45}, "numbers_arranged", 3, 15, 20, 21, {{"sk1", "rod_taken", 21}}),
      solved("Symbol80_612", {139.8, -48.6}, "flowers_used", 3, 13, 19, 20, {{"sk1", "shovel_taken", 13}}),
      solved("Symbol22_622", {-164.2, -106.4}, "key_hitted", 3, 9, 19, 20, {{"sk1", "torch_taken", 31}}, V::KeyPlace),
      solved("Symbol23_627", {300.3, -163.15}, "arrow_drum_used", 3, 16, 26, 27, {{"sk1", "paper_taken1", 8}}),
      solved("Symbol20_655", {-106.95, -101.9}, "iron_shapes_used", 3, 15, 20, 21, {{"sk1", "paper_taken5", 27}}),
      solved("Symbol49_665", {-335.3, -193}, "dot_puzzle_used", 3, 14, 19, 20,
             {{"ct", "black_taken1", 10}, {"ct1", "black_taken2", 10}}),
      solved("Symbol12copy_689", {344.75, -106.25}, "dots_used", 3, 14, 18, 19, {{"sk1", "wheel_taken2", 34}}),
      solved("Symbol15_710", {154.55, 32.05}, "wheel_rotate1", 3, 8, 18, 19, {{"sk1", "handle_taken", 29}}),
      solved("Symbol16_714", {-208.2, -44.45}, "all_screw_hitted", 3, 3, 16, 17, {{"pt", "plate_taken4", 4}}),
      solved("Symbol17_723", {379.7, 73.55}, "wall_used", 3, 20, 20, 21,
             {{"sk1", "valve_taken", 6}, {"pt", "steel_taken3", 2}}),
  };
  return table;
}

// Compares the whole name, case included, and returns the first match, so a second row with the
// same class name would never be found.
const CloseUpRow* findCloseUp(const std::string& className) {
  for (const CloseUpRow& c : closeUpTable())
    if (c.className == className) return &c;
  // Null is an ordinary answer: a layer then prepares the spot without a settled panel, and the
  // placement check passes over it.
  return nullptr;
}

}  // namespace qs::game
