#include "harness/finisher.hpp"

#include <deque>
#include <functional>
#include <map>
#include <ostream>
#include <set>

#include "game/inventory/item_catalogue.hpp"
#include "game/locks/lock_table.hpp"
#include "game/puzzles/arrange_puzzle.hpp"
#include "game/puzzles/fit.hpp"
#include "game/puzzles/wheels.hpp"
#include "game/scenes/closeup.hpp"
#include "game/scenes/scene_layer.hpp"
#include "game/shell/main_timeline.hpp"
#include "game/shell/navigation.hpp"
#include "harness/board_search.hpp"
#include "harness/harness.hpp"

namespace qs {
namespace {

namespace screen = game::screen;

constexpr double kLookMs = 250;         // locks and boards judge what was done a moment later
constexpr double kStepMs = 250;         // a wait for a control that answers only after a while
constexpr double kLongestStartMs = 40'000;
constexpr int kGoalTries = 2;           // a lock, board or wheel tried again before giving up
constexpr int kBoardReplans = 4;

bool armed(const DisplayObject& o) {
  return o.hasListener(PointerEventType::Down) || o.hasListener(PointerEventType::Up) ||
         o.hasListener(PointerEventType::Click);
}

// A thing of the room that only shakes at a tap: a player learns that from one try, and nothing
// behind it is ever needed.
bool onlyShakes(const Container& layer, const DisplayObject& o) {
  const auto* clip = layer.as<Clip>();
  const auto* scene = clip ? clip->behaviourAs<game::SceneLayer>() : nullptr;
  if (!scene || o.name.size() < 2 || o.name[0] != 'm') return false;
  const std::string digits = o.name.substr(1);
  if (digits.find_first_not_of("0123456789") != std::string::npos) return false;
  const int n = std::stoi(digits);
  return n <= static_cast<int>(scene->row().spots.size()) && scene->neverOpens(n);
}

template <class Table>
auto rowOf(const Table& table, const std::string& className) -> decltype(&*std::begin(table)) {
  for (const auto& r : table)
    if (r.className == className) return &r;
  return nullptr;
}

const game::WheelRow* findWheel(const std::string& c) { return rowOf(game::wheelTable(), c); }
const game::DialLockRow* findDialLock(const std::string& c) { return rowOf(game::dialLockTable(), c); }
const game::SequenceLockRow* findSequenceLock(const std::string& c) { return rowOf(game::sequenceLockTable(), c); }
const game::FitRow* findFit(const std::string& c) { return rowOf(game::fitTable(), c); }

std::string className(const DisplayObject& o) {
  const auto* clip = o.as<Clip>();
  return clip ? clip->className() : std::string();
}

bool isCell(const std::string& name) {
  return name.size() > 1 && name[0] == 'm' && name.find_first_not_of("0123456789", 1) == std::string::npos;
}

class Finisher {
 public:
  Finisher(Harness& h, const FinishOptions& o) : h_(h), options_(o) {}

  FinishResult run() {
    while (result_.actions < options_.mostActions) {
      if (!settle()) return stuck("input back", "input stayed locked for 20 s of game time");
      const int frame = h_.main().currentFrame();
      if (frame == screen::kFinal) {
        result_.finished = true;
        return result_;
      }
      if (frame < screen::kFirstView) {
        if (!startStep(frame)) return result_;
        continue;
      }
      if (dismissOverlay() || actHere() || walkOn()) continue;
      if (!thorough_) {
        // Nothing new to see by the clues and items held: look everywhere again after each
        // step of progress, whatever it was.
        thorough_ = true;
        continue;
      }
      return stuck("the final page", whatIsLeft());
    }
    return stuck("the final page", "gave up after " + std::to_string(options_.mostActions) + " actions");
  }

 private:
  // ---- actions, each written down as a script line ----

  void note(const std::string& line) {
    result_.script.push_back(line);
    if (options_.log) *options_.log << line << '\n';
  }

  bool act(const std::string& line, const std::string& error) {
    ++result_.actions;
    if (!error.empty()) {
      lastError_ = line + ": " + error;
      return false;
    }
    note(line);
    return true;
  }

  bool tap(const std::string& path) { return act("tap " + path, h_.tap(path)); }

  bool select(int item) {
    if (h_.game().inventory.isSelected(item)) return true;
    return act("select " + std::to_string(item), h_.select(item));
  }

