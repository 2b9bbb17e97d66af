#!/usr/bin/env python3
"""Draws the 36 items: the icon each shows in the inventory bar and the larger picture of it
lying in the station, waiting to be picked up.

Both come from one drawing per item, so the thing the player taps in a view is the thing that
lands in the bar. Run from the repository root:

    python3 tools/art/items.py

It rewrites assets/pictures/items/itemNN.svg, assets/pictures/items/world/itemNN.svg and
docs/items.md; edit this script, not its output.

The pictures are plain paths in flat, opaque colours with every turn and scale already worked
into the coordinates: no gradients, no transforms. The game's renderer draws those, but
ImageMagick's built-in one, which the pictures are checked with, paints gradients black, turns
rotations the wrong way and ignores fill opacity; written this way an icon looks the same in
both. Only the soft shadows and the torch's beam are see-through, and they still read as
shadow and light where the checker draws them solid.
"""

import math
import re
from collections import namedtuple
from functools import partial

from palette import (AMBER, BRASS, BRASS_DARK, BRASS_LIGHT, CREAM, NIGHT, RED, ROOT, SOOT, TILE_BLUE,
                     TILE_GREEN, mix, num, path, star, write_svg)

# Natural colours the station's palette has no use for elsewhere.
WHITE = "#ffffff"
STEEL_LIGHT = "#e1e6ea"
STEEL = "#a9b3bc"
STEEL_DARK = "#65707a"
IRON_LIGHT = "#959ca3"
IRON = "#646b72"
IRON_DARK = "#3b4147"
RUST = "#8e5434"
WOOD_LIGHT = "#c99a64"
WOOD = "#9a683c"
WOOD_DARK = "#654024"
PAPER = "#f8f5ec"
PAPER_SHADE = mix(PAPER, BRASS_DARK, 0.2)
SALT_PAPER = "#e4ecf1"
BAKELITE = "#7b5641"
RED_DARK = mix(RED, SOOT, 0.4)
RED_LIGHT = mix(RED, CREAM, 0.35)
TORCH = mix(TILE_GREEN, CREAM, 0.1)
CELL = "#3c76a6"
SEAL_BLUE = CELL
SEAL_GREEN = "#3f8a5a"
SEAL_PURPLE = "#7d4f9c"
SEAL_BLACK = "#262a30"

ICON = 56           # the bar's slot
WORLD = 80          # the picture lying in a view
WORLD_SCALE = 1.3   # a player knows it again in the bar: the same drawing, only larger
EDGE = 1.5          # kept clear round every picture, so nothing is cut at the viewBox
# The stacked items carry their count as a text field in the icon's lower right corner, so
# their drawing sits up and to the left of the slot's centre, clear of the number.
COUNT_CLEAR = (-4, -4)

INK = dict(stroke=SOOT, stroke_width=1.2, stroke_linejoin="round")


# --- shapes ----------------------------------------------------------------------------------

# A shape is a path in absolute commands (M, L, C, Q, A, Z, each with its numbers) and its
# paint. Keeping the commands as numbers lets a drawing be turned and scaled before it is
# written, so the file holds final coordinates only.
Shape = namedtuple("Shape", "segments style")
ARGUMENTS = {"M": 2, "L": 2, "H": 1, "V": 1, "C": 6, "Q": 4, "A": 7, "Z": 0}
TOKEN = re.compile(r"[MLHVCQAZ]|-?(?:\d+\.?\d*|\.\d+)")


def parse(d):
    """Absolute path data to segments; H and V become L so every point carries both axes."""
    if TOKEN.sub("", d).strip(" ,"):
        raise ValueError(f"only absolute M L H V C Q A Z paths are drawn here: {d}")
    tokens = TOKEN.findall(d)
    segments, k, x, y, start = [], 0, 0.0, 0.0, (0.0, 0.0)
    while k < len(tokens):
        cmd = tokens[k]
        args = [float(v) for v in tokens[k + 1:k + 1 + ARGUMENTS[cmd]]]
        k += 1 + ARGUMENTS[cmd]
        if cmd == "H":
            cmd, args = "L", [args[0], y]
        elif cmd == "V":
            cmd, args = "L", [x, args[0]]
        if cmd == "Z":
            x, y = start
        else:
            x, y = args[-2], args[-1]
            if cmd == "M":
                start = (x, y)
        segments.append((cmd, args))
    return segments


def shape(d, fill, **style):
    # Always written out: ImageMagick strokes a path that leaves it unsaid in black.
    return Shape(parse(d), dict(fill=fill, stroke=style.pop("stroke", "none"), **style))


def line_shape(d, colour, width, **style):
    """A stroke with round ends and corners: threads, rods, creases, digits."""
    return shape(d, "none", stroke=colour, stroke_width=width, stroke_linecap="round", stroke_linejoin="round",
                 **style)


def box(x, y, w, h, r=0.0):
    if not r:
        return f"M{num(x)} {num(y)}H{num(x + w)}V{num(y + h)}H{num(x)}Z"
    return (f"M{num(x + r)} {num(y)}H{num(x + w - r)}A{num(r)} {num(r)} 0 0 1 {num(x + w)} {num(y + r)}"
            f"V{num(y + h - r)}A{num(r)} {num(r)} 0 0 1 {num(x + w - r)} {num(y + h)}H{num(x + r)}"
            f"A{num(r)} {num(r)} 0 0 1 {num(x)} {num(y + h - r)}V{num(y + r)}A{num(r)} {num(r)} 0 0 1 "
            f"{num(x + r)} {num(y)}Z")


def oval(cx, cy, rx, ry=None, sweep=1):
    """An ellipse (a circle without ry); an opposite sweep inside another makes a hole."""
    ry = rx if ry is None else ry
    return (f"M{num(cx - rx)} {num(cy)}A{num(rx)} {num(ry)} 0 1 {sweep} {num(cx + rx)} {num(cy)}"
            f"A{num(rx)} {num(ry)} 0 1 {sweep} {num(cx - rx)} {num(cy)}Z")


def poly(points):
    return "M" + "L".join(f"{num(float(x))} {num(float(y))}" for x, y in points) + "Z"


