/*
 * Turns a text box's definition into a drawing style, multiplying its lengths by the scale; wrap
 * width 0 means no wrapping.
 */
#include "runtime/text_field.hpp"

#include <cmath>

namespace qs {

TextStyle TextField::styleAt(double scale) const {
  TextStyle s;
  s.fontFile = fontFile_.value_or("");
  s.pixelSize = def_.size * scale;
  s.color = def_.color;
  s.align = def_.align;
  s.wrapWidth = def_.wrap ? static_cast<int>(std::lround(def_.width * scale)) : 0;
  return s;
}

}  // namespace qs
