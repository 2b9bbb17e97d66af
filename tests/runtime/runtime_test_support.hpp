#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/library.hpp"
#include "runtime/runtime.hpp"

namespace qs::test {

// Small clip classes written in code, for runtime tests that need no assets.
inline ChildDef clipChild(std::string name, std::string cls, int from, int to, double x = 0, double y = 0) {
  ChildDef c;
  c.name = std::move(name);
  c.kind = ChildDef::Kind::Clip;
  c.ref = std::move(cls);
  c.from = from;
  c.to = to;
  c.keys = {Keyframe{from, Placement{x, y, 1, 1, 0, 1, true}, false}};
  return c;
}

inline ChildDef pictureChild(std::string name, std::string picture, double x, double y) {
  ChildDef c;
  c.name = std::move(name);
  c.kind = ChildDef::Kind::Picture;
  c.ref = std::move(picture);
  c.from = 1;
  c.to = 1000;
  c.keys = {Keyframe{1, Placement{x, y, 1, 1, 0, 1, true}, false}};
  return c;
}

inline ClipClass clipClass(std::string name, int frames, std::vector<ChildDef> children = {},
                           std::map<std::string, int> labels = {}) {
  ClipClass c;
  c.name = std::move(name);
  c.file = "test";
  c.frames = frames;
  c.labels = std::move(labels);
  for (auto& child : children) child.to = std::min(child.to, frames);
  c.children = std::move(children);
  return c;
}

// A square picture of the given side whose origin is its top-left corner.
inline PictureAsset squarePicture(std::string name, double side) {
  const std::string s = std::to_string(side);
  return {std::move(name),
          "<svg xmlns='http://www.w3.org/2000/svg' width='" + s + "' height='" + s + "' viewBox='0 0 " + s + " " + s +
              "'><rect width='" + s + "' height='" + s + "' fill='#ff0000'/></svg>",
          Rect{0, 0, side, side}};
}

// A picture as large as the stage, drawn by the given SVG elements.
inline PictureAsset stagePicture(std::string name, const std::string& elements) {
  return {std::move(name),
          "<svg xmlns='http://www.w3.org/2000/svg' width='800' height='480' viewBox='0 0 800 480'>" + elements + "</svg>",
          Rect{0, 0, 800, 480}};
}

}  // namespace qs::test
