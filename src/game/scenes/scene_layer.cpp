#include "game/scenes/scene_layer.hpp"

#include <algorithm>

#include "game/game.hpp"
#include "game/scenes/closeup.hpp"
#include "game/scenes/closeup_table.hpp"
#include "game/scenes/pickup.hpp"
#include "game/scenes/touch_answer.hpp"
#include "game/shell/main_timeline.hpp"
#include "runtime/log.hpp"

namespace qs::game {
namespace {

constexpr const char* kSpotOpeningHold = "spot opening";

std::string spotName(int n) { return "m" + std::to_string(n); }
std::string handlerName(int n) { return spotName(n) + "_fun1"; }

}  // namespace

SceneLayer::SceneLayer(Clip& clip, Game& game, const LayerRow& row)
    : clip_(clip), game_(game), row_(row), state_(row.spots.size()) {
  clip_.addFrameScript(1, [this] { arrive(); });
}

bool SceneLayer::flag(const std::string& name) const { return game_.vars.flagNamed(name, "scene layer " + row_.className); }

Clip* SceneLayer::spot(int n) const {
  DisplayObject* o = clip_.child(spotName(n));
  return o ? o->as<Clip>() : nullptr;
}

bool SceneLayer::neverOpens(int n) const { return row_.spots[static_cast<std::size_t>(n - 1)].done.empty(); }

bool SceneLayer::spotDone(int n) const {
  const SpotRow& s = row_.spots[static_cast<std::size_t>(n - 1)];
  if (neverOpens(n)) return true;
  return std::all_of(s.done.begin(), s.done.end(), [this](const std::string& f) { return flag(f); });
}

bool SceneLayer::armable(int n) const {
  const SpotRow& s = row_.spots[static_cast<std::size_t>(n - 1)];
  return !spotDone(n) && (s.armedOnlyWhen.empty() || flag(s.armedOnlyWhen));
}

bool SceneLayer::opensNow(int n) const {
  if (!armable(n)) return false;
  const SpotRow& s = row_.spots[static_cast<std::size_t>(n - 1)];
  if (s.opensOnlyFrom.empty()) return true;
  Clip* c = spot(n);
  return c && c->clipClass().frameOf(s.opensOnlyFrom) == c->currentFrame();
}

void SceneLayer::arrive() {
  clip_.stop();
  for (int n = 1; n <= static_cast<int>(state_.size()); ++n)
    if (Clip* c = spot(n)) c->tabEnabled = false;
  MoveFuns1();
  clipFuns1();
  if (DisplayObject* blocker = clip_.child("bs"); blocker && game_.vars.gate_moved)
    blocker->mouseEnabled = blocker->mouseChildren = false;
  if (DisplayObject* lights = clip_.child("mm")) lights->mouseEnabled = lights->mouseChildren = false;
  for (const LayerPickupRow& p : row_.pickups)
    if (DisplayObject* o = clip_.child(p.name)) armStackedPickup(*o, game_, p.takenFlag, p.item);
  learnCluesInView();
  foreseeCloseUps();
}

// A player who reads a clue off the view has learnt it as much as one who opened its close-up.
void SceneLayer::learnCluesInView() {
  for (int n = 1; n <= static_cast<int>(state_.size()); ++n) {
    const Clip* c = spot(n);
    if (!c || !armable(n)) continue;
    if (const CloseUpRow* row = findCloseUp(c->className()); row && row->variant == CloseUpRow::Variant::ReadInView)
      game_.vars.flagNamed(row->flag, "scene layer " + row_.className) = true;
  }
}

// Any spot the player may open next has its close-up made ahead, the panel as it settles once
// zoomed in, so that opening one does not wait for its pictures.
void SceneLayer::foreseeCloseUps() {
  if (game_.vars.TopCount >= 1) return;  // one is open already
  for (int n = 1; n <= static_cast<int>(state_.size()); ++n) {
    Clip* c = spot(n);
    if (!c || !armable(n)) continue;
    const CloseUpRow* row = findCloseUp(c->clipClass().name);
    const Runtime::Settling panel{CloseUp::kPanel, row ? row->target : Point{}};
    atOpenedFrame(n, [&](const auto& frame) { game_.runtime.foresee(*c, frame, row ? &panel : nullptr); });
  }
}

void SceneLayer::MoveFuns1() {
  for (int n = 1; n <= static_cast<int>(state_.size()); ++n) {
    SpotState& s = state_[static_cast<std::size_t>(n - 1)];
    s.select = false;
    s.num = n;
    if (Clip* c = spot(n)) s.ind = clip_.childIndex(c);
  }
}

bool SceneLayer::reopens(int n) const {
  // The done flag is not asked: a close-up saved inside its solved sequence goes on to its
  // solved look. A spot that could never have opened (the light spot before its light) is
  // not opened either, for its close-up would have nothing to close.
  const SpotRow& s = row_.spots[static_cast<std::size_t>(n - 1)];
  return !s.done.empty() && (s.armedOnlyWhen.empty() || flag(s.armedOnlyWhen));
}

void SceneLayer::clipFuns1() {
  const int open = static_cast<int>(game_.vars.TopCount);
  if (open >= 1 && open <= static_cast<int>(state_.size())) {
    if (reopens(open)) {
      owner_ = open;
      game_.main().hideArrows();
      game_.vars.HitClip = true;
      if (Clip* c = spot(open)) {
        showOpened(open, *c);
        clip_.raiseToTop(c);
      }
      return;
    }
    logWarning("saved game: spot m" + std::to_string(open) + " of " + row_.className + " cannot be open; none is");
    game_.vars.TopCount = 0;
    game_.vars.HitClip = false;
  }
  for (int n = 1; n <= static_cast<int>(state_.size()); ++n) {
    Clip* c = spot(n);
    if (!c) continue;
    if (neverOpens(n)) {
      // It is drawn in the view like the others, so a tap on it gets the answer of a try that
      // cannot work here rather than none, which reads as a spot that failed.
      c->buttonMode = false;
      c->on(PointerEventType::Click, handlerName(n), [this, n](const PointerEvent&) {
        if (Clip* lamp = spot(n)) answerNo(game_, *lamp);
      });
    } else if (spotDone(n)) {
      c->buttonMode = false;
    } else if (armable(n)) {
      c->buttonMode = true;
      c->on(PointerEventType::Click, handlerName(n), [this, n](const PointerEvent&) { spotClicked(n); });
    }
  }
}

void SceneLayer::spotClicked(int n) {
  // One close-up at a time: the other spots keep their handlers while one opens, is open or
  // closes, and input is not always locked then (a close, another sequence's unlock).
  if (owner_ != 0) return;
  // A handler stays attached after its spot is done, so it asks again.
  if (!opensNow(n)) return;
  Clip* c = spot(n);
  if (!c) return;
  c->off(PointerEventType::Click, handlerName(n));
  c->buttonMode = false;
  c->tabEnabled = false;
  clip_.raiseToTop(c);
  game_.main().DisabledFunc(kSpotOpeningHold, &clip_);
  game_.vars.HitClip = true;
  state_[static_cast<std::size_t>(n - 1)].select = true;
  owner_ = n;
  game_.runtime.setTimeout(clip_, kOpenDelayMs, [this, n] { openSpot(n); });
}

void SceneLayer::openSpot(int n) {
  tween_fun();
  setFun();
  if (Clip* c = spot(n)) showOpened(n, *c);
}

void SceneLayer::showOpened(int n, Clip& c) const {
  atOpenedFrame(n, [&c](const auto& frame) { c.gotoAndStop(frame); });
}

void SceneLayer::tween_fun() {
  game_.main().EnabledFunc(kSpotOpeningHold, &clip_);
  game_.main().hideArrows();
}

void SceneLayer::setFun() {
  for (const SpotState& s : state_)
    if (s.select) game_.vars.TopCount = s.num;
}

void SceneLayer::restoreDepths() {
  // Back to the recorded depths, lowest first so each lands where it was.
  std::vector<int> order(state_.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i) + 1;
  std::sort(order.begin(), order.end(), [this](int a, int b) {
    return state_[static_cast<std::size_t>(a - 1)].ind < state_[static_cast<std::size_t>(b - 1)].ind;
  });
  for (int n : order) {
    SpotState& s = state_[static_cast<std::size_t>(n - 1)];
    s.select = false;
    if (Clip* c = spot(n)) clip_.setChildIndex(c, s.ind);
  }
}

void SceneLayer::endFun() {
  game_.main().showArrivalArrows();
  restoreDepths();
  for (int n = 1; n <= static_cast<int>(state_.size()); ++n)
    if (Clip* c = spot(n)) c->gotoAndStop(1);
  owner_ = 0;
  game_.vars.TopCount = 0;
  game_.vars.HitClip = false;
  clipFuns1();
  foreseeCloseUps();
}

void SceneLayer::endFun1() {
  restoreDepths();
  game_.main().showArrivalArrows();
  owner_ = 0;
  game_.vars.TopCount = 0;
  game_.vars.HitClip = false;
  clipFuns1();
  foreseeCloseUps();
}

}  // namespace qs::game
