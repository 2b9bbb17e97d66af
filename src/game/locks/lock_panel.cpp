/*
 * Finds the close-up on a lock panel's direct parent and the named clips directly inside the
 * panel, giving null and a logged warning when the object is absent or of another kind.
 */
#include "game/locks/lock_panel.hpp"

#include "game/scenes/closeup.hpp"
#include "runtime/log.hpp"

namespace qs::game {

CloseUp* closeUpHolding(const Clip& panel) {
  const DisplayObject* above = panel.parent();
  const Clip* holder = above ? above->as<Clip>() : nullptr;
  CloseUp* closeUp = holder ? holder->behaviourAs<CloseUp>() : nullptr;
  if (!closeUp) logWarning("lock " + panel.className() + " lies in no close-up");
  return closeUp;
}

Clip* panelPart(const Clip& panel, const std::string& name) {
  DisplayObject* part = panel.child(name);
  Clip* clip = part ? part->as<Clip>() : nullptr;
  if (!clip) logWarning("lock " + panel.className() + " has no clip " + name);
  return clip;
}

}  // namespace qs::game
