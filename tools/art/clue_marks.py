"""The clues the clue boards show, drawn into the empty area closeups.py leaves on each board,
and the signs they share with the lock dials (locks.py draws its dial faces with the same
functions, so a clue shows exactly what the dial will show).

marks(cls, g, area) gives the shapes for the close-up class `cls`; closeups.py lays them over
its board. Everything reads from codes.py.
"""

import math

import codes
from fixtures import ENAMEL_RED, arrow_mark, rose_points, shape_mark
from palette import (AMBER, BRASS_DARK, CREAM, DEEP, NIGHT, RED, SOOT, circle, ellipse, hour_marks, line, mix, num,
                     path, polygon, rect, star)

INK = NIGHT
PAINT = CREAM


# --- signs shared with the dial faces -----------------------------------------------------------

def regular(cx, cy, r, n, turn=0.0):
    return [(cx + math.sin(math.radians(turn + k * 360 / n)) * r, cy - math.cos(math.radians(turn + k * 360 / n)) * r)
            for k in range(n)]


def sign(kind, cx, cy, r, fill):
    """The eight signs of the sign dials, each of its own outline so none needs its colour."""
    if kind in ("circle", "triangle", "square", "cross"):
        return shape_mark(kind, cx, cy, r, fill)
    if kind == "pentagon":
        return [polygon(regular(cx, cy, r, 5), fill)]
    if kind == "hexagon":
        return [polygon(regular(cx, cy, r, 6, 30), fill)]
    if kind == "star":
        return [path(star(cx, cy, r * 1.1, r * 0.45), fill)]
    if kind == "heart":
        s = r / 10
        return [path(f"M{num(cx)} {num(cy + 9 * s)}C{num(cx - 14 * s)} {num(cy - 1 * s)} {num(cx - 9 * s)} "
                     f"{num(cy - 12 * s)} {num(cx)} {num(cy - 5 * s)}C{num(cx + 9 * s)} {num(cy - 12 * s)} "
                     f"{num(cx + 14 * s)} {num(cy - 1 * s)} {num(cx)} {num(cy + 9 * s)}Z", fill)]
    raise ValueError(kind)


ARROW_ANGLE = {name: k * 45 for k, name in enumerate(codes.FACES["arrows"])}

# Where the pips of a die of n lie, in units of its half width.
PIPS = {1: [(0, 0)], 2: [(-1, -1), (1, 1)], 3: [(-1, -1), (0, 0), (1, 1)],
        4: [(-1, -1), (1, -1), (-1, 1), (1, 1)], 5: [(-1, -1), (1, -1), (0, 0), (-1, 1), (1, 1)],
        6: [(-1, -1), (1, -1), (-1, 0), (1, 0), (-1, 1), (1, 1)],
        7: [(-1, -1), (1, -1), (-1, 0), (0, 0), (1, 0), (-1, 1), (1, 1)],
        8: [(-1, -1), (0, -1), (1, -1), (-1, 0), (1, 0), (-1, 1), (0, 1), (1, 1)],
        9: [(x, y) for y in (-1, 0, 1) for x in (-1, 0, 1)]}


def pips(n, cx, cy, half, draw_pip):
    out = []
    for px, py in PIPS[n]:
        out += draw_pip(cx + px * half, cy + py * half)
    return out


# The ticket machine's clocks, on its dials and on the notice that gives their times, have a look
# of their own: a dark face in a red enamel rim, cream marks and an amber hand. The station's other
# dials of twelve steps (the compass, the number dials) are cream in brass, so the notice's
# clocks send a player to this machine alone.
CLOCK_RIM = ENAMEL_RED
CLOCK_FACE = DEEP
CLOCK_HAND = AMBER
# Dials whose clue draws a rim of its own colour wear that rim, in the view and close; the others
# a brass one.
DIAL_RIMS = {"clock": CLOCK_RIM}


def clock_hand(hour, cx, cy, r):
    """A ticket clock's face of radius r: twelve marks and one hand on the hour."""
    a = math.radians(hour % 12 * 30)
    along, across = (math.sin(a), -math.cos(a)), (math.cos(a), math.sin(a))

    def at(u, v):
        return cx + along[0] * u * r + across[0] * v * r, cy + along[1] * u * r + across[1] * v * r
    marks = hour_marks(cx, cy, r * 0.62, r * 0.74, r * 0.88)
    return [circle(cx, cy, r, CLOCK_FACE),
            path(marks, "none", stroke=CREAM, stroke_width=max(1.2, r * 0.08), stroke_linecap="round"),
            polygon([at(-0.2, -0.07), at(0.42, -0.08), at(0.4, -0.2), at(0.74, 0), at(0.4, 0.2), at(0.42, 0.08),
                     at(-0.2, 0.07)], CLOCK_HAND),
            circle(cx, cy, max(1.5, r * 0.13), CLOCK_HAND)]


def clock_rim(cx, cy, r, width):
    """The enamel rim round a ticket clock whose face has radius r."""
    return [circle(cx, cy, r + width / 2, "none", stroke=CLOCK_RIM, stroke_width=width)]


