#include "game/places/single_use_place.hpp"

#include "game/game.hpp"
#include "game/scenes/pickup.hpp"
#include "game/shell/main_timeline.hpp"
#include "runtime/log.hpp"

namespace qs::game {

using Use = SingleUseSpec::Use;
using Quirk = SingleUseSpec::Quirk;

SingleUsePlace::SingleUsePlace(Clip& clip, Game& game, const SingleUseSpec& row)
    : clip_(clip), game_(game), spec_(row), parts_(clip, game) {
  if (spec_.quirk == Quirk::SwitchBox) switchBox_.emplace(clip_, game_, parts_);
  if (spec_.quirk == Quirk::Torch) {
    torch_.emplace(clip_, game_, parts_, spec_.waitFrame, spec_.resultFrame);
    clip_.addFrameScript(1, [this] { torch_->arriveClosed(); });
  }
  clip_.addFrameScript(spec_.waitFrame, [this] { arriveWaiting(); });
  if (spec_.lockFrame)
    clip_.addFrameScript(spec_.lockFrame, [this] {
      game_.main().DisabledFunc();
      if (!spec_.seenFlag.empty()) parts_.flag(spec_.seenFlag) = true;
    });
  if (spec_.unlockFrame) clip_.addFrameScript(spec_.unlockFrame, [this] { game_.main().EnabledFunc(); });
  // The fitted handle changes a child, not the frame: the waiting frame is its result too.
  if (spec_.resultFrame != spec_.waitFrame) clip_.addFrameScript(spec_.resultFrame, [this] { arriveResult(); });
}

void SingleUsePlace::arriveWaiting() {
  clip_.stop();
  if (parts_.flag(spec_.flag))
    showUsed();
  else
    clickfun();
}

void SingleUsePlace::showUsed() {
  if (spec_.use == Use::ChildShowsFrame2)
    fitChild();
  else
    clip_.gotoAndStop(spec_.resultFrame);
}

void SingleUsePlace::fitChild() {
  if (Clip* fitted = parts_.partClip("ss")) fitted->gotoAndStop(2);
}

void SingleUsePlace::clickfun() {
  parts_.armArea(spec_.area, "w1_fun1", [this] { w1_fun1(); });
}

void SingleUsePlace::w1_fun1() {
  if (!game_.inventory.isSelected(spec_.item)) return;
  parts_.flag(spec_.flag) = true;
  game_.inventory.coomonremo();
  switch (spec_.use) {
    case Use::PlayFrom:
      clip_.gotoAndPlay(spec_.useFrom);
      return;
    case Use::ShowFrame2:
      clip_.gotoAndStop(2);
      return;
    case Use::ChildShowsFrame2:
      // The area stays on the frame under the handle: it must not take the item twice.
      if (DisplayObject* area = parts_.part(spec_.area)) area->disarm(PointerEventType::Click, "w1_fun1");
      fitChild();
      return;
  }
}

void SingleUsePlace::arriveResult() {
  clip_.stop();
  for (const PlacePickup& p : spec_.pickups) {
    DisplayObject* pickup = parts_.part(p.name);
    if (!pickup) {
      logWarning(parts_.who() + " has no pickup '" + p.name + "'");
      continue;
    }
    if (p.stacked)
      armStackedPickup(*pickup, game_, p.takenFlag, p.item);
    else
      armSinglePickup(*pickup, game_, p.takenFlag, p.item);
  }
  switch (spec_.quirk) {
    case Quirk::None:
      return;
    case Quirk::Needle:
      armNeedleStepper(parts_);
      return;
    case Quirk::SwitchBox:
      switchBox_->show();
      return;
    case Quirk::Torch:
      torch_->showLight();
      return;
  }
}

void registerSingleUsePlaces(Game& game) {
  for (const SingleUseSpec& row : singleUseTable())
    game.runtime.behaviours().add(row.className,
                                  [&game, &row](Clip& c) { return std::make_unique<SingleUsePlace>(c, game, row); });
}

}  // namespace qs::game
