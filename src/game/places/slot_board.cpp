/*
 * Fills a board's slots one tap at a time and completes the board when no slot is empty. The slot
 * flags in vars are the real state: arrive redraws the filled slots from them, and firstEmptySlot
 * picks the next one to fill. The last piece starts a delayed test that first sets the completion
 * flag through completeIfFull and then lets showComplete move the board or solve its close-up.
 * Done and clue frames set the clue flag as they are reached.
 */
#include "game/places/slot_board.hpp"

#include <string>

#include "game/game.hpp"
#include "game/places/group_test.hpp"
#include "game/scenes/closeup.hpp"
#include "game/scenes/touch_answer.hpp"
#include "game/shell/main_timeline.hpp"

namespace qs::game {

using Completion = SlotBoardRow::Completion;

namespace {

constexpr const char* kTapKey = "w1_fun1";
constexpr int kDoneFrame = 2;

// Flags only: it also runs after the board is gone.
bool completeIfFull(MyVar& vars, const SlotBoardRow& row) {
  const std::string who = "place " + row.className;
  bool& done = vars.flagNamed(row.completionFlag, who);
  // Reports true only for the call that sets the flag, so a board already complete is not
  // completed a second time.
  if (done) return false;
  for (int k = 1; k <= row.slots; ++k)
    if (!vars.flagNamed(row.slotStem + std::to_string(k), who)) return false;
  done = true;
  return true;
}

}  // namespace

SlotBoard::SlotBoard(Clip& clip, Game& game, const SlotBoardRow& row)
    : clip_(clip), game_(game), row_(row), parts_(clip, game) {
  clip_.addFrameScript(1, [this] { arrive(); });
  if (row_.completion == Completion::ShowFrame2) clip_.addFrameScript(kDoneFrame, [this] { arriveDone(); });
  // With a clue frame of 2, arriveDone sets the clue flag itself, so no second script goes on that
  // frame. A clue frame of 0 means there is none.
  if (row_.clueFrame && row_.clueFrame != kDoneFrame) clip_.addFrameScript(row_.clueFrame, [this] { arriveClue(); });
}

bool& SlotBoard::slotFlag(int k) const { return parts_.flag(row_.slotStem + std::to_string(k)); }

void SlotBoard::showFilled(int k) const {
  if (Clip* slot = parts_.partClip("b" + std::to_string(k))) slot->gotoAndStop(2);
}

void SlotBoard::arrive() {
  clip_.stop();
  for (int k = 1; k <= row_.slots; ++k)
    if (slotFlag(k)) showFilled(k);
  // Saved between its last piece and its test, the board is complete when next shown; the
  // close-up that holds it then goes to its solved look on its own.
  completeIfFull(game_.vars, row_);
  // The second flag also counts as done, even if some slots are still empty; arriveDone then
  // passes on to the clue frame.
  const bool done =
      parts_.flag(row_.completionFlag) || (!row_.skipToClueIf.empty() && parts_.flag(row_.skipToClueIf));
  if (!done) {
    clickfun();
    return;
  }
  if (row_.completion == Completion::ShowFrame2) clip_.gotoAndStop(kDoneFrame);
}

void SlotBoard::clickfun() {
  parts_.armArea("w1", kTapKey, [this] { w1_fun1(); });
}

// Slots count from 1, which leaves 0 free to mean a full board. With slots 1 and 3 filled the
// answer is 2.
int SlotBoard::firstEmptySlot() const {
  for (int k = 1; k <= row_.slots; ++k)
    if (!slotFlag(k)) return k;
  return 0;
}

void SlotBoard::w1_fun1() {
  // A reference, so the subtraction below changes the inventory's own counter.
  double& count = game_.inventory.stackCounter(row_.item);
  const int slot = firstEmptySlot();
  // A full board refuses the piece as well, which covers a tap in the delay between the last piece
  // and the completion test.
  if (!game_.inventory.isSelected(row_.item) || count < 1 || slot == 0) {
    if (DisplayObject* area = parts_.part("w1")) answerWrongItem(game_, *area);
    return;
  }
  if (row_.sound) game_.main().playSound("numtext");
  slotFlag(slot) = true;
  count -= 1;
  // From 3 pieces the count drops to 2 and the icon text is refreshed; from 1 it drops to 0, and
  // the icon returns to frame 1 and the item is marked used.
  if (count >= 1) {
    game_.inventory.iconText(row_.item);
  } else {
    if (Clip* icon = parts_.icon(row_.item)) icon->gotoAndStop(1);
    game_.inventory.usedFun(row_.item);
  }
  showFilled(slot);
  // The flag test captures only vars and the table row, not the board, because it can outlive the
  // clip. Only the second callback touches the board.
  if (firstEmptySlot() == 0)
    testGroupLater(
        game_, clip_, kCompletionDelayMs, [&vars = game_.vars, &row = row_] { return completeIfFull(vars, row); },
        [this] { showComplete(); });
}

void SlotBoard::showComplete() {
  if (DisplayObject* area = parts_.part("w1")) area->disarm(PointerEventType::Click, kTapKey);
  switch (row_.completion) {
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
  if (row_.clueFrame == kDoneFrame) parts_.flag(row_.clueFlag) = true;
  // Runs after the clue flag test above, so a board whose clue is on a later frame gets that flag
  // from arriveClue instead.
  if (!row_.skipToClueIf.empty() && parts_.flag(row_.skipToClueIf)) clip_.gotoAndStop(row_.clueFrame);
}

void SlotBoard::arriveClue() {
  clip_.stop();
  parts_.flag(row_.clueFlag) = true;
}

void registerSlotBoards(Game& game) {
  for (const SlotBoardRow& row : slotBoardTable())
    game.runtime.behaviours().add(row.className,
                                  [&game, &row](Clip& c) { return std::make_unique<SlotBoard>(c, game, row); });
}

}  // namespace qs::game
