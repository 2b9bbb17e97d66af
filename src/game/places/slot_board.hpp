#pragma once

#include "game/places/place_parts.hpp"
#include "game/places/place_table.hpp"
#include "runtime/behaviour.hpp"
#include "runtime/clip.hpp"

namespace qs::game {

class Game;

// A board of slots that takes a stacked item one piece per tap, in slot order, and moves on
// 200 ms after the tap that fills its last slot. It plays nothing itself and never locks input.
class SlotBoard : public Behaviour {
 public:
  SlotBoard(Clip& clip, Game& game, const SlotBoardRow& row);

  void clickfun();
  void w1_fun1();
  static constexpr double kCompletionDelayMs = 200;

 private:
  void arrive();
  void showComplete();
  void arriveDone();
  void arriveClue();
  [[nodiscard]] int firstEmptySlot() const;
  [[nodiscard]] bool& slotFlag(int k) const;
  void showFilled(int k) const;

  Clip& clip_;
  Game& game_;
  const SlotBoardRow& row_;
  PlaceParts parts_;
};

void registerSlotBoards(Game& game);

}  // namespace qs::game
