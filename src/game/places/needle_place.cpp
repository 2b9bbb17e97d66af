/*
 * Steps a clue display through its frames and lights the mark that belongs to the frame shown. A
 * click puts all marks out, advances the display and lights at most one again, while the display's
 * own frame scripts set the clue flag and bring it back to rest.
 */
#include "game/places/needle_place.hpp"

#include <string>

#include "game/game.hpp"
#include "game/places/place_parts.hpp"

namespace qs::game {
namespace {

constexpr int kFirstMark = 2, kLastMark = 5;

std::string mark(int k) { return "s" + std::to_string(k); }

}  // namespace

void armNeedleStepper(const PlaceParts& parts) {
  // The handler keeps a reference to parts, which must therefore outlive the armed area.
  parts.armArea("mm", "mm_fun", [&parts] {
    for (int k = kFirstMark; k <= kLastMark; ++k)
      if (Clip* m = parts.partClip(mark(k))) m->gotoAndStop(1);
    Clip* display = parts.partClip("ss");
    if (!display) return;
    display->nextFrame();
    const int shown = display->currentFrame();
    // Frame 3 lights s3; frames 1 and 6 fall outside the range, so the return to rest lights
    // nothing.
    if (shown >= kFirstMark && shown <= kLastMark)
      if (Clip* m = parts.partClip(mark(shown))) m->gotoAndStop(2);
  });
}

NeedleDisplay::NeedleDisplay(Clip& clip, Game& game) {
  clip.addFrameScript(1, [&clip] { clip.stop(); });
  clip.addFrameScript(kLastFrame, [&game] { game.vars.swen_seen = true; });
  // Frame 6 is never seen: the needle swings back to rest.
  clip.addFrameScript(kLastFrame + 1, [&clip] { clip.gotoAndStop(1); });
}

}  // namespace qs::game