def needle_rose(n, cx, cy, r):
    """The compass rose as the direction dial draws it, its four pale points between twelve ticks
    (the top one long), and the needle on number n."""
    a = math.radians(n % 12 * 30)
    ticks = []
    for k in range(12):
        b = math.radians(k * 30)
        inner = r * (0.62 if k == 0 else 0.74)
        ticks.append(f"M{num(cx + math.sin(b) * inner)} {num(cy - math.cos(b) * inner)}"
                     f"L{num(cx + math.sin(b) * r * 0.84)} {num(cy - math.cos(b) * r * 0.84)}")
    tip = (cx + math.sin(a) * r * 0.7, cy - math.cos(a) * r * 0.7)
    tail = (cx - math.sin(a) * r * 0.3, cy + math.cos(a) * r * 0.3)
    side = (math.cos(a) * r * 0.1, math.sin(a) * r * 0.1)
    return rose_points(cx, cy, r) + [
        path("".join(ticks), "none", stroke=INK, stroke_width=2, stroke_linecap="round"),
        polygon([tip, (cx + side[0], cy + side[1]), tail, (cx - side[0], cy - side[1])], RED, stroke=mix(RED, SOOT, 0.4),
                stroke_width=1.5),
        circle(cx, cy, r * 0.08, BRASS_DARK)]


def flower_face(petals, colour, cx, cy, r):
    """A flower dial's face: k broad petals round an amber heart, set well apart, so that seven and
    eight can be told at a glance; each petal is edged dark so a pale one shows on a pale face."""
    edge = mix(colour, SOOT, 0.5)
    out = []
    for k in range(petals):
        turn = k * 360 / petals
        a = math.radians(turn)
        px, py = cx + math.sin(a) * r * 0.6, cy - math.cos(a) * r * 0.6
        out.append(ellipse(px, py, petal_width(petals) * r, r * 0.36, colour, stroke=edge,
                           stroke_width=max(1.0, r * 0.06), transform=f"rotate({num(turn)} {num(px)} {num(py)})"))
    return out + [circle(cx, cy, r * 0.22, AMBER, stroke=mix(AMBER, SOOT, 0.4), stroke_width=max(1.0, r * 0.05))]


def petal_width(petals):
    """Half a petal's width, as a share of the flower's radius: broad, but leaving between two
    petals a gap a third as wide as a petal."""
    return min(0.3, 0.6 * math.sin(math.pi / max(2, petals)) * 0.75)


def arrow(name, cx, cy, r, fill):
    return arrow_mark(cx, cy, r, ARROW_ANGLE[name], fill)


# --- painted numbers ----------------------------------------------------------------------------

# Brush strokes of each digit on a 0..1 x 0..2 grid, as a sign painter lays them.
DIGIT_STROKES = {
    "0": ["M0 0H1V2H0Z"], "1": ["M0.25 0.35L0.6 0V2", "M0.2 2H1"], "2": ["M0 0H1V1H0V2H1"],
    "3": ["M0 0H1V2H0", "M0.3 1H1"], "4": ["M0 0V1H1", "M1 0V2"], "5": ["M1 0H0V1H1V2H0"],
    "6": ["M1 0H0V2H1V1H0"], "7": ["M0 0H1L0.4 2"], "8": ["M0 0H1V2H0Z", "M0 1H1"], "9": ["M0 1H1V0H0V1", "M1 1V2H0"],
}


def painted_number(text, cx, cy, height, colour, width=None):
    """A number painted in broad strokes, centred on (cx, cy)."""
    h = height / 2
    w = h * 0.9
    gap = w * 0.45
    stroke = width or height * 0.2
    total = len(text) * w + (len(text) - 1) * gap
    out = []
    for k, ch in enumerate(text):
        x0, y0 = cx - total / 2 + k * (w + gap), cy - height / 2
        for d in DIGIT_STROKES[ch]:
            out.append(path(d, "none", stroke=colour, stroke_width=num(stroke / h), stroke_linecap="round",
                            stroke_linejoin="round", transform=f"translate({num(x0)} {num(y0)}) scale({num(w)} "
                                                               f"{num(h)})"))
    return out


# --- the clues ----------------------------------------------------------------------------------

def wall_marks(cls):
    """Five painted boxes in a row, for the safe's five dials: this wall fills one of them and
    paints its number in it."""
    box, number = codes.WALL_CLUES[cls]

    def draw(g, area):
        x, y, w, h = area
        cy = y + h / 2
        side, pitch = 52, 62
        out = []
        for k in range(1, 6):
            cx = x + w / 2 + (k - 3) * pitch
            if k == box:
                out += [rect(cx - side / 2, cy - side / 2, side, side, PAINT, rx=3, opacity=0.92)]
                out += codes.marked("Symbol215_725", box, number, painted_number(str(number), cx, cy, 30, RED))
            else:
                out.append(rect(cx - side / 2, cy - side / 2, side, side, "none", rx=3, stroke=PAINT, stroke_width=3.5,
                                opacity=0.85))
        return out
    return draw


