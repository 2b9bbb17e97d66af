#pragma once

namespace qs {

class DisplayObject;

// Whether the two objects' boxes on the stage meet, whatever is drawn inside them.
[[nodiscard]] bool boundsOverlap(const DisplayObject& a, const DisplayObject& b);

// Whether some point of the stage is covered by a drawn pixel of each object, with every
// transform on the way to the stage applied. Hidden parts draw nothing and so never touch;
// text fields are not drawn pixels for this test.
[[nodiscard]] bool pixelsOverlap(const DisplayObject& a, const DisplayObject& b);

}  // namespace qs