  bool settle() {
    note("settle");
    if (h_.settle()) return true;
    return !h_.game().main().inputLocked();
  }

  void wait(double ms) {
    note("wait " + std::to_string(static_cast<int>(ms)));
    h_.advance(ms);
  }

  void look() {
    settle();
    wait(kLookMs);
    settle();
  }

  FinishResult stuck(const std::string& goal, const std::string& why) {
    result_.goal = goal;
    result_.why = lastError_.empty() ? why : why + " (last failure: " + lastError_ + ")";
    result_.dump = h_.dump();
    result_.dump["label"] = h_.main().currentLabel();
    return result_;
  }

  // ---- what the player sees ----

  std::string pathOf(DisplayObject& o) { return h_.pathOf(o); }

  bool reachable(DisplayObject& o) { return o.shownOnStage() && h_.reachablePoint(o).has_value(); }

  bool shown(const std::string& path) {
    DisplayObject* o = h_.find(path, nullptr);
    return o && o->shownOnStage() && o->stageBounds().x < h_.runtime().stageWidth() &&
           o->stageBounds().y < h_.runtime().stageHeight();
  }

  bool flag(const std::string& name) {
    const bool* f = h_.game().vars.flag(name);
    return f && *f;
  }

  // The progress made: every saved flag that is set, the pieces counted and the held items.
  std::string progress() {
    std::string s;
    for (const game::FieldInfo& f : game::MyVar::fields()) {
      if (!f.saved || f.name == "opens" || f.name == "HitClip" || f.name == "TopCount") continue;
      if (f.type == game::FieldType::Boolean) {
        if (!(h_.game().vars.*std::get<bool game::MyVar::*>(f.member))) continue;
      }
      if (f.type != game::FieldType::Boolean && f.name.substr(0, 9) != "IconCount") continue;
      s += std::string(f.name) + "=" + h_.game().vars.get(f.name)->dump() + " ";
    }
    for (int item : h_.game().main().array) s += std::to_string(item) + ",";
    return s;
  }

  // What decides whether a place already looked through is worth another look: at first the
  // clues seen and the items held, which is what opens locks and places; once that finds
  // nothing more, every step of progress.
  std::string looked() {
    if (thorough_) return progress();
    std::string s;
    for (const auto& row : game::dialLockTable())
      for (const std::string& c : row.clueFlags) s += flag(c) ? '1' : '0';
    for (const auto& row : game::sequenceLockTable()) s += flag(row.clueFlag) ? '1' : '0';
    for (const auto& row : game::arrangeTable()) s += row.clueFlag.empty() || flag(row.clueFlag) ? '1' : '0';
    for (int item : h_.game().main().array) s += "," + std::to_string(item);
    return s;
  }

  // What a part of the screen shows: each clip's frame and what is hidden.
  void fingerprint(const DisplayObject& o, std::string& out) {
    if (!o.visible) {
      out += '-';
      return;
    }
    if (const auto* c = o.as<Clip>()) out += std::to_string(c->currentFrame());
    if (const auto* container = o.as<Container>()) {
      out += '(';
      for (const auto& child : container->children()) fingerprint(*child, out);
      out += ')';
    }
  }

  Clip* openCloseUp() {
    auto* layer = h_.find("layer", nullptr);
    auto* container = layer ? layer->as<Container>() : nullptr;
    if (!container) return nullptr;
    for (const auto& c : container->children()) {
      auto* clip = c->as<Clip>();
      if (!clip || !clip->behaviourAs<game::CloseUp>()) continue;
      if (DisplayObject* mc = clip->child("mc"); mc && mc->shownOnStage()) return clip;
    }
    return nullptr;
  }

  // ---- the start: loader, title, instructions ----

  bool startStep(int frame) {
    const double waited = h_.runtime().nowMs() - startWaitFrom_;
    if (startFrame_ != frame) {
      startFrame_ = frame;
      startWaitFrom_ = h_.runtime().nowMs();
    } else if (waited > kLongestStartMs) {
      stuck("past the " + h_.main().currentLabel() + " screen", "it did not move on in 40 s of game time");
      return false;
    }
    // Continue a saved game where one is offered; the instructions answer only after a while,
    // and continue shows the saved view a moment after its tap.
    std::string button = frame == screen::kInstructions ? "next_btn" : "";
    if (frame == screen::kTitle) {
      DisplayObject* load = h_.find("loadbtn", nullptr);
      // Asked whether a new game may take the saved one's place: it may not, it is continued.
      if (shown(screen::kNewGameQuestion)) button = std::string(screen::kNewGameQuestion) + ".no";
      else button = load && reachable(*load) ? "loadbtn" : "play_btn";
    }
    DisplayObject* b = button.empty() ? nullptr : h_.find(button, nullptr);
    if (b && reachable(*b) && tap(button)) settle();
    if (h_.main().currentFrame() == frame) wait(kStepMs);
    return true;
  }

