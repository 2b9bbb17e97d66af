/*
 * Plays random input against the game: step() draws a weighted event, carries it out and then has
 * the InvariantWatch check the result. All random choices come from one seeded generator, so
 * adding, removing or reordering draws changes what a given seed plays. Throughout, an empty
 * string means that nothing broke, and any other text ends the run. playMonkey() repeats the steps
 * and at intervals has the saved game finished in a second harness on a copied folder, apart from
 * the game being played.
 */
#include "harness/monkey.hpp"

#include <cmath>
#include <filesystem>
#include <numbers>

#include "game/shell/main_timeline.hpp"
#include "harness/control_finder.hpp"
#include "harness/finisher.hpp"
#include "harness/harness.hpp"

namespace qs {
namespace {

constexpr std::size_t kRecentEvents = 30;
constexpr double kCheckEveryMs = 250;  // waits are watched in steps, so a lock cannot hide inside one
constexpr double kFrameMs = 1000.0 / 30;
constexpr double kLongestStartMs = 30'000;
constexpr int kCandidates = 6;

bool armed(const DisplayObject& o) {
  return o.hasListener(PointerEventType::Down) || o.hasListener(PointerEventType::Up) || o.hasListener(PointerEventType::Click);
}

void collectControls(DisplayObject& from, std::vector<DisplayObject*>& out) {
  if (!from.visible) return;
  if (armed(from)) out.push_back(&from);
  if (auto* container = from.as<Container>())
    for (const auto& c : container->children()) collectControls(*c, out);
}

std::string pointText(Point p) { return std::to_string(static_cast<int>(p.x)) + " " + std::to_string(static_cast<int>(p.y)); }

}  // namespace

// The watch takes its baselines now, so time and sounds from before this moment are not held
// against the play.
Monkey::Monkey(Harness& harness, std::uint64_t seed) : h_(harness), random_(seed), watch_(harness) { watch_.restarted(); }

std::string Monkey::step() {
  if (std::string broken = play(); !broken.empty()) return broken;
  return watch_.check();
}

// Events call this before they act, so the event that broke something is already in the list when
// the failure is reported.
void Monkey::note(std::string event) {
  recent_.push_back(std::move(event));
  if (recent_.size() > kRecentEvents) recent_.pop_front();
}

std::string Monkey::play() {
  // Weights: mostly the controls a player sees, now and then the device doing something.
  using Event = std::string (Monkey::*)();
  static constexpr std::pair<int, Event> kEvents[] = {
      {30, &Monkey::tapControl},  {8, &Monkey::tapPoint},       {4, &Monkey::pressControl},
      {6, &Monkey::doubleTap},    {4, &Monkey::tapTwoThings},
      {8, &Monkey::dragControl},  {4, &Monkey::turnControl},    {12, &Monkey::selectItem},
      {20, &Monkey::wait},        {5, &Monkey::appEvent},       {3, &Monkey::toggleNetwork},
      {1, &Monkey::restartAndContinue},
  };
  // The weights add up to 105, so pick runs from 0 to 104. A pick of 35 passes the first entry,
  // becomes 5 and falls within the 8 of tapPoint. Weights are shares of the total and need not add
  // up to a round number.
  int total = 0;
  for (const auto& [weight, event] : kEvents) total += weight;
  int pick = uniform(0, total - 1);
  for (const auto& [weight, event] : kEvents) {
    if (pick < weight) return (this->*event)();
    pick -= weight;
  }
  return {};
}

Point Monkey::randomPoint() {
  // The half puts the point in the middle of a pixel, off the stage's edges. Braces evaluate x
  // before y, which keeps the order of the draws fixed.
  return {uniform(0, static_cast<int>(h_.runtime().stageWidth()) - 1) + 0.5,
          uniform(0, static_cast<int>(h_.runtime().stageHeight()) - 1) + 0.5};
}

// Tries up to six picks with four points each, since a control may be covered or off stage. `at`
// is written only on success; on nullptr the callers wait or, for a pair, give up both taps.
DisplayObject* Monkey::randomControl(Point& at) {
  std::vector<DisplayObject*> controls;
  collectControls(h_.main(), controls);
  for (int attempt = 0; attempt < kCandidates && !controls.empty(); ++attempt) {
    DisplayObject* c = controls[static_cast<std::size_t>(uniform(0, static_cast<int>(controls.size()) - 1))];
    const Rect b = c->stageBounds();
    if (b.empty()) continue;
    // The centre first, then a few random points inside: many controls are not convex.
    for (int tries = 0; tries < 4; ++tries) {
      const Point p = tries == 0 ? b.centre()
                                 : Point{b.x + b.width * uniform(1, 99) / 100.0, b.y + b.height * uniform(1, 99) / 100.0};
      const bool onStage = p.x >= 0 && p.y >= 0 && p.x < h_.runtime().stageWidth() && p.y < h_.runtime().stageHeight();
      // The bounds alone do not prove that a press arrives, as something else may lie on top, so
      // the runtime's own hit test decides.
      if (onStage && isWithin(h_.runtime().hitTarget(p), c)) {
        at = p;
        return c;
      }
    }
  }
  return nullptr;
}

std::string Monkey::tapPoint() {
  const Point p = randomPoint();
  note("tap at " + pointText(p));
  tapAt(p);
  return {};
}

std::string Monkey::tapControl() {
  Point p;
  DisplayObject* c = randomControl(p);
  if (!c) return wait();
  note("tap " + c->name + " at " + pointText(p));
  tapAt(p);
  return {};
}

void Monkey::tapAt(Point p) {
  h_.runtime().pointerDown(p);
  h_.runtime().pointerUp(p);
}

std::string Monkey::doubleTap() {
  Point p;
  DisplayObject* c = randomControl(p);
  if (!c) return wait();
  const int gapMs = uniform(0, 150);
  note("double tap " + c->name + " at " + pointText(p) + " " + std::to_string(gapMs) + " ms apart");
  tapAt(p);
  h_.advance(gapMs);
  // Goes to the same point even if the first tap has put something else there, as a hasty second
  // tap would.
  tapAt(p);
  return {};
}

std::string Monkey::tapTwoThings() {
  // Both chosen as the screen is now, as two fingers land on what they see.
  Point p, q;
  DisplayObject* a = randomControl(p);
  DisplayObject* b = randomControl(q);
  if (!a || !b) return wait();
  const int gapMs = uniform(0, 60);
  // The names are read before the first tap, which may change or remove either control.
  note("tap " + a->name + " at " + pointText(p) + " and " + b->name + " at " + pointText(q) + " " +
       std::to_string(gapMs) + " ms apart");
  tapAt(p);
  h_.advance(gapMs);
  tapAt(q);
  return {};
}

std::string Monkey::pressControl() {
  Point p;
  DisplayObject* c = randomControl(p);
  if (!c) return wait();
  const int holdMs = uniform(50, 1500);
  note("press " + c->name + " at " + pointText(p) + " for " + std::to_string(holdMs) + " ms");
  h_.runtime().pointerDown(p);
  h_.advance(holdMs);
  h_.runtime().pointerUp(h_.runtime().pointer());
  return {};
}

std::string Monkey::dragControl() {
  Point from;
  DisplayObject* c = randomControl(from);
  if (!c) return wait();
  const Point to = randomPoint();
  const int steps = uniform(2, 40);
  note("drag " + c->name + " from " + pointText(from) + " to " + pointText(to) + " in " + std::to_string(steps));
  h_.runtime().pointerDown(from);
  for (int i = 1; i <= steps; ++i) {
    // Even steps along a straight line, ending exactly on the target: from x 100 to 200 in 4 steps
    // the moves go to 125, 150, 175 and 200. Time advances after each, so frames run during the
    // drag.
    h_.runtime().pointerMove({from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps});
    h_.advance(kFrameMs);
  }
  h_.runtime().pointerUp(h_.runtime().pointer());
  return {};
}

std::string Monkey::turnControl() {
  Point start;
  DisplayObject* c = randomControl(start);
  if (!c) return wait();
  const Point centre = c->stageBounds().centre();
  // One to 36 moves in either direction, each a twelfth of a circle, so at most three full turns.
  const int moves = uniform(1, 36) * (uniform(0, 1) ? 1 : -1);
  note("turn " + c->name + " by " + std::to_string(moves));
  h_.runtime().pointerDown(start);
  // randomControl() tries the centre first, so the press often starts there with a distance of 0.
  // The minimum of 6 still makes the pointer travel round a circle, starting from angle 0.
  const double radius = std::max(6.0, std::hypot(start.x - centre.x, start.y - centre.y));
  const double angle0 = std::atan2(start.y - centre.y, start.x - centre.x);
  for (int i = 1; i <= std::abs(moves); ++i) {
    const double a = angle0 + (moves > 0 ? 1 : -1) * 2 * std::numbers::pi * i / 12;
    h_.runtime().pointerMove({centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)});
    h_.advance(kFrameMs);
  }
  h_.runtime().pointerUp(h_.runtime().pointer());
  return {};
}

