"""The station's fittings: the parts that the views' backgrounds and spot pictures are built from.

Room parts draw in stage coordinates; the spot pieces draw around a given point, so a spot
picture can put them around its own origin. Light falls from the upper left everywhere:
shadows drop right and down, highlights sit on upper edges.
"""

import math
import random

from palette import (AMBER, BRASS, BRASS_DARK, BRASS_LIGHT, CREAM, DEEP, NIGHT, RED, SOOT, STAGE_H,
                     STAGE_W, TILE_BLUE, TILE_GREEN, circle, ellipse, group, line, mix, num, path, polygon, rect,
                     tiles)

STEEL = mix(TILE_BLUE, CREAM, 0.25)
STEEL_DARK = mix(TILE_BLUE, SOOT, 0.45)
IRON = mix(NIGHT, TILE_BLUE, 0.35)
RUST = mix(RED, BRASS_DARK, 0.55)
WOOD = mix(BRASS_DARK, RED, 0.25)
WOOD_DARK = mix(WOOD, SOOT, 0.45)
ENAMEL_RED = mix(RED, SOOT, 0.1)
SHADOW_DX, SHADOW_DY = 4, 5


def points_d(pts, close=True):
    return "M" + "L".join(f"{num(float(x))} {num(float(y))}" for x, y in pts) + ("Z" if close else "")


def shadow_rect(x, y, w, h, rx=0):
    return rect(x + SHADOW_DX, y + SHADOW_DY, w, h, SOOT, rx=rx, opacity=0.45)


def brass_fill(g, y0, y1):
    return g.linear(0, y0, 0, y1, [(0, BRASS_LIGHT, 1), (0.5, BRASS, 1), (1, BRASS_DARK, 1)])


def shade_fill(g, colour, y0, y1, dark=0.35, light=0.12):
    """A vertical sheen on a painted surface: lit at the top, darker at the foot."""
    return g.linear(0, y0, 0, y1, [(0, mix(colour, CREAM, light), 1), (1, mix(colour, SOOT, dark), 1)])


# --- room parts ------------------------------------------------------------------------------

def vault_shadow(g, depth=130, strength=0.85):
    return rect(0, 0, STAGE_W, depth, g.linear(0, 0, 0, depth, [(0, SOOT, strength), (1, SOOT, 0)]))


def frieze(y):
    """The deep band with two brass lines that runs round every tiled room of the station."""
    return [rect(0, y, STAGE_W, 14, DEEP), rect(0, y + 3, STAGE_W, 2, BRASS, opacity=0.7),
            rect(0, y + 10, STAGE_W, 2, BRASS, opacity=0.7)]


def tiled_wall(g, floor_y, frieze_y, upper=TILE_BLUE, dado=TILE_GREEN, seed=3):
    """Blue tiles above, the frieze, green dado tiles down to the floor."""
    out = tiles(0, 0, STAGE_W, frieze_y, upper, seed=seed)
    out += frieze(frieze_y)
    out += tiles(0, frieze_y + 14, STAGE_W, floor_y - frieze_y - 14, dado, tw=30, th=15, seed=seed + 1)
    out.append(vault_shadow(g))
    return out


def floor(g, top, colour=DEEP, spacing=70, seed=5):
    """Square paving seen from standing height: joints run to a vanishing point above the
    floor, the rows close up towards the wall."""
    out = [rect(0, top, STAGE_W, STAGE_H - top, g.linear(0, top, 0, STAGE_H, [(0, mix(colour, SOOT, 0.35), 1),
                                                                                (1, mix(colour, NIGHT, 0.2), 1)]))]
    vp_y = top - 260
    # how far down from the vanishing point the wall line lies, as a share of the way to the foot
    t = (top - vp_y) / (STAGE_H - vp_y)
    d = []
    for k in range(-12, 13):
        bx = STAGE_W / 2 + k * spacing * 2.2
        d.append(f"M{num(STAGE_W / 2 + (bx - STAGE_W / 2) * t)} {top}L{num(bx)} {STAGE_H}")
    y, step = top, 9.0
    while y < STAGE_H:
        y += step
        d.append(f"M0 {num(y)}H{STAGE_W}")
        step *= 1.45
    out.append(path("".join(d), "none", stroke=SOOT, stroke_width=1.5, opacity=0.45))
    rng = random.Random(seed)
    for _ in range(6):
        cx, cy = rng.uniform(40, STAGE_W - 40), rng.uniform(top + 30, STAGE_H - 10)
        out.append(ellipse(cx, cy, rng.uniform(30, 70), rng.uniform(4, 9), SOOT, opacity=0.18))
    out.append(rect(0, top, STAGE_W, 4, BRASS_DARK, opacity=0.8))
    out.append(rect(0, top - 6, STAGE_W, 6, mix(DEEP, SOOT, 0.3)))
    return out