# --- placing -----------------------------------------------------------------------------------

# Affine maps as (a, b, c, d, e, f): x' = a x + c y + e, y' = b x + d y + f.
def translate(x, y):
    return (1, 0, 0, 1, x, y)


def rotate(degrees):
    a = math.radians(degrees)
    return (math.cos(a), math.sin(a), -math.sin(a), math.cos(a), 0, 0)


def scale(sx, sy=None):
    return (sx, 0, 0, sx if sy is None else sy, 0, 0)


def compose(outer, inner):
    a1, b1, c1, d1, e1, f1 = outer
    a2, b2, c2, d2, e2, f2 = inner
    return (a1 * a2 + c1 * b2, b1 * a2 + d1 * b2, a1 * c2 + c1 * d2, b1 * c2 + d1 * d2,
            a1 * e2 + c1 * f2 + e1, b1 * e2 + d1 * f2 + f1)


def mapped_arc(m, rx, ry, phi):
    """The radii and tilt of the ellipse an arc lies on, after the map m.

    The ellipse is the unit circle under K = M R(phi) diag(rx, ry); its new radii are the
    singular values of K and its tilt the angle of K's first left singular vector."""
    a, b, c, d = m[:4]
    p = math.radians(phi)
    k11 = (a * math.cos(p) + c * math.sin(p)) * rx
    k21 = (b * math.cos(p) + d * math.sin(p)) * rx
    k12 = (c * math.cos(p) - a * math.sin(p)) * ry
    k22 = (d * math.cos(p) - b * math.sin(p)) * ry
    e, f = (k11 + k22) / 2, (k11 - k22) / 2
    g, h = (k21 + k12) / 2, (k21 - k12) / 2
    q, r = math.hypot(e, h), math.hypot(f, g)
    tilt = (math.atan2(g, f) + math.atan2(h, e)) / 2
    return q + r, abs(q - r), math.degrees(tilt)


def place(shapes, *maps):
    """Shapes under the maps, listed as an SVG transform list is: the last acts first."""
    m = (1, 0, 0, 1, 0, 0)
    for step in maps:
        m = compose(m, step)
    a, b, c, d, e, f = m
    det = a * d - b * c
    grow = math.sqrt(abs(det))

    def point(x, y):
        return [a * x + c * y + e, b * x + d * y + f]

    out = []
    for s in shapes:
        segments = []
        for cmd, args in s.segments:
            if cmd == "A":
                rx, ry, tilt = mapped_arc(m, *args[:3])
                sweep = args[4] if det > 0 else 1 - args[4]
                segments.append((cmd, [rx, ry, tilt, args[3], sweep] + point(*args[5:])))
            else:
                segments.append((cmd, [v for i in range(0, len(args), 2) for v in point(args[i], args[i + 1])]))
        style = dict(s.style)
        if "stroke_width" in style:
            style["stroke_width"] = style["stroke_width"] * grow
        out.append(Shape(segments, style))
    return out


def turned(angle, shapes, x=0, y=0):
    """Shapes drawn along the x axis, turned about their origin and moved to (x, y)."""
    return place(shapes, translate(x, y), rotate(angle))


def arc_points(x1, y1, rx, ry, phi, large, sweep, x2, y2, steps=16):
    """Points along an arc, found through its centre as the SVG rules for arcs give it."""
    p = math.radians(phi)
    cos, sin = math.cos(p), math.sin(p)
    hx, hy = (x1 - x2) / 2, (y1 - y2) / 2
    x1p, y1p = cos * hx + sin * hy, -sin * hx + cos * hy
    grow = x1p ** 2 / rx ** 2 + y1p ** 2 / ry ** 2
    if grow > 1:
        rx, ry = rx * math.sqrt(grow), ry * math.sqrt(grow)
    above = rx ** 2 * ry ** 2 - rx ** 2 * y1p ** 2 - ry ** 2 * x1p ** 2
    below = rx ** 2 * y1p ** 2 + ry ** 2 * x1p ** 2
    k = math.sqrt(max(0.0, above / below)) if below else 0.0
    if large == sweep:
        k = -k
    cxp, cyp = k * rx * y1p / ry, -k * ry * x1p / rx
    cx, cy = cos * cxp - sin * cyp + (x1 + x2) / 2, sin * cxp + cos * cyp + (y1 + y2) / 2
    start = math.atan2((y1p - cyp) / ry, (x1p - cxp) / rx)
    span = math.atan2((-y1p - cyp) / ry, (-x1p - cxp) / rx) - start
    if sweep and span < 0:
        span += 2 * math.pi
    elif not sweep and span > 0:
        span -= 2 * math.pi
    return [(cx + cos * rx * math.cos(t) - sin * ry * math.sin(t),
             cy + sin * rx * math.cos(t) + cos * ry * math.sin(t))
            for t in (start + span * i / steps for i in range(steps + 1))]


def reach(shapes):
    """How far from the origin, along either axis, the shapes' paint goes at most. Curves count
    their control points, which lie outside the curve, so this never falls short."""
    far = 0.0
    for s in shapes:
        if s.style["fill"] == "none" and s.style["stroke"] == "none":
            continue
        edge = s.style.get("stroke_width", 0) / 2 if s.style["stroke"] != "none" else 0
        x, y = 0.0, 0.0
        for cmd, args in s.segments:
            points = arc_points(x, y, *args) if cmd == "A" else list(zip(args[::2], args[1::2]))
            for px, py in points:
                far = max(far, abs(px) + edge, abs(py) + edge)
            if points:
                x, y = points[-1]
    return far


def fit(shapes, limit):
    """The shapes, shrunk about the origin if they would reach past limit."""
    far = reach(shapes)
    return place(shapes, scale(limit / far)) if far > limit else shapes


