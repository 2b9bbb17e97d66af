#pragma once

#include "runtime/geometry.hpp"

namespace qs {
class DisplayObject;
}

namespace qs::game {

class Game;

// Every try on a control gets something to see, and nothing more: neither answer changes a
// flag, a frame or where a thing rests once it is over.

// A press that lands: the control dips and springs back.
void answerPress(Game& game, DisplayObject& control);

// A try that cannot work here (a wrong key, a dial at its end): the thing shakes, ringed in
// red, with a dull knock.
void answerNo(Game& game, DisplayObject& thing);

// A place tried with no item or the wrong one says no as above, and the item in hand, if
// any, flashes red in the bar: it is that item that does not go here.
void answerWrongItem(Game& game, DisplayObject& place);

// A tap on a thing that moves only when dragged: it starts along its way by `by` and runs
// back, so a hand that only taps learns that it moves, and which way.
void answerSlide(Game& game, DisplayObject& thing, Point by);

}  // namespace qs::game
