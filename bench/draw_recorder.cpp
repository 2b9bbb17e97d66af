/*
 * Wraps the textures of a real graphics target so that each draw can be noted with its pixels,
 * then replays the noted frames straight through SDL. While recording is on, beginFrame opens a
 * frame and drawQuad adds to it under the clip last set. BareLoop makes its textures once from
 * those pixels, and drawFrame only draws. The recorder must outlive the loop, which refers to its
 * frames rather than copying them.
 */
#include "draw_recorder.hpp"

#include <SDL.h>

#include "platform/sdl/sdl_graphics.hpp"

#include <algorithm>
#include <cmath>

namespace qs::bench {

namespace {

// `pixels` stays null for a finished picture, or when pixels are not kept; drawQuad then draws the
// texture without recording it.
struct RecordedTexture final : Texture {
  [[nodiscard]] bool opaque() const override { return drawn->opaque(); }
  std::unique_ptr<Texture> drawn;
  std::shared_ptr<const Image> pixels;
  TextureUse use = TextureUse::OneToOne;
};

}  // namespace

std::unique_ptr<Texture> DrawRecorder::upload(const Image& image, TextureUse use) {
  auto texture = std::make_unique<RecordedTexture>();
  texture->drawn = target_.upload(image, use);
  texture->use = use;
  // A copy, as the caller's image need not live as long as a recorded frame.
  if (keepsPixels_) texture->pixels = std::make_shared<const Image>(image);
  return texture;
}

std::unique_ptr<Texture> DrawRecorder::endPicture() {
  drawingPicture_ = false;
  auto drawn = target_.endPicture();
  if (!drawn) return nullptr;
  auto texture = std::make_unique<RecordedTexture>();
  texture->drawn = std::move(drawn);
  texture->use = TextureUse::Resampled;
  return texture;
}

void DrawRecorder::beginFrame() {
  target_.beginFrame();
  if (recording_) frames_.emplace_back();
}

void DrawRecorder::drawQuad(const Texture& texture, const std::array<Point, 4>& corners, float alpha) {
  // The cast holds only for textures that upload or endPicture of a recorder returned.
  const auto& recorded = static_cast<const RecordedTexture&>(texture);
  target_.drawQuad(*recorded.drawn, corners, alpha);
  if (recording_ && !drawingPicture_ && recorded.pixels && !frames_.empty())
    frames_.back().push_back({recorded.pixels, recorded.use, corners, alpha, clip_});
}

void DrawRecorder::setClip(const PixelRect* rect) {
  target_.setClip(rect);
  // Followed even when not recording, so a recording that starts later knows the clip in force.
  clip_ = rect ? std::optional<PixelRect>(*rect) : std::nullopt;
}

BareLoop::BareLoop(SDL_Renderer* renderer, std::uint32_t surfaceFormat, const DrawRecorder& recorded)
    : renderer_(renderer), frames_(recorded.frames()) {
  for (const DrawRecorder::Frame& frame : frames_)
    for (const DrawRecorder::Draw& d : frame) {
      // One texture per picture, however many frames draw it. The address is a sound key because
      // the recorded draws keep the image alive.
      if (textures_.contains(d.image.get())) continue;
      const Image& image = *d.image;
      const bool opaque = image.opaque();
      // The same textures as the game's, in the same formats.
      SDL_Texture* t = makeTexture(renderer_, image, textureFormat(opaque, d.use, surfaceFormat));
      textures_[d.image.get()] = {t, image.width, image.height, opaque};
    }
}

BareLoop::~BareLoop() {
  for (const auto& [image, m] : textures_)
    if (m.texture) SDL_DestroyTexture(m.texture);
}

void BareLoop::drawFrame(std::size_t index) {
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  std::optional<PixelRect> clip;
  // Wraps round: with 30 frames recorded, index 31 draws frame 1. At least one frame must have
  // been recorded.
  for (const DrawRecorder::Draw& d : frames_[index % frames_.size()]) {
    const Made& m = textures_.at(d.image.get());
    SDL_Texture* t = m.texture;
    if (!t) continue;
    // SDL is told of a clip only when it differs from the last one; the reset at the end makes "no
    // clip" true again for the next frame.
    if (d.clip.has_value() != clip.has_value() ||
        (d.clip && (d.clip->x != clip->x || d.clip->y != clip->y || d.clip->width != clip->width ||
                    d.clip->height != clip->height))) {
      clip = d.clip;
      const SDL_Rect r = clip ? SDL_Rect{clip->x, clip->y, clip->width, clip->height} : SDL_Rect{};
      SDL_RenderSetClipRect(renderer_, clip ? &r : nullptr);
    }
    const auto& c = d.corners;
    // Rounded to the nearest step: 0.5 gives 127.5 and so 128.
    const Uint8 opacity = static_cast<Uint8>(std::lround(std::clamp(d.alpha, 0.0f, 1.0f) * 255.0f));
    SDL_SetTextureBlendMode(t, m.opaque && opacity == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    // Corners run top left, top right, bottom right, bottom left. An upright, unflipped box takes
    // the cheaper copies; other shapes go to the triangles.
    if (c[0].y == c[1].y && c[0].x == c[3].x && c[1].x > c[0].x && c[3].y > c[0].y) {
      SDL_SetTextureAlphaMod(t, opacity);
      // Less than a pixel off the picture's own size counts as unscaled: 100 wide drawn over 100.4
      // is copied as 100, over 101 it is scaled.
      if (std::abs(c[1].x - c[0].x - m.width) < 1 && std::abs(c[3].y - c[0].y - m.height) < 1) {
        const SDL_Rect exact{int(std::lround(c[0].x)), int(std::lround(c[0].y)), m.width, m.height};
        SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
        SDL_RenderCopy(renderer_, t, nullptr, &exact);
        continue;
      }
      SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
      const SDL_FRect target{float(c[0].x), float(c[0].y), float(c[1].x - c[0].x), float(c[3].y - c[0].y)};
      SDL_RenderCopyF(renderer_, t, nullptr, &target);
      continue;
    }
    SDL_Vertex v[4];
    const SDL_FPoint uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int i = 0; i < 4; ++i) v[i] = {{float(c[i].x), float(c[i].y)}, {255, 255, 255, opacity}, uv[i]};
    // Two triangles sharing the diagonal from corner 0 to corner 2.
    const int triangles[6] = {0, 1, 2, 0, 2, 3};
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    SDL_RenderGeometry(renderer_, t, v, 4, triangles, 6);
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
}

}  // namespace qs::bench
