/*
 * Runs the boards on which pieces trade places between linked cells until the cells show the goal.
 * A piece is just the frame a cell clip shows: fun1 picks a source and a target, two tweens carry
 * the clips across, and endFun puts both back home with their frames swapped before checkFun
 * compares the board. The numbers board first collects six buttons on frame 1. Cell indexes such
 * as from_ and to_ count from 0, while clip names and neighbour lists count from 1. Solved, clue
 * and button flags live in vars, but the arrangement does not.
 */
#include "game/puzzles/arrange_puzzle.hpp"

#include <algorithm>

#include "game/game.hpp"
#include "game/places/group_test.hpp"
#include "game/scenes/closeup.hpp"
#include "game/scenes/touch_answer.hpp"
#include "game/shell/main_timeline.hpp"
#include "runtime/log.hpp"

namespace qs::game {
namespace {

constexpr const char* kBoardHold = "board move";

// Flags only: it also runs after the board is gone.
bool allButtonsIn(MyVar& vars) {
  // True is returned only by the call that sets the flag, so the change it triggers happens once.
  if (vars.all_btn_hitted) return false;
  for (int n = 1; n <= 6; ++n)
    if (!vars.flagNamed("btn_hitted" + std::to_string(n), "the numbers board")) return false;
  vars.all_btn_hitted = true;
  return true;
}

}  // namespace

// Takes indexes from 0 and looks up b + 1 in the neighbour list. On the numbers board's first
// layout, m3 to m2 is a = 2, b = 1: the list {1, 2, 4} holds 2 and m2 shows the empty frame 11, so
// it may move. From m1 to m3 the link exists, but m3 shows 5, so it may not.
bool ArrangeRow::canMove(const std::vector<int>& frames, int a, int b) const {
  const auto& list = neighbours.at(static_cast<std::size_t>(a));
  if (a == b || std::find(list.begin(), list.end(), b + 1) == list.end()) return false;
  return !ontoEmptyOnly || frames.at(static_cast<std::size_t>(b)) == emptyFrame;
}

// In both rows first and goal hold the same frames in a different order. They must, since a move
// only swaps two frames: the numbers board has eight cells on frame 11 in each list. Both lists
// and neighbours need one entry per cell. The table is static, so pointers and references to its
// rows stay valid.
const std::vector<ArrangeRow>& arrangeTable() {
  static const std::vector<ArrangeRow> table = {
      {.className = "Symbol1copy7_575",
       .boardFrame = 2,
       .emptyFrame = 11,
       .first = {8, 11, 5, 11, 2, 11, 6, 1, 11, 10, 11, 11, 11, 7, 9, 3, 11, 4},
       .goal = {11, 11, 11, 11, 11, 11, 11, 11, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
       .neighbours = {{3}, {3, 10}, {1, 2, 4}, {3, 12}, {7}, {7, 15}, {5, 6, 8}, {7, 17}, {10}, {9, 11, 2},
                      {10, 12}, {11, 13, 4}, {12, 14}, {13, 15}, {14, 16, 6}, {15, 17}, {16, 18, 8}, {17}},
       .ontoEmptyOnly = true,
       .solvedFlag = "numbers_arranged",
       .clueFlag = "",
       .spend = nullptr,
       .buttonPhase = true},
      {.className = "Symbol214_668",
       .boardFrame = 1,
       .emptyFrame = 10,
       .first = {5, 10, 8, 10, 10, 11, 10, 7, 10, 10, 2, 10, 10, 4, 10, 10, 10, 9, 3, 10, 6, 10, 1, 10},
       .goal = {1, 10, 2, 3, 10, 4, 10, 10, 10, 5, 10, 10, 10, 10, 6, 10, 10, 10, 11, 7, 10, 8, 9, 10},
       // m3 reaches m16 one way only, and m9 names itself: both as the board was made.
       .neighbours = {{2, 4, 10},      {1, 5, 3},       {2, 16, 15, 6},  {7, 1, 11, 5},   {4, 6, 2, 8},
                      {5, 14, 3, 9},   {12, 8, 4},      {7, 9, 5},       {13, 8, 9, 6},   {1, 23, 11},
                      {4, 20, 12, 10}, {7, 16, 11},     {9, 18, 14},     {6, 22, 13, 15}, {3, 19, 14},
                      {12, 17, 20},    {16, 18, 21},    {17, 13, 22},    {15, 24, 22},    {11, 21, 23, 16},
                      {20, 22, 17, 24}, {14, 21, 18, 19}, {10, 24, 20},  {23, 19, 21}},
       .ontoEmptyOnly = false,
       .solvedFlag = "dot_puzzle_used",
       .clueFlag = "dot_puzzle_seen",
       .spend = &Inventory::paper_used2_fun,
       .buttonPhase = false},
  };
  return table;
}

// Returns null when no board has that class name.
const ArrangeRow* findArrange(const std::string& className) {
  for (const ArrangeRow& s : arrangeTable())
    if (s.className == className) return &s;
  return nullptr;
}

ArrangePuzzle::ArrangePuzzle(Clip& clip, Game& game, const ArrangeRow& row)
    : clip_(clip), game_(game), row_(row), state_(static_cast<std::size_t>(row.cells())) {
  // For the numbers board frame 1 is the button stage and the board waits on frame 2; the other
  // board is set up directly on frame 1.
  if (row_.buttonPhase) clip_.addFrameScript(1, [this] { arriveWithButtons(); });
  clip_.addFrameScript(row_.boardFrame, [this] { setUpBoard(); });
}

Clip* ArrangePuzzle::named(const std::string& name) const {
  DisplayObject* o = clip_.child(name);
  Clip* c = o ? o->as<Clip>() : nullptr;
  if (!c) logWarning("board " + row_.className + " has no clip '" + name + "'");
  return c;
}

Clip* ArrangePuzzle::cell(int i) const { return named("m" + std::to_string(i + 1)); }

// A missing cell adds 0 to keep the indexes in step. No goal contains 0, so such a board cannot
// count as solved.
std::vector<int> ArrangePuzzle::frames() const {
  std::vector<int> out;
  for (int i = 0; i < row_.cells(); ++i) {
    const Clip* c = cell(i);
    out.push_back(c ? c->currentFrame() : 0);
  }
  return out;
}

void ArrangePuzzle::arriveWithButtons() {
  clip_.stop();
  for (int k = 1; k <= 6; ++k)
    if (const bool* hit = game_.vars.flag("btn_hitted", k); hit && *hit)
      if (Clip* slot = named("b" + std::to_string(k))) slot->gotoAndStop(2);
  // Saved between the sixth button and its check, the board slides when next shown.
  allButtonsIn(game_.vars);
  // Tests the flag and not the result of allButtonsIn, which is false when the flag was already
  // set on an earlier visit.
  if (game_.vars.all_btn_hitted) clip_.gotoAndStop(2);
  else clickfun();
}

void ArrangePuzzle::clickfun() {
  if (DisplayObject* w1 = named("w1"))
    w1->arm(PointerEventType::Click, "w1_fun1", [this](const PointerEvent&) { w1_fun1(); });
}

void ArrangePuzzle::w1_fun1() {
  // The item decides the socket: the item at index k - 1 fits socket k, wherever on the board the
  // tap fell.
  for (int k = 1; k <= 6; ++k) {
    if (!game_.inventory.isSelected(kButtonItems[k - 1])) continue;
    game_.main().playSound("numtext");
    game_.vars.flagNamed("btn_hitted" + std::to_string(k), clip_.className()) = true;
    game_.inventory.coomonremo();
    if (Clip* slot = named("b" + std::to_string(k))) slot->gotoAndStop(2);
    // The check captures only vars, because the board may be gone when it runs. Moving to frame 2
    // is what starts setUpBoard.
    testGroupLater(
        game_, clip_, kButtonCheckMs, [&vars = game_.vars] { return allButtonsIn(vars); },
        [this] { clip_.gotoAndStop(2); });
    return;
  }
  // The place itself is an unseen area over the whole board: the refusal is shown on the
  // first socket still waiting for its button.
  for (int k = 1; k <= 6; ++k) {
    Clip* slot = named("b" + std::to_string(k));
    // A filled socket rests on frame 2, so frame 1 marks one still waiting.
    if (slot && slot->currentFrame() == 1) {
      answerWrongItem(game_, *slot);
      return;
    }
  }
}

// Drops any half-made selection and the count of finished tweens, so an earlier visit cannot leak
// into the new layout.
void ArrangePuzzle::setUpBoard() {
  clip_.stop();
  glow_ = Filter::glow(Color{0, 255, 0, 255}, 1, 4, 4, 3);
  from_.reset();
  to_.reset();
  ends_ = 0;
  // A solved board keeps the look its frame was drawn with and gets no click handlers.
  if (!game_.vars.flagNamed(row_.solvedFlag, clip_.className())) MoveFun1();
}

void ArrangePuzzle::MoveFun1() {
  for (int i = 0; i < row_.cells(); ++i) {
    Clip* c = cell(i);
    if (!c) continue;
    // The layout starts from the row's first list each time, so an unfinished arrangement is not
    // kept when the board is set up again.
    c->gotoAndStop(row_.first[static_cast<std::size_t>(i)]);
    // Home positions are read here, before any tween has moved a cell, because endFun relies on
    // them to put the cells back.
    state_[static_cast<std::size_t>(i)] = {.num = i + 1, .homeX = c->x, .homeY = c->y, .select = false, .frameBefore = 0};
    c->arm(PointerEventType::Click, "fun1", [this, i](const PointerEvent&) { fun1(i); });
  }
}

void ArrangePuzzle::choose(int i, bool on) {
  state_[static_cast<std::size_t>(i)].select = on;
  if (Clip* c = cell(i)) c->filters = on ? FilterList{glow_} : FilterList{};
}

// The first tap chooses a piece, a second tap on it lets it go, and a tap on another cell tries a
// move. An empty cell cannot be the first choice and is answered with a refusal.
void ArrangePuzzle::fun1(int c) {
  const std::vector<int> now = frames();
  if (state_[static_cast<std::size_t>(c)].select) {
    if (from_) choose(*from_, false);
    from_.reset();
    to_.reset();
    return;
  }
  if (!from_) {
    if (now[static_cast<std::size_t>(c)] != row_.emptyFrame) {
      from_ = c;
      choose(c, true);
    } else if (Clip* empty = cell(c)) {
      answerNo(game_, *empty);
    }
    return;
  }
  // A move is already under way, so further choices wait until endFun clears both ends.
  if (to_) return;
  // Direction matters, since only the list of the chosen cell is searched. On the dot board m3 to
  // m16 is allowed, but with m16 chosen first a tap on m3 fails here and, if m3 shows a piece,
  // selects m3 instead.
  if (!row_.canMove(now, *from_, c)) {
    // A piece out of reach is a change of mind, not a move: a hand that chose the wrong piece
    // should not have to find it again to let it go.
    if (now[static_cast<std::size_t>(c)] != row_.emptyFrame) {
      choose(*from_, false);
      from_ = c;
      choose(c, true);
    } else if (Clip* out = cell(c)) {
      answerNo(game_, *out);
    }
    return;
  }
  to_ = c;
  choose(c, true);
  Clip* from = cell(*from_);
  Clip* to = cell(c);
  if (!from || !to) return;
  // Both frames are noted before the tweens start, for endFun to exchange.
  state_[static_cast<std::size_t>(*from_)].frameBefore = from->currentFrame();
  state_[static_cast<std::size_t>(c)].frameBefore = to->currentFrame();
  // Held until endFun releases it: a tap on a moving cell would clear from_ and to_, which endFun
  // still needs.
  game_.main().DisabledFunc(kBoardHold, &clip_);
  game_.runtime.tween(from->shared_from_this(), {.x = to->x, .y = to->y}, kMoveMs, Ease::QuadOut, [this] { endFun(); });
  game_.runtime.tween(to->shared_from_this(), {.x = from->x, .y = from->y}, kMoveMs, Ease::QuadOut, [this] { endFun(); });
}

void ArrangePuzzle::endFun() {
  // Both tweens end here, and only the second call goes on, when neither clip is still moving.
  if (++ends_ < 2 || !from_ || !to_) return;
  ends_ = 0;
  const auto [a, b] = std::pair{*from_, *to_};
  from_.reset();
  to_.reset();
  const CellState sa = state_[static_cast<std::size_t>(a)], sb = state_[static_cast<std::size_t>(b)];
  // Each end is paired with the frame the other one showed. If m3 showed 5 and m2 showed 11, both
  // clips jump back home and m2 now shows 5 and m3 shows 11, which looks as if the pieces had
  // stayed where they glided to.
  for (const auto& [i, shows] : {std::pair{a, sb.frameBefore}, std::pair{b, sa.frameBefore}}) {
    choose(i, false);
    if (Clip* c = cell(i)) {
      const CellState& home = state_[static_cast<std::size_t>(i)];
      c->x = home.homeX;
      c->y = home.homeY;
      c->gotoAndStop(shows);
    }
  }
  game_.main().EnabledFunc(kBoardHold, &clip_);
  checkFun();
}

void ArrangePuzzle::checkFun() {
  // The whole board is compared, empty cells included, so a piece left on a cell that should be
  // empty also fails.
  if (frames() != row_.goal) return;
  // Where a row names a clue, the right arrangement does not count until that clue has been seen.
  // An empty name skips the test, as on the numbers board.
  if (!row_.clueFlag.empty() && !game_.vars.flagNamed(row_.clueFlag, clip_.className())) return;
  game_.vars.flagNamed(row_.solvedFlag, clip_.className()) = true;
  // Spend points to an Inventory method and is null for a board that uses up no item.
  if (row_.spend) (game_.inventory.*row_.spend)();
  // Comes before the close-up is solved, so the finished arrangement can no longer be moved while
  // it is still on show.
  detachCells();
  // The board must be a direct child of the close-up's clip. Otherwise the solved flag stays set
  // and only a warning is logged.
  Clip* closeUp = clip_.parent() ? clip_.parent()->as<Clip>() : nullptr;
  if (CloseUp* code = closeUp ? closeUp->behaviourAs<CloseUp>() : nullptr) code->solve();
  else logWarning("board " + row_.className + " is not the panel of a close-up");
}

void ArrangePuzzle::detachCells() {
  for (int i = 0; i < row_.cells(); ++i)
    if (Clip* c = cell(i)) c->disarm(PointerEventType::Click, "fun1");
}

void registerArrangePuzzles(Game& game) {
  for (const ArrangeRow& row : arrangeTable())
    game.runtime.behaviours().add(row.className,
                                  [&game, &row](Clip& c) { return std::make_unique<ArrangePuzzle>(c, game, row); });
}

}  // namespace qs::game
