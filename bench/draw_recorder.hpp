#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/graphics.hpp"

struct SDL_Renderer;
struct SDL_Texture;

namespace qs::bench {

// Passes every call on to the real surface and, while recording, notes what a frame drew:
// which picture, where, how opaque, under which clip. A texture keeps its pixels for as long as
// it lives or a recorded frame names it, so the bare loop can make the same textures.
class DrawRecorder final : public Graphics {
 public:
  struct Draw {
    std::shared_ptr<const Image> image;
    TextureUse use = TextureUse::OneToOne;
    std::array<Point, 4> corners{};
    float alpha = 1;
    std::optional<PixelRect> clip;
  };
  using Frame = std::vector<Draw>;

  explicit DrawRecorder(Graphics& target) : target_(target) {}

  void record(bool on) { recording_ = on; }
  // Off, textures keep no copy of their pixels and nothing is recorded: a run that measures the
  // game's memory measures the game's alone.
  void keepPixels(bool on) { keepsPixels_ = on; }
  [[nodiscard]] const std::vector<Frame>& frames() const { return frames_; }

  [[nodiscard]] PixelSize outputSize() const override { return target_.outputSize(); }
  std::unique_ptr<Texture> upload(const Image& image, TextureUse use) override;
  [[nodiscard]] std::uint64_t textureGeneration() const override { return target_.textureGeneration(); }
  void beginFrame() override;
  void clear(Color color) override { target_.clear(color); }
  void drawQuad(const Texture& texture, const std::array<Point, 4>& corners, float alpha) override;
  void setClip(const PixelRect* rect) override;
  void present() override { target_.present(); }
  [[nodiscard]] bool drawsPictures() const override { return target_.drawsPictures(); }
  // What is drawn into a picture is not drawn on the surface, and not recorded.
  bool beginPicture(PixelSize size) override { return drawingPicture_ = target_.beginPicture(size); }
  std::unique_ptr<Texture> endPicture() override;
  // A frame recorded is a whole frame, from its start on.
  [[nodiscard]] bool keepsLastFrame() const override { return !recording_ && target_.keepsLastFrame(); }
  [[nodiscard]] Image readPixels() override { return target_.readPixels(); }

 private:
  Graphics& target_;
  bool recording_ = false;
  bool keepsPixels_ = true;
  bool drawingPicture_ = false;
  std::vector<Frame> frames_;
  std::optional<PixelRect> clip_;
};

// The least any engine on this renderer pays: the recorded frames drawn straight through SDL,
// from textures made of the same pixels.
class BareLoop {
 public:
  BareLoop(SDL_Renderer* renderer, std::uint32_t surfaceFormat, const DrawRecorder& recorded);
  ~BareLoop();
  BareLoop(const BareLoop&) = delete;
  BareLoop& operator=(const BareLoop&) = delete;

  void drawFrame(std::size_t index);
  [[nodiscard]] std::size_t frameCount() const { return frames_.size(); }

 private:
  SDL_Renderer* renderer_;
  struct Made {
    SDL_Texture* texture;
    int width, height;
    bool opaque;
  };
  std::map<const Image*, Made> textures_;
  const std::vector<DrawRecorder::Frame>& frames_;
};

}  // namespace qs::bench
