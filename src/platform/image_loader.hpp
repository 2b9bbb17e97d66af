#pragma once

#include <optional>
#include <string>

#include "platform/graphics.hpp"
#include "platform/image.hpp"

namespace qs {

// Reads a picture from an address: a local file path or a file: address. Other schemes are
// a failure, not a download: nothing here reaches the network.
class ImageLoader {
 public:
  virtual ~ImageLoader() = default;
  // Empty on failure, with the reason in error().
  virtual std::optional<Image> load(const std::string& address) = 0;
  // A hint that this address will be loaded next: a loader may start on it in the background.
  virtual void prefetch(const std::string& /*address*/) {}
  [[nodiscard]] virtual std::string error() const = 0;
  // Pixels per unit of its own size, on each axis, of the picture last loaded: a picture drawn
  // from vectors may be made denser than one a unit.
  [[nodiscard]] virtual Point pixelsPerUnit() const { return {1, 1}; }
};

}  // namespace qs
