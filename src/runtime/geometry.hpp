/*
 * Plane geometry in doubles: upright rectangles, and affine transforms that place, combine and
 * undo positions. Both are plain values whose operations return new ones and leave their operands
 * unchanged.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/graphics.hpp"

namespace qs {

struct Rect {
  double x = 0, y = 0, width = 0, height = 0;

  // A negative size counts as empty too. united() passes over empty rectangles, so a bounding box
  // can be gathered starting from a default one.
  [[nodiscard]] bool empty() const { return width <= 0 || height <= 0; }
  [[nodiscard]] bool contains(Point p) const {
    // The right and bottom edges lie outside, so a point on the edge shared by two neighbours
    // belongs to only one of them.
    return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height;
  }
  [[nodiscard]] Point centre() const { return {x + width / 2, y + height / 2}; }
  [[nodiscard]] Rect united(const Rect& o) const {
    if (empty()) return o;
    if (o.empty()) return *this;
    const double l = std::min(x, o.x), t = std::min(y, o.y);
    const double r = std::max(x + width, o.x + o.width), b = std::max(y + height, o.y + o.height);
    return {l, t, r - l, b - t};
  }
  [[nodiscard]] Rect intersected(const Rect& o) const {
    const double l = std::max(x, o.x), t = std::max(y, o.y);
    const double r = std::min(x + width, o.x + o.width), b = std::min(y + height, o.y + o.height);
    // Rectangles that merely touch have no overlap and give the empty default, in line with
    // intersects().
    return r > l && b > t ? Rect{l, t, r - l, b - t} : Rect{};
  }
  [[nodiscard]] bool intersects(const Rect& o) const {
    return !empty() && !o.empty() && x < o.x + o.width && o.x < x + width && y < o.y + o.height &&
           o.y < y + height;
  }
};

// x' = a*x + c*y + tx ; y' = b*x + d*y + ty
struct Affine {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static Affine fromPlacement(double x, double y, double scaleX, double scaleY, double degrees) {
    // Scaling comes first, then the turn, then the move: with scaleX 2 and 90 degrees, (1, 0) goes
    // to (0, 2) before x and y are added.
    const double r = degrees * std::numbers::pi / 180.0;
    const double cs = std::cos(r), sn = std::sin(r);
    return {cs * scaleX, sn * scaleX, -sn * scaleY, cs * scaleY, x, y};
  }
  static Affine scaling(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }

  [[nodiscard]] Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // this after other: (this * other)(p) = this(other(p))
  [[nodiscard]] Affine operator*(const Affine& o) const {
    return {a * o.a + c * o.b,          b * o.a + d * o.b,          a * o.c + c * o.d,
            b * o.c + d * o.d,          a * o.tx + c * o.ty + tx,  b * o.tx + d * o.ty + ty};
  }
  [[nodiscard]] double determinant() const { return a * d - b * c; }
  [[nodiscard]] Affine inverse() const {
    const double det = determinant();
    // A transform that flattens the plane has no inverse; the all-zero result sends every point to
    // the origin.
    if (std::abs(det) < 1e-12) return {0, 0, 0, 0, 0, 0};
    const double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    // The offset goes through the inverted scale and turn: scaling by 2 with tx 10 inverts to 0.5
    // and -5, so 10 maps back to 0.
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
  }
  // How many output pixels one unit of each local axis spans.
  [[nodiscard]] double scaleX() const { return std::hypot(a, b); }
  [[nodiscard]] double scaleY() const { return std::hypot(c, d); }
  // A quarter turn does not count as aligned, since b and c then carry the scale.
  [[nodiscard]] bool axisAligned() const { return std::abs(b) < 1e-9 && std::abs(c) < 1e-9; }

  [[nodiscard]] Rect mapRect(const Rect& r) const {
    // A turn or a mirroring can make any corner the outermost, so all four are mapped and their
    // upright bounding box is returned.
    const Point p[4] = {apply({r.x, r.y}), apply({r.x + r.width, r.y}),
                        apply({r.x + r.width, r.y + r.height}), apply({r.x, r.y + r.height})};
    double l = p[0].x, t = p[0].y, rr = p[0].x, bb = p[0].y;
    for (const Point& q : p) {
      l = std::min(l, q.x);
      t = std::min(t, q.y);
      rr = std::max(rr, q.x);
      bb = std::max(bb, q.y);
    }
    return {l, t, rr - l, bb - t};
  }
};

}  // namespace qs
