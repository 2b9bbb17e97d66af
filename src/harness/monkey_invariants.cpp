/*
 * Holds the rules that a running game must keep. check() runs its parts in order and returns the
 * first break as text, or an empty string. Several parts compare the present with baselines kept
 * in the object, so restarted() has to follow each restart of the game, or a proper reset would
 * look like a fault. savedRecord() and restoredFrom() work as a pair around a restart: the first
 * takes what is on the device, the second compares it with the continued game.
 */
#include "harness/monkey_invariants.hpp"

#include <algorithm>
#include <cmath>

#include "game/shell/main_timeline.hpp"
#include "harness/harness.hpp"
#include "runtime/store/local_store.hpp"

namespace qs {
namespace {

constexpr double kLongestLockMs = 10'000;

struct Stack {
  int item;
  const char* counter;
};
// Pairs an item number with the variable that counts how many are held. checkCounters() expects
// the item in array exactly while its counter is at least 1.
constexpr Stack kStacks[] = {{2, "IconCount"}, {3, "IconCount1"}, {4, "IconCount2"}, {5, "IconCount3"}, {10, "IconCount4"}};

// Booleans that legitimately go back to false inside a game.
bool isProgressFlag(const game::FieldInfo& f) {
  return f.type == game::FieldType::Boolean && f.saved && f.name != "opens" && f.name != "HitClip";
}

bool inView(Harness& h) {
  const int frame = h.main().currentFrame();
  return frame >= game::screen::kFirstView && frame <= game::screen::kLastView;
}

nlohmann::json toJson(const StoreValue& value) {
  return std::visit([](const auto& v) { return nlohmann::json(v); }, value);
}

// Numbers compare by value: a saved 3.0 restores an Int field as 3.
bool sameValue(const nlohmann::json& a, const nlohmann::json& b) {
  if (a.is_number() && b.is_number()) return a.get<double>() == b.get<double>();
  return a == b;
}

}  // namespace

std::string InvariantWatch::check() {
  for (auto part : {&InvariantWatch::checkBar, &InvariantWatch::checkCounters, &InvariantWatch::checkFlags,
                    &InvariantWatch::checkClockAndMusic, &InvariantWatch::checkInputLock}) {
    if (std::string broken = (this->*part)(); !broken.empty()) return broken;
  }
  return {};
}

void InvariantWatch::restarted() {
  // The next flag check then only records values, with nothing to compare them to.
  flagsKnown_ = false;
  lockedSinceMs_ = -1;
  clockBaseSeconds_ = h_.game().main().timerunss;
  clockBaseMs_ = h_.runtime().nowMs();
  // Sounds listed before this index belong to the earlier run and are left out when music loops
  // are counted.
  soundsBefore_ = h_.audio().played.size();
}

std::string InvariantWatch::checkBar() {
  const std::vector<int>& array = h_.game().main().array;
  for (std::size_t k = 0; k < array.size(); ++k) {
    if (std::count(array.begin(), array.end(), array[k]) != 1) return "item " + std::to_string(array[k]) + " stands in array more than once";
  }
  if (!inView(h_)) return {};
  DisplayObject* strip = h_.find("pannals.content", nullptr);
  if (!strip) return "the bar's strip is missing in a view";
  auto* content = strip->as<Container>();
  // Icons are named by item and markers by slot: with array {5, 2}, md5 must stand on nn0 and md2
  // on nn1.
  for (std::size_t k = 0; k < array.size(); ++k) {
    DisplayObject* icon = content->child("md" + std::to_string(array[k]));
    DisplayObject* marker = content->child("nn" + std::to_string(k));
    if (!icon || !marker) return "no icon or marker for slot " + std::to_string(k);
    // An icon gliding up after a spend is on its way there.
    if (h_.runtime().tweens().animating(icon)) continue;
    if (icon->x != marker->x || icon->y != marker->y)
      return "icon md" + std::to_string(array[k]) + " is not on its marker nn" + std::to_string(k);
  }
  int icons = 0, markers = 0;
  for (const auto& child : content->children()) {
    const Clip* clip = child->as<Clip>();
    // At most one icon and one marker may show frame 2 at a time, and none at all is also
    // accepted.
    if (!clip || clip->currentFrame() != 2) continue;
    if (clip->name.starts_with("md")) ++icons;
    if (clip->name.starts_with("nn")) ++markers;
  }
  if (icons > 1 || markers > 1)
    return std::to_string(icons) + " icons and " + std::to_string(markers) + " markers show frame 2";
  return {};
}

std::string InvariantWatch::checkCounters() {

  const std::vector<int>& array = h_.game().main().array;
  for (const Stack& s : kStacks) {
    const double n = h_.game().vars.get(s.counter)->get<double>();
    const bool listed = std::find(array.begin(), array.end(), s.item) != array.end();
    if (n < 0) return std::string(s.counter) + " is below 0";
    // Breaks both ways: an item listed at 0, or a count of 2 with the item missing from array.
    if (listed != (n >= 1))
      return std::string(s.counter) + " is " + std::to_string(n) + " while item " + std::to_string(s.item) +
             (listed ? " is listed" : " is not listed");
  }
  return {};
}

std::string InvariantWatch::checkFlags() {
  if (!inView(h_)) {
    flagsKnown_ = false;  // the title page may start a new game
    return {};
  }
  std::string broken;
  for (const game::FieldInfo& f : game::MyVar::fields()) {
    if (!isProgressFlag(f)) continue;
    const bool now = *h_.game().vars.flag(f.name);
    bool& before = flags_[std::string(f.name)];
    // Only the first fallen flag is reported, but the loop goes on so that each remembered value
    // is brought up to date.
    if (flagsKnown_ && before && !now && broken.empty()) broken = "progress flag " + std::string(f.name) + " went back to false";
    before = now;
  }
  flagsKnown_ = true;
  return broken;
}

std::string InvariantWatch::checkClockAndMusic() {
  const game::MainTimeline& m = h_.game().main();
  const double nowMs = h_.runtime().nowMs();
  if (m.timerunss < clockBaseSeconds_) {  // a new game counts from 0 again
    clockBaseSeconds_ = m.timerunss;
    clockBaseMs_ = nowMs;
  }
  // One extra second is allowed because a tick may fall just after the baseline: after 2.4 s the
  // clock may have counted 3, not 4.
  const double allowed = std::floor((nowMs - clockBaseMs_) / 1000.0) + 1;
  if (m.timerunss - clockBaseSeconds_ > allowed)
    return "the clock counted " + std::to_string(m.timerunss - clockBaseSeconds_) + " s in " +
           std::to_string((nowMs - clockBaseMs_) / 1000.0) + " s";
  int loops = 0;
  const auto& played = h_.audio().played;
  // A sound counts as a playing loop if it was started with loops and has not been stopped, so
  // changing music must stop the old loop.
  for (std::size_t i = soundsBefore_; i < played.size(); ++i)
    if (played[i].loops > 0 && !played[i].stopped) ++loops;
  if (loops > 1) return std::to_string(loops) + " music loops play at once";
  return {};
}

std::string InvariantWatch::checkInputLock() {
  const game::MainTimeline& m = h_.game().main();
  const double nowMs = h_.runtime().nowMs();
  // The exit sequence may hold the lock for as long as it likes; the timing starts anew after it.
  if (!m.inputLocked() || m.exitPlaying) {
    lockedSinceMs_ = -1;
    return {};
  }
  // The lock is timed from the first check that sees it, so the watch must be called often. Seen
  // at 5000 ms, it is reported once the time passes 15000 ms.
  if (lockedSinceMs_ < 0) lockedSinceMs_ = nowMs;
  if (nowMs - lockedSinceMs_ > kLongestLockMs)
    return "input locked for " + std::to_string((nowMs - lockedSinceMs_) / 1000.0) + " s";
  return {};
}

nlohmann::json InvariantWatch::savedRecord() const {
  // A fresh store reads what reached the device, not what the running game holds.
  const LocalStore onDevice(h_.store().filePath().parent_path(), h_.store().name());
  nlohmann::json record = nlohmann::json::object();
  for (const auto& [key, value] : onDevice.values()) record[key] = toJson(value);
  return record;
}

std::string InvariantWatch::restoredFrom(const nlohmann::json& record) {
  // Goes by the saved keys alone: a field the record lacks is not compared, and an empty record
  // passes.
  for (const auto& [key, saved] : record.items()) {
    const std::optional<nlohmann::json> now = h_.value(key);
    if (!now) return "continue lost saved field " + key;
    if (!sameValue(*now, saved)) return "continue restored " + key + " as " + now->dump() + ", saved " + saved.dump();
  }
  return {};
}

}  // namespace qs
