#include "platform/sdl/sdl_graphics.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace qs {

namespace {

class SdlTexture final : public Texture {
 public:
  SdlTexture(SDL_Texture* texture, std::weak_ptr<const void> generation, PixelSize size, bool opaque)
      : texture_(texture), generation_(std::move(generation)), width_(size.width), height_(size.height),
        opaque_(opaque) {}
  ~SdlTexture() override {
    // A stale texture went with its renderer already.
    if (texture_ != nullptr && !generation_.expired()) SDL_DestroyTexture(texture_);
  }
  SdlTexture(const SdlTexture&) = delete;
  SdlTexture& operator=(const SdlTexture&) = delete;

  [[nodiscard]] SDL_Texture* drawableIn(const std::shared_ptr<const void>& generation) const {
    return generation_.lock() == generation ? texture_ : nullptr;
  }
  [[nodiscard]] int width() const { return width_; }
  [[nodiscard]] int height() const { return height_; }
  [[nodiscard]] bool opaque() const override { return opaque_; }

 private:
  SDL_Texture* texture_;
  std::weak_ptr<const void> generation_;
  int width_, height_;
  bool opaque_;  // then a fully opaque draw is a plain copy, much cheaper than blending
};

// Corner order matters, not just the outline: a quarter turn covers an upright rectangle too,
// but with the picture turned, which only the triangle path can show.
bool isUprightRectangle(const std::array<Point, 4>& c) {
  constexpr double tolerance = 1e-4;
  const auto same = [](double a, double b) { return std::abs(a - b) < tolerance; };
  return same(c[0].y, c[1].y) && same(c[2].y, c[3].y) && same(c[0].x, c[3].x) &&
         same(c[1].x, c[2].x) && c[1].x > c[0].x && c[3].y > c[0].y;
}

bool drawsInMemory(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  return renderer != nullptr && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

Uint8 alphaByte(float alpha) {
  return static_cast<Uint8>(std::lround(std::clamp(alpha, 0.0f, 1.0f) * 255.0f));
}

#ifdef __SSE2__
// Two pixels in 16-bit lanes, the faded one's channels already in the surface's order: the same
// blend as the loop in blendOverSurface, to the bit. Differences are multiplied modulo 65536 and
// only the byte above is kept, which is what an arithmetic shift leaves modulo 256.
__m128i blendTwo(__m128i over, __m128i under, Uint8 opacity) {
  const __m128i ones = _mm_set1_epi16(255);
  const __m128i top = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
  __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(over, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
  alpha = _mm_mullo_epi16(alpha, _mm_set1_epi16(opacity));
  // x / 255 for x up to 255 * 255.
  alpha = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(alpha, _mm_set1_epi16(1)), _mm_srli_epi16(alpha, 8)), 8);
  const __m128i colour = _mm_add_epi16(under, _mm_srli_epi16(_mm_mullo_epi16(_mm_sub_epi16(over, under), alpha), 8));
  const __m128i raised = _mm_add_epi16(alpha, _mm_srli_epi16(_mm_mullo_epi16(under, _mm_sub_epi16(ones, alpha)), 8));
  __m128i mixed = _mm_and_si128(_mm_or_si128(_mm_andnot_si128(top, colour), _mm_and_si128(top, raised)), ones);
  const __m128i opaque = _mm_cmpeq_epi16(alpha, ones);
  mixed = _mm_or_si128(_mm_andnot_si128(opaque, mixed), _mm_and_si128(opaque, _mm_or_si128(over, _mm_and_si128(top, ones))));
  const __m128i clear = _mm_cmpeq_epi16(alpha, _mm_setzero_si128());
  return _mm_or_si128(_mm_andnot_si128(clear, mixed), _mm_and_si128(clear, under));
}

// Four RGBA32 pixels faded over four of a surface whose words hold red above green above blue.
void blendFour(const Uint8* from, Uint32* into, Uint8 opacity) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i over = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
  const __m128i under = _mm_loadu_si128(reinterpret_cast<const __m128i*>(into));
  const auto swapped = [](__m128i rgba) {
    return _mm_shufflehi_epi16(_mm_shufflelo_epi16(rgba, _MM_SHUFFLE(3, 0, 1, 2)), _MM_SHUFFLE(3, 0, 1, 2));
  };
  const __m128i low = blendTwo(swapped(_mm_unpacklo_epi8(over, zero)), _mm_unpacklo_epi8(under, zero), opacity);
  const __m128i high = blendTwo(swapped(_mm_unpackhi_epi8(over, zero)), _mm_unpackhi_epi8(under, zero), opacity);
  _mm_storeu_si128(reinterpret_cast<__m128i*>(into), _mm_packus_epi16(low, high));
}
#endif

}  // namespace

