#pragma once

#include "runtime/behaviour.hpp"
#include "runtime/clip.hpp"

namespace qs::game {

class Game;

// `TitleSnow`, the snow falling in the street outside the station on the title page, with
// the street's pictures of the night changing under it. Only decoration: it takes no input.
class TitleSnow : public Behaviour {
 public:
  TitleSnow(Clip& clip, Game& game);
};

}  // namespace qs::game
