#pragma once

#include <string>
#include <vector>

#include "game/state/my_var.hpp"

namespace qs::game {

// One spot of a scene layer: `mN` is spot N.
struct SpotRow {
  // The flags that make the spot done: it stops opening once all of them are true. Empty
  // for a spot that never opens.
  std::vector<std::string> done = {};
  // A further flag that must be true before the spot is armed; empty when none.
  std::string armedOnlyWhen = {};
  // The label the spot opens at, and the one it must show to open; empty: frame 2, any.
  std::string opensAt = {};
  std::string opensOnlyFrom = {};
};

// A pickup lying in the view itself: one piece of a stacked item.
struct LayerPickupRow {
  std::string name;  // `pt` or `ct`
  bool MyVar::*takenFlag;
  int item;
};

struct LayerRow {
  std::string className;
  std::string view;  // the main timeline's label of its view
  std::vector<SpotRow> spots;
  std::vector<LayerPickupRow> pickups;
};

// The ten scene layers, one per view.
const std::vector<LayerRow>& layerTable();
const LayerRow* findLayer(const std::string& className);

}  // namespace qs::game
