/*
 * Runs the panel that takes two black pieces and then offers two clue buttons. Progress lives in
 * the registry's flags and the clip's frame follows from them, so a panel built anew shows the
 * state the player left. A click on `w1` seats a piece through seat(), which also updates the bar;
 * after the second one a delayed check moves the clip to frame 2. There FunCall starts a
 * ClueReveal clip, whose frame scripts hold and free input.
 */
#include "game/locks/black_pieces.hpp"

#include "game/game.hpp"
#include "game/locks/lock_panel.hpp"
#include "game/places/group_test.hpp"
#include "game/scenes/touch_answer.hpp"
#include "game/shell/main_timeline.hpp"

namespace qs::game {
namespace {

struct RevealRow {
  const char* className;
  int unlockFrame;
  int lastFrame;
};

constexpr RevealRow kReveals[] = {{"Symbol70copy2_421", 29, 30}, {"Symbol70copy_425", 27, 28}};

// The bar's icon of an item, which shows frame 2 while the item is selected.
Clip* barIcon(const Game& game, int item) {
  // Any step may come up empty, and the caller then gets null and skips the icon.
  Clip* bar = game.main().controlClip("pannals");
  DisplayObject* strip = bar ? bar->child("content") : nullptr;
  Container* icons = strip ? strip->as<Container>() : nullptr;
  DisplayObject* icon = icons ? icons->child("md" + std::to_string(item)) : nullptr;
  return icon ? icon->as<Clip>() : nullptr;
}

// Flags only: it also runs after the panel is gone.
bool bothPiecesIn(MyVar& vars) {
  // Gives true once, for the call that finds both flags set and `all_black_hitted` still false;
  // that call sets it, so later ones give false.
  if (vars.all_black_hitted || !vars.black_hitted1 || !vars.black_hitted2) return false;
  vars.all_black_hitted = true;
  return true;
}

}  // namespace

BlackPiecePanel::BlackPiecePanel(Clip& clip, Game& game) : clip_(clip), game_(game) {
  clip_.addFrameScript(1, [this] { arriveEmpty(); });
  clip_.addFrameScript(2, [this] { arriveFilled(); });
}

bool& BlackPiecePanel::flag(const std::string& name) const { return game_.vars.flagNamed(name, kClassName); }

Clip* BlackPiecePanel::part(const char* name) const { return panelPart(clip_, name); }

void BlackPiecePanel::arriveEmpty() {
  clip_.stop();
  if (Clip* b1 = part("b1")) b1->gotoAndStop(game_.vars.black_hitted1 ? 2 : 1);
  if (Clip* b2 = part("b2")) b2->gotoAndStop(game_.vars.black_hitted2 ? 2 : 1);
  // Saved between the second piece and its check, the panel shows its clue buttons at once.
  bothPiecesIn(game_.vars);
  if (game_.vars.all_black_hitted) {
    // Returns without arming `w1`, as both sockets are full.
    clip_.gotoAndStop(2);
    return;
  }
  clickfun();
}

void BlackPiecePanel::clickfun() {
  if (Clip* place = part("w1"))
    place->arm(PointerEventType::Click, "w1_fun1", [this](const PointerEvent&) { w1_fun1(); });
}

void BlackPiecePanel::w1_fun1() {
  MyVar& v = game_.vars;
  // Tests the count too, since a selected icon alone doesn't prove that a piece is left.
  if (!game_.inventory.isSelected(kItem) || v.IconCount4 < 1) {
    if (Clip* place = part("w1")) answerWrongItem(game_, *place);
    return;
  }
  game_.main().playSound("numtext");
  // Sockets fill in a fixed order, whichever piece was found first. With both full, a click just
  // plays the sound.
  if (!v.black_hitted1) {
    seat(v.black_hitted1, "b1");
  } else if (!v.black_hitted2) {
    seat(v.black_hitted2, "b2");
    testGroupLater(
        game_, clip_, kBlacksMs, [&vars = game_.vars] { return bothPiecesIn(vars); },
        [this] { clip_.gotoAndStop(2); });
  }
}

void BlackPiecePanel::seat(bool& placed, const char* socket) {
  MyVar& v = game_.vars;
  placed = true;
  v.IconCount4 -= 1;
  // From 2 the count drops to 1 and the icon's number is rewritten. From 1 it drops to 0 and the
  // item leaves the bar, even if `b2` is still waiting for its piece.
  if (v.IconCount4 >= 1) {
    game_.inventory.iconText(kItem);
  } else {
    // black_used_fun parks the icon but leaves its frame alone; without this reset isSelected(10)
    // would stay true.
    if (Clip* icon = barIcon(game_, kItem)) icon->gotoAndStop(1);
    game_.inventory.black_used_fun();
  }
  if (Clip* b = part(socket)) b->gotoAndStop(2);
}

void BlackPiecePanel::arriveFilled() {
  clip_.stop();
  if (!game_.vars.need_used) DiscountFun();
}

void BlackPiecePanel::DiscountFun() {
  for (int num : {1, 2}) {
    const std::string n = std::to_string(num);
    if (Clip* button = panelPart(clip_, "d" + n))
      button->arm(PointerEventType::Click, "FunCall", [this, num](const PointerEvent&) { FunCall(num); });
  }
}

void BlackPiecePanel::FunCall(int num) {
  game_.main().playSound("numtext");
  const std::string n = std::to_string(num);
  flag("need" + n) = true;
  // Starts past frame 1, whose script would stop the clip again.
  if (Clip* reveal = panelPart(clip_, "n" + n)) reveal->gotoAndPlay(2);
}

ClueReveal::ClueReveal(Clip& clip, Game& game, int unlockFrame, int lastFrame) {
  clip.addFrameScript(1, [&clip] { clip.stop(); });
  // The hold is keyed by the clip, and the script on the unlock frame must release it with the
  // same key. That frame comes one before the last, 29 of 30 or 27 of 28, so input is free before
  // the clip stops.
  clip.addFrameScript(2, [&clip, &game] { game.main().DisabledFunc("clue", &clip); });
  clip.addFrameScript(unlockFrame, [&clip, &game] { game.main().EnabledFunc("clue", &clip); });
  clip.addFrameScript(lastFrame, [&clip] { clip.stop(); });
}

void registerBlackPieces(Game& game) {
  game.runtime.behaviours().add(BlackPiecePanel::kClassName,
                                [&game](Clip& c) { return std::make_unique<BlackPiecePanel>(c, game); });
  for (const RevealRow& r : kReveals)
    game.runtime.behaviours().add(
        r.className, [&game, r](Clip& c) { return std::make_unique<ClueReveal>(c, game, r.unlockFrame, r.lastFrame); });
}

}  // namespace qs::game