def write(shapes):
    """The <path> elements of shapes. Arc flags are written as whole numbers."""
    out = []
    for s in shapes:
        d = []
        for cmd, args in s.segments:
            if cmd == "A":
                args = [float(args[0]), float(args[1]), float(round(args[2], 2)), int(args[3]), int(args[4]),
                        float(args[5]), float(args[6])]
            else:
                args = [float(v) for v in args]
            # Adding 0.0 turns a rounded -0.0 into 0.
            d.append(cmd + " ".join(num(round(v, 2) + 0.0) if isinstance(v, float) else str(v) for v in args))
        style = {k: (round(v, 2) if isinstance(v, float) else v) for k, v in s.style.items()}
        out.append(path("".join(d), **style))
    return out


# --- flat shading --------------------------------------------------------------------------

def bar(x, y, w, h, light, mid, dark, r=0.0):
    """A round bar along x, lit from above: a highlight strip, a shadowed lower third."""
    inset = r * 0.7
    return [shape(box(x, y, w, h, r), mid),
            shape(box(x + inset, y + h * 0.64, w - 2 * inset, h * 0.36 - min(r, h * 0.12), r * 0.5), dark),
            shape(box(x + inset, y + h * 0.14, w - 2 * inset, h * 0.2, min(r, h * 0.1)), light),
            shape(box(x, y, w, h, r), "none", **INK)]


def dome(cx, cy, r, light, mid, dark):
    """A round knob lit from the upper left."""
    return [shape(oval(cx, cy, r), dark),
            shape(oval(cx - r * 0.12, cy - r * 0.12, r * 0.86), mid),
            shape(oval(cx - r * 0.38, cy - r * 0.38, r * 0.3), light),
            shape(oval(cx, cy, r), "none", **INK)]


# --- digits ------------------------------------------------------------------------------------

# Stroke digits in a box one unit high and about 0.6 wide, centred on the origin.
DIGITS = {
    1: "M-0.14 -0.3L0.04 -0.5V0.5M-0.17 0.5H0.25",
    2: "M-0.27 -0.26C-0.25 -0.44 -0.12 -0.52 0 -0.52C0.18 -0.52 0.28 -0.4 0.28 -0.24"
       "C0.28 -0.02 -0.28 0.24 -0.28 0.5H0.3",
    3: "M-0.26 -0.4C-0.16 -0.5 -0.06 -0.52 0.02 -0.52C0.18 -0.52 0.27 -0.42 0.27 -0.28"
       "C0.27 -0.12 0.14 -0.04 -0.04 -0.04C0.18 -0.04 0.3 0.08 0.3 0.24"
       "C0.3 0.42 0.16 0.52 -0.02 0.52C-0.14 0.52 -0.24 0.46 -0.3 0.38",
    4: "M0.14 0.5V-0.5L-0.3 0.18H0.32",
    5: "M0.26 -0.5H-0.18L-0.23 -0.04C-0.14 -0.1 -0.06 -0.12 0.02 -0.12C0.2 -0.12 0.3 0.02 0.3 0.2"
       "C0.3 0.4 0.16 0.52 -0.02 0.52C-0.14 0.52 -0.24 0.46 -0.3 0.38",
    6: "M0.22 -0.44C0.14 -0.5 0.06 -0.52 -0.02 -0.52C-0.2 -0.52 -0.29 -0.3 -0.29 0.08"
       "C-0.29 0.36 -0.17 0.52 0 0.52C0.17 0.52 0.29 0.4 0.29 0.22C0.29 0.04 0.17 -0.08 0 -0.08"
       "C-0.17 -0.08 -0.29 0.04 -0.29 0.2",
}


def digit(n, cx, cy, height, colour, width):
    return place([line_shape(DIGITS[n], colour, width / height)], translate(cx, cy), scale(height))


# --- shared parts --------------------------------------------------------------------------

def chamfered(cx, cy, w, h, c):
    """A rectangle with its corners cut off at 45 degrees, as points from the top left."""
    x0, x1, y0, y1 = cx - w / 2, cx + w / 2, cy - h / 2, cy + h / 2
    return [(x0 + c, y0), (x1 - c, y0), (x1, y0 + c), (x1, y1 - c), (x1 - c, y1), (x0 + c, y1), (x0, y1 - c),
            (x0, y0 + c)]


def octagon(cx, cy, s):
    return chamfered(cx, cy, s, s, s * 0.2)


def iron_tile(cx, cy, size):
    """The iron piece that goes on the board: a machined plate, chamfered, with a bright bevel,
    a polished boss and four bolt holes, so that it reads as worked metal and not as a stone."""
    outer = octagon(cx, cy, size)
    lit_edge = "M" + "L".join(f"{num(x)} {num(y)}" for x, y in (outer[6], outer[7], outer[0], outer[1]))
    boss = octagon(cx, cy, size * 0.56)
    shine = (f"M{num(cx - size * 0.2)} {num(cy + size * 0.08)}L{num(cx + size * 0.08)} {num(cy - size * 0.2)}")
    holes = [shape(oval(cx + dx * size * 0.36, cy + dy * size * 0.36, size * 0.06), NIGHT, stroke=STEEL_LIGHT,
                   stroke_width=size * 0.02) for dx in (-1, 1) for dy in (-1, 1)]
    return [
        shape(poly(outer), IRON_DARK),
        shape(poly(octagon(cx - size * 0.03, cy - size * 0.03, size * 0.92)), IRON),
        line_shape(lit_edge, STEEL_LIGHT, size * 0.07),
        *holes,
        shape(poly(boss), STEEL, stroke=IRON_DARK, stroke_width=size * 0.05),
        shape(poly(octagon(cx - size * 0.03, cy - size * 0.03, size * 0.42)), mix(STEEL, STEEL_LIGHT, 0.5)),
        line_shape(shine, WHITE, size * 0.06),
        shape(poly(outer), "none", **INK),
    ]


