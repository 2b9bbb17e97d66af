/*
 * Delays a group's completion test on the game's timers, holding the clip only weakly so that the
 * timer does not keep it alive.
 */
#include "game/places/group_test.hpp"

#include "game/game.hpp"

namespace qs::game {

void testGroupLater(Game& game, const Clip& clip, double ms, std::function<bool()> complete,
                    std::function<void()> thenShow) {
  game.runtime.setTimeout(ms, [alive = clip.weak_from_this(), complete = std::move(complete),
                               thenShow = std::move(thenShow)] {
    // The order matters: with the clip checked first, complete would be skipped for a closed panel
    // and its flags left unset.
    if (complete() && !alive.expired()) thenShow();
  });
}

}  // namespace qs::game
