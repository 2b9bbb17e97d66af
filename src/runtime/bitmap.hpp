#pragma once

#include <cstdint>
#include <memory>

#include "platform/image.hpp"
#include "runtime/display_object.hpp"
#include "runtime/geometry.hpp"

namespace qs {

// Pixels that never change once made, shared by every bitmap that shows them. Each set has a
// serial of its own, so a renderer keeps one texture for all the bitmaps that show it. Pixels
// made for a large surface are denser than one a stage unit: the size in units stays what the
// content laid out, and a surface of that density shows them one to one.
class BitmapData {
 public:
  explicit BitmapData(Image image, Point pixelsPerUnit = {1, 1});
  [[nodiscard]] const Image& image() const { return image_; }
  [[nodiscard]] Point pixelsPerUnit() const { return pixelsPerUnit_; }
  // In units.
  [[nodiscard]] double width() const { return image_.width / pixelsPerUnit_.x; }
  [[nodiscard]] double height() const { return image_.height / pixelsPerUnit_.y; }
  [[nodiscard]] std::uint64_t serial() const { return serial_; }

 private:
  Image image_;
  Point pixelsPerUnit_;
  std::uint64_t serial_;
};

// Raw pixels on the display list, its data's size in units at scale 1, its origin the top-left
// corner. Like a picture it takes no pointer input itself.
class Bitmap : public DisplayObject {
 public:
  explicit Bitmap(Runtime& runtime, std::shared_ptr<const BitmapData> data = nullptr)
      : DisplayObject(runtime), data_(std::move(data)) {}
  [[nodiscard]] const std::shared_ptr<const BitmapData>& data() const { return data_; }
  void setData(std::shared_ptr<const BitmapData> data) { data_ = std::move(data); }
  [[nodiscard]] Rect localBounds() const override {
    return data_ ? Rect{0, 0, data_->width(), data_->height()} : Rect{};
  }

 private:
  std::shared_ptr<const BitmapData> data_;  // null draws nothing
};

}  // namespace qs
