#pragma once

#include <optional>
#include <string>

#include "platform/rasterizer.hpp"
#include "runtime/display_object.hpp"
#include "runtime/library.hpp"

namespace qs {

// A text box in a bundled font. Hits are taken on the whole box.
class TextField : public DisplayObject {
 public:
  TextField(Runtime& runtime, const TextDef& def, std::optional<std::string> fontFile)
      : DisplayObject(runtime), def_(def), fontFile_(std::move(fontFile)), text_(def.value) {}

  [[nodiscard]] const std::string& text() const { return text_; }
  void setText(std::string text) { text_ = std::move(text); }
  [[nodiscard]] const TextDef& def() const { return def_; }
  [[nodiscard]] const std::optional<std::string>& fontFile() const { return fontFile_; }
  [[nodiscard]] Rect localBounds() const override { return {0, 0, def_.width, def_.height}; }

  // The style for text drawn at `scale` output pixels per stage pixel.
  [[nodiscard]] TextStyle styleAt(double scale) const;

 private:
  TextDef def_;
  std::optional<std::string> fontFile_;
  std::string text_;
};

}  // namespace qs
