#pragma once

#include <string>

namespace qs {
class DisplayObject;
}

namespace qs::game {

class Game;
struct MyVar;

// An item lying in a view or a close-up. Shown and armed until its taken flag is set; a tap
// takes it once, even if more presses arrive while it shrinks away.
void armSinglePickup(DisplayObject& pickup, Game& game, bool MyVar::*taken, int item);
// The same for one piece of an item that the bar counts.
void armStackedPickup(DisplayObject& pickup, Game& game, bool MyVar::*taken, int item);
// The same for the tables that still name the taken flag: a name the registry lacks is logged
// and its pickup stays hidden.
void armSinglePickup(DisplayObject& pickup, Game& game, const std::string& takenFlag, int item);
void armStackedPickup(DisplayObject& pickup, Game& game, const std::string& takenFlag, int item);

}  // namespace qs::game
