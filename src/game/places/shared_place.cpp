/*
 * Plays one use of a shared item and finishes the group once its last place is done. A tap with
 * the right item sets the place's flag and plays from frame 2, which takes the input hold; the
 * result frame releases it, shows the icon again and tests the group. The flags in vars carry the
 * state between places, so whichever place finishes last completes the group.
 */
#include "game/places/shared_place.hpp"

#include <string>

#include "game/game.hpp"
#include "game/scenes/closeup.hpp"
#include "game/scenes/touch_answer.hpp"
#include "game/shell/main_timeline.hpp"
#include "runtime/log.hpp"

namespace qs::game {

using Group = SharedPlaceRow::Group;

namespace {

constexpr int kGroupSize = 4;

}  // namespace

SharedPlace::SharedPlace(Clip& clip, Game& game, const SharedPlaceRow& row)
    : clip_(clip), game_(game), row_(row), parts_(clip, game) {
  clip_.addFrameScript(1, [this] { arrive(); });
  clip_.addFrameScript(2, [this] {
    game_.main().DisabledFunc(kPlaceHold, &clip_);
    if (!row_.seenFlag.empty()) parts_.flag(row_.seenFlag) = true;
  });
  clip_.addFrameScript(row_.resultFrame, [this] { arriveResult(); });
  clip_.addFrameScript(row_.stopFrame, [this] { clip_.stop(); });
}

void SharedPlace::arrive() {
  clip_.stop();
  if (!parts_.flag(row_.flag)) {
    clickfun();
    return;
  }
  // Saved between its group's last use and the end of that use's animation, the group is
  // complete when next shown; what holds it moves on by itself as it is built.
  completeGroup();
  // placeRequirements asks for the label `ss` on stopFrame, so both branches rest on the row's
  // stop frame.
  if (row_.group == Group::Screws)
    clip_.gotoAndStop("ss");
  else
    clip_.gotoAndStop(row_.stopFrame);
}

void SharedPlace::clickfun() {
  parts_.armArea("w1", "w1_fun1", [this] { w1_fun1(); });
}

void SharedPlace::w1_fun1() {
  if (!game_.inventory.isSelected(row_.item)) {
    if (DisplayObject* area = parts_.part("w1")) answerWrongItem(game_, *area);
    return;
  }
  if (Clip* icon = parts_.icon(row_.item)) icon->visible = false;
  // Set before the animation, so a place built again in mid-use counts as done and goes straight
  // to its rest. It must also come before spendIfLast, whose inventory functions look for finished
  // places.
  parts_.flag(row_.flag) = true;
  spendIfLast();
  clip_.gotoAndPlay(2);
}

void SharedPlace::spendIfLast() {
  if (row_.group == Group::Screws)
    game_.inventory.screwFun();
  else
    game_.inventory.knifesFun();
}

void SharedPlace::arriveResult() {
  game_.main().EnabledFunc(kPlaceHold, &clip_);
  // Undoes the hiding in w1_fun1. The lookup may give null, so the icon is touched only if it is
  // found.
  if (Clip* icon = parts_.icon(row_.item)) icon->visible = true;
  testGroup();
}

// Numbers run from 1: the stem "screw_hitted" tests screw_hitted1 to screw_hitted4 and stops at
// the first one unset.
bool SharedPlace::allOf(const char* stem) const {
  for (int k = 1; k <= kGroupSize; ++k)
    if (!parts_.flag(stem + std::to_string(k))) return false;
  return true;
}

bool SharedPlace::completeGroup() const {
  switch (row_.group) {
    case Group::Screws:
      if (!allOf("screw_hitted")) return false;
      game_.vars.all_screw_hitted = true;
      return true;
    case Group::KnifeSlots:
      if (!allOf("knifes_hitted")) return false;
      game_.vars.all_knife_hitted = true;
      return true;
    // These places have no group flag, so testGroup ends at its first test for them.
    case Group::IronPlate:
      return false;
  }
  return false;
}

void SharedPlace::testGroup() {
  if (!completeGroup()) return;
  switch (row_.group) {
    case Group::Screws:
      // The solved sequence takes the cover plate's panel, and this place with it, away.
      if (CloseUp* closeUp = parts_.closeUpAbove(2)) closeUp->solve();
      return;
    case Group::KnifeSlots: {
      // The knife slots lie directly on their board, so the immediate parent is the clip to move
      // on.
      Clip* board = clip_.parent() ? clip_.parent()->as<Clip>() : nullptr;
      if (!board) {
        logWarning(parts_.who() + " lies on no board");
        return;
      }
      board->gotoAndStop("ss");
      return;
    }
    case Group::IronPlate:
      return;
  }
}

void registerSharedPlaces(Game& game) {
  // The factories and the places keep a reference to their row, so the table must stay put as long
  // as either exists.
  for (const SharedPlaceRow& row : sharedPlaceTable())
    game.runtime.behaviours().add(row.className,
                                  [&game, &row](Clip& c) { return std::make_unique<SharedPlace>(c, game, row); });
}

}  // namespace qs::game
