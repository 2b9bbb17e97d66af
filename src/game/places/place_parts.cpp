/*
 * Looks up by name the objects and flags that one place works with. Missing clips, click areas and
 * close-ups are logged under the place's class, while part and icon log nothing themselves and
 * leave the null result to the caller.
 */
#include "game/places/place_parts.hpp"

#include "game/game.hpp"
#include "game/scenes/closeup.hpp"
#include "game/shell/main_timeline.hpp"
#include "runtime/log.hpp"

namespace qs::game {
namespace {

// Accepts a null parent, so that lookups can be chained: in icon a missing strip simply gives a
// null icon.
Clip* childClipOf(const Clip* parent, const std::string& name) {
  DisplayObject* o = parent ? parent->child(name) : nullptr;
  return o ? o->as<Clip>() : nullptr;
}

}  // namespace

DisplayObject* PlaceParts::part(const std::string& name) const { return clip_.child(name); }

Clip* PlaceParts::partClip(const std::string& name) const {
  Clip* c = childClipOf(&clip_, name);
  if (!c) logWarning(who() + " has no clip '" + name + "'");
  return c;
}

bool& PlaceParts::flag(const std::string& name) const { return game_.vars.flagNamed(name, who()); }

Clip* PlaceParts::icon(int item) const {
  Clip* strip = childClipOf(game_.main().controlClip("pannals"), "content");
  return childClipOf(strip, "md" + std::to_string(item));
}

CloseUp* PlaceParts::closeUpAbove(int levels) const {
  DisplayObject* at = &clip_;
  // With levels 0 the place's own clip is examined, with 1 its parent. Running out of parents ends
  // the climb with null, which leads to the warning below.
  for (int k = 0; k < levels && at; ++k) at = at->parent();
  Clip* holder = at ? at->as<Clip>() : nullptr;
  CloseUp* closeUp = holder ? holder->behaviourAs<CloseUp>() : nullptr;
  if (!closeUp) logWarning(who() + " lies in no close-up " + std::to_string(levels) + " levels up");
  return closeUp;
}

void PlaceParts::armArea(const std::string& name, const std::string& key, std::function<void()> handler) const {
  DisplayObject* area = part(name);
  if (!area) {
    logWarning(who() + " has no click area '" + name + "'");
    return;
  }
  area->arm(PointerEventType::Click, key, [handler = std::move(handler)](const PointerEvent&) { handler(); });
}

}  // namespace qs::game
