#pragma once

#include <memory>
#include <string>

#include "platform/rasterizer.hpp"

namespace qs {

// Pictures through SDL_image, text through SDL_ttf. Fonts stay open, one per file and whole
// pixel size, until the rasterizer goes. Throws std::runtime_error if the font engine cannot
// start. Pictures may be rasterized on several threads at once; text only on one.
class SdlRasterizer final : public Rasterizer {
 public:
  SdlRasterizer();
  ~SdlRasterizer() override;
  SdlRasterizer(const SdlRasterizer&) = delete;
  SdlRasterizer& operator=(const SdlRasterizer&) = delete;

  std::optional<Image> rasterizeSvg(std::string_view svgText, int width, int height) override;
  // Empty text gives an image of width 0.
  std::optional<Image> renderText(std::string_view utf8, const TextStyle& style) override;
  [[nodiscard]] std::string error() const override;

 private:
  struct FontCache;
  std::unique_ptr<FontCache> fonts_;
};

// A picture from SVG text at width x height pixels, its view box stretched onto them, as the
// rasterizer makes it; nothing on failure, with the reason in `whyNot`. Safe on any thread.
std::optional<Image> rasterizeSvgPicture(std::string_view svgText, int width, int height, std::string& whyNot);

}  // namespace qs
