#pragma once

#include <functional>
#include <string>

#include "runtime/clip.hpp"

namespace qs::game {

class CloseUp;
class Game;

// The input lock's hold of a place's animation, on the place's clip.
inline constexpr const char* kPlaceHold = "place";

// What every place reaches besides its own timeline: its named parts, its flags, the icon of
// the item it takes and the close-up that holds it. Each names the place in its warnings.
class PlaceParts {
 public:
  PlaceParts(Clip& clip, Game& game) : clip_(clip), game_(game) {}

  [[nodiscard]] DisplayObject* part(const std::string& name) const;
  [[nodiscard]] Clip* partClip(const std::string& name) const;
  [[nodiscard]] bool& flag(const std::string& name) const;
  // Item N's icon `mdN` in the bar's strip.
  [[nodiscard]] Clip* icon(int item) const;
  // The close-up `levels` clips above this place.
  [[nodiscard]] CloseUp* closeUpAbove(int levels) const;
  // Arms a click area with the place's handler; warns when the area is missing.
  void armArea(const std::string& name, const std::string& key, std::function<void()> handler) const;
  [[nodiscard]] std::string who() const { return "place " + clip_.className(); }

 private:
  Clip& clip_;
  Game& game_;
};

}  // namespace qs::game