def torch_body(lit):
    """The hand torch along the x axis, lens at x = 18."""
    lens = [shape(oval(18, 0, 2.4, 9.5), CREAM if lit else "#3a4754", **INK)]
    if not lit:
        lens.append(line_shape("M17.6 -6Q16.8 -2 17.4 1", STEEL_LIGHT, 1))
    return [
        *bar(-25, -5, 5, 10, STEEL_LIGHT, STEEL, STEEL_DARK, 1.5),
        *bar(-21, -6, 28, 12, mix(TORCH, CREAM, 0.4), TORCH, mix(TORCH, SOOT, 0.45), 2),
        shape("M6 -6L14 -9.5H18V9.5H14L6 6Z", STEEL, **INK),
        line_shape("M8 -5L14 -8H16.5", STEEL_LIGHT, 1.2),
        *lens,
        shape(box(-8, -8.5, 7, 3, 1), RED, **INK),
    ]


# --- the items ---------------------------------------------------------------------------------

def needle():
    return turned(-45, [
        shape("M-31 0L14 -2Q27 -2.6 28 0Q27 2.6 14 2Z", STEEL, stroke=SOOT, stroke_width=0.9),
        line_shape("M-24 -0.5L14 -1.2", WHITE, 0.8),
        shape(oval(21, 0, 3.8, 0.9), NIGHT),
        line_shape("M21 0C27 10 13 16 5 11C-1 7 3 -1 10 5", RED, 2),
    ])


def steel_piece():
    return [
        shape(poly([(-25, -5), (-16, -14), (13, -14), (4, -5)]), STEEL_LIGHT, **INK),
        shape(poly([(4, -5), (13, -14), (13, 0), (4, 9)]), STEEL_DARK, **INK),
        *bar(-25, -5, 29, 14, WHITE, STEEL, STEEL_DARK),
        line_shape("M-17 -9.5H8", WHITE, 1),
    ]


def iron_piece():
    return place(iron_tile(0, 0, 30), translate(*COUNT_CLEAR), rotate(12))


def plate():
    cx, cy = -4, -6
    rim = [shape(oval(cx + 19.5 * math.cos(a), cy + 13.2 * math.sin(a), 1), TILE_BLUE)
           for a in (math.radians(k * 30 + 15) for k in range(12))]
    return [
        shape(oval(cx, cy + 3, 23, 15), mix(CREAM, TILE_BLUE, 0.5), **INK),
        shape(oval(cx, cy, 23, 15), "#fbf8f1", **INK),
        shape(oval(cx, cy, 17, 11), "none", stroke=TILE_BLUE, stroke_width=1.6),
        shape(oval(cx, cy + 1, 12.5, 7.5), mix(CREAM, TILE_BLUE, 0.16)),
        *rim,
        line_shape(f"M{cx - 14} {cy - 7}Q{cx - 6} {cy - 12} {cx + 4} {cy - 11}", WHITE, 1.6),
    ]


def cylinder():
    x0, x1, top, bottom, ry = -15, 7, -16, 12, 4.2
    rx, cx = (x1 - x0) / 2, (x0 + x1) / 2

    def on_rim(x, y):
        """How low the front of a rim centred at height y runs at x."""
        return y + ry * math.sqrt(max(0.0, 1 - ((x - cx) / rx) ** 2))

    def strip(xa, xb, fill):
        return shape(f"M{num(xa)} {top}V{num(on_rim(xa, bottom))}A{num(rx)} {ry} 0 0 0 {num(xb)} "
                     f"{num(on_rim(xb, bottom))}V{top}Z", fill)

    def band(y):
        return line_shape(f"M{x0} {y}A{num(rx)} {ry} 0 0 0 {x1} {y}", BRASS_DARK, 1.6)

    outline = f"M{x0} {top}V{bottom}A{num(rx)} {ry} 0 0 0 {x1} {bottom}V{top}Z"
    return [
        shape(outline, BRASS),
        strip(x1 - 6, x1, BRASS_DARK),
        strip(x0 + 3, x0 + 7, BRASS_LIGHT),
        band(top + 8), band(bottom - 7),
        shape(outline, "none", **INK),
        shape(oval(cx, top, rx, ry), BRASS_LIGHT, **INK),
        shape(oval(cx, top, rx * 0.45, ry * 0.45), BRASS_DARK),
    ]


def valve():
    spokes = "".join(f"M{num(6 * math.cos(a))} {num(6 * math.sin(a))}"
                     f"L{num(18 * math.cos(a))} {num(18 * math.sin(a))}"
                     for a in (math.radians(-90 + k * 72) for k in range(5)))
    return [
        line_shape(spokes, SOOT, 6.9),
        line_shape(spokes, RED, 4.5),
        shape(oval(0, 0, 22) + oval(0, 0, 16, sweep=0), RED, fill_rule="evenodd", **INK),
        line_shape("M-17.5 -9A19 19 0 0 1 6 -18", RED_LIGHT, 2),
        line_shape("M18 8A19 19 0 0 1 4 18.5", RED_DARK, 2),
        *dome(0, 0, 7.5, RED_LIGHT, RED, RED_DARK),
        shape(box(-3, -3, 6, 6), NIGHT, stroke=STEEL_DARK, stroke_width=1),
    ]


def key():
    return turned(-35, [
        shape("M14 1H24V10H21.5V7H19V11H16.5V7H14Z", BRASS, **INK),
        *bar(-10, -2.8, 35, 5.6, BRASS_LIGHT, BRASS, BRASS_DARK, 1),
        shape(box(-11, -4.2, 3.5, 8.4, 1), BRASS_DARK, **INK),
        shape(oval(-19, 0, 9.5) + oval(-19, 0, 4.5, sweep=0), BRASS, fill_rule="evenodd", **INK),
        line_shape("M-26 -3A7.5 7.5 0 0 1 -19 -7.5", BRASS_LIGHT, 1.6),
    ], y=2)


