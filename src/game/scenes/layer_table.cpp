/*
 * Lists, for each view's layer, the spots with the flags that finish them and the pickups lying in
 * the view. A SceneLayer keeps a reference to its row and asks the flags again whenever it arms or
 * opens a spot. Spot flags are names looked up while the game runs, whereas pickup flags are
 * member pointers that the compiler checks.
 */
#include "game/scenes/layer_table.hpp"

namespace qs::game {

// Position gives a spot its number: the first entry is m1. A saved game stores the open spot by
// that number, so reordering entries would reopen a different one. All listed flags must be true
// before a spot is done: m3 of "f3" still opens with iron_taken3 set and iron_taken4 not.
const std::vector<LayerRow>& layerTable() {
  // A clue spot and the lock its clue opens share the lock's flag. A spot with no flag is a thing
  // of the room that opens nothing: a tap on it gets a shake.
  static const std::vector<LayerRow> table = {
      {"Symbol5_66",
       "main",
       {{{"crab_used"}},
        {{"wall_used"}},
        {{"flowers_seen"}},
        {{"hello_used"}},
        {{"num_396_used"}},
        {{"all_steel_hitted"}},
        {{}}},
       {{"pt", &MyVar::iron_taken1, 3}}},
      {"Symbol9_300",
       "f1",
       {{{"fser_used"}},
        {{"wall_used"}},
        {{"valve_rotate"}},
        {{"crab_used"}},
        {{"ssdya_used"}},
        {{"arrow_drum_used"}},
        {{"colors_used"}}},
       {{"pt", &MyVar::plate_taken1, 4}, {"ct", &MyVar::cylinder_taken1, 5}}},
      {"Symbol71_372", "f2", {{{"swen_used"}}, {{"wall_used"}}, {{}}, {{}}}, {}},
      {"Symbol95_399",
       "f3",
       {{{"wall_used"}},
        {{"need_used"}},
        {{"iron_taken3", "iron_taken4"}},
        {{"fser_used"}},
        {{"numbers_used"}},
        {{"all_plate_hitted"}},
        {{}}},
       {}},
      {"Symbol97_455", "f4", {{{"battery_taken"}}, {{"box_used"}}, {{"need_used"}}, {{"wheel_rotate2"}}, {{}}}, {}},
      {"Symbol170_489",
       "f5",
       {{{"paper_used"}}, {{"swen_used"}}, {{"colors_used"}}, {{}}, {{}}, {{}}},
       {{"ct", &MyVar::cylinder_taken3, 5}}},
      {"Symbol174_545",
       "f6",
       {{{"flowers_used"}}, {{"numbers_arranged"}}, {{"shapes_used"}}, {{"handle_clicked"}}, {{}}, {{}}},
       {}},
      {"Symbol175_621",
       "f7",
       {{{"arrow_drum_used"}}, {{"dots_used"}, "light_hitted", "s2", "s1"}, {{"key_hitted"}}, {{}}},
       {{"pt", &MyVar::plate_taken3, 4}}},
      {"Symbol176_654", "f8", {{{"iron_shapes_used"}}, {{"dot_puzzle_used"}}, {{}}, {{}}, {{}}}, {}},
      {"Symbol177_688",
       "f9",
       {{{"wall_used"}},
        {{"dots_used"}},
        {{"wheel_rotate1"}},
        {{}},
        {{"wall_used"}},
        {{"flowers_used"}, "lights_on"},
        {{"all_screw_hitted"}},
        {{"num_396_used"}}},
       {}},
  };
  return table;
}

// Finds a layer by its exact class name, or returns null when no row has it.
const LayerRow* findLayer(const std::string& className) {
  for (const LayerRow& l : layerTable())
    if (l.className == className) return &l;
  return nullptr;
}

}  // namespace qs::game
