#pragma once

#include "platform/graphics.hpp"
#include "runtime/store/local_store.hpp"

namespace qs {

// The size and mode the desktop window had when the player last closed it.
struct WindowPlacement {
  PixelSize size;
  bool fullscreen = false;
};

// A record of its own beside the saved game: a damaged one costs the player a window size,
// never the game.
inline constexpr const char* kWindowStoreName = "window";

// The placement to open with. A remembered size is kept when it is a sane one, brought within
// the display; anything else opens at the stage's aspect on a comfortable share of the display.
// A display of size 0 (not known) counts as one twice the stage.
WindowPlacement openingPlacement(const LocalStore& remembered, PixelSize display, PixelSize stage);
void rememberPlacement(LocalStore& store, const WindowPlacement& placement);

}  // namespace qs
