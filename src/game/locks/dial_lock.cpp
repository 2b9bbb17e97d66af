/*
 * Arms the dials of a lock panel and solves its close-up once they all show the code. Reaching
 * frame 1 runs arrive, which arms the dials unless the solved flag is already set. Each tap then
 * goes through FunCall, which turns one dial and has DiscountFunDone test the whole lock again.
 */
#include "game/locks/dial_lock.hpp"

#include "game/game.hpp"
#include "game/locks/lock_panel.hpp"
#include "game/scenes/closeup.hpp"
#include "game/scenes/touch_answer.hpp"
#include "game/shell/main_timeline.hpp"

namespace qs::game {
namespace {

constexpr const char* kTapKey = "FunCall";

}  // namespace

// Both row_ and code_ are references, into the static table and into game.codes, so those codes
// must stay in place while the lock lives.
DialLock::DialLock(Clip& clip, Game& game, const DialLockRow& row)
    : clip_(clip), game_(game), row_(row), code_(game.codes.dials(row.className)) {
  clip_.addFrameScript(1, [this] { arrive(); });
}

bool& DialLock::flag(const std::string& name) const { return game_.vars.flagNamed(name, "lock " + row_.className); }

Clip* DialLock::dial(std::size_t k) const { return panelPart(clip_, "d" + std::to_string(k + 1)); }

void DialLock::arrive() {
  clip_.stop();
  if (!flag(row_.solvedFlag)) DiscountFun();
}

void DialLock::DiscountFun() {
  // A lock without a code runs this loop zero times, so no dial is armed and no tap reaches the
  // test.
  for (std::size_t k = 0; k < code_.size(); ++k)
    if (Clip* d = dial(k)) d->arm(PointerEventType::Click, kTapKey, [this, d](const PointerEvent&) { FunCall(*d); });
}

void DialLock::FunCall(Clip& tapped) {
  game_.main().playSound("numtext");
  dclip_ = &tapped;
  // A dial at its end cannot turn on; it says so where the player looks.
  if (tapped.currentFrame() >= tapped.totalFrames()) answerNo(game_, tapped);
  else answerPress(game_, tapped);
  // The answer is chosen before the turn: of 4 frames, a tap on frame 3 is still accepted and
  // lands on 4, and the next one is refused.
  tapped.nextFrame();
  DiscountFunDone();
}

void DialLock::DiscountFunDone() {
  // For a code of 3, 1 the dial d1 must stand on frame 3 and d2 on frame 1; a missing dial keeps
  // the lock shut.
  for (std::size_t k = 0; k < code_.size(); ++k) {
    const Clip* d = dial(k);
    if (!d || d->currentFrame() != code_[k]) return;
  }
  for (const std::string& clue : row_.clueFlags)
    if (!flag(clue)) return;
  flag(row_.solvedFlag) = true;
  if (row_.spend) (game_.inventory.*row_.spend)();
  for (std::size_t k = 0; k < code_.size(); ++k)
    if (Clip* d = dial(k)) d->disarm(PointerEventType::Click, kTapKey);
  // The solved sequence takes the panel, and this lock with it, off the display list.
  if (CloseUp* closeUp = closeUpHolding(clip_)) closeUp->solve();
}

void registerDialLocks(Game& game) {
  for (const DialLockRow& row : dialLockTable())
    game.runtime.behaviours().add(row.className,
                                  [&game, &row](Clip& c) { return std::make_unique<DialLock>(c, game, row); });
}

}  // namespace qs::game
