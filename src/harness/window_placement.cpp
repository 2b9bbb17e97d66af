#include "harness/window_placement.hpp"

#include <algorithm>
#include <cmath>

namespace qs {
namespace {

constexpr double kComfortableShare = 0.8;  // leaves room for panels and the window's frame
constexpr int kSmallestDivisor = 2;         // below half the stage a clue is no longer readable

std::optional<int> storedInt(const LocalStore& store, const std::string& key) {
  const auto value = store.get(key);
  if (!value || !std::holds_alternative<int>(*value)) return std::nullopt;
  return std::get<int>(*value);
}

PixelSize comfortableSize(PixelSize display, PixelSize stage) {
  const double scale = std::min(kComfortableShare * display.width / stage.width,
                                kComfortableShare * display.height / stage.height);
  const PixelSize smallest{stage.width / kSmallestDivisor, stage.height / kSmallestDivisor};
  if (scale * stage.width < smallest.width) return smallest;
  return {static_cast<int>(std::lround(scale * stage.width)), static_cast<int>(std::lround(scale * stage.height))};
}

}  // namespace

WindowPlacement openingPlacement(const LocalStore& remembered, PixelSize display, PixelSize stage) {
  if (display.width <= 0 || display.height <= 0) display = {stage.width * 2, stage.height * 2};
  const auto fullscreen = remembered.get("fullscreen");
  WindowPlacement out{comfortableSize(display, stage),
                      fullscreen && std::holds_alternative<bool>(*fullscreen) && std::get<bool>(*fullscreen)};
  const auto width = storedInt(remembered, "width"), height = storedInt(remembered, "height");
  if (width && height && *width > 0 && *height > 0) {
    const PixelSize smallest{stage.width / kSmallestDivisor, stage.height / kSmallestDivisor};
    out.size = {std::clamp(*width, std::min(smallest.width, display.width), display.width),
                std::clamp(*height, std::min(smallest.height, display.height), display.height)};
  }
  return out;
}

void rememberPlacement(LocalStore& store, const WindowPlacement& placement) {
  store.set("width", placement.size.width);
  store.set("height", placement.size.height);
  store.set("fullscreen", placement.fullscreen);
  store.flush();
}

}  // namespace qs