std::uint32_t textureFormat(bool opaque, TextureUse use, std::uint32_t surfaceFormat) {
  if (!opaque || use != TextureUse::OneToOne) return SDL_PIXELFORMAT_RGBA32;
  switch (surfaceFormat) {
    case SDL_PIXELFORMAT_ABGR8888:
    case SDL_PIXELFORMAT_XBGR8888:
      return SDL_PIXELFORMAT_XBGR8888;
    case SDL_PIXELFORMAT_ARGB8888:
    case SDL_PIXELFORMAT_XRGB8888:
      return SDL_PIXELFORMAT_XRGB8888;
    default:
      return SDL_PIXELFORMAT_RGBA32;
  }
}

SDL_Texture* makeTexture(SDL_Renderer* renderer, const Image& image, std::uint32_t format, bool streaming) {
  SDL_Texture* texture = SDL_CreateTexture(renderer, format, streaming ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC,
                                           image.width, image.height);
  if (texture == nullptr) return nullptr;
  const int pitch = image.width * 4;
  // The same bytes serve the formats that keep RGBA32's order in memory, with or without alpha.
  const bool sameBytes = format == SDL_PIXELFORMAT_RGBA32 ||
                         (SDL_BYTEORDER == SDL_LIL_ENDIAN && format == SDL_PIXELFORMAT_XBGR8888);
  if (sameBytes) {
    SDL_UpdateTexture(texture, nullptr, image.rgba.data(), pitch);
  } else {
    std::vector<std::uint8_t> converted(image.rgba.size());
    SDL_ConvertPixels(image.width, image.height, SDL_PIXELFORMAT_RGBA32, image.rgba.data(), pitch, format,
                      converted.data(), pitch);
    SDL_UpdateTexture(texture, nullptr, converted.data(), pitch);
  }
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  return texture;
}

SdlGraphics::SdlGraphics(SDL_Renderer* renderer, std::uint32_t surfaceFormat)
    : renderer_(renderer), surfaceFormat_(surfaceFormat), generation_(std::make_shared<Generation>()),
      software_(drawsInMemory(renderer)),
      fadeScratch_{.format = SDL_PIXELFORMAT_RGBA32, .blends = true},
      belowScratch_{.format = surfaceFormat} {}

void SdlGraphics::setRenderer(SDL_Renderer* renderer, std::uint32_t surfaceFormat) {
  renderer_ = renderer;
  surfaceFormat_ = surfaceFormat;
  generation_ = std::make_shared<Generation>();
  ++renderersSeen_;
  software_ = drawsInMemory(renderer);
  fadeScratch_.texture = belowScratch_.texture = picture_ = nullptr;
  fadeScratch_.width = fadeScratch_.height = belowScratch_.width = belowScratch_.height = 0;
  belowScratch_.format = surfaceFormat;
}

PixelSize SdlGraphics::outputSize() const {
  PixelSize size;
  SDL_GetRendererOutputSize(renderer_, &size.width, &size.height);
  return size;
}

