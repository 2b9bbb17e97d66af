"""The station's shared palette and drawing kit.

Every generator under tools/art draws with these colours, these SVG primitives and these
station parts, so the loader, the title pages and the views read as one place.
"""

import json
import math
import random
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
PICTURES = ROOT / "assets" / "pictures"
LIBRARY = ROOT / "assets" / "library"

STAGE_W, STAGE_H = 800, 480

NIGHT = "#141b24"
DEEP = "#1f2d3a"
TILE_BLUE = "#2f4858"
TILE_GREEN = "#4f7a6a"
CREAM = "#f2e8d5"
BRASS = "#d9a441"
AMBER = "#f6c560"
RED = "#c4453a"
SOOT = "#0b0f14"

# A finger finds whatever is drawn at all (any pixel above no alpha), and an eye does not see a
# fill this faint: the pads that widen a small control's reach, and the marks that only tell the
# code where a part must come to rest.
UNSEEN = 0.012

FONT_BODY = "DejaVuSans"
FONT_TITLE = "DejaVuSans-Bold"
FONT_LABEL = "DejaVuSansCondensed-Bold"

# A text field draws its first line from the top of its box; the middle of a line's letters
# sits this many font sizes below the top, which is how labels get centred on a point.
LETTER_MIDDLE = 0.58


def mix(a, b, t):
    """The colour t of the way from a to b: every tint below is a blend of two palette colours."""
    ca = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    cb = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(x + (y - x) * t):02x}" for x, y in zip(ca, cb))


BRASS_DARK = mix(BRASS, SOOT, 0.45)
BRASS_LIGHT = mix(BRASS, CREAM, 0.5)
GROUT = mix(DEEP, SOOT, 0.5)
SKY_HIGH = mix(TILE_BLUE, CREAM, 0.8)
SKY_LOW = mix(CREAM, AMBER, 0.45)


# --- SVG writing -----------------------------------------------------------------------------

def num(v):
    """Short decimal form: pictures are read as text, so keep them legible."""
    return f"{v:.2f}".rstrip("0").rstrip(".") if isinstance(v, float) else str(v)


def attrs(**kw):
    return "".join(f' {k.rstrip("_").replace("_", "-")}="{num(v)}"' for k, v in kw.items() if v is not None)


# The SVG reader of the game's image library reads memory it never wrote when it dashes a
# stroke itself, so a dashed outline is drawn here as its dashes: one path of short pieces
# along the shape, with the shape's other stroke settings.

def _walk_dashes(points, pattern):
    """The pieces of a polyline that a dash pattern of on and off lengths keeps."""
    lengths = [float(v) for v in str(pattern).replace(",", " ").split()]
    if len(lengths) % 2:
        lengths *= 2
    pieces, piece = [], []
    k, left, on = 0, lengths[0], True
    for (x1, y1), (x2, y2) in zip(points, points[1:]):
        seg = math.hypot(x2 - x1, y2 - y1)
        done = 0.0
        while seg - done > 1e-9:
            step = min(left, seg - done)
            t0, t1 = done / seg, (done + step) / seg
            a = (x1 + (x2 - x1) * t0, y1 + (y2 - y1) * t0)
            b = (x1 + (x2 - x1) * t1, y1 + (y2 - y1) * t1)
            if on:
                if not piece:
                    piece = [a]
                piece.append(b)
            done += step
            left -= step
            if left <= 1e-9:
                if on and piece:
                    pieces.append(piece)
                piece = []
                k = (k + 1) % len(lengths)
                left, on = lengths[k], not on
    if on and len(piece) > 1:
        pieces.append(piece)
    return pieces


def _dashed(points, pattern, kw):
    d = "".join("M" + "L".join(f"{num(float(x))} {num(float(y))}" for x, y in piece) for piece in _walk_dashes(points, pattern))
    return f"<path{attrs(d=d, fill='none', **kw)}/>"


def _arc(cx, cy, rx, ry, start, end):
    """Points on an ellipse's arc from angle start to end (radians), about a pixel apart."""
    n = max(2, math.ceil(abs(end - start) * max(rx, ry)))
    return [(cx + rx * math.cos(start + (end - start) * i / n), cy + ry * math.sin(start + (end - start) * i / n))
            for i in range(n + 1)]


def _rect_outline(x, y, w, h, r):
    r = min(float(r), w / 2, h / 2)
    if r <= 0:
        return [(x, y), (x + w, y), (x + w, y + h), (x, y + h), (x, y)]
    q = math.pi / 2
    return ([(x + r, y)] + _arc(x + w - r, y + r, r, r, -q, 0) + _arc(x + w - r, y + h - r, r, r, 0, q) +
            _arc(x + r, y + h - r, r, r, q, 2 * q) + _arc(x + r, y + r, r, r, 2 * q, 3 * q))