  // ---- what covers the game: prompts, the sound panel, a lost network ----

  bool dismissOverlay() {
    if (shown("watch_vid")) return tap("watch_vid.vidNo_Btn"), true;
    if (shown("backpop") && h_.find("backpop", nullptr)->stageBounds().y >= 0) return tap("backpop.no"), true;
    if (h_.game().main().mutStart && shown("mute_bg")) return tap("mute_bg.cls"), true;
    if (!h_.networkUp()) {
      // The device's doing, not the player's: the phone finds its network again.
      note("network on");
      h_.setNetwork(true);
      return true;
    }
    return false;
  }

  // ---- acting where the player is ----

  struct Task {
    std::string key;
    int tries;
    std::function<bool()> run;
  };

  // A control that belongs to a puzzle of its own (a dial, a key, a board cell, a grip, a
  // dragged part) is played through that puzzle's row, never tapped at random.
  bool ownedByPuzzle(DisplayObject& o, DisplayObject& scope) {
    for (DisplayObject* at = o.parent(); at && at != scope.parent(); at = at->parent()) {
      const std::string c = className(*at);
      if (findDialLock(c) || findSequenceLock(c)) return true;
      if (game::findArrange(c) && isCell(o.name)) return true;
      if (findWheel(c) && (o.name == "ss" || o.name == "wh")) return true;
      if (const game::FitRow* fit = findFit(c))
        for (const std::string& p : fit->parts)
          if (o.name == p) return true;
    }
    return false;
  }

  void collect(DisplayObject& o, std::vector<DisplayObject*>& out) {
    if (!o.visible) return;
    out.push_back(&o);
    if (auto* c = o.as<Container>())
      for (const auto& child : c->children()) collect(*child, out);
  }

  bool actHere() {
    // Paths repeat from view to view (every view has its `layer.m1`), so the view goes with them.
    const std::string here = looked() + "@" + h_.main().currentLabel();
    Clip* closeUp = nullptr;
    DisplayObject* scope = nullptr;
    const bool inPanel = shown("panel") && h_.find("panel", nullptr)->stageBounds().x < h_.runtime().stageWidth();
    if (inPanel) scope = h_.find("panel", nullptr);
    else if ((closeUp = openCloseUp())) scope = closeUp;
    else scope = h_.find("layer", nullptr);
    if (!scope) return false;
    std::vector<Task> tasks;
    gatherTasks(*scope, !inPanel && !closeUp, here, tasks);
    if (closeUp) {
      std::vector<DisplayObject*> inside;
      collect(*closeUp, inside);
      std::set<std::string>& classes = contents_[h_.main().currentLabel() + "|" + pathOf(*closeUp)];
      for (DisplayObject* o : inside)
        if (std::string c = className(*o); !c.empty()) classes.insert(c);
    }
    for (Task& t : tasks) {
      int& tried = tries_[t.key];
      if (tried >= t.tries) continue;
      ++tried;
      lastError_.clear();
      // Even a task that failed changed what shows: look again once the game is still.
      t.run();
      return true;
    }
    // Nothing left here: close what is open, or call the view done for this progress.
    const std::string close = inPanel ? "panel.btn" : closeUp ? pathOf(*closeUp) + ".mc.cls" : "";
    if (closeUp) spentSpots_.insert(here + "|" + pathOf(*closeUp));
    if (!close.empty()) {
      // A close that does not take (its panel still zooming) is tried again a few times.
      if (tap(close)) closeMisses_ = 0;
      if (closeMisses_++ < kGoalTries) return true;
    }
    spentViews_.insert(looked() + "|" + h_.main().currentLabel());
    return false;
  }