def seal(shape_name, colour, n, cx, cy):
    """The wax seal that tells one paper from another: its own colour, shape and number."""
    r = 9
    outline = {
        "circle": oval(cx, cy, r),
        "square": box(cx - r + 0.5, cy - r + 0.5, 2 * r - 1, 2 * r - 1, 2.5),
        "diamond": poly([(cx, cy - r - 2.5), (cx + r + 2.5, cy), (cx, cy + r + 2.5), (cx - r - 2.5, cy)]),
        "hexagon": poly([(cx + (r + 1) * math.cos(math.radians(a)), cy + (r + 1) * math.sin(math.radians(a)))
                         for a in range(0, 360, 60)]),
        "shield": f"M{cx - r} {cy - r}H{cx + r}V{cy}C{cx + r} {cy + 6} {cx + 4} {cy + r} {cx} {cy + r + 2}"
                  f"C{cx - 4} {cy + r} {cx - r} {cy + 6} {cx - r} {cy}Z",
        "rosette": star(cx, cy, r + 2, r - 0.5, 8),
    }[shape_name]
    ink = NIGHT if colour == BRASS else CREAM
    return [shape(outline, colour, **INK), *digit(n, cx, cy - (1 if shape_name == "shield" else 0), 10, ink, 2)]


def rolled_paper(colour):
    return turned(-28, [
        *bar(-22, -8, 40, 16, WHITE, PAPER, PAPER_SHADE),
        shape(oval(18, 0, 3, 8), mix(CREAM, BRASS_DARK, 0.15), **INK),
        line_shape("M18 0.5A1.2 1.5 0 1 1 18.6 -1.6A2.2 4.5 0 1 1 16.4 3.6", BRASS_DARK, 0.9),
        shape(box(-5, -8.6, 5, 17.2), colour, **INK),
    ], x=-3, y=-3)


def folded_paper(colour):
    sheet = poly([(-15, -20), (8, -20), (14, -14), (14, 18), (-15, 18)])
    writing = "".join(f"M-10 {y}H{x}" for y, x in [(-14, 4), (-9, 8), (-4, 1), (5, 8), (10, 3)])
    return turned(-10, [
        shape(sheet, PAPER),
        shape(box(-15, 0, 29, 18), mix(PAPER, BRASS_DARK, 0.12)),
        shape(sheet, "none", **INK),
        shape(poly([(8, -20), (8, -14), (14, -14)]), mix(PAPER, BRASS_DARK, 0.3), **INK),
        line_shape(writing, mix(PAPER, TILE_BLUE, 0.65), 1.4),
        shape(box(-15, -1.5, 29, 3), colour, **INK),
    ], x=-5, y=-3)


# Which paper is which, by item id: the number players read off the seal, how the paper is
# kept, and the seal's shape and colour.
PAPERS = {8: (1, rolled_paper, "circle", RED, "red"), 9: (2, folded_paper, "square", SEAL_BLUE, "blue"),
          14: (3, rolled_paper, "diamond", SEAL_GREEN, "green"), 22: (4, folded_paper, "hexagon", BRASS, "brass"),
          27: (5, rolled_paper, "shield", SEAL_PURPLE, "purple"),
          30: (6, folded_paper, "rosette", SEAL_BLACK, "black")}


def paper(item):
    n, sheet, shape_name, colour, _ = PAPERS[item]
    return sheet(colour) + seal(shape_name, colour, n, 11, 11)


def black_piece():
    # The six-sided piece the hexagon sockets take: glossy black, points left and right as they sit.
    r = 15
    corners = [(r * math.cos(math.radians(a)), r * math.sin(math.radians(a))) for a in range(0, 360, 60)]
    inner = [(x * 0.62, y * 0.62) for x, y in corners]
    return place([
        shape(poly(corners), "#1e2328", stroke="#b4bdc6", stroke_width=1.5, stroke_linejoin="round"),
        shape(poly(inner), "none", stroke="#5a636c", stroke_width=1),
        line_shape("M-7 -10.6L5.5 -10.6", "#8d969f", 1.5),
    ], translate(COUNT_CLEAR[0] - 1, COUNT_CLEAR[1] + 1), scale(1.2))


def salt_paper():
    grains = [(-18, 12), (-13, 15), (16, 11), (20, 5), (11, 16), (-21, 6), (4, 19)]
    return [
        shape(poly([(0, -19), (25, 0), (0, 17), (-25, 0)]), SALT_PAPER, **INK),
        line_shape("M0 -19V17M-25 0H25", STEEL, 1),
        shape(poly([(0, 17), (-25, 0), (-9, 3)]), mix(SALT_PAPER, STEEL_DARK, 0.25), **INK),
        shape("M-13 4C-12 -9 -5 -12 0 -12C5 -12 12 -9 13 4C7 7 -7 7 -13 4Z", WHITE, stroke=STEEL_DARK,
              stroke_width=1),
        shape("M-12.6 1.5C-6 4.5 6 4.5 12.6 1.5L13 4C7 7 -7 7 -13 4Z", "#d3dce2"),
        *[s for x, y in grains for s in place([shape(box(-1.3, -1.3, 2.6, 2.6), WHITE, stroke=STEEL_DARK,
                                                     stroke_width=0.6)], translate(x, y), rotate(45))],
    ]


def switch():
    screws = [s for y in (-14, 14) for s in (shape(oval(0, y, 2.6), STEEL, stroke=SOOT, stroke_width=0.8),
                                             line_shape(f"M-1.8 {y - 1.2}L1.8 {y + 1.2}", STEEL_DARK, 1))]
    return [
        shape(box(-13, -21, 26, 42, 5), mix(BAKELITE, SOOT, 0.35)),
        shape(box(-13, -21, 24.5, 40.5, 5), BAKELITE),
        shape(box(-13, -21, 26, 42, 5), "none", **INK),
        shape(box(-10, -18, 20, 36, 3), "none", stroke=mix(BAKELITE, CREAM, 0.3), stroke_width=1),
        *screws,
        line_shape("M0 2L9 -15", SOOT, 6.4),
        line_shape("M0 2L9 -15", STEEL, 4),
        *dome(9, -15, 3.6, WHITE, STEEL_LIGHT, STEEL),
        *dome(0, 2, 6, STEEL_LIGHT, STEEL, STEEL_DARK),
    ]


