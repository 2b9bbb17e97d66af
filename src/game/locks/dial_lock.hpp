#pragma once

#include "game/locks/lock_table.hpp"
#include "runtime/behaviour.hpp"
#include "runtime/clip.hpp"

namespace qs::game {

class Game;

// A dial lock panel: every tap advances its dial one frame, never past the last, and the lock
// opens once every dial shows its step and every clue has been seen.
class DialLock : public Behaviour {
 public:
  DialLock(Clip& clip, Game& game, const DialLockRow& row);

  void DiscountFun();
  void FunCall(Clip& dial);
  void DiscountFunDone();

  [[nodiscard]] Clip* Dclip() const { return dclip_; }

 private:
  void arrive();
  [[nodiscard]] Clip* dial(std::size_t k) const;
  bool& flag(const std::string& name) const;

  Clip& clip_;
  Game& game_;
  const DialLockRow& row_;
  const std::vector<int>& code_;  // the frame each dial must show
  Clip* dclip_ = nullptr;
};

void registerDialLocks(Game& game);

}  // namespace qs::game
