#include "game/scenes/closeup.hpp"

#include "game/game.hpp"
#include "game/scenes/layer_extras.hpp"
#include "game/scenes/pickup.hpp"
#include "game/scenes/scene_layer.hpp"
#include "game/scenes/touch_answer.hpp"
#include "game/shell/main_timeline.hpp"
#include "runtime/log.hpp"

namespace qs::game {
namespace {

constexpr const char* kCloseUpHold = "close-up";

using V = CloseUpRow::Variant;
using K = CloseUpRow::Kind;

}  // namespace

CloseUp::CloseUp(Clip& clip, Game& game, const CloseUpRow& row) : clip_(clip), game_(game), row_(row) {
  if (row_.variant == V::LightPlace) {
    setUpLightPlace();
    return;
  }
  clip_.addFrameScript(1, [this] { arriveClosed(); });
  clip_.addFrameScript(2, [this] { arriveOpened(); });
  if (row_.kind == K::Solved) setUpSolvedSequence();
}

bool& CloseUp::flag(const std::string& name) const { return game_.vars.flagNamed(name, "close-up " + row_.className); }

bool CloseUp::solvedAlready() const { return row_.kind == K::Solved && flag(row_.flag); }

SceneLayer* CloseUp::layer() const {
  auto* parent = clip_.parent() ? clip_.parent()->as<Clip>() : nullptr;
  return parent ? parent->behaviourAs<SceneLayer>() : nullptr;
}

Clip* CloseUp::layerChild(const char* name) const {
  DisplayObject* o = clip_.parent() ? clip_.parent()->child(name) : nullptr;
  return o ? o->as<Clip>() : nullptr;
}

void CloseUp::arriveClosed() {
  clip_.stop();
  if (solvedAlready()) clip_.gotoAndStop("s2");
}

void CloseUp::arriveOpened() {
  clip_.stop();
  if (row_.variant == V::KeyPlace) return setUpKeyPlace();
  if (row_.kind == K::Clue) flag(row_.flag) = true;
  if (row_.variant != V::NoSolvedTestOnOpen && solvedAlready()) clip_.gotoAndStop("s2");
  on_open();
}

void CloseUp::on_open() {
  DisplayObject* mc = panel();
  if (!mc) {
    // Re-opened after it was solved: its rest frame holds no panel, so the view goes
    // straight back to the layer instead of waiting for a close that cannot come.
    if (SceneLayer* l = layer()) l->endFun1();
    return;
  }
  closing_ = false;
  mc->scaleX = mc->scaleY = 0;
  mc->alpha = 0;
  mc->x = mc->y = 0;
  mc->drawnAsOne = true;
  game_.vars.opens = true;
  game_.main().DisabledFunc(kCloseUpHold, &clip_);
  game_.runtime.tween(mc->shared_from_this(), {.alpha = 1.0, .scaleX = 1.0, .scaleY = 1.0, .x = row_.target.x, .y = row_.target.y},
                      kOpenMs, Ease::QuadOut, [this] { efun1(); });
}

void CloseUp::efun1() {
  game_.main().EnabledFunc(kCloseUpHold, &clip_);
  DisplayObject* mc = panel();
  DisplayObject* close = mc && mc->as<Container>() ? mc->as<Container>()->child("cls") : nullptr;
  if (!close) {
    logWarning("close-up " + row_.className + " has no close button mc.cls");
    return;
  }
  close->arm(PointerEventType::Click, "on_close", [this](const PointerEvent&) { on_close(); });
}

void CloseUp::on_close() {
  // One close per opening: the final wheel closes its close-up itself a moment after it
  // turns, and a tap on the close button in between must not close it, or start the way
  // out, a second time.
  if (closing_) return;
  closing_ = true;
  game_.main().playSound("button");
  if (DisplayObject* mc = panel())
    game_.runtime.tween(mc->shared_from_this(), {.alpha = 0.0, .scaleX = 0.0, .scaleY = 0.0, .x = 0.0, .y = 0.0},
                        kCloseMs, Ease::QuadOut, [this] { efun2(); });
  if (row_.variant == V::ExitWheel && game_.vars.wheel_rotate2)
    if (Clip* exit = layerChild("ff")) exit->gotoAndPlay(2);
}

void CloseUp::efun2() {
  game_.vars.opens = false;
  game_.main().EnabledFunc(kCloseUpHold, &clip_);
  if (SceneLayer* l = layer()) l->endFun();
}

void CloseUp::setUpSolvedSequence() {
  // Several steps may share a frame; they run in this order.
  struct Step {
    int frame;
    std::function<void()> action;
  };
  const Step steps[] = {
      {row_.lockFrame, [this] { game_.main().DisabledFunc(kCloseUpHold, &clip_); }},
      {row_.handBackFrame, [this] {
         if (SceneLayer* l = layer()) l->endFun1();
       }},
      {row_.unlockFrame, [this] { game_.main().EnabledFunc(kCloseUpHold, &clip_); }},
      {row_.lastFrame, [this] {
         clip_.stop();
         armPickups();
       }},
  };
  std::map<int, std::vector<std::function<void()>>> byFrame;
  for (const Step& s : steps) byFrame[s.frame].push_back(s.action);
  if (row_.variant == V::ValveDrain)
    byFrame[5].push_back([this] {
      if (Clip* drain = layerChild("ww")) drain->gotoAndPlay(2);
    });
  for (auto& [frame, actions] : byFrame)
    clip_.addFrameScript(frame, [list = actions] {
      for (const auto& a : list) a();
    });
}

void CloseUp::armPickups() {
  for (const PickupRow& p : row_.pickups) {
    DisplayObject* o = clip_.child(p.name);
    if (!o) {
      logWarning("close-up " + row_.className + " has no pickup '" + p.name + "' on its last frame");
      continue;
    }
    if (p.stacked()) armStackedPickup(*o, game_, p.takenFlag, p.item);
    else armSinglePickup(*o, game_, p.takenFlag, p.item);
  }
}

void CloseUp::setUpKeyPlace() {
  // Found solved (saved inside its solved sequence), it goes to its solved look before it
  // opens, as every solved close-up does: a panel tweened first would be gone with the jump,
  // and its tween's end, which unlocks input, with it.
  if (game_.vars.key_hitted) clip_.gotoAndStop("s2");
  on_open();
  if (game_.vars.key_hitted) return;
  DisplayObject* mc = panel();
  DisplayObject* keyhole = mc && mc->as<Container>() ? mc->as<Container>()->child("ss") : nullptr;
  if (!keyhole) return;
  keyhole->arm(PointerEventType::Click, "mc_fun1", [this](const PointerEvent& e) {
    if (!game_.inventory.isSelected(7)) {
      answerWrongItem(game_, *e.currentTarget);
      return;
    }
    game_.vars.key_hitted = true;
    game_.inventory.coomonremo();
    clip_.gotoAndPlay("s1");
  });
}

void CloseUp::setUpLightPlace() {
  clip_.addFrameScript(1, [this] {
    clip_.stop();
    if (game_.vars.light_hitted) {
      clip_.gotoAndStop("s1");
      return;
    }
    DisplayObject* place = clip_.child("w1");
    if (!place) return;
    place->arm(PointerEventType::Click, "w1_fun1", [this](const PointerEvent&) {
      if (game_.inventory.isSelected(33)) {
        game_.vars.light_hitted = true;
        game_.inventory.coomonremo();
        clip_.gotoAndPlay(2);
      } else if (DisplayObject* feedback = clip_.child("tft"); feedback && feedback->as<Clip>()) {
        // The lamp's own twitching ring is its no; the knock goes with it, as at every place.
        game_.main().playSound("refuse");
        feedback->as<Clip>()->gotoAndPlay(2);
      }
    });
  });
  clip_.addFrameScript(2, [this] { game_.main().DisabledFunc(kCloseUpHold, &clip_); });
  clip_.addFrameScript(12, [this] {
    game_.main().EnabledFunc(kCloseUpHold, &clip_);
    if (SceneLayer* l = layer()) l->clipFuns1();
  });
  clip_.addFrameScript(13, [this] { clip_.stop(); });
  clip_.addFrameScript(14, [this] {
    clip_.stop();
    game_.vars.dots_seen = true;
    on_open();
  });
}

void registerCloseUpBehaviours(Game& game) {
  for (const CloseUpRow& row : closeUpTable())
    game.runtime.behaviours().add(row.className, [&game, &row](Clip& c) { return std::make_unique<CloseUp>(c, game, row); });
  for (const LayerRow& row : layerTable())
    game.runtime.behaviours().add(row.className, [&game, &row](Clip& c) { return std::make_unique<SceneLayer>(c, game, row); });
  registerLayerExtras(game);
}

}  // namespace qs::game