def _path_outlines(d):
    """The polylines of a path of straight pieces (M, L, H, V, Z, absolute or relative): all
    that a dashed outline here needs."""
    import re
    if re.search(r"[^MLHVZmlhvz0-9.,\s-]", d):
        raise ValueError(f"a dashed path may only use straight pieces: {d}")
    lines, pen, start = [], (0.0, 0.0), (0.0, 0.0)
    for cmd, args in re.findall(r"([MLHVZmlhvz])([^MLHVZmlhvz]*)", d):
        v = [float(a) for a in re.findall(r"-?[0-9.]+(?:e-?[0-9]+)?", args)]
        rel = cmd.islower()
        cmd = cmd.upper()
        if cmd == "M":
            pen = start = (pen[0] + v[0], pen[1] + v[1]) if rel else (v[0], v[1])
            lines.append([pen])
            v, cmd = v[2:], "L"
        if cmd == "L":
            for i in range(0, len(v), 2):
                pen = (pen[0] + v[i], pen[1] + v[i + 1]) if rel else (v[i], v[i + 1])
                lines[-1].append(pen)
        elif cmd == "H":
            for a in v:
                pen = (pen[0] + a if rel else a, pen[1])
                lines[-1].append(pen)
        elif cmd == "V":
            for a in v:
                pen = (pen[0], pen[1] + a if rel else a)
                lines[-1].append(pen)
        elif cmd == "Z":
            lines[-1].append(start)
            pen = start
    return lines


def _shape(tag, outline, fill, kw, **geometry):
    pattern = kw.pop("stroke_dasharray", None)
    if pattern is None:
        return f"<{tag}{attrs(**geometry, fill=fill, **kw)}/>"
    stroke_keys = [k for k in kw if k.startswith("stroke")]
    stroke = {k: kw.pop(k) for k in stroke_keys}
    body = "" if fill in (None, "none") else f"<{tag}{attrs(**geometry, fill=fill, **kw)}/>"
    return body + "".join(_dashed(points, pattern, {**stroke, **kw}) for points in outline())


def rect(x, y, w, h, fill, **kw):
    rx = kw.get("rx", 0)
    return _shape("rect", lambda: [_rect_outline(x, y, w, h, rx)], fill, kw, x=x, y=y, width=w, height=h)


def circle(cx, cy, r, fill, **kw):
    return _shape("circle", lambda: [_arc(cx, cy, r, r, -math.pi / 2, 3 * math.pi / 2)], fill, kw, cx=cx, cy=cy, r=r)


def ellipse(cx, cy, rx, ry, fill, **kw):
    return _shape("ellipse", lambda: [_arc(cx, cy, rx, ry, -math.pi / 2, 3 * math.pi / 2)], fill, kw,
                  cx=cx, cy=cy, rx=rx, ry=ry)


def path(d, fill, **kw):
    return _shape("path", lambda: _path_outlines(d), fill, kw, d=d)


def polygon(points, fill, **kw):
    pts = " ".join(f"{num(float(x))},{num(float(y))}" for x, y in points)
    closed = [tuple(map(float, p)) for p in points]
    return _shape("polygon", lambda: [closed + closed[:1]], fill, kw, points=pts)


def line(x1, y1, x2, y2, stroke, width, **kw):
    return _shape("line", lambda: [[(x1, y1), (x2, y2)]], None, {"stroke": stroke, "stroke_width": width, **kw},
                  x1=x1, y1=y1, x2=x2, y2=y2)


def group(children, **kw):
    return f"<g{attrs(**kw)}>" + "".join(children) + "</g>"


class Gradients:
    """The <defs> of one picture. Every gradient is in user space: the renderer reads plain
    numbers in bounding-box units as pixels, so fractions there would silently go wrong."""

    def __init__(self):
        self.defs = []

    def _stops(self, stops):
        return "".join(f'<stop offset="{num(float(o))}" stop-color="{c}" stop-opacity="{num(float(a))}"/>'
                       for o, c, a in stops)

    def linear(self, x1, y1, x2, y2, stops):
        gid = f"g{len(self.defs)}"
        self.defs.append(f'<linearGradient id="{gid}" gradientUnits="userSpaceOnUse"'
                         f'{attrs(x1=x1, y1=y1, x2=x2, y2=y2)}>{self._stops(stops)}</linearGradient>')
        return f"url(#{gid})"

    def radial(self, cx, cy, r, stops):
        gid = f"g{len(self.defs)}"
        self.defs.append(f'<radialGradient id="{gid}" gradientUnits="userSpaceOnUse"'
                         f'{attrs(cx=cx, cy=cy, r=r)}>{self._stops(stops)}</radialGradient>')
        return f"url(#{gid})"