std::unique_ptr<Texture> SdlGraphics::upload(const Image& image, TextureUse use) {
  SDL_Texture* texture = nullptr;
  const bool opaque = image.opaque();
  if (!image.empty()) {
    // An opaque picture fades cheaply as it is; a see-through one may be faded by hand, from its pixels.
    // A renderer on the graphics card draws any channel order alike: the pixels go up as they are,
    // where converting a screen-sized picture costs as much as uploading it.
    const std::uint32_t format =
        software_ ? textureFormat(opaque, use, surfaceFormat_) : static_cast<std::uint32_t>(SDL_PIXELFORMAT_RGBA32);
    texture = makeTexture(renderer_, image, format, software_ && !opaque);
    if (texture == nullptr) {
      SDL_LogWarn(SDL_LOG_CATEGORY_RENDER, "cannot upload a %dx%d picture: %s", image.width,
                  image.height, SDL_GetError());
    }
  }
  return std::make_unique<SdlTexture>(texture, generation_, PixelSize{image.width, image.height}, opaque);
}

void SdlGraphics::beginFrame() {
  if (!fadedThisFrame_) {
    letGo(fadeScratch_);
    letGo(belowScratch_);
  }
  fadedThisFrame_ = false;
}

void SdlGraphics::clear(Color color) {
  SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
  SDL_RenderClear(renderer_);
}