def arch_path(x, y, w, h):
    """An opening of width w whose round head starts at y; it stands h tall."""
    r = w / 2
    return f"M{num(x)} {num(y + h)}V{num(y + r)}A{num(r)} {num(r)} 0 0 1 {num(x + w)} {num(y + r)}V{num(y + h)}Z"


def archway(g, x, y, w, h, inside=None, glow=None):
    """A tiled archway with a cream reveal and brass edge; the passage beyond falls into dark.
    glow lights the far end (a lit room beyond)."""
    out = [path(arch_path(x - 14, y - 14, w + 28, h + 14), CREAM),
           path(arch_path(x - 6, y - 6, w + 12, h + 6), BRASS_DARK),
           path(arch_path(x, y, w, h), g.linear(0, y, 0, y + h, [(0, SOOT, 1), (0.6, inside or NIGHT, 1),
                                                                  (1, mix(inside or NIGHT, DEEP, 0.5), 1)]))]
    if glow:
        out.append(ellipse(x + w / 2, y + h * 0.62, w * 0.42, h * 0.3,
                           g.radial(x + w / 2, y + h * 0.62, w * 0.45, [(0, glow, 0.55), (1, glow, 0)])))
    out.append(path(arch_path(x, y, w, h), "none", stroke=SOOT, stroke_width=2))
    return out


def keystone(cx, y):
    return [polygon([(cx - 14, y - 20), (cx + 14, y - 20), (cx + 9, y + 6), (cx - 9, y + 6)], CREAM,
                    stroke=BRASS_DARK, stroke_width=2)]


def pipe(x1, y1, x2, y2, width=14, joints=()):
    """A straight run of pipe with a highlight along its lit side and flanged joints."""
    out = [line(x1 + 3, y1 + 4, x2 + 3, y2 + 4, SOOT, width, opacity=0.4, stroke_linecap="round"),
           line(x1, y1, x2, y2, STEEL_DARK, width, stroke_linecap="round")]
    horizontal = abs(x2 - x1) >= abs(y2 - y1)
    off = width * 0.25
    if horizontal:
        out.append(line(x1, y1 - off, x2, y2 - off, CREAM, width * 0.18, opacity=0.35))
    else:
        out.append(line(x1 - off, y1, x2 - off, y2, CREAM, width * 0.18, opacity=0.35))
    for t in joints:
        jx, jy = x1 + (x2 - x1) * t, y1 + (y2 - y1) * t
        if horizontal:
            out.append(rect(jx - 5, jy - width * 0.75, 10, width * 1.5, BRASS_DARK, rx=2))
        else:
            out.append(rect(jx - width * 0.75, jy - 5, width * 1.5, 10, BRASS_DARK, rx=2))
    return out


def conduit(points):
    d = points_d(points, close=False)
    return [path(d, "none", stroke=SOOT, stroke_width=8, stroke_linejoin="round", opacity=0.5),
            path(d, "none", stroke=mix(STEEL_DARK, CREAM, 0.15), stroke_width=5, stroke_linejoin="round")]


def bench(g, x, y, w):
    """A slatted platform bench, seat top at y, legs to the floor 58 px below."""
    out = [ellipse(x + w / 2, y + 60, w / 2 + 10, 7, SOOT, opacity=0.45)]
    for lx in (x + 18, x + w - 30):
        out += [rect(lx, y, 12, 58, IRON), rect(lx - 6, y + 54, 24, 5, IRON, rx=2)]
    out.append(rect(x - 4, y - 52, w + 8, 10, WOOD, rx=3))
    out.append(rect(x - 4, y - 36, w + 8, 10, WOOD, rx=3))
    for sx in (x + 22, x + w - 26):
        out.append(rect(sx, y - 56, 6, 58, IRON))
    out.append(rect(x - 8, y - 6, w + 16, 14, shade_fill(g, WOOD, y - 6, y + 8), rx=3))
    out.append(rect(x - 8, y - 6, w + 16, 3, mix(WOOD, CREAM, 0.3)))
    return out


