#include "game/places/slot_board.hpp"

#include <string>

#include "game/game.hpp"
#include "game/scenes/closeup.hpp"
#include "game/shell/main_timeline.hpp"

namespace qs::game {

using Completion = SlotBoardSpec::Completion;

namespace {

constexpr const char* kTapKey = "w1_fun1";
constexpr int kDoneFrame = 2;

}  // namespace

SlotBoard::SlotBoard(Clip& clip, Game& game, const SlotBoardSpec& row)
    : clip_(clip), game_(game), spec_(row), parts_(clip, game) {
  clip_.addFrameScript(1, [this] { arrive(); });
  if (spec_.completion == Completion::ShowFrame2) clip_.addFrameScript(kDoneFrame, [this] { arriveDone(); });
  if (spec_.clueFrame && spec_.clueFrame != kDoneFrame) clip_.addFrameScript(spec_.clueFrame, [this] { arriveClue(); });
}

bool& SlotBoard::slotFlag(int k) const { return parts_.flag(spec_.slotStem + std::to_string(k)); }

void SlotBoard::showFilled(int k) const {
  if (Clip* slot = parts_.partClip("b" + std::to_string(k))) slot->gotoAndStop(2);
}

void SlotBoard::arrive() {
  clip_.stop();
  for (int k = 1; k <= spec_.slots; ++k)
    if (slotFlag(k)) showFilled(k);
  const bool done =
      parts_.flag(spec_.completionFlag) || (!spec_.skipToClueIf.empty() && parts_.flag(spec_.skipToClueIf));
  if (!done) {
    clickfun();
    return;
  }
  if (spec_.completion == Completion::ShowFrame2) clip_.gotoAndStop(kDoneFrame);
}

void SlotBoard::clickfun() {
  parts_.armArea("w1", kTapKey, [this] { w1_fun1(); });
}

int SlotBoard::firstEmptySlot() const {
  for (int k = 1; k <= spec_.slots; ++k)
    if (!slotFlag(k)) return k;
  return 0;
}

void SlotBoard::w1_fun1() {
  double& count = game_.inventory.stackCounter(spec_.item);
  if (!game_.inventory.isSelected(spec_.item) || count < 1) return;
  const int slot = firstEmptySlot();
  if (slot == 0) return;
  if (spec_.sound) game_.main().playSound("numtext");
  slotFlag(slot) = true;
  count -= 1;
  if (count >= 1) {
    game_.inventory.iconText(spec_.item);
  } else {
    if (Clip* icon = parts_.icon(spec_.item)) icon->gotoAndStop(1);
    game_.inventory.usedFun(spec_.item);
  }
  showFilled(slot);
  if (firstEmptySlot() == 0) game_.runtime.setTimeout(clip_, kCompletionDelayMs, [this] { testComplete(); });
}

void SlotBoard::testComplete() {
  if (firstEmptySlot() != 0) return;
  parts_.flag(spec_.completionFlag) = true;
  if (DisplayObject* area = parts_.part("w1")) area->disarm(PointerEventType::Click, kTapKey);
  switch (spec_.completion) {
    case Completion::SolveCloseUp:
      if (CloseUp* closeUp = parts_.closeUpAbove(1)) closeUp->solve();
      return;
    case Completion::ShowFrame2:
      clip_.gotoAndStop(kDoneFrame);
      return;
  }
}

void SlotBoard::arriveDone() {
  clip_.stop();
  if (spec_.clueFrame == kDoneFrame) parts_.flag(spec_.clueFlag) = true;
  if (!spec_.skipToClueIf.empty() && parts_.flag(spec_.skipToClueIf)) clip_.gotoAndStop(spec_.clueFrame);
}

void SlotBoard::arriveClue() {
  clip_.stop();
  parts_.flag(spec_.clueFlag) = true;
}

void registerSlotBoards(Game& game) {
  for (const SlotBoardSpec& row : slotBoardTable())
    game.runtime.behaviours().add(row.className,
                                  [&game, &row](Clip& c) { return std::make_unique<SlotBoard>(c, game, row); });
}

}  // namespace qs::game
