#include "game/shell/network_check_clip.hpp"

#include "game/game.hpp"
#include "game/shell/main_timeline.hpp"

namespace qs::game {

NetworkCheckClip::NetworkCheckClip(Clip& clip, Game& game) {
  clip.addFrameScript(1, [&clip, &game] {
    // It is made before the view's arrival, whose first-entry set-up starts the clock and the
    // music; the check comes after it, so an offline pause is not undone at once.
    game.runtime.setTimeout(clip, 0, [&game] { game.main().isConnectionOn(); });
  });
}

}  // namespace qs::game