def grime(x, y, w, h, seed, opacity=0.16):
    """Soot streaks and damp patches so the old tiles do not look new."""
    rng = random.Random(seed)
    out = []
    for _ in range(14):
        cx, cy = rng.uniform(x, x + w), rng.uniform(y, y + h)
        out.append(ellipse(cx, cy, rng.uniform(12, 46), rng.uniform(6, 26), SOOT,
                           opacity=round(rng.uniform(opacity * 0.5, opacity), 3)))
    return out


def drip_streaks(x, y, w, h, seed):
    rng = random.Random(seed)
    d = []
    for _ in range(7):
        sx = rng.uniform(x, x + w)
        d.append(f"M{num(sx)} {num(y)}v{num(rng.uniform(h * 0.3, h))}")
    return [path("".join(d), "none", stroke=SOOT, stroke_width=3, opacity=0.2, stroke_linecap="round")]


# --- spot pieces -----------------------------------------------------------------------------

def plate_box(g, x, y, w, h, face, rx=6, rivets=True):
    """A wall-mounted steel box: shadow, brass frame, painted face with a lit top edge."""
    out = [shadow_rect(x, y, w, h, rx),
           rect(x, y, w, h, brass_fill(g, y, y + h), rx=rx),
           rect(x + 5, y + 5, w - 10, h - 10, shade_fill(g, face, y, y + h), rx=max(1, rx - 3)),
           rect(x + 5, y + 5, w - 10, 3, CREAM, opacity=0.25, rx=1)]
    if rivets:
        for rx_, ry_ in ((x + 10, y + 10), (x + w - 10, y + 10), (x + 10, y + h - 10), (x + w - 10, y + h - 10)):
            out += [circle(rx_, ry_, 2.6, BRASS_DARK), circle(rx_ - 0.8, ry_ - 0.8, 1, BRASS_LIGHT)]
    return out


def ring_ticks(cx, cy, inner, outer, n):
    """n marks evenly round a circle, from radius inner out to outer, the first at the top."""
    d = []
    for k in range(n):
        a = math.radians(k * 360 / n)
        d.append(f"M{num(cx + math.sin(a) * inner)} {num(cy - math.cos(a) * inner)}"
                 f"L{num(cx + math.sin(a) * outer)} {num(cy - math.cos(a) * outer)}")
    return "".join(d)


def dial(g, cx, cy, r, pointer=-40, ticks=12):
    """A brass combination dial: ring, face, marks round the edge and a pointer on its knob."""
    out = [circle(cx + 2, cy + 3, r + 2, SOOT, opacity=0.5),
           circle(cx, cy, r, brass_fill(g, cy - r, cy + r)),
           circle(cx, cy, r * 0.8, CREAM)]
    out.append(path(ring_ticks(cx, cy, r * 0.62, r * 0.76, ticks), "none", stroke=NIGHT,
                    stroke_width=max(1.2, r * 0.07), stroke_linecap="round"))
    a = math.radians(pointer)
    out += [circle(cx, cy, r * 0.42, brass_fill(g, cy - r * 0.42, cy + r * 0.42), stroke=BRASS_DARK,
                   stroke_width=1.2),
            line(cx, cy, cx + math.sin(a) * r * 0.38, cy - math.cos(a) * r * 0.38, RED, max(2.0, r * 0.12),
                 stroke_linecap="round"),
            circle(cx - r * 0.12, cy - r * 0.14, r * 0.1, CREAM, opacity=0.7)]
    return out


def drums(g, x, y, w, h, n, marks=None):
    """A window of n turning drums, such as a combination lock shows. marks draws the sign on
    drum k around a centre point (defaults to a short bar)."""
    out = [rect(x - 3, y - 3, w + 6, h + 6, BRASS_DARK, rx=3), rect(x, y, w, h, SOOT, rx=2)]
    gap = 3
    dw = (w - gap * (n + 1)) / n
    for k in range(n):
        dx = x + gap + k * (dw + gap)
        out.append(rect(dx, y + 2, dw, h - 4, g.linear(0, y, 0, y + h, [(0, mix(CREAM, SOOT, 0.55), 1),
                                                                          (0.35, CREAM, 1), (0.65, CREAM, 1),
                                                                          (1, mix(CREAM, SOOT, 0.55), 1)]),
                        rx=2))
        cx, cy = dx + dw / 2, y + h / 2
        if marks:
            out += marks(k, cx, cy, min(dw, h) * 0.32)
        else:
            out.append(rect(cx - dw * 0.12, cy - h * 0.22, dw * 0.24, h * 0.44, NIGHT, rx=1))
    out.append(rect(x, y + h / 2 - 0.75, w, 1.5, RED, opacity=0.6))
    return out


