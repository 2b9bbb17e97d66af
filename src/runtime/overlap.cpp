/*
 * Tells whether two display objects touch on the stage, by their boxes or by their drawn pixels.
 * For the pixel test each object's tree is flattened into a list of pictures, each with its stage
 * box and the way back to its own coordinates. Only the area that both lists can reach is sampled,
 * and the first point covered on both sides ends the search.
 */
#include "runtime/overlap.hpp"

#include <cmath>
#include <vector>

#include "runtime/picture.hpp"
#include "runtime/runtime.hpp"

namespace qs {
namespace {

struct Drawn {
  const PictureAsset* asset;
  Affine toLocal;  // stage to the picture's own coordinates
  Rect onStage;
};

void collect(const DisplayObject& o, const Affine& toStage, std::vector<Drawn>& out) {
  // Ends the whole branch: a hidden parent hides its children, and a scale of 0 gives a
  // determinant of 0, which has no inverse.
  if (!o.visible || std::abs(toStage.determinant()) < 1e-12) return;
  if (const auto* picture = o.as<Picture>()) {
    if (picture->asset()) out.push_back({picture->asset(), toStage.inverse(), toStage.mapRect(picture->localBounds())});
    return;
  }
  if (const auto* container = o.as<Container>())
    for (const auto& child : container->children()) collect(*child, toStage * child->localTransform(), out);
}

std::vector<Drawn> drawnPictures(const DisplayObject& o) {
  std::vector<Drawn> out;
  collect(o, o.stageTransform(), out);
  return out;
}

bool covers(Runtime& runtime, const std::vector<Drawn>& pictures, Point p) {
  // The box test comes first to spare most points the mask lookup.
  for (const Drawn& d : pictures)
    if (d.onStage.contains(p) && runtime.pictureCovers(*d.asset, d.toLocal.apply(p))) return true;
  return false;
}

}  // namespace

bool boundsOverlap(const DisplayObject& a, const DisplayObject& b) {
  return a.stageBounds().intersects(b.stageBounds());
}

bool pixelsOverlap(const DisplayObject& a, const DisplayObject& b) {
  const std::vector<Drawn> first = drawnPictures(a), second = drawnPictures(b);
  Rect reachA, reachB;
  for (const Drawn& d : first) reachA = reachA.united(d.onStage);
  for (const Drawn& d : second) reachB = reachB.united(d.onStage);
  const Rect common = reachA.intersected(reachB);
  if (common.empty()) return false;
  // One sample at the centre of every stage pixel the two boxes share: the resolution at
  // which the player sees the two touch.
  Runtime& runtime = a.runtime();
  // For a shared box from x 10.7 to 12.9 the samples are 10.5, 11.5 and 12.5; contains() then
  // drops 10.5, which lies outside.
  for (double y = std::floor(common.y) + 0.5; y < common.y + common.height; y += 1)
    for (double x = std::floor(common.x) + 0.5; x < common.x + common.width; x += 1) {
      const Point p{x, y};
      if (common.contains(p) && covers(runtime, first, p) && covers(runtime, second, p)) return true;
    }
  return false;
}

}  // namespace qs