def shovel():
    """A long-handled spade: a D grip, a long shaft and a broad pointed blade with its tread,
    drawn long and thin so that it cannot be taken for a hammer."""
    return turned(-45, [
        *bar(-8, -2, 28, 4, WOOD_LIGHT, WOOD, WOOD_DARK, 1.5),
        shape("M19 -1.8L23 -7.5H31V7.5H23L19 1.8Z" + box(24.5, -4, 4, 8, 1.5), WOOD, fill_rule="evenodd", **INK),
        shape("M-5 -2.4H-9.5L-11 -10.5H-23Q-30 -7 -32 0Q-30 7 -23 10.5H-11L-9.5 2.4H-5Z", STEEL, **INK),
        shape("M-11 -10.5H-23Q-27.5 -8 -29.5 -4.5H-10.3Z", STEEL_LIGHT),
        line_shape("M-11 -10.5V10.5", STEEL_DARK, 1.6),
        line_shape("M-14 0H-28", STEEL_DARK, 1),
    ], x=1, y=1)


def button(n):
    return [
        shape(oval(0, 3.5, 20), BRASS_DARK, **INK),
        shape(oval(0, 0, 20), BRASS, **INK),
        line_shape("M-16 -8A17.5 17.5 0 0 1 4 -17", BRASS_LIGHT, 2.4),
        shape(oval(0, 1.2, 14.5), mix(CREAM, SOOT, 0.45)),
        shape(oval(0, 0, 14.5), mix(CREAM, BRASS, 0.2), stroke=SOOT, stroke_width=0.8),
        shape(oval(-0.8, -0.8, 12.6), "#fbf6ea"),
        *digit(n, 0, 0, 17, NIGHT, 3.2),
    ]


def rod():
    rod_line = "M27 0H-24C-30 0 -31 7 -27 10"
    return turned(-45, [
        line_shape(rod_line, SOOT, 6.6),
        line_shape(rod_line, STEEL, 4.2),
        line_shape("M24 -1H-22", WHITE, 1.1),
        shape(box(14, -3, 13, 6, 1.5), STEEL_DARK, **INK),
        line_shape("M17 -3V3M20 -3V3M23 -3V3", SOOT, 0.8),
    ])


def iron_plate():
    w, h = 46, 32
    outline = poly(chamfered(0, 0, w, h, 4))
    rivets = [s for x in (-w / 2 + 5, w / 2 - 5) for y in (-h / 2 + 5, h / 2 - 5)
              for s in dome(x, y, 2.4, STEEL_LIGHT, IRON_LIGHT, IRON)]
    return turned(-8, [
        *place([shape(outline, IRON_DARK, **INK)], translate(1.5, 2)),
        shape(outline, IRON, **INK),
        shape(box(-w / 2 + 9, -h / 2 + 5, w - 18, h - 10), "none", stroke=IRON_DARK, stroke_width=1.2),
        line_shape(f"M{-w / 2 + 1} {-h / 2 + 5}L{-w / 2 + 5} {-h / 2 + 1}H{w / 2 - 5}", IRON_LIGHT, 1.4),
        shape(oval(10, 7, 5, 2.5), mix(IRON, RUST, 0.6)),
        *rivets,
    ])


def knife():
    return turned(-40, [
        *bar(-28, -4.5, 23, 9, WOOD_LIGHT, WOOD, WOOD_DARK, 3),
        shape(oval(-22, 0, 1.4), BRASS_LIGHT), shape(oval(-12, 0, 1.4), BRASS_LIGHT),
        shape("M-4 -4.5H20L31 -3.5C26 2 18 5.5 -4 5.5Z", STEEL, **INK),
        shape("M-4 -4.5H20L31 -3.5C29 -1.5 27 -0.5 25 0H-4Z", STEEL_LIGHT),
        shape("M-4 -4.5H20L31 -3.5C26 2 18 5.5 -4 5.5Z", "none", **INK),
        line_shape("M-1 3.8C14 3.8 22 1.5 28 -2", WHITE, 1),
        shape(box(-7, -5.5, 4, 11, 1), STEEL_DARK, **INK),
    ], x=1, y=1)


def hammer():
    return turned(32, [
        *place(bar(-14, -3, 40, 6, WOOD_LIGHT, WOOD, WOOD_DARK, 2.5), rotate(90)),
        shape(box(-3, 14, 6, 12, 2.5), WOOD_DARK, **INK),
        shape("M7 -22C15 -22 21 -18 24 -11L21 -10C18 -14 13 -15 7 -13Z", IRON, **INK),
        *bar(-13, -23, 21, 11, IRON_LIGHT, IRON, IRON_DARK),
        *place(bar(-24.5, 12, 14, 8, STEEL_LIGHT, STEEL, STEEL_DARK, 1.5), rotate(90)),
    ], x=2, y=4)


# The board's four slots, in the order its pieces go in.
BOARD_SLOTS = [(-10, -8), (10, -8), (-10, 8), (10, 8)]


def iron_board(pieces=0):
    """The board with `pieces` iron pieces in: the icon shows it empty, and the bar lays the
    look with as many pieces as are in over it."""
    slots = BOARD_SLOTS
    bolts = [shape(oval(x, y, 1.2), STEEL_DARK) for x in (-23, 23) for y in (-19, 19)]
    return [
        shape(box(-25, -21, 50, 42, 3), STEEL, **INK),
        line_shape("M-23.5 17V-17.5Q-23.5 -19.5 -21.5 -19.5H21", STEEL_LIGHT, 1.6),
        shape(box(-21, -17, 42, 34), IRON_DARK, stroke=SOOT, stroke_width=1),
        *[shape(box(x - 7.5, y - 6.5, 15, 13), NIGHT, stroke=IRON, stroke_width=1) for x, y in slots],
        *[s for x, y in slots[:pieces] for s in iron_tile(x, y, 13)],
        *bolts,
    ]


