#pragma once

#include <map>
#include <string>

#include "game/locks/lock_table.hpp"
#include "runtime/behaviour.hpp"
#include "runtime/clip.hpp"
#include "runtime/timers.hpp"

namespace qs::game {

class Game;

// A press-sequence lock panel: the names of the buttons pressed are joined into the entered
// text, which is compared with the solution character by character after every press.
// Until its clue is seen the lock is blind: every press flashes alike and nothing is entered, so
// trying cannot find the order, and each run of as many presses as the order has is refused,
// which tells the player that something else is needed.
class SequenceLock : public Behaviour {
 public:
  SequenceLock(Clip& clip, Game& game, const SequenceLockRow& row);

  void funs3();
  void fun13(Clip& button);

  [[nodiscard]] const std::string& strr() const { return strr_; }
  [[nodiscard]] const std::string& strr1() const { return strr1_; }
  [[nodiscard]] Clip* clip2() const { return clip2_; }

 private:
  void arrive();
  // False when the press broke the entry, which then starts again.
  bool compare();
  void pressBlind(Clip& pressed);
  // Lights the key for a moment: the pressed look of a key that does not stay lit.
  void flash(Clip& key);
  void unlightAll() const;
  [[nodiscard]] Clip* button(const std::string& name) const;
  bool& flag(const std::string& name) const;

  Clip& clip_;
  Game& game_;
  const SequenceLockRow& row_;
  std::string strr_;
  std::string strr1_;
  Clip* clip2_ = nullptr;
  bool blind_ = false;
  std::size_t blindPresses_ = 0;
  // A key pressed again while still lit is lit for the whole moment from its latest press.
  std::map<const Clip*, TimerId> flashes_;
};

void registerSequenceLocks(Game& game);

}  // namespace qs::game
