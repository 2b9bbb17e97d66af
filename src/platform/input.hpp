#pragma once

namespace qs {

// What a window reports, with positions as fractions (0..1) of its width and height so the
// caller maps them onto its stage whatever the window's size or pixel density. Exposed: the
// window lost what it showed and wants it drawn again.
struct InputEvent {
  enum class Type { PointerDown, PointerMove, PointerUp, Key, FocusGained, FocusLost, Resized, Exposed, Quit };
  Type type = Type::Quit;
  double x = 0;
  double y = 0;
  int key = 0;
};

}  // namespace qs