def write_svg(name, box, body, grads=None):
    """box is the viewBox (x, y, w, h); width and height match it so one unit is one stage pixel."""
    x, y, w, h = box
    defs = f"<defs>{''.join(grads.defs)}</defs>\n" if grads and grads.defs else ""
    text = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{num(w)}" height="{num(h)}" '
            f'viewBox="{num(x)} {num(y)} {num(w)} {num(h)}">\n{defs}' + "\n".join(body) + "\n</svg>\n")
    out = PICTURES / f"{name}.svg"
    out.parent.mkdir(parents=True, exist_ok=True)
    out.write_text(text)


# --- station parts -------------------------------------------------------------------------

def tiles(x, y, w, h, fill, tw=40, th=20, seed=1):
    """Brick-bond wall tiles: a base, a few tiles a shade off for texture, then the grout."""
    rng = random.Random(seed)
    out = [rect(x, y, w, h, fill)]
    rows = math.ceil(h / th)
    for r in range(rows):
        shift = tw / 2 if r % 2 else 0
        for c in range(-1, math.ceil(w / tw) + 1):
            if rng.random() < 0.12:
                tx = max(x, x + c * tw + shift)
                tx2 = min(x + w, x + c * tw + shift + tw)
                ty2 = min(y + h, y + r * th + th)
                if tx2 > tx:
                    shade = mix(fill, CREAM if rng.random() < 0.5 else SOOT, 0.06)
                    out.append(rect(tx, y + r * th, tx2 - tx, ty2 - y - r * th, shade))
    d = []
    for r in range(1, rows):
        d.append(f"M{num(x)} {num(y + r * th)}h{num(w)}")
    for r in range(rows):
        shift = tw / 2 if r % 2 else 0
        seg = min(th, y + h - (y + r * th))
        c = 0
        while x + c * tw + shift < x + w:
            vx = x + c * tw + shift
            if vx > x:
                d.append(f"M{num(vx)} {num(y + r * th)}v{num(seg)}")
            c += 1
    out.append(path("".join(d), "none", stroke=GROUT, stroke_width=1.5, stroke_opacity=0.8))
    return out


def station_wall(g, top=0, frieze=318, dado_end=380):
    """The tiled wall of the platforms: blue above, a deep band, green dado below."""
    out = tiles(0, top, STAGE_W, frieze - top, TILE_BLUE, seed=3)
    out.append(rect(0, frieze, STAGE_W, 14, DEEP))
    out.append(rect(0, frieze + 3, STAGE_W, 2, BRASS, opacity=0.7))
    out.append(rect(0, frieze + 10, STAGE_W, 2, BRASS, opacity=0.7))
    out += tiles(0, frieze + 14, STAGE_W, dado_end - frieze - 14, TILE_GREEN, tw=30, th=15, seed=4)
    # The vault of the ceiling throws the top of the wall into shadow.
    out.append(rect(0, top, STAGE_W, 120, g.linear(0, top, 0, top + 120,
                                                    [(0, SOOT, 0.85), (1, SOOT, 0)])))
    return out


def lamp_glow(g, cx, cy, r, strength=0.45):
    return circle(cx, cy, r, g.radial(cx, cy, r, [(0, AMBER, strength), (0.45, AMBER, strength * 0.3),
                                                  (1, AMBER, 0)]))


def hanging_lamp(g, cx, top, drop):
    """A brass shade on a rod from the vault, with its pool of light on the wall."""
    y = top + drop
    return [
        lamp_glow(g, cx, y + 50, 150, 0.55),
        line(cx, top, cx, y, BRASS_DARK, 3),
        path(f"M{cx - 26} {y + 16}L{cx - 12} {y}H{cx + 12}L{cx + 26} {y + 16}Z", BRASS,
             stroke=BRASS_DARK, stroke_width=1.5),
        ellipse(cx, y + 18, 16, 6, AMBER),
        ellipse(cx, y + 18, 8, 3, CREAM),
    ]


def wall_lamp(g, cx, cy):
    """A globe on a bracket, for the street front."""
    return [
        lamp_glow(g, cx, cy, 90, 0.5),
        rect(cx - 4, cy + 10, 8, 18, BRASS_DARK),
        circle(cx, cy, 13, AMBER, stroke=BRASS, stroke_width=3),
        circle(cx - 4, cy - 4, 4, CREAM, opacity=0.9),
    ]


