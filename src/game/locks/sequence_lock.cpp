#include "game/locks/sequence_lock.hpp"

#include "game/game.hpp"
#include "game/locks/lock_panel.hpp"
#include "game/scenes/closeup.hpp"
#include "game/shell/main_timeline.hpp"

namespace qs::game {

SequenceLock::SequenceLock(Clip& clip, Game& game, const SequenceLockSpec& row) : clip_(clip), game_(game), spec_(row) {
  clip_.addFrameScript(1, [this] { arrive(); });
}

bool& SequenceLock::flag(const std::string& name) const {
  return game_.vars.flagNamed(name, "lock " + spec_.className);
}

Clip* SequenceLock::button(const std::string& name) const { return panelPart(clip_, name); }

void SequenceLock::arrive() {
  clip_.stop();
  strr_.clear();
  strr1_ = spec_.solution;
  if (!flag(spec_.solvedFlag)) game_.runtime.setTimeout(clip_, spec_.startDelayMs, [this] { funs3(); });
}

void SequenceLock::funs3() {
  for (const std::string& name : spec_.buttons) {
    Clip* b = button(name);
    if (!b) continue;
    b->gotoAndStop(1);
    b->arm(PointerEventType::Click, "fun13", [this, b](const PointerEvent&) { fun13(*b); });
  }
}

void SequenceLock::fun13(Clip& pressed) {
  game_.main().playSound("numtext");
  clip2_ = &pressed;
  if (spec_.lightsPressed) pressed.gotoAndStop(2);
  strr_ += pressed.name;
  compare();
}

void SequenceLock::compare() {
  for (std::size_t i = 0; i < strr_.size(); ++i) {
    if (i >= strr1_.size() || strr_[i] != strr1_[i]) {
      strr_.clear();
      if (spec_.mismatchUnlightsAll) unlightAll();
      return;
    }
    if (strr_ == strr1_ && flag(spec_.clueFlag) && !flag(spec_.solvedFlag)) {
      if (spec_.spend) (game_.inventory.*spec_.spend)();
      flag(spec_.solvedFlag) = true;
      // The solved sequence takes the panel, and this lock with it, off the display list.
      if (CloseUp* closeUp = closeUpHolding(clip_)) closeUp->solve();
      return;
    }
  }
}

void SequenceLock::unlightAll() const {
  for (const std::string& name : spec_.buttons)
    if (Clip* b = button(name)) b->gotoAndStop(1);
}

void registerSequenceLocks(Game& game) {
  for (const SequenceLockSpec& row : sequenceLockTable())
    game.runtime.behaviours().add(row.className,
                                  [&game, &row](Clip& c) { return std::make_unique<SequenceLock>(c, game, row); });
}

}  // namespace qs::game
