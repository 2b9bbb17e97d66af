#pragma once

#include <optional>
#include <string>

#include "runtime/runtime.hpp"

namespace qs {

// Finds an object by a dotted path of instance names from `root`; a segment "@Class" is the
// first instance of that class found depth-first from there. Null, with what was not found in
// `error`, when there is none.
DisplayObject* findControl(DisplayObject& root, const std::string& path, std::string* error);

// A stage point where a press reaches `object` (or something inside it) through the real hit
// test: its centre when that is open, else the first open point of a grid over it.
std::optional<Point> reachablePoint(Runtime& runtime, DisplayObject& object);

// Whether `o` is `ancestor` or inside it.
bool isWithin(const DisplayObject* o, const DisplayObject* ancestor);

}  // namespace qs
