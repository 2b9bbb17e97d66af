#include "platform/sdl/sdl_init.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <stdexcept>
#include <string>

namespace qs {

namespace {
// SDL_Quit and IMG_Quit are not reference counted, so a second guard (the window and an
// off-screen canvas at once) must not tear the libraries down under the first.
int liveGuards = 0;
}  // namespace

SdlLibraries::SdlLibraries(std::uint32_t sdlInitFlags) : flags_(sdlInitFlags) {
  if (SDL_InitSubSystem(flags_) != 0) {
    throw std::runtime_error(std::string("SDL could not start: ") + SDL_GetError());
  }
  if (liveGuards == 0 && (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
    const std::string reason = IMG_GetError();
    SDL_QuitSubSystem(flags_);
    SDL_Quit();
    throw std::runtime_error("PNG support could not start: " + reason);
  }
  ++liveGuards;
}

SdlLibraries::~SdlLibraries() {
  SDL_QuitSubSystem(flags_);
  if (--liveGuards == 0) {
    IMG_Quit();
    SDL_Quit();
  }
}

}  // namespace qs
