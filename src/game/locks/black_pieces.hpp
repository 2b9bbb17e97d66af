#pragma once

#include "runtime/behaviour.hpp"
#include "runtime/clip.hpp"

namespace qs::game {

class Game;

// The hexagon sockets: two black pieces go into the place `w1` (frame 1); once both sit in
// `b1` and `b2` the panel shows the two clue buttons `d1`, `d2` whose reveals `n1`, `n2` give
// the two halves of the cabinet's code (frame 2).
class BlackPiecePanel : public Behaviour {
 public:
  static constexpr const char* kClassName = "Symbol68_419";
  static constexpr int kItem = 10;
  static constexpr double kBlacksMs = 200;

  BlackPiecePanel(Clip& clip, Game& game);

  void clickfun();
  void w1_fun1();
  void DiscountFun();
  void FunCall(int num);

 private:
  void arriveEmpty();
  void arriveFilled();
  // Seats one piece: the flag, one piece less in the bar, the socket shown filled.
  void seat(bool& placed, const char* socket);
  [[nodiscard]] Clip* part(const char* name) const;
  bool& flag(const std::string& name) const;

  Clip& clip_;
  Game& game_;
};

// A reveal of the clue buttons: played from frame 2, it locks input while it shows its half
// of the code, unlocks near its end and rests on its last frame.
class ClueReveal : public Behaviour {
 public:
  ClueReveal(Clip& clip, Game& game, int unlockFrame, int lastFrame);
};

void registerBlackPieces(Game& game);

}  // namespace qs::game
