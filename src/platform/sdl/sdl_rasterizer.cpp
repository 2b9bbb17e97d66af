#include "platform/sdl/sdl_rasterizer.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/sdl/surface_image.hpp"
#include "platform/svg_root.hpp"

namespace qs {

struct SdlRasterizer::FontCache {
  std::map<std::pair<std::string, int>, TTF_Font*> open;

  ~FontCache() {
    for (const auto& [key, font] : open) TTF_CloseFont(font);
  }

  TTF_Font* get(const std::string& file, int pixelSize) {
    const auto key = std::make_pair(file, pixelSize);
    if (const auto found = open.find(key); found != open.end()) return found->second;
    TTF_Font* font = TTF_OpenFont(file.c_str(), pixelSize);
    if (font != nullptr) open.emplace(key, font);
    return font;
  }
};

namespace {

// Each thread hears of its own failures: pictures are rasterized on several at once.
std::string& lastError() {
  thread_local std::string error;
  return error;
}

int wrappedAlign(TextAlign align) {
  switch (align) {
    case TextAlign::Center:
      return TTF_WRAPPED_ALIGN_CENTER;
    case TextAlign::Right:
      return TTF_WRAPPED_ALIGN_RIGHT;
    case TextAlign::Left:
      break;
  }
  return TTF_WRAPPED_ALIGN_LEFT;
}

}  // namespace

SdlRasterizer::SdlRasterizer() {
  if (TTF_Init() != 0) {
    throw std::runtime_error(std::string("fonts cannot start: ") + TTF_GetError());
  }
  fonts_ = std::make_unique<FontCache>();
}

SdlRasterizer::~SdlRasterizer() {
  fonts_.reset();
  TTF_Quit();
}

std::string SdlRasterizer::error() const { return lastError(); }

std::optional<Image> SdlRasterizer::rasterizeSvg(std::string_view svgText, int width, int height) {
  return rasterizeSvgPicture(svgText, width, height, lastError());
}

std::optional<Image> rasterizeSvgPicture(std::string_view svgText, int width, int height, std::string& whyNot) {
  whyNot.clear();
  if (width <= 0 || height <= 0) {
    whyNot = "picture size must be positive, not " + std::to_string(width) + "x" +
             std::to_string(height);
    return std::nullopt;
  }
  // The loader draws whatever it can make out: a cut-off file would come out half drawn, and
  // text with no picture in it makes the loader leak. Only a file that closes its root counts.
  if (svgText.find("<svg") == std::string_view::npos ||
      svgText.find("</svg>") == std::string_view::npos) {
    whyNot = "not a whole SVG picture";
    return std::nullopt;
  }
  // Left to itself the loader keeps the picture's own proportions; framed on its view box at the
  // asked size, it is drawn for each axis, as a stage stretched to the window is.
  const std::optional<Rect> viewBox = svgViewBox(svgText);
  const std::optional<std::string> framed =
      viewBox ? svgFramedOn(svgText, *viewBox, width, height) : std::optional<std::string>();
  if (framed) svgText = *framed;
  SDL_RWops* source = SDL_RWFromConstMem(svgText.data(), static_cast<int>(svgText.size()));
  SDL_Surface* surface = source != nullptr ? IMG_LoadSizedSVG_RW(source, width, height) : nullptr;
  if (source != nullptr) SDL_RWclose(source);
  if (surface == nullptr) {
    whyNot = std::string("cannot read the picture: ") + IMG_GetError();
    return std::nullopt;
  }
  if (surface->w != width || surface->h != height) {
    // The loader rounds its scaled size down, which can leave it a pixel short; callers lay out
    // by the size they asked for, and a stretched pixel shows less than a clear edge would.
    SDL_Surface* exact =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (exact != nullptr) {
      SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_NONE);
      SDL_BlitScaled(surface, nullptr, exact, nullptr);
    }
    SDL_FreeSurface(surface);
    surface = exact;
  }
  std::optional<Image> image = surface != nullptr ? imageFromSurface(*surface) : std::nullopt;
  if (surface != nullptr) SDL_FreeSurface(surface);
  if (!image) whyNot = std::string("cannot convert the picture: ") + SDL_GetError();
  return image;
}

std::optional<Image> SdlRasterizer::renderText(std::string_view utf8, const TextStyle& style) {
  lastError().clear();
  if (utf8.empty()) return Image{};
  const int pixelSize = std::max(1, static_cast<int>(std::lround(style.pixelSize)));
  TTF_Font* font = fonts_->get(style.fontFile, pixelSize);
  if (font == nullptr) {
    lastError() = "cannot open font " + style.fontFile + ": " + TTF_GetError();
    return std::nullopt;
  }
  const std::string text(utf8);
  const SDL_Color color{style.color.r, style.color.g, style.color.b, style.color.a};
  SDL_Surface* surface = nullptr;
  if (style.wrapWidth > 0 || text.find('\n') != std::string::npos) {
    TTF_SetFontWrappedAlign(font, wrappedAlign(style.align));
    // A wrap width of 0 breaks only at the text's own newlines. Any other width is also the
    // width of the image once there are two lines or more, so a "very wide" limit would not do.
    const Uint32 wrap = static_cast<Uint32>(std::max(style.wrapWidth, 0));
    surface = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), color, wrap);
  } else {
    surface = TTF_RenderUTF8_Blended(font, text.c_str(), color);
  }
  if (surface == nullptr) {
    lastError() = std::string("cannot render text: ") + TTF_GetError();
    return std::nullopt;
  }
  std::optional<Image> image = imageFromSurface(*surface);
  SDL_FreeSurface(surface);
  if (!image) lastError() = std::string("cannot convert text: ") + SDL_GetError();
  return image;
}

}  // namespace qs
