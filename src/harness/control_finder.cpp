/*
 * Locates display objects by path and finds where they can be pressed. findControl walks the tree
 * downwards one segment at a time, while reachablePoint probes stage points and uses isWithin to
 * climb from whatever was hit.
 */
#include "harness/control_finder.hpp"

#include <sstream>

namespace qs {
namespace {

Clip* findClassDepthFirst(DisplayObject& from, const std::string& className) {
  auto* container = from.as<Container>();
  if (!container) return nullptr;
  // Each child is tested before its own subtree, and that subtree before the next sibling; the
  // starting object itself is not tested.
  for (const auto& c : container->children()) {
    if (auto* clip = c->as<Clip>(); clip && clip->className() == className) return clip;
    if (Clip* deeper = findClassDepthFirst(*c, className)) return deeper;
  }
  return nullptr;
}

}  // namespace

bool isWithin(const DisplayObject* o, const DisplayObject* ancestor) {
  for (; o; o = o->parent())
    if (o == ancestor) return true;
  return false;
}

DisplayObject* findControl(DisplayObject& root, const std::string& path, std::string* error) {
  DisplayObject* at = &root;
  std::stringstream segments(path);
  std::string segment, walked;
  while (std::getline(segments, segment, '.')) {
    DisplayObject* next = nullptr;
    if (!segment.empty() && segment[0] == '@') {
      next = findClassDepthFirst(*at, segment.substr(1));
    } else if (auto* container = at->as<Container>()) {
      next = container->child(segment);
    }
    walked += (walked.empty() ? "" : ".") + segment;
    if (!next) {
      if (error) *error = "'" + walked + "' not found";
      return nullptr;
    }
    at = next;
  }
  return at;
}

std::optional<Point> reachablePoint(Runtime& runtime, DisplayObject& object) {
  const Rect bounds = object.stageBounds();
  if (bounds.empty()) return std::nullopt;
  auto reaches = [&](Point p) { return isWithin(runtime.hitTarget(p), &object); };
  if (reaches(bounds.centre())) return bounds.centre();
  constexpr int kGrid = 9;
  for (int j = 0; j < kGrid; ++j)
    for (int i = 0; i < kGrid; ++i) {
      // Samples are cell centres: a width of 90 is tried at 5, 15 and so on to 85.
      const Point p{bounds.x + bounds.width * (i + 0.5) / kGrid, bounds.y + bounds.height * (j + 0.5) / kGrid};
      if (reaches(p)) return p;
    }
  return std::nullopt;
}

}  // namespace qs
