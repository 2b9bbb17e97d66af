#pragma once

namespace qs::game {
class Game;
}

namespace qs {

// Whether the game has come to rest as a player waits for it: it takes touches, and nothing
// moves (no tween, no clip playing). A play script's `settle` waits for this, on the desktop and
// in the page alike.
[[nodiscard]] bool standsStill(game::Game& game);

}  // namespace qs