void SdlGraphics::drawQuad(const Texture& texture, const std::array<Point, 4>& corners,
                           float alpha) {
  const auto* ours = dynamic_cast<const SdlTexture*>(&texture);
  SDL_Texture* sdlTexture = ours != nullptr ? ours->drawableIn(generation_) : nullptr;
  const Uint8 opacity = alphaByte(alpha);
  if (sdlTexture == nullptr || opacity == 0) return;

  SDL_SetTextureBlendMode(sdlTexture, ours->opaque() && opacity == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  if (isUprightRectangle(corners)) {
    SDL_SetTextureAlphaMod(sdlTexture, opacity);
    // A picture rasterized for the size it is shown at lands on whole pixels, one to one:
    // sharper, and the renderer copies instead of resampling.
    const double w = corners[1].x - corners[0].x, h = corners[3].y - corners[0].y;
    const bool oneToOne = std::abs(w - ours->width()) < 1 && std::abs(h - ours->height()) < 1;
    if (opacity < 255 && !ours->opaque() && software_) {
      const int left = static_cast<int>(std::lround(corners[0].x)), top = static_cast<int>(std::lround(corners[0].y));
      const PixelRect on = oneToOne ? PixelRect{left, top, ours->width(), ours->height()}
                                    : PixelRect{left, top, static_cast<int>(std::lround(corners[1].x)) - left,
                                              static_cast<int>(std::lround(corners[3].y)) - top};
      if (drawFadedBySoftware(sdlTexture, ours->width(), ours->height(), on, opacity)) return;
    }
    if (oneToOne) {
      const SDL_Rect exact{static_cast<int>(std::lround(corners[0].x)), static_cast<int>(std::lround(corners[0].y)),
                           ours->width(), ours->height()};
      SDL_SetTextureScaleMode(sdlTexture, SDL_ScaleModeNearest);
      SDL_RenderCopy(renderer_, sdlTexture, nullptr, &exact);
      return;
    }
    SDL_SetTextureScaleMode(sdlTexture, SDL_ScaleModeLinear);
    const SDL_FRect target{static_cast<float>(corners[0].x), static_cast<float>(corners[0].y),
                           static_cast<float>(corners[1].x - corners[0].x),
                           static_cast<float>(corners[3].y - corners[0].y)};
    SDL_RenderCopyF(renderer_, sdlTexture, nullptr, &target);
    return;
  }

  // Geometry ignores the texture's alpha mod; the vertex colour carries the opacity.
  constexpr std::array<SDL_FPoint, 4> textureCorners{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
  std::array<SDL_Vertex, 4> vertices{};
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    vertices[i].position = {static_cast<float>(corners[i].x), static_cast<float>(corners[i].y)};
    vertices[i].color = {255, 255, 255, opacity};
    vertices[i].tex_coord = textureCorners[i];
  }
  constexpr std::array<int, 6> triangles{0, 1, 2, 0, 2, 3};
  SDL_SetTextureScaleMode(sdlTexture, SDL_ScaleModeLinear);
  SDL_RenderGeometry(renderer_, sdlTexture, vertices.data(), static_cast<int>(vertices.size()),
                     triangles.data(), static_cast<int>(triangles.size()));
}

bool SdlGraphics::drawFadedBySoftware(SDL_Texture* texture, int width, int height, const PixelRect& on,
                                      std::uint8_t opacity) {
  const SDL_Rect target{on.x, on.y, on.width, on.height};
  if (target.w <= 0 || target.h <= 0) return true;
  const bool oneToOne = target.w == width && target.h == height;
  // Of a picture drawn one to one only what shows is faded; a resampled one is faded whole.
  SDL_Rect shown = target;
  const PixelSize out = drawnSize();
  // A picture shrunk is most likely zooming in, a size larger each frame: the scratch is made as
  // large as it will be drawn at its own size, not anew every frame.
  PixelSize scratchSize{shown.w, shown.h};
  if (oneToOne) {
    const SDL_Rect surface{0, 0, out.width, out.height};
    SDL_Rect clip{};
    SDL_RenderGetClipRect(renderer_, &clip);
    if (!SDL_IntersectRect(&shown, &surface, &shown)) return true;
    if (SDL_RenderIsClipEnabled(renderer_) && !SDL_IntersectRect(&shown, &clip, &shown)) return true;
  } else {
    if (target.w > out.width || target.h > out.height) return false;
    scratchSize = {std::max(shown.w, std::min(width, out.width)), std::max(shown.h, std::min(height, out.height))};
  }
  Uint32 format = 0;
  if (SDL_QueryTexture(texture, &format, nullptr, nullptr, nullptr) != 0 || format != SDL_PIXELFORMAT_RGBA32) return false;
  fadedThisFrame_ = true;
  SDL_Texture* scratch = grown(fadeScratch_, scratchSize.width, scratchSize.height);
  if (scratch == nullptr) return false;
  void* from = nullptr;
  int fromPitch = 0;
  if (SDL_LockTexture(texture, nullptr, &from, &fromPitch) != 0) return false;
  const SDL_Rect part{0, 0, shown.w, shown.h};
  void* to = nullptr;
  int toPitch = 0;
  if (SDL_LockTexture(scratch, &part, &to, &toPitch) != 0) {
    SDL_UnlockTexture(texture);
    return false;
  }
  bool made = true;
  if (oneToOne) {
    const auto* source = static_cast<const Uint8*>(from) + (shown.y - target.y) * fromPitch + (shown.x - target.x) * 4;
    for (int row = 0; row < shown.h; ++row)
      std::memcpy(static_cast<Uint8*>(to) + row * toPitch, source + row * fromPitch, static_cast<std::size_t>(shown.w) * 4);
  } else {
    SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(from, width, height, 32, fromPitch, format);
    SDL_Surface* into = SDL_CreateRGBSurfaceWithFormatFrom(to, shown.w, shown.h, 32, toPitch, format);
    made = source != nullptr && into != nullptr && SDL_SoftStretchLinear(source, nullptr, into, nullptr) == 0;
    SDL_FreeSurface(source);
    SDL_FreeSurface(into);
  }
  SDL_UnlockTexture(texture);
  if (made && blendOverSurface(static_cast<const Uint8*>(to), toPitch, shown, opacity)) {
    SDL_UnlockTexture(scratch);
    return true;
  }
  // As the renderer fades: each pixel's own alpha times the opacity, rounded down.
  for (int row = 0; made && row < shown.h; ++row) {
    Uint8* alpha = static_cast<Uint8*>(to) + row * toPitch + 3;
    for (int x = 0; x < shown.w; ++x) alpha[x * 4] = static_cast<Uint8>(alpha[x * 4] * opacity / 255);
  }
  SDL_UnlockTexture(scratch);
  return made && SDL_RenderCopy(renderer_, scratch, &part, &shown) == 0;
}

bool SdlGraphics::blendOverSurface(const Uint8* faded, int fadedPitch, const SDL_Rect& on, Uint8 opacity) {
  // Onto a surface of the faded pixels' own channel order the renderer blends with code chosen
  // for the processor, whose rounding differs from machine to machine: that is left to it. Onto
  // one of the other order its blend is the same everywhere, and matched here to the bit. A
  // picture drawn off the surface keeps its own alpha, which this blend does not make.
  if (picture_ != nullptr || (surfaceFormat_ != SDL_PIXELFORMAT_XRGB8888 && surfaceFormat_ != SDL_PIXELFORMAT_ARGB8888))
    return false;
  const PixelSize out = outputSize();
  const SDL_Rect surface{0, 0, out.width, out.height};
  SDL_Rect visible{};
  if (!SDL_IntersectRect(&on, &surface, &visible)) return true;
  if (SDL_RenderIsClipEnabled(renderer_)) {
    SDL_Rect clip{};
    SDL_RenderGetClipRect(renderer_, &clip);
    if (!SDL_IntersectRect(&visible, &clip, &visible)) return true;
  }
  // What lies below takes no more than the faded pixels, whose scratch is grown ahead.
  SDL_Texture* below = grown(belowScratch_, std::max(visible.w, fadeScratch_.width), std::max(visible.h, fadeScratch_.height));
  if (below == nullptr) return false;
  const SDL_Rect part{0, 0, visible.w, visible.h};
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(below, &part, &pixels, &pitch) != 0) return false;
  if (SDL_RenderReadPixels(renderer_, &visible, surfaceFormat_, pixels, pitch) != 0) {
    SDL_UnlockTexture(below);
    return false;
  }
  // A pixel wholly see-through leaves what lies below, a wholly opaque one replaces it; any other
  // moves each colour toward its own by alpha / 256 and the top byte toward 255 by the same.
  const auto mix = [](Uint32 under, int shift, int over, int alpha) {
    const int d = static_cast<int>((under >> shift) & 0xff);
    return static_cast<Uint32>((d + (((over - d) * alpha) >> 8)) & 0xff) << shift;
  };
  for (int row = 0; row < visible.h; ++row) {
    const Uint8* from = faded + (visible.y - on.y + row) * fadedPitch + (visible.x - on.x) * 4;
    auto* into = reinterpret_cast<Uint32*>(static_cast<Uint8*>(pixels) + row * pitch);
    int x = 0;
#ifdef __SSE2__
    for (; x + 4 <= visible.w; x += 4, from += 16) blendFour(from, into + x, opacity);
#endif
    for (; x < visible.w; ++x, from += 4) {
      const int alpha = from[3] * opacity / 255;
      if (alpha == 0) continue;
      const Uint32 under = into[x];
      if (alpha == 255) {
        into[x] = 0xff000000u | Uint32(from[0]) << 16 | Uint32(from[1]) << 8 | Uint32(from[2]);
        continue;
      }
      const Uint32 top = static_cast<Uint32>(alpha + (static_cast<int>(under >> 24) * (255 - alpha) >> 8)) << 24;
      into[x] = top | mix(under, 16, from[0], alpha) | mix(under, 8, from[1], alpha) | mix(under, 0, from[2], alpha);
    }
  }
  SDL_UnlockTexture(below);
  return SDL_RenderCopy(renderer_, below, &part, &visible) == 0;
}

