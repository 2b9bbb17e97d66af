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
  // A hint that this address will be loaded soon: a loader may start on it in the background.
  // Given again, it costs nothing; after a change of scale it starts the picture anew.
  virtual void prefetch(const std::string& /*address*/) {}
  // Whether a load of this address now takes what was made ahead without waiting; a loader that
  // makes nothing ahead loads at once.
  [[nodiscard]] virtual bool madeAhead(const std::string& /*address*/) const { return true; }
  [[nodiscard]] virtual std::string error() const = 0;
  // Pixels per unit of its own size, on each axis, of the picture last loaded: a picture drawn
  // from vectors may be made denser than one a unit.
  [[nodiscard]] virtual Point pixelsPerUnit() const { return {1, 1}; }
  // Whether the picture last loaded is drawn from vectors, so that another scale makes it anew.
  [[nodiscard]] virtual bool scalable() const { return false; }
};

}  // namespace qs