def push_button(cx, cy, r, colour):
    return [circle(cx + 1, cy + 2, r + 1.5, SOOT, opacity=0.55),
            circle(cx, cy, r + 1.5, BRASS_DARK),
            circle(cx, cy, r, colour),
            circle(cx - r * 0.3, cy - r * 0.35, r * 0.35, CREAM, opacity=0.45)]


def screw(cx, cy, r):
    a = math.radians(30)
    dx, dy = math.cos(a) * r * 0.7, math.sin(a) * r * 0.7
    return [circle(cx, cy, r, BRASS, stroke=BRASS_DARK, stroke_width=1),
            line(cx - dx, cy - dy, cx + dx, cy + dy, BRASS_DARK, max(1.2, r * 0.3), stroke_linecap="round")]


def screw_hole(cx, cy, r):
    """A hole drilled through steel and nothing in it: a bright countersunk rim round a dark well,
    never brass, which at phone size reads as a screw head already there."""
    return [circle(cx, cy, r * 1.45, mix(STEEL_DARK, SOOT, 0.35)),
            path(f"M{num(cx - r * 1.45)} {num(cy)}A{num(r * 1.45)} {num(r * 1.45)} 0 0 0 {num(cx + r * 1.45)} "
                 f"{num(cy)}", "none", stroke=mix(STEEL, CREAM, 0.45), stroke_width=max(0.8, r * 0.22), opacity=0.8),
            circle(cx, cy, r, SOOT), circle(cx + r * 0.2, cy + r * 0.25, r * 0.55, NIGHT)]


def direction_rose(g, r):
    """The direction dial's face, r its radius: a brass rim, twelve hour ticks and four pale points,
    with no needle; the view draws it small, the close-up large."""
    k = r / 96
    body = [circle(SHADOW_DX, SHADOW_DY, r + 10 * k, SOOT, opacity=0.45),
            circle(0, 0, r + 10 * k, brass_fill(g, -r, r), stroke=BRASS_DARK, stroke_width=2 * k),
            circle(0, 0, r, CREAM)]
    for n in range(12):
        a = math.radians(n * 30)
        body.append(line(math.sin(a) * (r - 4 * k), -math.cos(a) * (r - 4 * k), math.sin(a) * (r - 14 * k),
                         -math.cos(a) * (r - 14 * k), NIGHT, 3 * k))
    return body + rose_points(0, 0, r)


def rose_points(cx, cy, r):
    """The four pale points of the direction dial's rose, r the rose's radius: the compass lock's
    dials show them too, so they read as that dial's."""
    out = []
    for n in range(4):
        a = math.radians(n * 90 + 45)
        out.append(polygon([(cx, cy)] + [(cx + math.sin(a + d) * r * f, cy - math.cos(a + d) * r * f)
                                         for d, f in ((-0.2, 40 / 96), (0, 58 / 96), (0.2, 40 / 96))],
                           mix(CREAM, TILE_BLUE, 0.25)))
    return out


def padlock(g, cx, cy, s):
    """A brass padlock hanging from a hasp, s its body width."""
    return [path(f"M{num(cx - s * 0.3)} {num(cy)}V{num(cy - s * 0.35)}A{num(s * 0.3)} {num(s * 0.3)} 0 0 1 "
                 f"{num(cx + s * 0.3)} {num(cy - s * 0.35)}V{num(cy)}", "none", stroke=STEEL, stroke_width=s * 0.12),
            rect(cx - s / 2 + 1.5, cy + 2, s, s * 0.8, SOOT, rx=s * 0.12, opacity=0.5),
            rect(cx - s / 2, cy, s, s * 0.8, brass_fill(g, cy, cy + s * 0.8), rx=s * 0.12),
            circle(cx, cy + s * 0.33, s * 0.09, SOOT),
            rect(cx - s * 0.035, cy + s * 0.36, s * 0.07, s * 0.22, SOOT)]


