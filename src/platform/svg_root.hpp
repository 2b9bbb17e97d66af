#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "runtime/geometry.hpp"

namespace qs {

// Reads the viewBox of an SVG root element; nullopt when there is none usable.
std::optional<Rect> svgViewBox(std::string_view svg);

// The same picture framed on `view` (in its own units) and sized width x height pixels, the view
// stretched onto them: a band of a large picture rasterized on its own comes out as that band of
// the whole. Nullopt when the root element cannot be read.
std::optional<std::string> svgFramedOn(std::string_view svg, const Rect& view, int width, int height);

}  // namespace qs
