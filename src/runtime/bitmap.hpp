#pragma once

#include <cstdint>
#include <memory>

#include "platform/image.hpp"
#include "runtime/display_object.hpp"

namespace qs {

// Pixels that never change once made, shared by every bitmap that shows them. Each set has a
// serial of its own, so a renderer keeps one texture for all the bitmaps that show it.
class BitmapData {
 public:
  explicit BitmapData(Image image);
  [[nodiscard]] const Image& image() const { return image_; }
  [[nodiscard]] int width() const { return image_.width; }
  [[nodiscard]] int height() const { return image_.height; }
  [[nodiscard]] std::uint64_t serial() const { return serial_; }

 private:
  Image image_;
  std::uint64_t serial_;
};

// Raw pixels on the display list, one stage unit a pixel at scale 1, its origin the top-left
// corner. Like a picture it takes no pointer input itself.
class Bitmap : public DisplayObject {
 public:
  explicit Bitmap(Runtime& runtime, std::shared_ptr<const BitmapData> data = nullptr)
      : DisplayObject(runtime), data_(std::move(data)) {}
  [[nodiscard]] const std::shared_ptr<const BitmapData>& data() const { return data_; }
  void setData(std::shared_ptr<const BitmapData> data) { data_ = std::move(data); }
  [[nodiscard]] Rect localBounds() const override {
    return data_ ? Rect{0, 0, double(data_->width()), double(data_->height())} : Rect{};
  }

 private:
  std::shared_ptr<const BitmapData> data_;  // null draws nothing
};

}  // namespace qs