std::string Monkey::selectItem() {
  const std::vector<int>& held = h_.game().main().array;
  // Selecting needs a held item and a view on screen; otherwise the event becomes a tap on a
  // control.
  if (held.empty() || h_.main().currentFrame() < game::screen::kFirstView || h_.main().currentFrame() > game::screen::kLastView)
    return tapControl();
  const int item = held[static_cast<std::size_t>(uniform(0, static_cast<int>(held.size()) - 1))];
  note("select " + std::to_string(item));
  (void)h_.select(item);  // a covered bar is the player's bad luck, not a fault
  return {};
}

std::string Monkey::wait() {
  // Mostly short pauses, sometimes a long look at the screen.
  const int ms = uniform(0, 9) == 0 ? uniform(2000, 12000) : uniform(16, 1200);
  note("wait " + std::to_string(ms));
  // The last step is what remains: 600 ms is played as 250, 250 and 100, with a check after each.
  for (double left = ms; left > 0; left -= kCheckEveryMs) {
    h_.advance(std::min(left, kCheckEveryMs));
    if (std::string broken = watch_.check(); !broken.empty()) return broken;
  }
  return {};
}

std::string Monkey::appEvent() {
  static constexpr std::pair<AppEvent, int> kEvents[] = {
      {AppEvent::Deactivate, 0}, {AppEvent::Activate, 0}, {AppEvent::DisplayActivate, 0},
      {AppEvent::KeyDown, ' '},  {AppEvent::KeyDown, kBackKey}, {AppEvent::Invoke, 0},
  };
  // Runs parallel to kEvents above, and the draw below covers indexes 0 to 5, so all three must
  // change together.
  static constexpr const char* kNames[] = {"deactivate", "activate", "resume", "key", "back", "invoke"};
  const auto i = static_cast<std::size_t>(uniform(0, 5));
  note(std::string("app ") + kNames[i]);
  h_.runtime().app().raise(kEvents[i].first, kEvents[i].second);
  return {};
}