def gear():
    teeth, outer, root = 12, 22, 17.5
    pts = [(r * math.cos(a + da), r * math.sin(a + da))
           for a in (2 * math.pi * k / teeth for k in range(teeth))
           for da, r in ((-0.13, root), (-0.08, outer), (0.08, outer), (0.13, root))]
    holes = [shape(oval(9.5 * math.cos(a), 9.5 * math.sin(a), 3), NIGHT, stroke=BRASS_DARK, stroke_width=1)
             for a in (math.radians(45 + 90 * k) for k in range(4))]
    return [
        shape(poly(pts), BRASS, **INK),
        line_shape("M-15.5 -5A16 16 0 0 1 -5 -15.5", BRASS_LIGHT, 2.2),
        line_shape("M15.5 5A16 16 0 0 1 5 15.5", BRASS_DARK, 2.2),
        shape(oval(0, 0, 14.5), "none", stroke=BRASS_DARK, stroke_width=1.2),
        *holes,
        *dome(0, 0, 5, mix(BRASS_LIGHT, WHITE, 0.4), BRASS_LIGHT, BRASS),
        shape(oval(0, 0, 2.2), NIGHT),
    ]


def handle():
    """The gearbox's handle as it stands on the shaft once fitted: a round iron boss round a brass
    square socket, a short dark arm and a big round wooden grip. Nothing of it is bright steel or
    long and thin, as the hook rod is."""
    arm = "M-11 11L10 -10"
    return [
        line_shape(arm, SOOT, 10.5),
        line_shape(arm, IRON, 8),
        line_shape("M-9 8L8 -9", IRON_LIGHT, 1.6),
        *dome(-12, 12, 10, IRON_LIGHT, IRON, IRON_DARK),
        shape(box(-16, 8, 8, 8, 1), BRASS_LIGHT, **INK),
        *dome(12, -12, 11, WOOD_LIGHT, WOOD, WOOD_DARK),
    ]


def torch():
    return turned(-30, torch_body(lit=False), x=-2, y=1)


def battery():
    return place([
        *bar(-3.5, -22, 7, 4, STEEL_LIGHT, STEEL, STEEL_DARK, 1),
        *place(bar(-19, -10, 40, 20, mix(CELL, CREAM, 0.45), CELL, mix(CELL, SOOT, 0.5), 2.5), rotate(90)),
        *place(bar(-19, -10, 13, 20, mix(AMBER, CREAM, 0.5), AMBER, BRASS_DARK, 2.5), rotate(90)),
        line_shape("M-4 -12.5H4M0 -16.5V-8.5", NIGHT, 2),
        shape(poly([(2, -3), (-5, 6), (-0.5, 6), (-2, 14), (5, 4), (0.5, 4)]), AMBER, stroke=SOOT,
              stroke_width=0.8, stroke_linejoin="round"),
    ], rotate(18))


def lit_torch(beam=False):
    """The torch switched on, its lens glowing; in hand (`beam`) it throws its beam. Without it the
    beam is laid out unseen, so that the torch stands in its icon where it stands in hand."""
    x, y, angle, size = -12, 12, -38, 0.78
    dx, dy = math.cos(math.radians(angle)), math.sin(math.radians(angle))
    lx, ly = x + 18 * size * dx, y + 18 * size * dy
    # The beam fans out from the lens in see-through strokes: where they overlap, near the
    # lens, the light is brightest.
    beam = [line_shape(f"M{num(lx)} {num(ly)}L{num(lx + 30 * math.cos(math.radians(angle + t)))} "
                       f"{num(ly + 30 * math.sin(math.radians(angle + t)))}", AMBER, 7,
                       stroke_opacity=0.3 if beam else 0)
            for t in range(-21, 22, 7)]
    return [
        *beam,
        shape(oval(lx, ly, 5.5), AMBER, stroke=mix(AMBER, CREAM, 0.5), stroke_width=2),
        *place(torch_body(lit=True), translate(x, y), rotate(angle), scale(size)),
    ]


def handwheel():
    """The grate's winding wheel: eight spokes, a thick rim, a steel hub; the valve beside it in
    the bar has five spokes and a square hole."""
    spokes = "".join(f"M{num(5 * math.cos(a))} {num(5 * math.sin(a))}"
                     f"L{num(19 * math.cos(a))} {num(19 * math.sin(a))}"
                     for a in (math.radians(k * 45) for k in range(8)))
    return [
        line_shape(spokes, SOOT, 5.4),
        line_shape(spokes, RED_DARK, 3.4),
        shape(oval(0, 0, 23) + oval(0, 0, 15.5, sweep=0), RED, fill_rule="evenodd", **INK),
        line_shape("M-19 -8A20.5 20.5 0 0 1 4 -20", RED_LIGHT, 2.4),
        *dome(0, 0, 6.5, STEEL_LIGHT, STEEL, STEEL_DARK),
        shape(oval(0, 0, 2.2), SOOT),
    ]


def axe():
    return turned(28, [
        *place(bar(-24, -3, 50, 6, WOOD_LIGHT, WOOD, WOOD_DARK, 2.5), rotate(90)),
        shape("M3 -24L17 -20L3 -15Z", RED, **INK),
        shape("M-3 -25L-14 -29Q-21 -18 -14 -7L-3 -12Z", RED, **INK),
        shape("M-3 -25L-14 -29Q-17 -24 -17.5 -20L-3 -20Z", RED_LIGHT),
        shape("M-14 -29Q-21 -18 -14 -7L-11.5 -8.5Q-17 -18 -11.5 -27.5Z", STEEL_LIGHT, **INK),
        shape(box(-4, -26, 8, 14, 1.5), RED_DARK, **INK),
    ], x=3, y=3)


def screw(x, y, angle, length):
    threads = "".join(f"M{t} -2.4L{num(t + 1.6)} 2.4" for t in range(2, length - 4, 3))
    return turned(angle, [
        shape(poly([(0, -2.6), (length - 5, -2.6), (length, 0), (length - 5, 2.6), (0, 2.6)]), STEEL, **INK),
        line_shape(f"M1 -1.4H{length - 5}", STEEL_LIGHT, 1),
        line_shape(threads, STEEL_DARK, 1),
        shape("M1 -6C-4 -6 -5.5 -3 -5.5 0C-5.5 3 -4 6 1 6Z", STEEL_LIGHT, **INK),
        shape("M1 2C-2 2 -4.6 1.5 -5.4 1C-5 3.5 -3.5 6 1 6Z", STEEL),
        shape(box(-6, -1, 3, 2), NIGHT),
    ], x=x, y=y)


