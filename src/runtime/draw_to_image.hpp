#pragma once

#include "platform/image.hpp"
#include "platform/rasterizer.hpp"
#include "runtime/display_object.hpp"

namespace qs {

// Draws what a display object shows over the pixels of `target`, the way the stage would show
// it: pictures rasterized at the size they land, bitmaps resampled, containers with their
// children's placement, visibility and alpha. The object's own placement is left out:
// `toTarget` says where its origin goes. Filters, windows and texts are not drawn; without a
// rasterizer neither are pictures.
void drawToImage(Image& target, const DisplayObject& source, const Affine& toTarget, Rasterizer* rasterizer,
                 double alpha = 1);

// Composites `source` over `target`, its pixel (0, 0) mapped by `sourceToTarget`, sampled
// bilinearly.
void drawImage(Image& target, const Image& source, const Affine& sourceToTarget, double alpha = 1);

}  // namespace qs
