/*
 * Works out the size and mode the desktop window opens with, and stores them for the next time.
 * Each remembered side must pass a check of type and range and is then clamped to the display.
 * When either side fails, a size worked out from the stage and the display stands in for both.
 */
#include "harness/window_placement.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "runtime/log.hpp"

namespace qs {
namespace {

constexpr double kComfortableShare = 0.8;  // leaves room for panels and the window's frame
constexpr int kSmallestDivisor = 2;         // below half the stage a clue is no longer readable
constexpr int kLargestSide = 1 << 15;       // beyond any display made; larger is a damaged file

// A remembered side from 1 to `most` pixels; anything else is told in the log and forgotten.
std::optional<int> storedSide(const LocalStore& store, const std::string& key, int most) {
  const auto value = store.get(key);
  if (!value) return std::nullopt;
  // Null when the value is of another type, which the log tells apart from a number out of range.
  const int* side = std::get_if<int>(&*value);
  if (side && *side > 0 && *side <= most) return *side;
  logWarning("window store " + store.filePath().string() + ": " + key + " " +
             (side ? std::to_string(*side) : std::string("of the wrong kind")) + " is not a size from 1 to " +
             std::to_string(most) + "; the window opens at its usual size");
  return std::nullopt;
}

// The tighter axis sets one scale for both: a 800x600 stage on a 1920x1080 display gives 1.92 and
// 1.44, so 1152x864. With a shared scale, testing the width against the smallest size is enough.
PixelSize comfortableSize(PixelSize display, PixelSize stage) {
  const double scale = std::min(kComfortableShare * display.width / stage.width,
                                kComfortableShare * display.height / stage.height);
  const PixelSize smallest{stage.width / kSmallestDivisor, stage.height / kSmallestDivisor};
  if (scale * stage.width < smallest.width) return smallest;
  return {static_cast<int>(std::lround(scale * stage.width)), static_cast<int>(std::lround(scale * stage.height))};
}

}  // namespace

WindowPlacement openingPlacement(const LocalStore& remembered, PixelSize display, PixelSize stage) {
  // Replaced before any use, as both the scale and the clamps depend on it; the scale then comes
  // to 1.6.
  if (display.width <= 0 || display.height <= 0) display = {stage.width * 2, stage.height * 2};
  const auto fullscreen = remembered.get("fullscreen");
  WindowPlacement out{comfortableSize(display, stage),
                      fullscreen && std::holds_alternative<bool>(*fullscreen) && std::get<bool>(*fullscreen)};
  const auto width = storedSide(remembered, "width", kLargestSide), height = storedSide(remembered, "height", kLargestSide);
  if (width && height) {
    const PixelSize smallest{stage.width / kSmallestDivisor, stage.height / kSmallestDivisor};
    // std::clamp needs its lower bound not above the upper, so on a display smaller than half the
    // stage the display's side serves as both.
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
