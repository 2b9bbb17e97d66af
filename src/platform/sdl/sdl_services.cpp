#include "platform/sdl/sdl_services.hpp"

#include <SDL.h>

#include <array>

#include "runtime/log.hpp"

namespace qs {

void SdlBrowser::open(const std::string& address) {
  if (SDL_OpenURL(address.c_str()) != 0) logWarning("could not open " + address + ": " + SDL_GetError());
}

RatingChoice SdlRatingDialog::ask(const RatingPromptTexts& texts) {
  enum : int { kRate, kLater, kNever };
  const std::array<SDL_MessageBoxButtonData, 3> buttons = {{
      {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, kRate, texts.rateButton.c_str()},
      {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, kLater, texts.laterButton.c_str()},
      {0, kNever, texts.neverButton.c_str()},
  }};
  const SDL_MessageBoxData box = {SDL_MESSAGEBOX_INFORMATION, nullptr,           texts.title.c_str(),
                                  texts.message.c_str(),      buttons.size(),    buttons.data(),
                                  nullptr};
  int chosen = -1;
  if (SDL_ShowMessageBox(&box, &chosen) != 0) {
    logWarning(std::string("could not show the rating prompt: ") + SDL_GetError());
    return RatingChoice::Dismissed;
  }
  switch (chosen) {
    case kRate: return RatingChoice::Rate;
    case kNever: return RatingChoice::Never;
    case kLater: return RatingChoice::Later;
    default: return RatingChoice::Dismissed;
  }
}

}  // namespace qs