SDL_Texture* SdlGraphics::grown(Scratch& scratch, int width, int height) {
  if (scratch.texture != nullptr && width <= scratch.width && height <= scratch.height) return scratch.texture;
  if (scratch.texture != nullptr) SDL_DestroyTexture(scratch.texture);
  scratch.width = std::max(width, scratch.width);
  scratch.height = std::max(height, scratch.height);
  scratch.texture =
      SDL_CreateTexture(renderer_, scratch.format, SDL_TEXTUREACCESS_STREAMING, scratch.width, scratch.height);
  if (scratch.texture != nullptr)
    SDL_SetTextureBlendMode(scratch.texture, scratch.blends ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
  else scratch.width = scratch.height = 0;
  return scratch.texture;
}

void SdlGraphics::letGo(Scratch& scratch) {
  if (scratch.texture != nullptr) SDL_DestroyTexture(scratch.texture);
  scratch.texture = nullptr;
  scratch.width = scratch.height = 0;
}

bool SdlGraphics::beginPicture(PixelSize size) {
  if (!software_ || picture_ != nullptr || size.width <= 0 || size.height <= 0) return false;
  // The picture's own channel order, so that reading it back is a plain copy.
  picture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, size.width, size.height);
  if (picture_ == nullptr || SDL_SetRenderTarget(renderer_, picture_) != 0) {
    SDL_LogWarn(SDL_LOG_CATEGORY_RENDER, "cannot draw a %dx%d picture: %s", size.width, size.height, SDL_GetError());
    if (picture_ != nullptr) SDL_DestroyTexture(picture_);
    picture_ = nullptr;
    return false;
  }
  pictureSize_ = size;
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
  SDL_RenderClear(renderer_);
  return true;
}

