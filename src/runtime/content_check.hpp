#pragma once

#include <string>
#include <vector>

#include "runtime/library.hpp"

namespace qs {

// What code expects of one clip class in the library.
struct ClassRequirement {
  struct Label {
    std::string name;
    int frame;  // 0: anywhere
  };
  struct Instance {
    std::string name;
    int frame;  // a frame on which code addresses it
  };
  std::string className;
  int frames = 0;     // exact frame count; 0 when any will do
  int minFrames = 1;  // at least this many
  std::vector<Label> labels;
  std::vector<Instance> instances;
};

// A clip of one class that another class must hold on each of a run of frames, whatever its
// instance name: content that acts by being made, which no code looks up.
struct PlacementRequirement {
  std::string holder;
  std::string className;
  int from, to;
};

// Checks the library against the requirements; every problem names the class and what is
// missing. Instances are looked up among the children placed on that frame.
std::vector<std::string> checkContent(const Library& library, const std::vector<ClassRequirement>& requirements);
std::vector<std::string> checkPlacements(const Library& library, const std::vector<PlacementRequirement>& requirements);

// What a class draws on one of its frames, in its own coordinates, from the library alone.
Rect classBounds(const Library& library, const std::string& className, int frame = 1);
// What one placed child draws on a frame of its holder, in the holder's coordinates; empty
// when it is not shown there.
Rect childBounds(const Library& library, const ChildDef& child, int frame);
// Where one placed child can show text on a frame of its holder, on any of its own frames, in
// the holder's coordinates; empty when it holds no text field.
Rect childTextBounds(const Library& library, const ChildDef& child, int frame);
// The placement of a named child on a frame, if the class holds it there.
const ChildDef* childOn(const ClipClass& cls, const std::string& name, int frame);

}  // namespace qs
