#include "game/puzzles/fit.hpp"

#include <cmath>
#include <memory>

#include "game/game.hpp"
#include "game/scenes/pickup.hpp"
#include "game/scenes/touch_answer.hpp"
#include "game/shell/main_timeline.hpp"
#include "game/shell/navigation.hpp"
#include "runtime/log.hpp"
#include "runtime/overlap.hpp"

namespace qs::game {
namespace {

const FitRow kFitRows[] = {
    {.className = "Symbol224_393",
     .parts = {"m1", "m2"},
     .target = "ff",
     .pickups = {{"pt", "steel_taken2", 2}, {"pt1", "plate_taken2", 4}}},
    {.className = "Symbol245_647",
     .parts = {"m1"},
     .target = "gg",
     .probe = "mm",
     .sideways = true,
     // The front edge runs into the far post first; the handle overshooting the open
     // position hits the other end of the rail.
     .stops = {{"fd", "cc"}, {"mm", "ss"}},
     .transparent = {"gg", "ss", "cc"},
     .outcome = FitOutcome::OpenTheWay},
};

constexpr const char* kDown = "on_downs";
// How far a tapped part starts towards where it goes before it runs back.
constexpr double kSlideHint = 18;
// A release this close to where the part rests was a tap, not a drag.
constexpr double kTapSlack = 2;

}  // namespace

std::span<const FitRow> fitTable() { return kFitRows; }

FitPuzzle::FitPuzzle(Clip& clip, Game& game, const FitRow& row) : clip_(clip), game_(game), row_(row) {
  clip_.addFrameScript(1, [this] { arrive(); });
}

std::string FitPuzzle::key(const char* what) const { return row_.className + "." + what; }

void FitPuzzle::arrive() {
  clip_.stop();
  for (const FitPickup& p : row_.pickups)
    if (DisplayObject* o = clip_.child(p.name)) armStackedPickup(*o, game_, p.takenFlag, p.item);
  for (const std::string& name : row_.transparent)
    if (DisplayObject* o = clip_.child(name)) o->mouseEnabled = o->mouseChildren = false;
  dows_ = false;
  dclip_ = nullptr;
  MyVar& v = game_.vars;
  if (row_.outcome == FitOutcome::OpenTheWay) {
    showTheWay(v.gate_moved);
    if (!v.gate_moved) DiscountFun();
    return;
  }
  if (v.tyre <= 1) {
    // A board left half done is not kept: both parts start again.
    v.tyre = 0;
    DiscountFun();
  } else {
    restoreDroppedParts();
  }
}

void FitPuzzle::restoreDroppedParts() {
  const MyVar& v = game_.vars;
  const struct {
    double num, x, y;
  } dropped[] = {{v.t1, v.tx1, v.ty1}, {v.t2, v.tx2, v.ty2}};
  for (const auto& d : dropped) {
    const auto k = static_cast<std::size_t>(d.num) - 1;
    if (d.num < 1 || k >= row_.parts.size()) continue;
    if (DisplayObject* o = clip_.child(row_.parts[k])) {
      o->x = d.x;
      o->y = d.y;
    }
  }
}

void FitPuzzle::DiscountFun() {
  parts_.clear();
  for (const std::string& name : row_.parts) {
    DisplayObject* o = clip_.child(name);
    if (!o) {
      logError("drag board '" + clip_.path() + "' lacks its part '" + name + "'");
      continue;
    }
    parts_.push_back({o, static_cast<int>(parts_.size()) + 1, o->x, o->y});
    o->arm(PointerEventType::Down, kDown, [this, o](const PointerEvent& e) { on_downs(*o, e.stage); });
  }
  // The release counts wherever it lands, so it is heard on the stage; the listener of a
  // board that is gone does nothing, and the next board of the class takes its key over.
  auto alive = clip_.weak_from_this();
  game_.runtime.onStage(PointerEventType::Up, key("on_ups"), [this, alive](const PointerEvent&) {
    if (!alive.expired()) on_ups();
  });
  if (row_.stops.empty()) return;
  // A timer that ends itself once the board is gone stands in for a handler of every frame.
  Runtime& runtime = game_.runtime;
  auto frame = std::make_shared<TimerId>(0);
  *frame = runtime.setInterval(1000.0 / runtime.library().frameRate, [this, &runtime, alive, frame] {
    if (alive.expired()) runtime.clearTimer(*frame);
    else onMovs();
  });
}

FitPuzzle::Part* FitPuzzle::partOf(const DisplayObject* clip) {
  for (Part& p : parts_)
    if (p.clip == clip) return &p;
  return nullptr;
}

void FitPuzzle::on_downs(DisplayObject& part, Point stage) {
  if (dows_) return;
  dclip_ = partOf(&part);
  if (!dclip_) return;
  dows_ = true;
  // A grab during the tap's hint takes the part from where it rests.
  game_.runtime.tweens().cancelAll(&part);
  part.x = dclip_->vx;
  part.y = dclip_->vy;
  const Point at = clip_.globalToLocal(stage);
  grab_ = {part.x - at.x, part.y - at.y};
  clip_.raiseToTop(&part);
  // Heard anywhere: a quick hand runs ahead of the part between two moves.
  game_.runtime.onStage(PointerEventType::Move, key("onMov"), [this, alive = clip_.weak_from_this()](const PointerEvent& e) {
    if (!alive.expired()) onMov(e.stage);
  });
}

void FitPuzzle::onMov(Point stage) {
  if (!dows_ || !dclip_) return;
  const Point at = clip_.globalToLocal(stage);
  dclip_->clip->x = at.x + grab_.x;
  if (!row_.sideways) dclip_->clip->y = at.y + grab_.y;
}

Point FitPuzzle::hintTowards(const DisplayObject& part, const DisplayObject& probe, const DisplayObject& target) const {
  // The probe is the part itself or one of its children.
  const Point from = &probe == &part ? Point{part.x, part.y} : Point{part.x + probe.x, part.y + probe.y};
  const double dx = target.x - from.x;
  const double dy = row_.sideways ? 0 : target.y - from.y;
  const double length = std::hypot(dx, dy);
  if (length < 1) return {};
  return {dx / length * kSlideHint, dy / length * kSlideHint};
}

DisplayObject* FitPuzzle::probeOf(DisplayObject& part, const std::string& name) const {
  if (name.empty()) return &part;
  auto* container = part.as<Container>();
  return container ? container->child(name) : nullptr;
}

void FitPuzzle::onMovs() {
  if (!dows_ || !dclip_) return;
  for (const FitStop& s : row_.stops) {
    DisplayObject* probe = probeOf(*dclip_->clip, s.probe);
    DisplayObject* area = clip_.child(s.area);
    if (probe && area && pixelsOverlap(*probe, *area)) {
      putBack();
      return;
    }
  }
}

void FitPuzzle::on_ups() {
  if (!dows_ || !dclip_) return;
  DisplayObject& part = *dclip_->clip;
  DisplayObject* probe = probeOf(part, row_.probe);
  DisplayObject* target = clip_.child(row_.target);
  if (!probe || !target || !pixelsOverlap(*probe, *target)) {
    const bool tapped = std::abs(part.x - dclip_->vx) < kTapSlack && std::abs(part.y - dclip_->vy) < kTapSlack;
    putBack();
    if (tapped && probe && target) answerSlide(game_, part, hintTowards(part, *probe, *target));
    return;
  }
  if (row_.outcome == FitOutcome::OpenTheWay) {
    openTheWay();
    endDrag();
    return;
  }
  // A part kept settles into the target: the tray's halves are drawn round the middle of the
  // stopper they make, so each fills its own half of the socket and cannot lie on the other.
  part.x = target->x;
  part.y = target->y;
  dclip_->vx = part.x;
  dclip_->vy = part.y;
  MyVar& v = game_.vars;
  v.tyre += 1;
  const auto num = static_cast<double>(dclip_->num);
  if (v.tyre == 1) {
    v.t1 = num;
    v.tx1 = part.x;
    v.ty1 = part.y;
  } else if (v.tyre == 2) {
    v.t2 = num;
    v.tx2 = part.x;
    v.ty2 = part.y;
  }
  part.disarm(PointerEventType::Down, kDown);
  endDrag();
}

void FitPuzzle::openTheWay() {
  game_.vars.gate_moved = true;
  showTheWay(true);
  if (DisplayObject* right = game_.main().control(arrowName(Arrow::Right))) right->visible = true;
  if (Container* layer = clip_.parent())
    if (DisplayObject* blocker = layer->child("bs")) blocker->mouseEnabled = blocker->mouseChildren = false;
}

void FitPuzzle::showTheWay(bool open) {
  if (DisplayObject* gate = clip_.child(row_.parts.front())) gate->visible = !open;
  if (DisplayObject* way = clip_.child("ff")) way->visible = open;
  // The marks on the rail only say where to slide the gate; an open way has no use for them.
  for (const char* mark : {"gg", "ss"})
    if (DisplayObject* m = clip_.child(mark)) m->visible = !open;
}

void FitPuzzle::putBack() {
  dclip_->clip->x = dclip_->vx;
  dclip_->clip->y = dclip_->vy;
  endDrag();
}

void FitPuzzle::endDrag() {
  game_.runtime.offStage(PointerEventType::Move, key("onMov"));
  dows_ = false;
  dclip_ = nullptr;
}

void registerFitBehaviours(Game& game) {
  for (const FitRow& row : kFitRows)
    game.runtime.behaviours().add(row.className, [&game, &row](Clip& clip) {
      return std::make_unique<FitPuzzle>(clip, game, row);
    });
}

}  // namespace qs::game
