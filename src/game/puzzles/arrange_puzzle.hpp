#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/inventory/inventory.hpp"
#include "runtime/behaviour.hpp"
#include "runtime/clip.hpp"
#include "runtime/filter.hpp"

namespace qs::game {

class Game;

// One board of cells `m1`..`mN` joined by a fixed neighbour graph. A cell's frame is what it
// holds; a move exchanges the contents of two cells, the cells themselves stay put.
struct ArrangeRow {
  std::string className;
  int boardFrame;  // the frame that holds the cells
  int emptyFrame;
  std::vector<int> first, goal;               // frames, by cell from m1
  std::vector<std::vector<int>> neighbours;   // cell numbers from 1, used exactly as listed
  bool ontoEmptyOnly;                         // sliding (true) or exchanging (false)
  std::string solvedFlag;
  std::string clueFlag;                       // empty when the goal needs no clue
  void (Inventory::*spend)() = nullptr;       // what solving takes out of the bar
  bool buttonPhase = false;                   // frame 1 first takes the six button items

  [[nodiscard]] int cells() const { return static_cast<int>(first.size()); }
  // Whether the piece in cell a (from 0) may go to cell b in one move.
  [[nodiscard]] bool canMove(const std::vector<int>& frames, int a, int b) const;
};

// The button items the numbers board takes, in the order a tap looks for them: the k-th (from
// 1) sets `btn_hittedk` and lights slot `bk`.
inline constexpr int kButtonItems[] = {18, 19, 20, 15, 16, 17};

const std::vector<ArrangeRow>& arrangeTable();
const ArrangeRow* findArrange(const std::string& className);

class ArrangePuzzle : public Behaviour {
 public:
  ArrangePuzzle(Clip& clip, Game& game, const ArrangeRow& row);

  static constexpr double kMoveMs = 400;
  static constexpr double kButtonCheckMs = 200;

  void clickfun();
  void w1_fun1();
  void MoveFun1();
  void fun1(int cell);
  void endFun();
  void checkFun();

  [[nodiscard]] std::vector<int> frames() const;
  [[nodiscard]] bool chosen(int cell) const { return state_.at(static_cast<std::size_t>(cell)).select; }

 private:
  struct CellState {
    int num = 0;
    double homeX = 0, homeY = 0;  // where the cell rests, to come back to after a move
    bool select = false;
    int frameBefore = 0;  // what the cell showed when the move began
  };
  void arriveWithButtons();
  void setUpBoard();
  [[nodiscard]] Clip* cell(int i) const;
  [[nodiscard]] Clip* named(const std::string& name) const;
  void choose(int i, bool on);
  void detachCells();

  Clip& clip_;
  Game& game_;
  const ArrangeRow& row_;
  std::vector<CellState> state_;
  std::optional<int> from_, to_;  // the cells of the move being made
  int ends_ = 0;
  Filter glow_{};
};

void registerArrangePuzzles(Game& game);

}  // namespace qs::game
