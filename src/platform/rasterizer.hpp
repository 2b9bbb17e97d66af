#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/image.hpp"

namespace qs {

enum class TextAlign { Left, Center, Right };

struct TextStyle {
  std::string fontFile;  // full path of a TrueType font
  double pixelSize = 16;
  Color color{255, 255, 255, 255};
  TextAlign align = TextAlign::Left;
  int wrapWidth = 0;  // pixels; 0 keeps every line whole
};

// Turns vector pictures and text into bitmaps at the size they are shown.
class Rasterizer {
 public:
  virtual ~Rasterizer() = default;
  // The picture's view box is mapped onto width x height pixels. Empty on failure, with the
  // reason in error(). May be called from several threads at once; error() then tells each
  // thread of its own last call.
  virtual std::optional<Image> rasterizeSvg(std::string_view svgText, int width, int height) = 0;
  virtual std::optional<Image> renderText(std::string_view utf8, const TextStyle& style) = 0;
  // Why the calling thread's last call failed.
  [[nodiscard]] virtual std::string error() const = 0;
};

}  // namespace qs