std::unique_ptr<Texture> SdlGraphics::endPicture() {
  if (picture_ == nullptr) return nullptr;
  const PixelSize size = pictureSize_;
  // Read straight into the texture it becomes, which is faded by hand as any see-through picture.
  SDL_Texture* texture =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, size.width, size.height);
  void* pixels = nullptr;
  int pitch = 0;
  bool read = texture != nullptr && SDL_LockTexture(texture, nullptr, &pixels, &pitch) == 0;
  if (read) read = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, pixels, pitch) == 0;
  SDL_SetRenderTarget(renderer_, nullptr);
  SDL_DestroyTexture(picture_);
  picture_ = nullptr;
  if (read) {
    // Blending over clear pixels leaves each colour multiplied by its alpha: a picture keeps its
    // colours whole.
    for (int row = 0; row < size.height; ++row) {
      Uint8* p = static_cast<Uint8*>(pixels) + row * pitch;
      for (Uint8* end = p + size.width * 4; p < end; p += 4) {
        const unsigned alpha = p[3];
        if (alpha == 255 || alpha == 0) continue;
        for (int c = 0; c < 3; ++c) p[c] = static_cast<Uint8>(std::min(255u, (p[c] * 255u + alpha / 2) / alpha));
      }
    }
  }
  if (texture != nullptr && pixels != nullptr) SDL_UnlockTexture(texture);
  if (!read) {
    SDL_LogWarn(SDL_LOG_CATEGORY_RENDER, "cannot read back a %dx%d picture: %s", size.width, size.height, SDL_GetError());
    if (texture != nullptr) SDL_DestroyTexture(texture);
    return nullptr;
  }
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  return std::make_unique<SdlTexture>(texture, generation_, size, false);
}

void SdlGraphics::setClip(const PixelRect* rect) {
  if (!rect) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  const SDL_Rect r{rect->x, rect->y, rect->width, rect->height};
  SDL_RenderSetClipRect(renderer_, &r);
}

void SdlGraphics::present() { SDL_RenderPresent(renderer_); }

// The software renderer draws into the window's own memory or a surface, which presenting copies
// out and leaves as it was.
bool SdlGraphics::keepsLastFrame() const { return software_; }

Image SdlGraphics::readPixels() {
  const PixelSize size = outputSize();
  Image image(std::max(size.width, 0), std::max(size.height, 0));
  if (!image.empty()) {
    SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, image.rgba.data(),
                         image.width * 4);
  }
  return image;
}

}  // namespace qs