def screws():
    return screw(-19, -19, 16, 30) + screw(-21, -7, 5, 32) + screw(-20, 5, -6, 31) + screw(-14, 18, -18, 28)


# --- catalogue ---------------------------------------------------------------------------------

Item = namedtuple("Item", "name draw stacked description")


def paper_item(item):
    n, sheet, shape_name, _, colour = PAPERS[item]
    rolled = sheet is rolled_paper
    return Item(f"paper {n}", partial(paper, item), False,
                f"A {'rolled paper' if rolled else 'folded letter'} with a {colour} band and a {colour} "
                f"{shape_name} seal marked {n}")


def button_item(n):
    return Item(f"button {n}", partial(button, n), False,
                f"A round push-button, brass rim and cream cap marked {n}")


BOARD_ITEM = 26
LIT_TORCH_ITEM = 33

# One row per item id, in id order.
ITEMS = [
    Item("needle", needle, False, "A steel sewing needle, point down to the left, a red thread through its eye"),
    Item("steel piece", steel_piece, True, "A bright steel bar, seen from above and in front"),
    Item("iron piece", iron_piece, True, "A chamfered cast iron square with a raised middle and a rust spot"),
    Item("plate", plate, True, "A white china plate seen at a slant, blue ring and dots on its rim"),
    Item("cylinder", cylinder, True, "A brass cylinder standing upright, two bands round it"),
    Item("valve", valve, False, "A red valve hand-wheel with five spokes and a square hole in its hub"),
    Item("key", key, False, "A brass key with a round bow and a toothed bit"),
    paper_item(8),
    paper_item(9),
    Item("black piece", black_piece, True, "A glossy black six-sided piece with a grey rim"),
    Item("salt paper", salt_paper, False,
         "An opened square of paper, a heap of white salt on it and loose grains round it"),
    Item("switch", switch, False, "A brown toggle switch plate with a steel lever and two screws"),
    Item("shovel", shovel, False, "A shovel with a steel blade and a wooden D-grip"),
    paper_item(14),
    # Pieces of the numbers board, by id: 4 to 6 lie in one place, 1 to 3 in another.
    *[button_item(n) for n in (4, 5, 6, 1, 2, 3)],
    Item("rod", rod, False, "A long steel rod, hooked at one end, a ribbed grip at the other"),
    paper_item(22),
    Item("iron plate", iron_plate, False, "A dark iron plate with chamfered corners and four rivets"),
    Item("knife", knife, False, "A kitchen knife, steel blade up to the right, wooden handle with brass rivets"),
    Item("hammer", hammer, False, "A claw hammer with an iron head and a wooden handle"),
    Item("iron board", iron_board, False, "A steel-framed board of four empty slots; the bar shows in it the pieces that are in"),
    paper_item(27),
    Item("wheel 1", gear, False, "A brass gear wheel with twelve teeth and four holes"),
    Item("handle", handle, False, "A crank handle as it stands fitted: a round iron boss round a brass square "
         "socket, a short dark arm, a big round wooden grip"),
    paper_item(30),
    Item("torch", torch, False, "A green hand torch with a steel head and a dark lens, switched off"),
    Item("battery", battery, False, "A blue battery cell with a copper top, a plus and a lightning mark"),
    Item("light (lit torch)", lit_torch, False,
         "The green torch switched on, its lens glowing; selected in the bar, a warm beam from its lens to "
         "the upper right (`items/item33_beam`)"),
    Item("wheel 2", handwheel, False, "The grate's red handwheel: a thick rim on eight spokes, a steel hub"),
    Item("axe", axe, False, "A fire axe: red head with a steel edge and a back spike, wooden handle"),
    Item("screws", screws, False, "Four steel screws with round heads and threaded shanks"),
]


def icon(item):
    half = ICON / 2
    return (-half, -half, ICON, ICON), write(fit(item.draw(), half - EDGE))


def world(item):
    """The item lying on the floor: its icon larger, over its soft shadow."""
    half = WORLD / 2
    cx, cy = COUNT_CLEAR if item.stacked else (0, 0)
    # Nested see-through bars: darkest at the middle, fading out to the edges.
    shadow = [line_shape(f"M{-w} 13H{w}", SOOT, h, stroke_opacity=0.22)
              for w, h in ((24, 26), (20, 18), (16, 10))]
    body = place(item.draw(), scale(WORLD_SCALE, WORLD_SCALE), translate(-cx, -cy))
    return (-half, -half, WORLD, WORLD), write(shadow + fit(body, half - EDGE))


def write_doc():
    rows = [f"| {n} | {item.name} | `assets/pictures/items/item{n:02d}.svg` | {item.description}. |"
            for n, item in enumerate(ITEMS, start=1)]
    text = ("# Item pictures\n\n"
            "Drawn by `tools/art/items.py`, which writes this table too. Each item has a 56 x 56 icon for\n"
            "the bar (`items/itemNN`, centred on its origin) and an 80 x 80 picture of it lying in a view\n"
            "(`items/world/itemNN`, the same drawing larger, over a soft\n"
            "shadow). The stacked items (2, 3, 4, 5, 10) keep the lower right corner of their icon clear\n"
            "for the count.\n\n"
            "| id | item | icon | drawing |\n|---|---|---|---|\n" + "\n".join(rows) + "\n")
    (ROOT / "docs" / "items.md").write_text(text)


def main():
    for n, item in enumerate(ITEMS, start=1):
        for folder, draw in (("items", icon), ("items/world", world)):
            view_box, body = draw(item)
            write_svg(f"{folder}/item{n:02d}", view_box, body)
    view_box, body = icon(ITEMS[LIT_TORCH_ITEM - 1]._replace(draw=partial(lit_torch, beam=True)))
    write_svg(f"items/item{LIT_TORCH_ITEM}_beam", view_box, body)
    board = ITEMS[BOARD_ITEM - 1]
    for pieces in range(1, len(BOARD_SLOTS) + 1):
        view_box, body = icon(board._replace(draw=partial(iron_board, pieces)))
        write_svg(f"items/board_pieces{pieces}", view_box, body)
    write_doc()


if __name__ == "__main__":
    main()