std::string Monkey::toggleNetwork() {
  const bool up = !h_.networkUp();
  note(up ? "network on" : "network off");
  h_.setNetwork(up);
  return {};
}

std::string Monkey::restartAndContinue() {
  note("restart");
  // Read before the restart, so it holds what was on the device at the moment the old run ended.
  const nlohmann::json record = watch_.savedRecord();
  h_.restart();
  // Flags, clock and sounds begin afresh, and comparing them with the old run would report false
  // breaks.
  watch_.restarted();
  // The loader plays its course; continue is offered once the title shows.
  for (double waited = 0; waited < kLongestStartMs; waited += kCheckEveryMs) {
    DisplayObject* load = h_.find("loadbtn", nullptr);
    if (h_.main().currentFrame() == game::screen::kTitle && !h_.game().main().inputLocked() && load) {
      // A title page with its continue button hidden offers nothing to restore, which counts as a
      // good outcome.
      if (!load->shownOnStage()) return {};
      note("tap loadbtn");
      if (std::string e = h_.tap("loadbtn"); !e.empty()) return "continue cannot be tapped: " + e;
      // Compared before any more time is advanced here, while the fields should still equal the
      // record.
      std::string lost = watch_.restoredFrom(record);
      watch_.restarted();  // the clock goes on from the saved seconds
      return lost;
    }
    h_.advance(kCheckEveryMs);
    if (std::string broken = watch_.check(); !broken.empty()) return broken;
  }
  return "the title page did not come within " + std::to_string(static_cast<int>(kLongestStartMs / 1000)) + " s of a start";
}

nlohmann::json Monkey::state() {
  nlohmann::json s = h_.dump();
  // Frame and clock are added to the dump, so two plays that differ only in these do not compare
  // as equal.
  s["frame"] = h_.main().currentFrame();
  s["nowMs"] = h_.runtime().nowMs();
  return s;
}

// Continues the saved game in a new process on a copy of its folder and plays it to the end.
std::string finishFromSaved(Harness& harness) {
  const std::filesystem::path folder = harness.options().store;
  std::filesystem::path spare = folder;
  // Appends to the name itself without a separator, so a folder "store" gets a sibling
  // "store-finished" and the copy does not land inside its own source.
  spare += "-finished";
  std::error_code ec;
  std::filesystem::remove_all(spare, ec);
  std::filesystem::copy(folder, spare, std::filesystem::copy_options::recursive, ec);
  FinishResult done;
  {
    // The inner block ends the second harness before its folder is removed below.
    Harness::Options options = harness.options();
    options.store = spare;
    Harness copy(options);
    done = finishGame(copy);
  }
  std::filesystem::remove_all(spare, ec);
  if (done.finished) return {};
  return "the saved game cannot be finished: the automatic player could not reach " + done.goal + ": " + done.why +
         "\n" + done.dump.dump();
}

MonkeyRun playMonkey(Harness& harness, std::uint64_t seed, long events, long finishEvery) {
  Monkey monkey(harness, seed);
  MonkeyRun run;
  for (run.events = 0; run.events < events; ++run.events) {
    std::string broken = monkey.step();
    // Falls after whole multiples: with finishEvery 100, after events 100, 200 and so on. It is
    // skipped when the event itself broke something.
    if (broken.empty() && finishEvery > 0 && (run.events + 1) % finishEvery == 0) {
      broken = finishFromSaved(harness);
      ++run.finishes;
    }
    if (!broken.empty()) {
      run.failure = "seed " + std::to_string(seed) + ", event " + std::to_string(run.events + 1) + ": " + broken;
      for (const std::string& e : monkey.recentEvents()) run.failure += "\n  " + e;
      // The break skips the loop's own increment, so the failing event is counted here.
      ++run.events;
      break;
    }
  }
  run.finalState = monkey.state();
  return run;
}

}  // namespace qs