  void gatherTasks(DisplayObject& scope, bool inView, const std::string& here, std::vector<Task>& tasks) {
    std::vector<DisplayObject*> all;
    collect(scope, all);
    std::string print;
    fingerprint(scope, print);
    const std::string seen = here + "#" + std::to_string(std::hash<std::string>{}(print)) + "#";
    std::vector<Task> pickups, taps, spots;
    Container* layer = inView ? scope.as<Container>() : nullptr;
    for (DisplayObject* o : all) {
      const std::string c = className(*o);
      auto* clip = o->as<Clip>();
      const bool puzzle = findDialLock(c) || findSequenceLock(c) || game::findArrange(c) || findWheel(c) ||
                          findFit(c);
      if (!puzzle && (!armed(*o) || o->name == "cls" || o->name == "btn")) continue;
      const std::string path = pathOf(*o);
      if (path.empty()) continue;
      if (const auto* row = findDialLock(c); row && !flag(row->solvedFlag) && cluesSeen(row->clueFlags))
        tasks.push_back({here + "dials " + path, kGoalTries, [this, row, path] { return setDials(*row, path); }});
      if (const auto* row = findSequenceLock(c); row && !flag(row->solvedFlag) && cluesSeen({row->clueFlag}))
        tasks.push_back({here + "keys " + path, kGoalTries, [this, row, path] { return pressKeys(*row, path); }});
      if (const auto* row = game::findArrange(c); row && clip && clip->currentFrame() == row->boardFrame &&
                                                   !flag(row->solvedFlag) &&
                                                   (row->clueFlag.empty() || flag(row->clueFlag)))
        tasks.push_back({here + "board " + path, kGoalTries, [this, row, path] { return playBoard(*row, path); }});
      if (const auto* row = findWheel(c); row && clip && clip->currentFrame() == 2 && !flag(row->turnedFlag))
        tasks.push_back({here + "turn " + path, kGoalTries, [this, row, path] { return turnWheel(*row, path); }});
      if (const auto* row = findFit(c))
        for (const std::string& part : row->parts)
          if (DisplayObject* p = clip ? clip->child(part) : nullptr; p && armed(*p) && reachable(*p))
            tasks.push_back({seen + "drag " + path + "." + part, 1, [this, row, path, part] {
                               return act("drag " + path + "." + part + " to " + path + "." + row->target +
                                              (row->probe.empty() ? "" : " by " + row->probe),
                                          h_.drag(path + "." + part, path + "." + row->target, row->probe)) &&
                                      settle();
                             }});
      if (!armed(*o) || o->name == "cls" || o->name == "btn" || ownedByPuzzle(*o, scope) || !reachable(*o)) continue;
      if (layer && o->parent() == layer && onlyShakes(*layer, *o)) continue;
      if (layer && o->parent() == layer && clip && clip->behaviourAs<game::CloseUp>()) {
        if (!spentSpots_.contains(here + "|" + path) && worthOpening(path))
          spots.push_back({seen + "open " + path, 1, [this, path] { return tap(path) && settle(); }});
        continue;
      }
      for (int item : usersOf(*o, scope))
        tasks.push_back({seen + "use " + std::to_string(item) + " " + path, 1, [this, item, path] {
                           if (!select(item) || !settle() || !tap(path)) return false;
                           look();
                           return true;
                         }});
      const bool pickup = o->name.rfind("pt", 0) == 0 || o->name.rfind("ct", 0) == 0 || o->name.rfind("sk", 0) == 0;
      (pickup ? pickups : taps).push_back({seen + "tap " + path, 1, [this, path] {
                                             if (!tap(path)) return false;
                                             look();
                                             return true;
                                           }});
    }
    for (auto* list : {&pickups, &taps}) tasks.insert(tasks.end(), list->begin(), list->end());
    // Papers and pieces looked at in the examine panel, where their clues and places are.
    if (inView)
      for (int item : h_.game().main().array)
        if (const game::ItemInfo* info = game::findItem(item); info && !usesDone(*info))
          tasks.push_back({looked() + "examine " + std::to_string(item), 1, [this, item] {
                             return act("select " + std::to_string(item), h_.select(item)) && settle();
                           }});
    tasks.insert(tasks.end(), spots.begin(), spots.end());
  }