def hinge_pair(x, y, h):
    return [rect(x - 3, y + h * 0.15, 6, h * 0.18, BRASS_DARK, rx=2), rect(x - 3, y + h * 0.67, 6, h * 0.18,
                                                                          BRASS_DARK, rx=2)]


def hazard_band(x, y, w, h):
    """Amber and soot warning stripes; each stripe is cut square at the band's ends."""
    out = [rect(x, y, w, h, AMBER)]
    k = -h
    while k < w:
        pts = [(x + k, y + h), (x + k + h * 0.7, y + h), (x + k + h * 1.7, y), (x + k + h, y)]
        out.append(polygon([(min(max(px, x), x + w), py) for px, py in pts], SOOT))
        k += h * 1.8
    return out


def glint(g, cx, cy, r):
    """The soft warm pool that marks a loose item on the floor and widens its tap area."""
    return ellipse(cx, cy, r, r * 0.72, g.radial(cx, cy, r, [(0, AMBER, 0.5), (0.6, AMBER, 0.22), (1, AMBER, 0.05)]))


def crab(cx, cy, s):
    """A crab seen from above, about 2 s wide: shell, two claws, four legs a side, eyes."""
    shell = ENAMEL_RED
    ink = mix(shell, SOOT, 0.45)
    out = []
    legs = []
    for side in (-1, 1):
        for k in range(4):
            ax = cx + side * s * 0.55
            ay = cy + s * (-0.05 + k * 0.17)
            legs.append(f"M{num(ax)} {num(ay)}Q{num(ax + side * s * 0.4)} {num(ay - s * 0.12)} "
                        f"{num(ax + side * s * 0.62)} {num(ay + s * 0.22)}")
    out.append(path("".join(legs), "none", stroke=ink, stroke_width=s * 0.1, stroke_linecap="round"))
    out.append(path("".join(legs), "none", stroke=shell, stroke_width=s * 0.06, stroke_linecap="round"))
    for side in (-1, 1):
        # arm, then the claw: a round pincer with its notch facing forward
        ax, ay = cx + side * s * 0.45, cy - s * 0.25
        px, py = cx + side * s * 0.8, cy - s * 0.72
        out.append(path(f"M{num(ax)} {num(ay)}Q{num(cx + side * s * 0.85)} {num(cy - s * 0.3)} {num(px)} {num(py)}",
                        "none", stroke=ink, stroke_width=s * 0.16, stroke_linecap="round"))
        out.append(path(f"M{num(ax)} {num(ay)}Q{num(cx + side * s * 0.85)} {num(cy - s * 0.3)} {num(px)} {num(py)}",
                        "none", stroke=shell, stroke_width=s * 0.1, stroke_linecap="round"))
        # the pincer: a mitten with its V notch opening forwards, leaning out to its side
        k = s * 0.34
        out.append(path("M-0.5 0.6C-0.8 0.1 -0.65 -0.6 -0.22 -0.9L0.02 -0.3L0.42 -0.75C0.72 -0.3 0.62 0.4 0.3 0.6Z",
                        shell, stroke=ink, stroke_width=num(s * 0.05 / k), stroke_linejoin="round",
                        transform=f"translate({num(px)} {num(py)}) rotate({-side * 20}) scale({num(k)})"))
    out.append(ellipse(cx, cy, s * 0.66, s * 0.5, shell, stroke=ink, stroke_width=s * 0.06))
    out.append(ellipse(cx - s * 0.15, cy - s * 0.18, s * 0.32, s * 0.16, CREAM, opacity=0.22))
    for side in (-1, 1):
        ex, ey = cx + side * s * 0.2, cy - s * 0.52
        out.append(line(ex, cy - s * 0.4, ex, ey, ink, s * 0.06))
        out.append(circle(ex, ey, s * 0.08, SOOT, stroke=CREAM, stroke_width=s * 0.02))
    return out


def shape_mark(kind, cx, cy, r, fill):
    """The simple signs the station's locks and notices use: circle, triangle, square, cross, star."""
    if kind == "circle":
        return [circle(cx, cy, r, fill)]
    if kind == "triangle":
        return [polygon([(cx, cy - r), (cx + r * 0.95, cy + r * 0.75), (cx - r * 0.95, cy + r * 0.75)], fill)]
    if kind == "square":
        return [rect(cx - r * 0.8, cy - r * 0.8, r * 1.6, r * 1.6, fill)]
    if kind == "cross":
        w = r * 0.45
        return [rect(cx - w / 2, cy - r, w, 2 * r, fill), rect(cx - r, cy - w / 2, 2 * r, w, fill)]
    if kind == "diamond":
        return [polygon([(cx, cy - r), (cx + r * 0.8, cy), (cx, cy + r), (cx - r * 0.8, cy)], fill)]
    raise ValueError(kind)


