/*
 * Screens a saved game at two stages. hasUsableView, clearForNewGame and reportUnknownKeys read
 * the raw store, while dropUnusableValues corrects values already loaded into the game's
 * variables, in place. Bad values are logged and reset or capped, so loading goes on with whatever
 * is left. Both routes accept the same range of view frames.
 */
#include "game/state/record_check.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "game/clock/game_clock.hpp"
#include "game/scenes/layer_table.hpp"
#include "game/shell/main_timeline.hpp"
#include "game/state/my_var.hpp"
#include "runtime/log.hpp"
#include "runtime/store/local_store.hpp"

namespace qs::game {
namespace {

constexpr int kItems = 36;

void drop(const std::string& what) { logWarning("saved game: " + what + " is unusable and left at its start value"); }

// The index is the distance from kFirstView, so the frame must already have passed isView;
// kFirstView itself gives "main".
const char* viewLabel(int frame) {
  static constexpr const char* labels[] = {"main", "f1", "f2", "f3", "f4", "f5", "f6", "f7", "f8", "f9"};
  return labels[frame - screen::kFirstView];
}

bool isView(int frame) { return frame >= screen::kFirstView && frame <= screen::kLastView; }

}  // namespace

bool hasUsableView(const LocalStore& store) {
  const auto v = store.get("lastFrame");
  if (!v || store.size() == 0) return false;
  // The number may be held as an int or a double. A double counts only when whole, so a fraction
  // is refused, and a value of another type leaves d null and the answer false.
  if (const int* i = std::get_if<int>(&*v)) return isView(*i);
  const double* d = std::get_if<double>(&*v);
  return d && *d == std::trunc(*d) && *d >= screen::kFirstView && *d <= screen::kLastView;
}

void clearForNewGame(LocalStore& store) {
  // This must come before clear, which would leave nothing to set aside. An empty store is
  // skipped.
  if (store.size() != 0 && !hasUsableView(store)) store.setAside("a saved game with no view to continue from");
  store.clear();
}

void dropUnusableValues(MyVar& vars, std::vector<int>& heldItems, int& secondsPlayed) {
  // The view is settled first because the TopCount limit below depends on it. Zero is the start
  // value, so it is reset without a log line.
  if (!isView(vars.lastFrame)) {
    if (vars.lastFrame != 0) drop("lastFrame " + std::to_string(vars.lastFrame));
    vars.lastFrame = 0;
  }
  // Each id once, and only ids that name an item.
  std::vector<int> kept;
  for (int id : heldItems) {
    // The list {3, 3, 40} becomes {3}: the second 3 is a duplicate and 40 is above kItems, and
    // each gets its own log line.
    if (id < 1 || id > kItems || std::find(kept.begin(), kept.end(), id) != kept.end()) drop("item " + std::to_string(id) + " of array");
    else kept.push_back(id);
  }
  heldItems = std::move(kept);
  const LayerRow* layer = nullptr;
  if (isView(vars.lastFrame))
    for (const LayerRow& l : layerTable())
      if (l.view == viewLabel(vars.lastFrame)) layer = &l;
  // Without a valid view or a matching layer the limit is 0, so a TopCount other than 0 is
  // dropped.
  const double spots = layer ? static_cast<double>(layer->spots.size()) : 0;
  // With 5 spots, 5 stays, while 6 and 2.5 go back to 0. The range is tested before the cast, so
  // the cast sees only values within the spot count.
  if (vars.TopCount != 0 && !(vars.TopCount >= 1 && vars.TopCount <= spots && vars.TopCount == static_cast<int>(vars.TopCount))) {
    drop("TopCount " + std::to_string(vars.TopCount));
    vars.TopCount = 0;
  }
  for (const char* counter : {"IconCount", "IconCount1", "IconCount2", "IconCount3", "IconCount4"}) {
    // A counter the registry lacks reads as 0 and so passes the test below.
    const double n = MyVar::field(counter) ? vars.get(counter)->get<double>() : 0;
    if (n < 0 || n > 4 || n != static_cast<int>(n)) {
      drop(std::string(counter) + " " + std::to_string(n));
      vars.set(counter, 0);
    }
  }
  if (vars.tyre < 0 || vars.tyre > 2 || vars.tyre != static_cast<int>(vars.tyre)) {
    drop("tyre " + std::to_string(vars.tyre));
    vars.tyre = 0;
  }
  if (secondsPlayed < 0) {
    drop("timerunss " + std::to_string(secondsPlayed));
    secondsPlayed = 0;
  } else if (secondsPlayed > GameClock::kMostSeconds) {
    // Too long a time is capped, not zeroed, so the player keeps the most the clock can show.
    logWarning("saved game: timerunss " + std::to_string(secondsPlayed) + " is more than the clock shows; it stands at " +
               std::to_string(GameClock::kMostSeconds));
    secondsPlayed = GameClock::kMostSeconds;
  }
}

void reportUnknownKeys(const LocalStore& store, const std::vector<const char*>& ownKeys) {
  std::string unknown;
  for (const auto& entry : store.values()) {
    const std::string& key = entry.first;  // a plain name: clang 14 cannot capture a structured binding
    const bool mine = std::any_of(ownKeys.begin(), ownKeys.end(), [&](const char* k) { return key == k; });
    if (!mine && !MyVar::field(key)) unknown += (unknown.empty() ? "" : ", ") + key;
  }
  if (!unknown.empty()) logWarning("saved game: unknown keys ignored: " + unknown);
}

}  // namespace qs::game