def shell(cx, cy, r):
    """A scallop shell, its ridges fanning from the hinge at its foot."""
    ridges = "".join(f"M{num(cx)} {num(cy + r * 0.8)}L{num(cx + math.sin(math.radians(a)) * r)} "
                     f"{num(cy + r * 0.8 - math.cos(math.radians(a)) * r * 1.5)}" for a in (-40, -15, 15, 40))
    ears = (f"M{num(cx - r * 0.45)} {num(cy + r * 0.55)}H{num(cx + r * 0.45)}L{num(cx + r * 0.3)} "
            f"{num(cy + r * 0.95)}H{num(cx - r * 0.3)}Z")
    return [path(ears, mix(RED, SOOT, 0.2)),
            path(f"M{num(cx)} {num(cy + r * 0.8)}L{num(cx - r)} {num(cy - r * 0.25)}Q{num(cx)} {num(cy - r * 1.3)} "
                 f"{num(cx + r)} {num(cy - r * 0.25)}Z", mix(RED, CREAM, 0.35), stroke=mix(RED, SOOT, 0.35),
                 stroke_width=1.2, stroke_linejoin="round"),
            path(ridges, "none", stroke=mix(RED, SOOT, 0.35), stroke_width=1)]


def poster_shells(g, area):
    """The poster's caption band: four groups of shells laid out as the pips of the crab box's
    dials, first dial on the left."""
    x, y, w, h = area
    out = []
    values = codes.solution_faces("Symbol178_68")
    cell = w / len(values)
    for k, n in enumerate(values):
        cx, cy = x + cell * (k + 0.5), y + h / 2
        if k:
            out.append(line(x + cell * k, y + 8, x + cell * k, y + h - 8, mix(CREAM, SOOT, 0.35), 1.5))
        out += codes.marked("Symbol178_68", k + 1, n, pips(n, cx, cy, 11, lambda px, py: shell(px, py + 1, 7.5)))
    return out


def notice_clocks(g, areas):
    """Under each train of the enamel notice its clock, as the ticket machine's dials show it,
    one for each dial."""
    out = []
    for k, ((x, y, w, h), hour) in enumerate(zip(areas, codes.solution_faces("Symbol186_330")), start=1):
        rim = 5
        r = min(w, h) / 2 - 3 - rim
        cx, cy = x + w / 2, y + h / 2
        out += codes.marked("Symbol186_330", k, hour, clock_rim(cx, cy, r, rim) + clock_hand(hour, cx, cy, r))
    return out


def flower_strip(g, area):
    """The flower tiles: the flower box's four flowers, one on each tile, first dial on the left."""
    x, y, w, h = area
    faces = codes.solution_faces("Symbol204_613")
    cell = w / len(faces)
    out = []
    for k, (petals, colour) in enumerate(faces):
        cx = x + cell * (k + 0.5)
        out += codes.marked("Symbol204_613", k + 1, petals,
                            flower_face(petals, colour, cx, y + h / 2, min(cell, h) / 2 - 10))
    return out


def lamp_ring(g, area):
    """The lamp's light picks out the dot keys' ring and the line that runs through them in the
    order to press them, from the ringed first key, an arrow on every stretch."""
    x, y, w, h = area
    cx, cy = x + w / 2, y + h / 2
    ring = [(cx + codes.DOT_KEYS[k][0] * 0.72, cy + codes.DOT_KEYS[k][1] * 0.72) for k in codes.presses("Symbol216_690")]
    out = [path("M" + "L".join(f"{num(px)} {num(py)}" for px, py in ring), "none", stroke=CREAM, stroke_width=3.5,
                stroke_linecap="round", stroke_linejoin="round", opacity=0.9)]
    for (ax, ay), (bx, by) in zip(ring, ring[1:]):
        mx, my = (ax + bx) / 2, (ay + by) / 2
        angle = math.degrees(math.atan2(bx - ax, -(by - ay)))
        out += arrow_mark(mx, my, 9, angle, AMBER)
    for k, ((px, py), key) in enumerate(zip(ring, codes.presses("Symbol216_690")), start=1):
        out += codes.marked("Symbol216_690", k, codes.place_face(*codes.DOT_KEYS[key]),
                            [circle(px, py, 9, mix(AMBER, BRASS_DARK, 0.3), stroke=CREAM, stroke_width=2)])
    sx, sy = ring[0]
    out += [circle(sx, sy, 15, "none", stroke=AMBER, stroke_width=3), circle(sx, sy, 4, CREAM)]
    return out


CLUES = {cls: wall_marks(cls) for cls in codes.WALL_CLUES}
CLUES.update({"Symbol11_315": poster_shells, "Symbol106copy_432": notice_clocks, "Symbol73_705": flower_strip,
              "Symbol167_638": lamp_ring})


def marks(cls, g, area):
    """The clue of the close-up `cls` in its area of the board; nothing for a board without one."""
    draw = CLUES.get(cls)
    return draw(g, area) if draw else []