def hour_marks(cx, cy, quarter_from, hour_from, to):
    """The twelve marks of a clock face as one path: each from its inner radius (longer at the
    quarters) out to `to`."""
    marks = []
    for k in range(12):
        a = math.radians(k * 30)
        inner = quarter_from if k % 3 == 0 else hour_from
        marks.append(f"M{num(cx + math.sin(a) * inner)} {num(cy - math.cos(a) * inner)}"
                     f"L{num(cx + math.sin(a) * to)} {num(cy - math.cos(a) * to)}")
    return "".join(marks)


def station_clock(cx, cy, r, hour, minute):
    """The old platform clock: brass case, cream face, twelve marks and two hands."""
    marks = hour_marks(cx, cy, r * 0.70, r * 0.78, r * 0.88)
    ha = math.radians((hour % 12 + minute / 60) * 30)
    ma = math.radians(minute * 6)
    return [
        circle(cx + 3, cy + 4, r + 6, SOOT, opacity=0.45),
        circle(cx, cy, r + 6, BRASS, stroke=BRASS_DARK, stroke_width=2),
        circle(cx, cy, r, CREAM),
        path(marks, "none", stroke=NIGHT, stroke_width=max(2.0, r * 0.06), stroke_linecap="round"),
        line(cx, cy, num(cx + math.sin(ha) * r * 0.5), num(cy - math.cos(ha) * r * 0.5), NIGHT, r * 0.1,
             stroke_linecap="round"),
        line(cx, cy, num(cx + math.sin(ma) * r * 0.78), num(cy - math.cos(ma) * r * 0.78), NIGHT, r * 0.06,
             stroke_linecap="round"),
        circle(cx, cy, r * 0.08, RED),
    ]



def line_map(x, y, painted=False):
    """A map of the lines, 96 x 106, for a spot of colour on a wall: framed in brass, or painted
    flat on the wall's tiles and faded, as a thing of the wall that nothing can be done with."""
    def ink(colour):
        return mix(colour, TILE_BLUE, 0.45) if painted else colour
    if painted:
        out = [rect(x, y, 96, 106, mix(CREAM, TILE_BLUE, 0.55), rx=2, opacity=0.8)]
    else:
        out = [rect(x + 3, y + 4, 96, 106, SOOT, opacity=0.4), rect(x, y, 96, 106, BRASS, rx=3),
               rect(x + 6, y + 6, 84, 94, CREAM)]
    for colour, d in [(RED, "M14 34H56L80 58"), (TILE_GREEN, "M16 84L46 54V18"),
                      (TILE_BLUE, "M12 66H84"), (BRASS, "M60 18V92")]:
        out.append(path(d, "none", stroke=ink(colour), stroke_width=4, stroke_linecap="round",
                        stroke_linejoin="round", transform=f"translate({x} {y})"))
    for sx, sy in [(46, 34), (60, 66), (46, 66), (60, 92), (16, 84)]:
        out.append(circle(x + sx, y + sy, 4, ink(CREAM), stroke=ink(NIGHT), stroke_width=1.5))
    return out


def star(cx, cy, outer, inner, points=5):
    pts = []
    for k in range(points * 2):
        a = math.radians(k * 180 / points)
        rr = outer if k % 2 == 0 else inner
        pts.append((cx + math.sin(a) * rr, cy - math.cos(a) * rr))
    return "M" + "L".join(f"{num(x)} {num(y)}" for x, y in pts) + "Z"


# --- clip data -------------------------------------------------------------------------------

def text_field(font, size, color, x, y, w, h, value, align="left", wrap=False, name=None):
    child = {}
    if name:
        child["name"] = name
    field = {"font": font, "size": size, "color": color, "width": round(w), "height": round(h),
             "align": align, "value": value}
    if wrap:
        field["wrap"] = True
    child["text"] = field
    child["x"] = round(x, 1)
    child["y"] = round(y, 1)
    return child


def picture(pic, x=0, y=0, **extra):
    child = {"picture": pic}
    if x or y:
        child["x"] = x
        child["y"] = y
    child.update(extra)
    return child


def write_library(name, classes):
    LIBRARY.mkdir(parents=True, exist_ok=True)
    (LIBRARY / f"{name}.json").write_text(json.dumps({"classes": classes}, indent=1, ensure_ascii=False) + "\n")


def classes_defined_elsewhere(*own):
    """Classes that another script's library file defines: a script that drew a stand-in for
    one leaves it to the file that took it over. `own` names this script's library files."""
    taken = set()
    for f in LIBRARY.glob("*.json"):
        if f.stem not in own:
            taken.update(json.loads(f.read_text()).get("classes", {}))
    return taken
