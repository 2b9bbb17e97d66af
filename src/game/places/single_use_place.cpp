/*
 * Drives a place from waiting to used, with the table row choosing the frames, the item and the
 * kind of use. Arriving on the waiting frame either arms the area or, if the flag is already set,
 * shows the used look at once. A correct tap sets the flag, spends the item and starts the use;
 * the script on the result frame then stops the clip, arms the pickups and hands over to the row's
 * quirk. The switch box and torch helpers exist only for rows with that quirk.
 */
#include "game/places/single_use_place.hpp"

#include "game/game.hpp"
#include "game/scenes/pickup.hpp"
#include "game/scenes/touch_answer.hpp"
#include "game/shell/main_timeline.hpp"
#include "runtime/log.hpp"

namespace qs::game {

using Use = SingleUseRow::Use;
using Quirk = SingleUseRow::Quirk;

SingleUsePlace::SingleUsePlace(Clip& clip, Game& game, const SingleUseRow& row)
    : clip_(clip), game_(game), row_(row), parts_(clip, game) {
  // The helpers keep a reference to parts_, which is declared before them in the class and so is
  // destroyed after them.
  if (row_.quirk == Quirk::SwitchBox) switchBox_.emplace(clip_, game_, parts_);
  if (row_.quirk == Quirk::Torch) {
    // The waiting frame doubles as the torch's open frame and the result frame as its lit one.
    torch_.emplace(clip_, game_, parts_, row_.waitFrame, row_.resultFrame);
    clip_.addFrameScript(1, [this] { torch_->arriveClosed(); });
  }
  clip_.addFrameScript(row_.waitFrame, [this] { arriveWaiting(); });
  // A lock or unlock frame of 0 means the row has none. Both sides use the same key and clip, so a
  // row that locks needs an unlock frame that its use passes through.
  if (row_.lockFrame)
    clip_.addFrameScript(row_.lockFrame, [this] {
      game_.main().DisabledFunc(kPlaceHold, &clip_);
      if (!row_.seenFlag.empty()) parts_.flag(row_.seenFlag) = true;
    });
  if (row_.unlockFrame) clip_.addFrameScript(row_.unlockFrame, [this] { game_.main().EnabledFunc(kPlaceHold, &clip_); });
  // The fitted handle changes a child, not the frame: the waiting frame is its result too.
  if (row_.resultFrame != row_.waitFrame) clip_.addFrameScript(row_.resultFrame, [this] { arriveResult(); });
}

void SingleUsePlace::arriveWaiting() {
  clip_.stop();
  if (parts_.flag(row_.flag))
    showUsed();
  else
    clickfun();
}

void SingleUsePlace::showUsed() {
  if (row_.use == Use::ChildShowsFrame2)
    fitChild();
  else
    clip_.gotoAndStop(row_.resultFrame);
}

void SingleUsePlace::fitChild() {
  if (Clip* fitted = parts_.partClip("ss")) fitted->gotoAndStop(2);
  // A waiting look drawn with a second frame shows it once the item is in: its ring and ghost
  // said the item was missing, and the fitted item covers neither.
  if (Clip* area = parts_.partClip(row_.area); area && area->totalFrames() >= 2) area->gotoAndStop(2);
}

void SingleUsePlace::clickfun() {
  parts_.armArea(row_.area, "w1_fun1", [this] { w1_fun1(); });
}

void SingleUsePlace::w1_fun1() {
  if (!game_.inventory.isSelected(row_.item)) {
    if (DisplayObject* area = parts_.part(row_.area)) answerWrongItem(game_, *area);
    return;
  }
  // The flag goes first and is not tied to the animation: a place built again in mid-use goes to
  // its result instead of asking for an item already spent.
  parts_.flag(row_.flag) = true;
  game_.inventory.coomonremo();
  switch (row_.use) {
    case Use::PlayFrom:
      // Playback runs on until the script on the result frame stops it.
      clip_.gotoAndPlay(row_.useFrom);
      return;
    case Use::ShowFrame2:
      clip_.gotoAndStop(2);
      return;
    case Use::ChildShowsFrame2:
      // The area stays on the frame under the handle: it must not take the item twice.
      if (DisplayObject* area = parts_.part(row_.area)) area->disarm(PointerEventType::Click, "w1_fun1");
      fitChild();
      return;
  }
}

void SingleUsePlace::arriveResult() {
  clip_.stop();
  // A missing pickup is logged and skipped, so the remaining ones and the quirk are still set up.
  for (const PlacePickup& p : row_.pickups) {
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
  switch (row_.quirk) {
    case Quirk::None:
      return;
    case Quirk::Needle:
      armNeedleStepper(parts_);
      return;
    case Quirk::SwitchBox:
      // The constructor fills this optional under the same quirk, so it holds a value here; the
      // torch below follows the same rule.
      switchBox_->show();
      return;
    case Quirk::Torch:
      torch_->showLight();
      return;
  }
}

void registerSingleUsePlaces(Game& game) {
  for (const SingleUseRow& row : singleUseTable())
    game.runtime.behaviours().add(row.className,
                                  [&game, &row](Clip& c) { return std::make_unique<SingleUsePlace>(c, game, row); });
}

}  // namespace qs::game
