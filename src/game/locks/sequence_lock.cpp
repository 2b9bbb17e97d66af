#include "game/locks/sequence_lock.hpp"

#include "game/game.hpp"
#include "game/locks/lock_panel.hpp"
#include "game/scenes/closeup.hpp"
#include "game/scenes/touch_answer.hpp"
#include "game/shell/main_timeline.hpp"

namespace qs::game {
namespace {

// A press lights its key this long: at 260 ms the repeater's small keys seemed not to answer.
constexpr double kFlashMs = 450;

}  // namespace

SequenceLock::SequenceLock(Clip& clip, Game& game, const SequenceLockRow& row) : clip_(clip), game_(game), row_(row) {
  clip_.addFrameScript(1, [this] { arrive(); });
}

bool& SequenceLock::flag(const std::string& name) const {
  return game_.vars.flagNamed(name, "lock " + row_.className);
}

Clip* SequenceLock::button(const std::string& name) const { return panelPart(clip_, name); }

void SequenceLock::arrive() {
  clip_.stop();
  strr_.clear();
  strr1_.clear();
  blind_ = false;
  blindPresses_ = 0;
  for (const std::string& press : game_.codes.presses(row_.className)) strr1_ += press;
  if (!flag(row_.solvedFlag)) game_.runtime.setTimeout(clip_, row_.startDelayMs, [this] { funs3(); });
}

void SequenceLock::funs3() {
  for (const std::string& name : row_.buttons) {
    Clip* b = button(name);
    if (!b) continue;
    b->gotoAndStop(1);
    b->arm(PointerEventType::Click, "fun13", [this, b](const PointerEvent&) { fun13(*b); });
  }
}

void SequenceLock::fun13(Clip& pressed) {
  game_.main().playSound("numtext");
  clip2_ = &pressed;
  if (!flag(row_.clueFlag)) return pressBlind(pressed);
  if (blind_) {
    // The clue was read while the panel stood open: the entry starts now.
    blind_ = false;
    unlightAll();
  }
  if (row_.lightsPressed) pressed.gotoAndStop(2);
  else flash(pressed);
  strr_ += pressed.name;
  // A press that solves the lock takes the panel away; the key answers only if it is still there.
  Game& game = game_;
  const auto key = pressed.weak_from_this();
  const bool kept = compare();
  if (auto still = key.lock(); still && still->onStage()) kept ? answerPress(game, *still) : answerNo(game, *still);
}

bool SequenceLock::compare() {
  for (std::size_t i = 0; i < strr_.size(); ++i) {
    if (i >= strr1_.size() || strr_[i] != strr1_[i]) {
      strr_.clear();
      // Keys left lit would show an entry that is gone.
      if (row_.lightsPressed) unlightAll();
      return false;
    }
    if (strr_ == strr1_ && flag(row_.clueFlag) && !flag(row_.solvedFlag)) {
      if (row_.spend) (game_.inventory.*row_.spend)();
      flag(row_.solvedFlag) = true;
      // The solved sequence takes the panel, and this lock with it, off the display list.
      if (CloseUp* closeUp = closeUpHolding(clip_)) closeUp->solve();
      return true;
    }
  }
  return true;
}

void SequenceLock::pressBlind(Clip& pressed) {
  blind_ = true;
  flash(pressed);
  if (++blindPresses_ < game_.codes.presses(row_.className).size()) return answerPress(game_, pressed);
  blindPresses_ = 0;
  answerNo(game_, pressed);
}

void SequenceLock::flash(Clip& key) {
  key.gotoAndStop(2);
  if (auto earlier = flashes_.find(&key); earlier != flashes_.end()) game_.runtime.clearTimer(earlier->second);
  flashes_[&key] = game_.runtime.setTimeout(clip_, kFlashMs, [this, weak = key.weak_from_this()] {
    // A key lit by the entry since stays lit.
    if (auto k = weak.lock(); k && (blind_ || !row_.lightsPressed))
      if (Clip* c = k->as<Clip>()) c->gotoAndStop(1);
  });
}

void SequenceLock::unlightAll() const {
  for (const std::string& name : row_.buttons)
    if (Clip* b = button(name)) b->gotoAndStop(1);
}

void registerSequenceLocks(Game& game) {
  for (const SequenceLockRow& row : sequenceLockTable())
    game.runtime.behaviours().add(row.className,
                                  [&game, &row](Clip& c) { return std::make_unique<SequenceLock>(c, game, row); });
}

}  // namespace qs::game