  // Whether a spot of this view is worth opening: never opened, or it holds a lock whose
  // clues are now seen or a place for an item now held. Looking everywhere again opens all.
  bool worthOpening(const std::string& path) {
    const auto known = contents_.find(h_.main().currentLabel() + "|" + path);
    if (thorough_ || known == contents_.end()) return true;
    for (const std::string& c : known->second) {
      if (const auto* r = findDialLock(c); r && !flag(r->solvedFlag) && cluesSeen(r->clueFlags)) return true;
      if (const auto* r = findSequenceLock(c); r && !flag(r->solvedFlag) && cluesSeen({r->clueFlag})) return true;
      if (const auto* r = game::findArrange(c); r && !flag(r->solvedFlag)) return true;
      if (const auto* r = findWheel(c); r && !flag(r->turnedFlag) && flag(r->fittedFlag)) return true;
      for (int item : h_.game().main().array)
        if (const game::ItemInfo* info = game::findItem(item))
          for (std::string_view place : game::words(info->usedAt))
            if (place == c) return true;
    }
    return false;
  }

  bool cluesSeen(const std::vector<std::string>& clues) {
    for (const std::string& c : clues)
      if (!c.empty() && !flag(c)) return false;
    return true;
  }

  bool usesDone(const game::ItemInfo& item) {
    const auto flags = game::words(item.usedFlags);
    if (flags.empty()) return false;
    for (std::string_view f : flags)
      if (!flag(std::string(f))) return false;
    return true;
  }

  // The held items whose places include this control: it lies in a clip of a class the item
  // is used at.
  std::vector<int> usersOf(DisplayObject& control, DisplayObject& scope) {
    std::vector<int> out;
    for (int item : h_.game().main().array) {
      const game::ItemInfo* info = game::findItem(item);
      if (!info) continue;
      bool fits = false;
      for (DisplayObject* at = &control; at && at != scope.parent() && !fits; at = at->parent())
        for (std::string_view place : game::words(info->usedAt))
          if (className(*at) == place) fits = true;
      if (fits) out.push_back(item);
    }
    return out;
  }

  // ---- the puzzles, each from its row ----

  bool setDials(const game::DialLockRow& row, const std::string& path) {
    const std::vector<int>& code = h_.game().codes.dials(row.className);
    for (std::size_t k = 0; k < code.size(); ++k) {
      const std::string dial = path + ".d" + std::to_string(k + 1);
      for (;;) {
        // The last right face solves the lock, and the solved sequence takes the dials away.
        if (flag(row.solvedFlag)) break;
        auto* d = h_.find(dial, nullptr);
        auto* clip = d ? d->as<Clip>() : nullptr;
        if (!clip) return false;
        if (clip->currentFrame() == code[k]) break;
        // A dial turns one way and stops at its last face: past its number, only a fresh
        // panel brings it back.
        if (clip->currentFrame() > code[k]) return reopen();
        if (!tap(dial)) return false;
      }
    }
    look();
    return true;
  }

  bool reopen() {
    Clip* closeUp = openCloseUp();
    if (!closeUp) return false;
    return tap(pathOf(*closeUp) + ".mc.cls") && settle();
  }

  bool pressKeys(const game::SequenceLockRow& row, const std::string& path) {
    const std::vector<std::string>& keys = h_.game().codes.presses(row.className);
    if (keys.empty()) return false;
    std::string solution;
    for (const std::string& k : keys) solution += k;
    // The keys answer only a moment after the panel shows.
    for (double waited = 0; waited < 2000; waited += kStepMs) {
      DisplayObject* first = h_.find(path + "." + keys[0], nullptr);
      if (first && armed(*first)) break;
      wait(kStepMs);
    }
    // A wrong key clears what was pressed before: pressing one that cannot start the sequence
    // often enough empties whatever an earlier hand left.
    const std::string* wrong = nullptr;
    for (const std::string& b : row.buttons)
      if (solution.compare(0, b.size(), b) != 0) wrong = &b;
    std::vector<std::string> presses(wrong ? keys.size() + 1 : 0, wrong ? *wrong : std::string());
    presses.insert(presses.end(), keys.begin(), keys.end());
    for (const std::string& k : presses) {
      // The solved sequence takes the keys away at once.
      if (flag(row.solvedFlag)) break;
      if (!tap(path + "." + k)) return false;
    }
    look();
    return true;
  }

