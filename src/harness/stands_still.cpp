/*
 * Judges rest by asking the game's live state, remembering nothing between calls.
 */
#include "harness/stands_still.hpp"

#include "game/game.hpp"
#include "game/shell/main_timeline.hpp"

namespace qs {

bool standsStill(game::Game& game) {
  return !game.main().inputLocked() && !game.runtime.tweens().active() && !game.runtime.anythingPlaying();
}

}  // namespace qs
