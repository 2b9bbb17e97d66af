#pragma once

#include <functional>

#include "runtime/clip.hpp"

namespace qs::game {

class Game;

// A group of places is complete when its members' flags say so, not when a clip's timer says
// so. The test a moment after the last member went in runs on the game's own clock: the clip
// that took it may be gone by then (its panel closed at once), and the group completes all the
// same. `complete` touches flags only and says whether it completed the group just now;
// `thenShow` moves the clip on, and runs only while the clip is still there.
void testGroupLater(Game& game, const Clip& clip, double ms, std::function<bool()> complete,
                    std::function<void()> thenShow);

}  // namespace qs::game
