/*
 * Hands addresses to SDL to open; a failure is logged, not returned to the caller.
 */
#include "platform/sdl/sdl_services.hpp"

#include <SDL.h>

#include "runtime/log.hpp"

namespace qs {

void SdlBrowser::open(const std::string& address) {
  if (SDL_OpenURL(address.c_str()) != 0) logWarning("could not open " + address + ": " + SDL_GetError());
}

}  // namespace qs