  bool playBoard(const game::ArrangeRow& row, const std::string& path) {
    auto cellFrames = [&] {
      std::vector<int> frames;
      for (int i = 1; i <= row.cells(); ++i) {
        auto* c = h_.find(path + ".m" + std::to_string(i), nullptr);
        frames.push_back(c && c->as<Clip>() ? c->as<Clip>()->currentFrame() : 0);
      }
      return frames;
    };
    auto* board = h_.find(path, nullptr)->as<Clip>()->behaviourAs<game::ArrangePuzzle>();
    // A cell chosen by an earlier hand is let go first.
    for (int i = 0; board && i < row.cells(); ++i)
      if (board->chosen(i) && !tap(path + ".m" + std::to_string(i + 1))) return false;
    for (int plan = 0; plan < kBoardReplans; ++plan) {
      const auto moves = solveBoard(row, cellFrames());
      if (!moves) {
        lastError_ = "no way from the board's layout to its goal";
        return false;
      }
      bool asPlanned = true;
      for (const auto& [a, b] : *moves) {
        std::vector<int> expected = cellFrames();
        std::swap(expected[static_cast<std::size_t>(a)], expected[static_cast<std::size_t>(b)]);
        if (!tap(path + ".m" + std::to_string(a + 1)) || !tap(path + ".m" + std::to_string(b + 1))) return false;
        settle();
        if (flag(row.solvedFlag)) break;
        if (cellFrames() != expected) {
          asPlanned = false;
          break;
        }
      }
      if (asPlanned) break;
    }
    look();
    return flag(row.solvedFlag);
  }

  bool turnWheel(const game::WheelRow& row, const std::string& path) {
    // A count to spare: the turn is sure to be enough, and the wheel stops listening once done.
    const int degrees = static_cast<int>(row.stepDegrees) * row.stepsPerCount * (row.countsNeeded + 1);
    if (!act("turn " + path + ".wh " + std::to_string(degrees), h_.turn(path + ".wh", degrees))) return false;
    look();
    return true;
  }

  // ---- walking between views ----

  bool walkOn() {
    const std::string here = looked();
    const std::string from = h_.main().currentLabel();
    // The nearest view not yet looked through since the last progress, by the arrows shown.
    std::map<std::string, std::pair<std::string, game::Arrow>> came;
    std::deque<std::string> queue{from};
    came[from] = {"", game::Arrow::Left};
    std::string goal;
    while (!queue.empty() && goal.empty()) {
      const std::string v = queue.front();
      queue.pop_front();
      const auto shownArrows = game::arrivalArrows(v, h_.game().vars);
      for (game::Arrow a : game::kArrows) {
        const auto to = game::destination(v, a);
        if (!to || !shownArrows[static_cast<std::size_t>(a)] || came.contains(*to)) continue;
        came[*to] = {v, a};
        if (!spentViews_.contains(here + "|" + *to)) {
          goal = *to;
          break;
        }
        queue.push_back(*to);
      }
    }
    if (goal.empty()) return false;
    std::vector<game::Arrow> way;
    for (std::string v = goal; v != from; v = came[v].first) way.push_back(came[v].second);
    const game::Arrow first = way.back();
    return tap(game::arrowName(first)) && settle();
  }

  // ---- when stuck ----

  std::string whatIsLeft() {
    std::string out = "nothing left to try in any view reachable from '" + h_.main().currentLabel() + "'";
    std::vector<std::string> open;
    for (const auto& row : game::dialLockTable())
      if (!flag(row.solvedFlag)) open.push_back(row.solvedFlag + (cluesSeen(row.clueFlags) ? "" : " (clue not seen)"));
    for (const auto& row : game::sequenceLockTable())
      if (!flag(row.solvedFlag)) open.push_back(row.solvedFlag + (cluesSeen({row.clueFlag}) ? "" : " (clue not seen)"));
    for (const auto& row : game::wheelTable())
      if (!flag(row.turnedFlag)) open.push_back(row.turnedFlag);
    std::string held;
    for (int item : h_.game().main().array) held += " " + std::to_string(item);
    if (!open.empty()) {
      out += "; still to do:";
      for (const std::string& o : open) out += " " + o;
    }
    return out + "; held items:" + (held.empty() ? " none" : held);
  }

  Harness& h_;
  const FinishOptions& options_;
  FinishResult result_;
  std::map<std::string, int> tries_;
  std::set<std::string> spentSpots_, spentViews_;
  std::map<std::string, std::set<std::string>> contents_;  // the classes seen in each opened spot
  std::string lastError_;
  int closeMisses_ = 0;
  bool thorough_ = false;
  int startFrame_ = 0;
  double startWaitFrom_ = 0;
};

}  // namespace

FinishResult finishGame(Harness& harness, const FinishOptions& options) { return Finisher(harness, options).run(); }

}  // namespace qs