def arrow_mark(cx, cy, r, angle, fill):
    """A fat arrow pointing at angle degrees (0 up, clockwise)."""
    pts = [(0, -1), (0.75, -0.1), (0.3, -0.1), (0.3, 0.9), (-0.3, 0.9), (-0.3, -0.1), (-0.75, -0.1)]
    a = math.radians(angle)
    ca, sa = math.cos(a), math.sin(a)
    return [polygon([(cx + (px * ca - py * sa) * r, cy + (px * sa + py * ca) * r) for px, py in pts], fill)]


def lamp_glow_disc(g, cx, cy, r, colour=AMBER, strength=0.5):
    return circle(cx, cy, r, g.radial(cx, cy, r, [(0, colour, strength), (0.5, colour, strength * 0.3),
                                                  (1, colour, 0)]))


def sconce_glow(g, cx, cy):
    """The light a wall sconce, a lit and caged bulkhead lamp, throws on its wall."""
    return lamp_glow_disc(g, cx, cy, 110, AMBER, 0.45)


def sconce(cx, cy):
    """A wall sconce itself, without its light on the wall."""
    return [rect(cx - 16, cy - 20, 32, 40, BRASS_DARK, rx=8),
            ellipse(cx, cy, 11, 14, AMBER),
            path(f"M{cx - 11} {cy}H{cx + 11}M{cx} {cy - 14}V{cy + 14}", "none", stroke=BRASS_DARK, stroke_width=2.5),
            ellipse(cx - 3, cy - 4, 4, 5, CREAM, opacity=0.9)]


def train_picto(cx, cy):
    return [rect(cx - 10, cy - 9, 20, 15, CREAM, rx=4), rect(cx - 7, cy - 6, 14, 5, DEEP),
            circle(cx - 5, cy + 8, 2, CREAM), circle(cx + 5, cy + 8, 2, CREAM)]


def mains_lamp(g, w, h, lit):
    """What a panel of `w` x `h` that runs on the mains shows of its power: unlit, a shade over it and
    a dead bulkhead lamp above it; lit, the lamp alone, its glass burning. The lamp is a fitting
    screwed to the frame, caged, with no glow beyond its glass, so it never reads as a pickup."""
    top = -h / 2
    bx, by, bw, bh = -13, top - 1, 26, 8
    gx, gy, gw, gh = -8, top - 23, 16, 15
    glass = mix(AMBER, CREAM, 0.45) if lit else mix(NIGHT, STEEL, 0.35)
    parts = [] if lit else [rect(-w / 2 + 2, top + 2, w - 8, h - 8, SOOT, rx=2, opacity=0.6)]
    parts += [rect(bx + 1, by + 1, bw, bh, SOOT, rx=1, opacity=0.45), rect(bx, by, bw, bh, STEEL, rx=1, stroke=STEEL_DARK, stroke_width=1),
              line(bx + 1, by + 1, bx + bw - 1, by + 1, CREAM, 1, opacity=0.5)]
    parts += [circle(x, by + bh / 2, 1.6, IRON) for x in (bx + 4, bx + bw - 4)]
    parts += [rect(-3, gy + gh - 1, 6, by - gy - gh + 2, IRON),
              rect(gx - 1.5, gy - 1.5, gw + 3, gh + 3, IRON, rx=4),
              rect(gx, gy, gw, gh, glass, rx=3)]
    if lit:
        parts.append(ellipse(gx + gw / 2, gy + gh / 2, gw * 0.3, gh * 0.3, CREAM, opacity=0.8))
    else:
        parts.append(ellipse(gx + 4, gy + 4, 2.5, 1.5, CREAM, opacity=0.25))
    parts += [line(x, gy - 1, x, gy + gh + 1, IRON, 1.6) for x in (gx + gw / 3, gx + 2 * gw / 3)]
    parts.append(line(gx - 1, gy + gh / 2, gx + gw + 1, gy + gh / 2, IRON, 1.6))
    return parts
