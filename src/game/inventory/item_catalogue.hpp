#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "game/state/my_var.hpp"

namespace qs::game {

// What takes an item out of the bar again.
enum class Spend {
  AtPlace,     // `coomonremo`, right where it is used
  Named,       // its own spend function, called by the clip that uses it up
  // Its own spend function, once every one of its places is done. The caption stays: the
  // player has just used the selected item at its last place.
  AllPlaces,
};

// One of the 36 items: where it comes from, where it goes and how the bar counts it. Flag
// lists are the registry's names separated by spaces; clip lists name clip classes.
struct ItemInfo {
  int id;
  std::string_view name;          // the caption
  std::string_view takenFlags;    // one per piece found
  std::string_view givenBy;       // "Ads" is the main timeline itself
  double MyVar::*counter;         // pieces held now, for the items that stack
  std::string_view usedAt;
  std::string_view usedFlags;     // what its places set; empty where the use only opens a view
  Spend spend;
  std::string_view spentBy;       // the operation that takes it out of the bar

  [[nodiscard]] bool stacks() const { return counter != nullptr; }
};

inline constexpr int kItemCount = 36;

// Row N-1 is item N.
const std::array<ItemInfo, kItemCount>& itemCatalogue();
// Null for an id outside 1..36.
const ItemInfo* findItem(int id);

// The words of a space-separated list.
std::vector<std::string_view> words(std::string_view list);

}  // namespace qs::game
