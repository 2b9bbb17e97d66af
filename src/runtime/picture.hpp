#pragma once

#include "runtime/display_object.hpp"
#include "runtime/library.hpp"

namespace qs {

// A vector picture from the library. It takes no pointer input itself: a hit on its drawn
// pixels belongs to the clip that holds it.
class Picture : public DisplayObject {
 public:
  Picture(Runtime& runtime, const PictureAsset* asset) : DisplayObject(runtime), asset_(asset) {}
  [[nodiscard]] const PictureAsset* asset() const { return asset_; }
  [[nodiscard]] Rect localBounds() const override { return asset_ ? asset_->viewBox : Rect{}; }

 private:
  const PictureAsset* asset_;  // null when the library lacks it: nothing is drawn
};

}  // namespace qs
