/*
 * Compares a content library with what code expects of it, and measures what its classes would
 * draw without making any objects. The two checks collect problems as text and go on after each,
 * so one run reports them all. The measuring functions start at depth 0 and recurse from a class
 * to its children and from a clip child to its class, mapping each box through the child's
 * placement on the way back up. One pair measures everything drawn, the other only text fields.
 */
#include "runtime/content_check.hpp"

#include <algorithm>

namespace qs {

std::vector<std::string> checkContent(const Library& library, const std::vector<ClassRequirement>& requirements) {
  std::vector<std::string> problems;
  for (const ClassRequirement& req : requirements) {
    const ClipClass* cls = library.findClass(req.className);
    const std::string where = "class '" + req.className + "'";
    if (!cls) {
      problems.push_back(where + " is missing from the library");
      // Without the class there is nothing to compare, so its other requirements add no further
      // problems.
      continue;
    }
    if (req.frames && cls->frames != req.frames)
      problems.push_back(where + " has " + std::to_string(cls->frames) + " frames, code expects " +
                         std::to_string(req.frames));
    if (cls->frames < req.minFrames)
      problems.push_back(where + " has " + std::to_string(cls->frames) + " frames, code needs at least " +
                         std::to_string(req.minFrames));
    for (const auto& label : req.labels) {
      auto at = cls->frameOf(label.name);
      if (!at) problems.push_back(where + " lacks the label '" + label.name + "'");
      else if (label.frame && *at != label.frame)
        problems.push_back(where + " has '" + label.name + "' at frame " + std::to_string(*at) + ", code expects " +
                           std::to_string(label.frame));
    }
    for (const auto& inst : req.instances) {
      // Several children may share a name on different frames, so one that covers the wanted frame
      // is enough.
      const bool found = std::any_of(cls->children.begin(), cls->children.end(), [&](const ChildDef& c) {
        return c.name == inst.name && c.covers(inst.frame);
      });
      if (!found)
        problems.push_back(where + " has no '" + inst.name + "' on frame " + std::to_string(inst.frame));
    }
  }
  return problems;
}

std::vector<std::string> checkPlacements(const Library& library, const std::vector<PlacementRequirement>& requirements) {
  std::vector<std::string> problems;
  for (const PlacementRequirement& req : requirements) {
    // A missing class does not end the check, since its holder is looked at on its own account.
    if (!library.findClass(req.className)) problems.push_back("class '" + req.className + "' is missing from the library");
    const ClipClass* holder = library.findClass(req.holder);
    if (!holder) {
      problems.push_back("class '" + req.holder + "' is missing from the library");
      continue;
    }
    // Both ends count, and each bare frame is a problem of its own: for frames 2 to 4 with a child
    // covering 2 and 3, only frame 4 is reported.
    for (int frame = req.from; frame <= req.to; ++frame) {
      const bool found = std::any_of(holder->children.begin(), holder->children.end(), [&](const ChildDef& c) {
        return c.kind == ChildDef::Kind::Clip && c.ref == req.className && c.covers(frame);
      });
      if (!found)
        problems.push_back("class '" + req.holder + "' holds no '" + req.className + "' on frame " +
                           std::to_string(frame));
    }
  }
  return problems;
}

namespace {

Rect boundsOf(const Library& library, const ClipClass& cls, int frame, int depth);

// Finds the child's box in its own coordinates, then maps it into the holder's. An unrotated text
// 10 wide with x 5 and scaleX 2 spans 5 to 25.
Rect childBoundsAt(const Library& library, const ChildDef& c, int frame, int depth) {
  if (!c.covers(frame)) return {};
  const Placement p = c.placementAt(frame);
  if (!p.visible) return {};
  Rect own;
  switch (c.kind) {
    case ChildDef::Kind::Picture:
      if (const PictureAsset* a = library.findPicture(c.ref)) own = a->viewBox;
      break;
    case ChildDef::Kind::Text: own = {0, 0, c.text.width, c.text.height}; break;
    case ChildDef::Kind::Clip:
      // The library alone cannot tell which frame a nested clip will be on, so it is measured on
      // frame 1, whatever the holder's frame.
      if (const ClipClass* inner = library.findClass(c.ref)) own = boundsOf(library, *inner, 1, depth + 1);
      break;
  }
  return Affine::fromPlacement(p.x, p.y, p.scaleX, p.scaleY, p.rotation).mapRect(own);
}

Rect boundsOf(const Library& library, const ClipClass& cls, int frame, int depth) {
  Rect r;
  // Ends the recursion when a class holds itself, directly or through others. The outermost class
  // has depth 0, so 33 levels are measured.
  if (depth > 32) return r;
  for (const ChildDef& c : cls.children) r = r.united(childBoundsAt(library, c, frame, depth));
  return r;
}

Rect textsOf(const Library& library, const ClipClass& cls, int depth);

// The text a placed child can show on a frame of its holder: its own field, or every field a
// clip holds on any of its frames, since code may send it to any of them.
Rect childTextsAt(const Library& library, const ChildDef& c, int frame, int depth) {
  if (!c.covers(frame)) return {};
  const Placement p = c.placementAt(frame);
  if (!p.visible) return {};
  Rect own;
  // Pictures match neither test and leave the box empty.
  if (c.kind == ChildDef::Kind::Text) own = {0, 0, c.text.width, c.text.height};
  if (c.kind == ChildDef::Kind::Clip)
    if (const ClipClass* inner = library.findClass(c.ref)) own = textsOf(library, *inner, depth + 1);
  return Affine::fromPlacement(p.x, p.y, p.scaleX, p.scaleY, p.rotation).mapRect(own);
}

Rect textsOf(const Library& library, const ClipClass& cls, int depth) {
  Rect r;
  if (depth > 32) return r;
  // Joins the fields of all frames: one 20 wide at x 0 on frame 1 and at x 50 on frame 2 gives a
  // box from 0 to 70.
  for (int frame = 1; frame <= cls.frames; ++frame)
    for (const ChildDef& c : cls.children) r = r.united(childTextsAt(library, c, frame, depth));
  return r;
}

}  // namespace

Rect childBounds(const Library& library, const ChildDef& child, int frame) {
  return childBoundsAt(library, child, frame, 0);
}

Rect childTextBounds(const Library& library, const ChildDef& child, int frame) {
  return childTextsAt(library, child, frame, 0);
}

Rect classBounds(const Library& library, const std::string& className, int frame) {
  const ClipClass* cls = library.findClass(className);
  // An unknown class gives the same empty box as one that draws nothing, so callers who must tell
  // them apart look the class up first.
  return cls ? boundsOf(library, *cls, frame, 0) : Rect{};
}

// When several children of that name cover the frame, the first in definition order is returned.
// The pointer leads into the class's own list and lasts only as long as that list is unchanged.
const ChildDef* childOn(const ClipClass& cls, const std::string& name, int frame) {
  for (const ChildDef& c : cls.children)
    if (c.name == name && c.covers(frame)) return &c;
  return nullptr;
}

}  // namespace qs
