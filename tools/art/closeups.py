#!/usr/bin/env python3
"""Draws the 44 close-ups of the station and writes their clip classes and their panels.

A close-up is a spot of a view: frame 1 is the spot as views.py drew it, frame 2 holds the
panel `mc` that zooms over the view, and a solved close-up goes on from frame 3 ("s1") to show
its fixture opening, resting open on its last frame ("s2") with the items it gives. The table
below holds every close-up, its panel and its pickups, so the clips, the pictures and the notes
in docs/closeups.md cannot drift apart. Run from the repository root, after views.py:

    python3 tools/art/closeups.py

It rewrites assets/pictures/closeups/**.svg, assets/library/closeups.json,
assets/library/panels.json and docs/closeups.md; edit this script, not its output.

The code grows the panel from the close-up's origin to the close-up's target, so every panel
draws its board around the point that lands on the middle of the stage: the stage's middle
less the spot's position less the target. Panels that later work fills (locks, places,
puzzles, fixtures) are written here as a titled board with its close button.
"""

import math
import shutil
from dataclasses import dataclass, field
from typing import Callable, Optional

import clue_marks
import codes
import spots as s
import views
from fixtures import (ENAMEL_RED, IRON, SHADOW_DX, SHADOW_DY, STEEL, STEEL_DARK, WOOD, WOOD_DARK, brass_fill,
                      crab, lamp_glow_disc, screw, screw_hole, shade_fill, shadow_rect, train_picto)
from palette import (AMBER, BRASS, BRASS_DARK, BRASS_LIGHT, CREAM, DEEP, FONT_TITLE, LETTER_MIDDLE, NIGHT, PICTURES,
                     RED, ROOT, SOOT, STAGE_H, STAGE_W, TILE_BLUE, TILE_GREEN, Gradients, circle, classes_defined_elsewhere,
                     ellipse, group, line, mix, num, path, picture, polygon, rect, text_field, tiles, write_library,
                     write_svg)

STAGE_MIDDLE = (STAGE_W / 2, STAGE_H / 2)

# --- the board ------------------------------------------------------------------------------

# Every panel is one board, centred on the stage once it has zoomed in: clear of the clock and
# the sound button above it, only its rim under the inventory bar below.
BOARD_W, BOARD_H = 560, 340
RIM = 10
HEADER_Y = -BOARD_H / 2 + 40        # the middle of the title line
DIVIDER_Y = -BOARD_H / 2 + 72
TITLE_SIZE = 24
CLOSE_BUTTON = "PanelCloseButton"   # the station's one close button, shared with the other panels
CLOSE_AT = (BOARD_W / 2 - 46, HEADER_Y)
# Where a panel's content goes, in board coordinates: below the title, inside the rim.
CONTENT = (-BOARD_W / 2 + RIM + 14, DIVIDER_Y + 10, BOARD_W - 2 * RIM - 28, BOARD_H / 2 - RIM - 12 - DIVIDER_Y - 10)
CONTENT_MIDDLE = (0, CONTENT[1] + CONTENT[3] / 2)

# --- pickups ---------------------------------------------------------------------------------

PICKUP_SCALE = 0.7
GLINT_R = 36          # the warm pool under a pickup, which is also where a finger takes it
MIN_TAP = 48


def pickup_class_name(item):
    return f"ItemPickup{item:02d}"


# --- timelines -------------------------------------------------------------------------------

class Part:
    """One child of a clip: a picture or a clip, on a span of frames, either placed once or
    driven by tracks. A track is a property's value at some frames; between them the value
    runs straight, before the first and after the last it holds. Keys are written at every
    frame where any track turns, each tweening to the next, so what plays is exactly the tracks."""

    def __init__(self, ref, x=0.0, y=0.0, span=None, name=None, clip=False, **props):
        self.ref, self.name, self.clip, self.span = ref, name, clip, span
        self.tracks = {"x": x, "y": y}
        self.tracks.update(props)

    @staticmethod
    def value(track, frame):
        if not isinstance(track, list):
            return track
        if frame <= track[0][0]:
            return track[0][1]
        for (f0, v0), (f1, v1) in zip(track, track[1:]):
            if f0 < frame <= f1:
                return v0 + (v1 - v0) * (frame - f0) / (f1 - f0)
        return track[-1][1]

    def json(self, frames):
        child = {"name": self.name} if self.name else {}
        child["clip" if self.clip else "picture"] = self.ref
        lo, hi = self.span or (1, frames)
        if (lo, hi) != (1, frames):
            child["from"], child["to"] = lo, hi
        moving = [t for t in self.tracks.values() if isinstance(t, list)]
        if not moving:
            child.update({k: round(v, 2) for k, v in self.tracks.items() if v != DEFAULTS.get(k)})
            return child
        turns = sorted({lo} | {f for t in moving for f, _ in t if lo <= f <= hi})
        keys = []
        for k, f in enumerate(turns):
            key = {"frame": f}
            key.update({p: round(self.value(t, f), 3) for p, t in self.tracks.items()})
            if k < len(turns) - 1:
                key["tween"] = True
            keys.append(key)
        child["keys"] = keys
        return child


DEFAULTS = {"x": 0, "y": 0, "scaleX": 1, "scaleY": 1, "rotation": 0, "alpha": 1}


def then(track, later):
    """A track that runs as track does until later takes over at later's first frame."""
    earlier = [pt for pt in track if pt[0] < later[0][0]] if isinstance(track, list) else []
    return earlier + later


def swing(part, axis, hinge, s_track, fold=True):
    """Turns a part away on a hinge line across axis ('x' or 'y'): its size along the axis
    follows s_track and its position keeps the hinge where it is. A part that does not fold
    (a key in the front) only travels with it."""
    rest = part.tracks[axis]
    part.tracks[axis] = then(rest, [(f, hinge + (Part.value(rest, f) - hinge) * v) for f, v in s_track])
    if fold:
        part.tracks["scaleX" if axis == "x" else "scaleY"] = s_track
    return part


@dataclass
class Plan:
    """The frames of a solved sequence: the fixture stirs from frame 3, a lead-in of its own may
    run until `move`, it opens between `move` and `end`, half-way at `half`, and rests on `last`."""
    last: int
    lead: int

    @property
    def move(self):
        return 3 + max(self.lead, 3)

    @property
    def end(self):
        return self.last - 1

    @property
    def half(self):
        return self.move + round((self.end - self.move) * 0.45)


# --- the close-ups ---------------------------------------------------------------------------

@dataclass
class Pick:
    name: str       # sk1..sk3 give an item once, pt, ct, ct1 one piece of a stacked item
    item: int
    x: float        # where it lies, from the close-up's origin
    y: float


@dataclass
class Opening:
    """How a solved fixture opens in the view.

    style: door-left / door-right (the whole front swings on that side's hinge and its inside
    swings out towards the player), lid (hinged on top), flap (hinged at the foot), slide-left
    (the front slides away), drop (the front falls off), stay (the fixture itself stays and its
    parts move)."""
    style: str
    sees: str                           # what the player sees, for the notes
    body: Optional[tuple] = None        # the fixture's front (x, y, w, h) in its picture; default its plate
    face: str = STEEL_DARK              # the colour of the front's inside
    rim: Optional[str] = None           # the carcass's frame colour; default brass
    rx: float = 6
    lead: int = 0                       # frames the extra parts act before the front moves
    extras: Optional[Callable] = None   # (closeup, plan) -> (parts under the spot's picture, parts over it)
    carcass: Optional[Callable] = None  # (g, w, h, body) -> the open fixture, when the plain open box will not do
    look_until: Optional[int] = None    # the spot's picture ends here when a part of the extras takes its place
    glow: bool = True                   # a warm light wells up in the opened fixture


@dataclass
class CloseUp:
    cls: str
    kind: str                           # clue, content, solved or light
    target: tuple
    panel: str                          # the class of its panel `mc`
    title: str                          # the board's title
    last: int = 2
    opening: Optional[Opening] = None
    pickups: list = field(default_factory=list)
    panel_draw: Optional[Callable] = None     # (g) -> the panel's own art, when this script draws it
    panel_parts: Optional[Callable] = None    # (closeup) -> clip children inside the panel
    clue_area: Optional[tuple] = None         # the empty area left for the clue, in board coordinates
    look_over: list = field(default_factory=list)   # parts laid over the spot's look, under the panel
    beside: list = field(default_factory=list)      # (class, name, stage point): fixtures on the open frame

    @property
    def spot(self):
        return SPOTS[self.cls]

    @property
    def board_at(self):
        view, t = self.spot
        return (round(STAGE_MIDDLE[0] - t.x - self.target[0], 2), round(STAGE_MIDDLE[1] - t.y - self.target[1], 2))

    @property
    def stem(self):
        view, t = self.spot
        return f"closeups/{view.label}/{t.name}"


SPOTS = {t.cls: (view, t) for view in views.VIEWS for t in view.spots if t.closeup}


def plate_of(t):
    """The front of most spot pictures: the plate box drawn 2 px in, 8 px smaller."""
    return (-t.w / 2 + 2, -t.h / 2 + 2, t.w - 8, t.h - 8)


# --- drawing: panels --------------------------------------------------------------------------

def draw_board():
    """The enamel board in its brass rim that every panel is drawn on, centred on its origin."""
    g = Gradients()
    x, y, w, h = -BOARD_W / 2, -BOARD_H / 2, BOARD_W, BOARD_H
    inner = (x + RIM, y + RIM, w - 2 * RIM, h - 2 * RIM)
    body = [
        rect(x + 6, y + 8, w, h, SOOT, rx=16, opacity=0.5),
        rect(x, y, w, h, g.linear(0, y, 0, y + h, [(0, BRASS_LIGHT, 1), (0.5, BRASS, 1), (1, BRASS_DARK, 1)]), rx=16),
        rect(*inner, g.linear(0, y, 0, y + h, [(0, TILE_BLUE, 1), (1, mix(TILE_BLUE, DEEP, 0.65), 1)]), rx=8),
        rect(inner[0] + 6, inner[1] + 6, inner[2] - 12, inner[3] - 12, "none", rx=5, stroke=CREAM, stroke_width=1.5,
             opacity=0.4),
        rect(inner[0], inner[1], inner[2], DIVIDER_Y - inner[1], CREAM, rx=8, opacity=0.06),
        line(x + 34, DIVIDER_Y, x + w - 34, DIVIDER_Y, BRASS, 2, opacity=0.8),
    ]
    for cx in (x + RIM / 2 + 1, x + w - RIM / 2 - 1):
        for cy in (y + 40, y + h - 40):
            body += [circle(cx, cy, 3, BRASS_DARK), circle(cx - 0.8, cy - 0.8, 1.1, BRASS_LIGHT)]
    write_svg("closeups/panels/board", (x, y, w + 6, h + 8), body, g)


def wall_clue(upper, seed):
    """A stretch of the wall's tiles in a frame, scrubbed clean in the middle where the gang's
    marks are painted."""
    def draw(g):
        x, y, w, h = -216, CONTENT[1] + 4, 432, CONTENT[3] - 8
        body = [shadow_rect(x, y, w, h, 4), rect(x - 6, y - 6, w + 12, h + 12, brass_fill(g, y - 6, y + h + 6), rx=6)]
        body += tiles(x, y, w, h, upper, tw=54, th=27, seed=seed)
        body += [rect(x, y, w, h, g.linear(0, y, 0, y + h, [(0, SOOT, 0.35), (1, SOOT, 0)]))]
        cx, cy, cw, ch = CLUE_WALL
        body += [rect(cx, cy, cw, ch, CREAM, rx=10, opacity=0.14),
                 rect(cx + 6, cy + 6, cw - 12, ch - 12, CREAM, rx=8, opacity=0.06)]
        return body
    return draw


CLUE_WALL = (-160, CONTENT[1] + 28, 320, CONTENT[3] - 56)


def poster_clue(g):
    """The seaside poster, close: sky, sea and sand, the crab on the beach, and the blank
    caption band along its foot."""
    x, y, w, h = -120, CONTENT[1] + 2, 240, CONTENT[3] - 4
    sand_top = y + h * 0.5
    body = [shadow_rect(x, y, w, h, 4), rect(x, y, w, h, brass_fill(g, y, y + h), rx=5),
            rect(x + 8, y + 8, w - 16, h - 16, CREAM),
            rect(x + 8, y + 8, w - 16, h * 0.36, g.linear(0, y, 0, y + h * 0.4, [(0, mix(TILE_BLUE, CREAM, 0.35), 1),
                                                                                (1, mix(TILE_BLUE, CREAM, 0.65), 1)])),
            circle(x + w - 46, y + 40, 18, AMBER), circle(x + w - 46, y + 40, 24, AMBER, opacity=0.25),
            path(f"M{num(x + 8)} {num(y + h * 0.42)}" + "q14 -8 28 0t28 0" * 4 + f"V{num(sand_top + 4)}H{num(x + 8)}Z",
                 mix(TILE_BLUE, TILE_GREEN, 0.5)),
            rect(x + 8, sand_top, w - 16, h * 0.5 - 8, mix(CREAM, AMBER, 0.35))]
    body += crab(0, sand_top + 28, 30)
    cx, cy, cw, ch = CLUE_POSTER
    body += [rect(cx, cy, cw, ch, CREAM, rx=3), rect(cx, cy, cw, 2, BRASS_DARK, opacity=0.4)]
    body.append(rect(x + 8, y + 8, w - 16, 8, SOOT, opacity=0.12))
    return body


CLUE_POSTER = (-104, CONTENT[1] + CONTENT[3] - 54, 208, 42)


def notice_clue(g):
    """The enamel notice, close: a departure board of four trains, and under each a blank square
    for its time. Trains, not signs, so that nobody reads it as the code of the sign lock."""
    x, y, w, h = -220, CONTENT[1] + 6, 440, CONTENT[3] - 12
    body = [shadow_rect(x, y, w, h, 8), rect(x, y, w, h, CREAM, rx=8, stroke=BRASS, stroke_width=5),
            rect(x + 12, y + 12, w - 24, 22, DEEP, rx=3)]
    for k in range(4):
        cx = x + 68 + k * (w - 136) / 3
        body += [circle(cx, y + 80, 34, DEEP, stroke=mix(BRASS, SOOT, 0.2), stroke_width=2),
                 group(train_picto(0, 0), transform=f"translate({num(cx)} {num(y + 80)}) scale(2)")]
    for bx, by, bw, bh in CLUE_NOTICE:
        body.append(rect(bx, by, bw, bh, "#ffffff", rx=4, stroke=mix(CREAM, SOOT, 0.2), stroke_width=1.5))
    return body


CLUE_NOTICE = [(-220 + 68 + k * (440 - 136) / 3 - 40, CONTENT[1] + 6 + 124, 80, 80) for k in range(4)]


def flowers_clue(g):
    """The flower tiles, lit now: four painted tiles in a row, the first dial's on the left, each
    as large as the board lets it be so that its petals can be counted."""
    x, y, w, h = CLUE_FLOWERS
    body = [shadow_rect(x - 10, y - 10, w + 20, h + 20, 3),
            rect(x - 10, y - 10, w + 20, h + 20, brass_fill(g, y - 10, y + h + 10), rx=3)]
    cell = w / FLOWER_TILES
    for k in range(FLOWER_TILES):
        body.append(rect(x + k * cell + 3, y + 3, cell - 6, h - 6, mix(CREAM, TILE_GREEN, 0.12), rx=2))
    return body


FLOWER_TILES = 4
CLUE_FLOWERS = (-228, CONTENT[1] + CONTENT[3] / 2 - 62, 456, 124)


def lamp_light_clue(g):
    """The wall by the lamp, lit at last: the pool of light where the dots show."""
    x, y, w, h = -240, CONTENT[1], 480, CONTENT[3]
    body = [rect(x - 6, y - 6, w + 12, h + 12, brass_fill(g, y - 6, y + h + 6), rx=6)]
    body += tiles(x, y, w, h, mix(TILE_BLUE, SOOT, 0.3), tw=60, th=30, seed=77)
    cx, cy = 0, y + h / 2
    body += [rect(x, y, w, h, SOOT, opacity=0.35),
             ellipse(cx, cy, 220, 120, g.radial(cx, cy, 220, [(0, AMBER, 0.55), (0.55, AMBER, 0.25), (1, AMBER, 0)]))]
    bx, by, bw, bh = CLUE_LAMP
    body.append(rect(bx, by, bw, bh, CREAM, rx=12, opacity=0.12))
    return body


CLUE_LAMP = (-130, CONTENT[1] + 36, 260, CONTENT[3] - 72)


def valve_flange(g):
    """The water main, close: the pipe running down through its flange, where the valve goes."""
    cx, cy = CONTENT_MIDDLE
    body = [rect(-26 + 4, CONTENT[1] - 8, 52, CONTENT[3] + 12, SOOT, opacity=0.4),
            rect(-26, CONTENT[1] - 8, 52, CONTENT[3] + 12, g.linear(-26, 0, 26, 0, [(0, mix(STEEL, CREAM, 0.25), 1),
                                                                                   (1, STEEL_DARK, 1)])),
            circle(cx + 4, cy + 5, 84, SOOT, opacity=0.4),
            circle(cx, cy, 84, STEEL_DARK, stroke=SOOT, stroke_width=3)]
    for k in range(8):
        a = math.radians(k * 45 + 22.5)
        body += screw(cx + math.sin(a) * 70, cy - math.cos(a) * 70, 6)
    return body


def crate_panel(g):
    """Nothing but a shadow: the crate itself is the axe place laid on the board."""
    cx, cy = CONTENT_MIDDLE
    return [rect(cx - 190 + 6, cy - 112 + 8, 380, 224, SOOT, rx=4, opacity=0.45)]


def cover_panel(g):
    """The cover plate, close, with its four empty screw holes at the corners."""
    cx, cy = CONTENT_MIDDLE
    x, y, w, h = cx - 200, cy - 110, 400, 220
    body = [shadow_rect(x, y, w, h, 8), rect(x, y, w, h, shade_fill(g, STEEL, y, y + h), rx=8, stroke=STEEL_DARK,
                                              stroke_width=3),
            rect(x + 14, y + 12, w - 28, 8, CREAM, opacity=0.25),
            rect(cx - 70, cy - 18, 140, 36, STEEL_DARK, rx=4), line(cx - 54, cy, cx + 54, cy, AMBER, 3)]
    return body


SCREW_PLACES = ["Symbol101copy2_718", "wefdew_720", "qqwadawsd_721", "ADXASDAAFASD_722"]


def screw_corners():
    cx, cy = CONTENT_MIDDLE
    return [(cx - 200 + 34, cy - 110 + 34), (cx + 200 - 34, cy - 110 + 34), (cx - 200 + 34, cy + 110 - 34),
            (cx + 200 - 34, cy + 110 - 34)]


def key_switch_panel(g):
    """The key switch, close: the red plate, its two lamps and the brass disc round the keyhole."""
    cx, cy = CONTENT_MIDDLE
    x, y, w, h = cx - 110, cy - 118, 220, 236
    body = [shadow_rect(x, y, w, h, 16), rect(x, y, w, h, shade_fill(g, ENAMEL_RED, y, y + h), rx=16,
                                               stroke=BRASS_DARK, stroke_width=3),
            circle(cx, cy + 14, 78, brass_fill(g, cy - 64, cy + 92), stroke=BRASS_DARK, stroke_width=3),
            circle(cx, cy + 14, 62, "none", stroke=BRASS_DARK, stroke_width=1.5, opacity=0.6),
            circle(cx - 62, y + 30, 10, AMBER, stroke=BRASS_DARK, stroke_width=2),
            circle(cx + 62, y + 30, 10, mix(TILE_GREEN, SOOT, 0.3), stroke=BRASS_DARK, stroke_width=2)]
    for sx in (x + 16, x + w - 16):
        for sy in (y + 16, y + h - 16):
            body += screw(sx, sy, 5)
    return body


KEYHOLE_AT = (CONTENT_MIDDLE[0], CONTENT_MIDDLE[1] + 14)


def draw_keyhole(g):
    """The keyhole of the key switch: its escutcheon is where the key is tapped in."""
    return [circle(0, 0, 34, brass_fill(g, -34, 34), stroke=BRASS_DARK, stroke_width=2),
            circle(0, 0, 28, "none", stroke=BRASS_LIGHT, stroke_width=1.5, opacity=0.7),
            circle(0, -7, 10, SOOT), polygon([(-6, -4), (6, -4), (9, 20), (-9, 20)], SOOT),
            circle(-2, -9, 3, NIGHT)]


def draw_valve_spindle(g):
    """Where the valve wheel goes: the bare spindle standing out of the flange."""
    return [circle(0, 0, 56, "none", stroke=AMBER, stroke_width=2.5, stroke_dasharray="8 8", opacity=0.7),
            circle(0, 0, 30, brass_fill(g, -30, 30), stroke=BRASS_DARK, stroke_width=2),
            rect(-12, -12, 24, 24, STEEL, stroke=SOOT, stroke_width=2), rect(-12, -12, 24, 6, CREAM, opacity=0.3)]


def draw_crate_front(g):
    """The crate's front, nailed shut with a plank across."""
    x, y, w, h = -190, -112, 380, 224
    body = [rect(x, y, w, h, shade_fill(g, WOOD, y, y + h), rx=4)]
    for k in range(1, 5):
        body.append(line(x, y + k * h / 5, x + w, y + k * h / 5, WOOD_DARK, 3))
    body += [line(x + 20, y + 20, x + w - 20, y + h - 20, WOOD_DARK, 30, stroke_linecap="square"),
             line(x + 20, y + 20, x + w - 20, y + h - 20, mix(WOOD, CREAM, 0.15), 24, stroke_linecap="square"),
             rect(x, y, w, 18, mix(WOOD, CREAM, 0.1)), rect(x, y + h - 18, w, 18, WOOD_DARK),
             rect(x, y, 18, h, mix(WOOD, SOOT, 0.2)), rect(x + w - 18, y, 18, h, mix(WOOD, SOOT, 0.3))]
    for nx, ny in ((x + 9, y + 9), (x + w - 9, y + 9), (x + 9, y + h - 9), (x + w - 9, y + h - 9), (0, 0),
                   (x + 40, y + 38), (x + w - 40, y + h - 38)):
        body += [circle(nx, ny, 4, SOOT), circle(nx - 1, ny - 1, 1.5, STEEL)]
    return body


def draw_screw_place(g):
    """An empty screw hole of the cover plate, a soft dark patch round it so a finger finds it."""
    return [circle(0, 0, 26, SOOT, opacity=0.14)] + screw_hole(0, 0, 12)


# --- drawing: solved fixtures ------------------------------------------------------------------

def open_box(g, body, rim, rx, hinge_side):
    """A fixture standing open: its frame, and the dark compartment the front kept shut."""
    x, y, w, h = body
    rim_fill = brass_fill(g, y, y + h) if rim is None else shade_fill(g, rim, y, y + h)
    inner = (x + 5, y + 5, w - 10, h - 10)
    out = [shadow_rect(x, y, w, h, rx), rect(x, y, w, h, rim_fill, rx=rx),
           rect(*inner, g.linear(0, y, 0, y + h, [(0, SOOT, 1), (1, mix(NIGHT, DEEP, 0.6), 1)]), rx=max(1, rx - 3)),
           rect(x + 10, y + 12, w - 20, h - 26, mix(DEEP, SOOT, 0.3), rx=2),
           rect(x + 10, y + 12, w - 20, 7, SOOT, opacity=0.55),
           polygon([(x + 5, y + h - 5), (x + 10, y + h - 14), (x + w - 10, y + h - 14), (x + w - 5, y + h - 5)],
                   mix(DEEP, CREAM, 0.12))]
    knuckle = BRASS_DARK
    if hinge_side == "left":
        out += [rect(x - 2, y + h * 0.15, 5, h * 0.16, knuckle, rx=2), rect(x - 2, y + h * 0.69, 5, h * 0.16, knuckle,
                                                                           rx=2)]
    elif hinge_side == "right":
        out += [rect(x + w - 3, y + h * 0.15, 5, h * 0.16, knuckle, rx=2),
                rect(x + w - 3, y + h * 0.69, 5, h * 0.16, knuckle, rx=2)]
    elif hinge_side == "top":
        out += [rect(x + w * 0.15, y - 2, w * 0.16, 5, knuckle, rx=2), rect(x + w * 0.69, y - 2, w * 0.16, 5, knuckle,
                                                                           rx=2)]
    elif hinge_side == "bottom":
        out += [rect(x + w * 0.15, y + h - 3, w * 0.16, 5, knuckle, rx=2),
                rect(x + w * 0.69, y + h - 3, w * 0.16, 5, knuckle, rx=2)]
    return out


def inside_of_front(g, length, breadth, colour, direction):
    """The inside of a front swung open, drawn flat out from its hinge (the origin) in direction
    (dx, dy); its free edge, nearer the player, stands a little taller."""
    dx, dy = direction

    def at(u, v):
        return (u * dx - v * dy, u * dy + v * dx) if dx or dy else (u, v)

    half, far = breadth / 2, breadth / 2 * 1.12
    shell = [at(0, -half), at(length, -far), at(length, far), at(0, half)]
    panel = [at(length * 0.12, -half * 0.72), at(length * 0.86, -far * 0.74), at(length * 0.86, far * 0.74),
             at(length * 0.12, half * 0.72)]
    bolt = [at(length * 0.9, -6), at(length * 0.98, -6), at(length * 0.98, 6), at(length * 0.9, 6)]
    return [polygon(shell, mix(colour, SOOT, 0.3), stroke=BRASS_DARK, stroke_width=2.5, stroke_linejoin="round"),
            polygon(panel, mix(colour, SOOT, 0.45)),
            polygon(bolt, BRASS)]


FRONT_DIRECTION = {"door-left": (-1, 0), "door-right": (1, 0), "lid": (0, -1), "flap": (0, 1)}
HINGE_SIDE = {"door-left": "left", "door-right": "right", "lid": "top", "flap": "bottom"}
# How far out a swung front shows, as a share of its width: it stands towards the player.
FRONT_OPEN = 0.5
FOLDED = 0.04


def draw_glow(g):
    return [lamp_glow_disc(g, 0, 0, 50, AMBER, 0.7)]


# --- drawing: parts of particular fixtures -----------------------------------------------------

def crab_tin(g, w, h, body):
    """Inside the crab's shell: the tin's dark hollow and its rolled rim."""
    cx, cy, rx, ry = CRAB_SHELL
    return [ellipse(cx, cy, rx, ry, mix(ENAMEL_RED, SOOT, 0.45)),
            ellipse(cx, cy + 2, rx - 5, ry - 5, g.linear(0, cy - ry, 0, cy + ry, [(0, SOOT, 1), (1, DEEP, 1)])),
            ellipse(cx, cy - ry + 8, rx - 10, 5, SOOT, opacity=0.5)]


CRAB_S = 120 * 0.38
CRAB_SHELL = (0, 4, CRAB_S * 0.66, CRAB_S * 0.5)


def crab_lid(g):
    """The crab's shell, which is the tin's lid, drawn from its hinge at the back of the shell."""
    cx, cy, rx, ry = CRAB_SHELL
    top = cy - ry
    ink = mix(ENAMEL_RED, SOOT, 0.45)
    out = [ellipse(cx, cy - top, rx, ry, ENAMEL_RED, stroke=ink, stroke_width=CRAB_S * 0.06),
           ellipse(cx - CRAB_S * 0.15, cy - CRAB_S * 0.18 - top, CRAB_S * 0.32, CRAB_S * 0.16, CREAM, opacity=0.22)]
    out += s.crab_dials(g, 0, 8 - top, 120)
    return out


def crab_lid_inside(g):
    cx, cy, rx, ry = CRAB_SHELL
    return [path(f"M{num(-rx)} 0A{num(rx)} {num(ry * 2)} 0 0 1 {num(rx)} 0Z", mix(ENAMEL_RED, SOOT, 0.3),
                 stroke=mix(ENAMEL_RED, SOOT, 0.5), stroke_width=2),
            path(f"M{num(-rx * 0.7)} 0A{num(rx * 0.7)} {num(ry * 1.3)} 0 0 1 {num(rx * 0.7)} 0Z", mix(ENAMEL_RED, SOOT,
                                                                                                       0.5))]


def crab_extras(c, plan):
    cx, cy, rx, ry = CRAB_SHELL
    top = cy - ry
    s_open = [(plan.move, 1), (plan.half, FOLDED)]
    lid = swing(Part(f"{c.stem}_lid", 0, top, span=(3, plan.half)), "y", top, s_open)
    inside = Part(f"{c.stem}_lid_inside", 0, top, span=(plan.half, c.last),
                  scaleY=[(plan.half, FOLDED), (plan.end, 0.75)])
    return [inside], [lid]


def valve_tag(g, open_):
    """The little flow tag on the valve's hub: red and barred while the main is shut, green and
    ringed once it runs."""
    colour = mix(TILE_GREEN, CREAM, 0.15) if open_ else RED
    mark = circle(0, 0, 4, "none", stroke=CREAM, stroke_width=2) if open_ else rect(-5, -1.5, 10, 3, CREAM)
    return [line(-6, -6, 0, 0, BRASS_DARK, 2), circle(1, 2, 8, SOOT, opacity=0.45),
            circle(0, 0, 8, colour, stroke=BRASS_DARK, stroke_width=1.5), mark]


VALVE_TAG_AT = (27, 27)


def valve_extras(c, plan):
    """The wheel itself turns, four times round and a little, over its shadow, which stays; the
    tag flips over half-way."""
    wheel = Part(f"{c.stem}_wheel", 0, 0, span=(3, c.last), rotation=[(3, 0), (plan.end, 4 * 360 + 36)])
    shadow = Part(f"{c.stem}_wheel_shadow", SHADOW_DX, SHADOW_DY, span=(3, c.last))
    flip = (3 + plan.end) // 2
    tx, ty = VALVE_TAG_AT
    shut = Part(f"{c.stem}_tag_shut", tx, ty, span=(1, flip), scaleX=[(flip - 2, 1), (flip, FOLDED)])
    running = Part(f"{c.stem}_tag_open", tx, ty, span=(flip, c.last), scaleX=[(flip, FOLDED), (flip + 2, 1)])
    return [], [shadow, wheel, shut, running]


def valve_wheel_alone(g):
    """The handwheel as the view draws it, less its shadow (the first thing it draws), so that
    it can turn over a shadow that stays put."""
    return s.valve_wheel(g, VALVE_SIZE, VALVE_SIZE)[1:]


VALVE_SIZE = 88
VALVE_R = VALVE_SIZE / 2 - 6


RELAY_ROWS = ("m", "n", "s")


def relay_flag_spots(t):
    """Where the board's 36 flags lie, as relay_board draws them: row letter, number, centre."""
    x, y, bw, bh = plate_of(t)
    cell = (bw - 20) / 12
    for row, letter in enumerate(RELAY_ROWS):
        for col in range(12):
            yield letter, col + 1, (x + 10 + col * cell + cell / 2, y + 16 + row * (bh - 30) / 2.4 + 7)


def draw_lit_flag(g):
    return [rect(-3.5, -7, 7, 14, AMBER, rx=1), rect(-3.5, -7, 7, 4, CREAM, rx=1, opacity=0.8)]


def draw_relay_tray(g):
    """The drawer under the relay board, which slides out with the board's gift."""
    x, y, w, h = -78, -30, 156, 60
    return [shadow_rect(x, y, w, h, 4), rect(x, y, w, h, brass_fill(g, y, y + h), rx=4),
            rect(x + 6, y + 4, w - 12, h - 14, g.linear(0, y, 0, y + h, [(0, SOOT, 1), (1, DEEP, 1)]), rx=3),
            rect(-14, y + h - 9, 28, 5, BRASS_DARK, rx=2)]


def relay_extras(c, plan):
    """Every flag lights, row after row, then the drawer slides out from under the board."""
    view, t = c.spot
    flags = []
    spots_ = list(relay_flag_spots(t))
    for k, (letter, n, (fx, fy)) in enumerate(spots_):
        lit = 3 + round(k * (plan.move - 3) / len(spots_))
        flags.append(Part(f"{c.stem}_flag", fx, fy, span=(lit, c.last), name=f"{letter}{n}"))
    tray = Part(f"{c.stem}_tray", 0, [(plan.move, 10), (plan.half, RELAY_TRAY_Y)], span=(plan.move, c.last))
    return [tray], flags


RELAY_TRAY_Y = 48 + 30


AXE_SPOT = next(t for v in views.VIEWS for t in v.spots if t.cls == "Symbol6_114")
COVER_SPOT = next(t for v in views.VIEWS for t in v.spots if t.cls == "Symbol16_714")
AXE_CASE_BOX = s.axe_case_box(AXE_SPOT.w, AXE_SPOT.h)


def axe_strip_stays(c, plan):
    """The axe case's strip with its four steel pieces, laid over the front as it opens, so that
    only the case swings away."""
    view, t = c.spot
    strip = [Part(f"{c.stem}_strip", span=(3, c.last))]
    steel = [Part(pic, x, y, span=(3, c.last), scaleX=k, scaleY=k) for _, parts in s.axe_marks(t.w, t.h)
             for pic, x, y, k in parts]
    return [], strip + steel


def draw_key_bow(g):
    """The key in the key switch, seen end on: its bow standing out of the keyhole."""
    return [rect(-3, -4, 6, 10, BRASS_DARK), ellipse(1, -14, 9, 12, SOOT, opacity=0.4),
            ellipse(0, -16, 9, 12, brass_fill(g, -28, -4), stroke=BRASS_DARK, stroke_width=1.5),
            circle(0, -19, 3, SOOT)]


def draw_crank(g):
    """The handle on the gearbox's shaft: an iron arm and its wooden grip."""
    return [rect(-5, -5, 10, 10, BRASS_LIGHT, stroke=BRASS_DARK, stroke_width=1.5),
            line(0, 0, 0, -30, SOOT, 9, stroke_linecap="round", opacity=0.5),
            line(0, 0, 0, -30, IRON, 7, stroke_linecap="round"),
            circle(0, -30, 7, WOOD, stroke=WOOD_DARK, stroke_width=1.5)]


def drop_tracks(plan):
    """A front that falls off: down a little, turning, fading."""
    return {"y": [(plan.move, 0), (plan.end, 34)], "rotation": [(plan.move, 0), (plan.end, -16)],
            "alpha": [(plan.half, 1), (plan.end, 0)]}


def screws_fall_too(c, plan):
    """The screws put in go down with the cover plate."""
    tracks = drop_tracks(plan)
    return [], [Part(f"{c.stem}_screws", 0, tracks.pop("y"), span=(3, plan.end), **tracks)]


def fitted_part(pic, x, y, turns, scale=1.0):
    """A part the player fitted, turning on its spindle before the front opens; it then goes
    with the front, fading as the front turns away."""
    def extras(c, plan):
        part = Part(pic(c), x, y, span=(3, plan.half), scaleX=scale, scaleY=scale,
                    alpha=[(3, 0), (4, 1), (plan.move, 1), (plan.half, 0)],
                    rotation=[(3, 0), (plan.move, 360 * turns)])
        return [], [swing(part, "x", door_hinge(c), [(plan.move, 1), (plan.half, FOLDED)], fold=False)]
    return extras


GEAR_SPOT = next(t for v in views.VIEWS for t in v.spots if t.cls == "Symbol15_710")
GEAR_SHAFT = s.gear_plate_shaft(GEAR_SPOT.w, GEAR_SPOT.h)


def door_hinge(c):
    view, t = c.spot
    x, y, w, h = c.opening.body or plate_of(t)
    return x if c.opening.style == "door-left" else x + w


# --- the table -------------------------------------------------------------------------------

def content(cls, target, panel, title, **kw):
    return CloseUp(cls, "content", target, panel, title, **kw)


def clue(cls, target, title, draw, area):
    return CloseUp(cls, "clue", target, f"{cls}_clue", title, panel_draw=draw, clue_area=area)


def solved(cls, target, panel, title, last, opening, pickups, **kw):
    return CloseUp(cls, "solved", target, panel, title, last=last, opening=opening, pickups=pickups, **kw)


TILE_F1 = mix(TILE_GREEN, CREAM, 0.12)
TILE_F9 = mix(TILE_BLUE, SOOT, 0.3)

CLOSEUPS = [
    # The five wall clues, the crab, the notice and the flowers: opening each one is the clue.
    clue("Symbol39_104", (131.6, 105.05), "Painted marks", wall_clue(TILE_BLUE, 201), CLUE_WALL),
    clue("Symbol40_340", (148.6, 59.05), "Painted marks", wall_clue(TILE_F1, 202), CLUE_WALL),
    clue("Symbol41_375", (89.6, 60.1), "Painted marks", wall_clue(TILE_BLUE, 203), CLUE_WALL),
    clue("Symbol42_414", (358.2, 39.05), "Painted marks", wall_clue(TILE_BLUE, 204), CLUE_WALL),
    clue("Symbol43_733", (-66.2, 127.55), "Painted marks", wall_clue(TILE_F9, 205), CLUE_WALL),
    clue("Symbol11_315", (-21.45, -158.9), "Seaside poster", poster_clue, CLUE_POSTER),
    clue("Symbol106copy_432", (53.7, 156.2), "Enamel notice", notice_clue, CLUE_NOTICE),
    clue("Symbol73_705", (-185.95, 64.95), "Flower tiles", flowers_clue, CLUE_FLOWERS),
    CloseUp("Symbol167_638", "light", (0, 0), "Symbol167_638_clue", "Lamp light", last=14,
            panel_draw=lamp_light_clue, clue_area=CLUE_LAMP),
    # Panels whose content does its own work.
    content("Symbol65_529", (100.6, -120.7), "Symbol65_529_panel", "Nailed crate", panel_draw=crate_panel,
         panel_parts=lambda c: [("Symbol66_532", None, CONTENT_MIDDLE)]),
    content("Symbol79_106", (20.95, 74.05), "Symbol181_107", "Switch box"),
    # The wheel's mounting plate hides the drawn wheel: the indicator shows it once fitted, and
    # is made afresh on frame 1 so it follows the flag; frame 2 keeps the plate under the panel.
    content("Symbol98_481", (-141.2, 88.05), "Symbol200_483", "Grate winding wheel",
            look_over=[Part("Symbol359_482", span=(1, 1), clip=True), Part("openables/wheel_plate", span=(2, 2))]),
    content("eeswtgfgt_435", (0, 0), "Symbol107_436", "Cracked render"),
    content("esedfsdsd_418", (7.6, 0), "Symbol68_419", "Hexagon sockets"),
    content("rtgdrgt_318", (0, 12), "Symbol72_319", "Grimy brass plate"),
    content("sazfds_378", (2.7, 8), "Symbol60_379", "Direction dial"),
    content("sdazfsdf_456", (-5.35, 0), "Symbol103_457", "Litter bin"),
    content("sdfsdg_737", (-8, 6), "Symbol55copy2_738", "Cylinder sockets"),
    # Solved close-ups: the panel's work opens the fixture in the view.
    solved("Symbol1_67", (311.55, -98.95), "Symbol178_68", "Crab box lock", 26,
           Opening("stay", "the crab's shell lifts on its hinge like a lid, showing the tin inside",
                   body=(-CRAB_SHELL[2], CRAB_SHELL[1] - CRAB_SHELL[3], 2 * CRAB_SHELL[2], 2 * CRAB_SHELL[3]),
                   extras=crab_extras, carcass=crab_tin),
           [Pick("pt", 2, -22, 6), Pick("sk1", 1, 30, 10)]),
    solved("Symbol2_84", (-119.25, 19.85), "Symbol184_86", "Wall safe lock", 20,
           Opening("door-left", "the safe door swings open on its left hinge", face=STEEL_DARK),
           [Pick("sk1", 14, 0, 8)]),
    solved("Symbol4_93", (-60.6, -67.15), "Symbol183_95", "Locker letter lock", 20,
           Opening("door-left", "the locker door swings open on its hinges", face=mix(TILE_BLUE, TILE_GREEN, 0.4)),
           [Pick("sk1", 7, 0, 10)]),
    solved("Symbol6_114", (-298.35, -177.9), "Symbol185_116", "Axe case slots", 22,
           Opening("door-right", "the glass front of the axe case swings open; the strip of steel below it stays",
                   face=ENAMEL_RED, rim=ENAMEL_RED, rx=5, body=AXE_CASE_BOX, extras=axe_strip_stays),
           [Pick("sk1", 35, 0, 4)]),
    solved("Symbol10_301", (-153.25, -117.95), "Symbol190_304", "Cash box lock", 26,
           Opening("lid", "the cash box's lid springs up", face=mix(RED, DEEP, 0.55), rx=4,
                   body=(-84 / 2 + 2, -60 / 2 + 8, 76, 46)),
           [Pick("pt", 3, 0, 6)]),
    solved("Symbol8_329", (295.95, 35.95), "Symbol186_330", "Ticket machine dial", 25,
           Opening("door-right", "the ticket machine's front swings open", face=TILE_GREEN, rim=TILE_GREEN, rx=8,
                   body=(-96 / 2 + 4, -150 / 2 + 2, 84, 140)),
           [Pick("sk1", 18, 0, -48), Pick("sk2", 19, 0, 4), Pick("sk3", 20, 0, 56)]),
    solved("Symbol50_343", (179.95, -24.75), "Symbol50_343_panel", "Water main valve", 11,
           Opening("stay", "the handwheel turns four times round and its tag flips from red to green; the water on "
                   "the floor drains away", extras=valve_extras, look_until=2, glow=False),
           [], panel_draw=valve_flange, panel_parts=lambda c: [("Symbol51_346", None, CONTENT_MIDDLE)]),
    solved("Symbol83_353", (-334.55, 9.45), "Symbol191_355", "Colour button lock", 22,
           Opening("flap", "the button panel drops open on its foot", face=DEEP),
           [Pick("sk1", 36, 0, 2)],
           # The lock's repeater on the wall beside the board: either one opens it.
           beside=[("Symbol191_361", "second", (742, 262))]),
    solved("Symbol32_400", (-251.45, -37.9), "Symbol194_402", "Keypad lock", 20,
           Opening("door-right", "the keypad box swings open", face=STEEL_DARK),
           [Pick("ct", 5, 0, 8)]),
    solved("Symbol108_444", (-272.25, -85.9), "Symbol195_445", "Plate board", 20,
           Opening("door-left", "the plate board swings away from the wall", face=WOOD, rim=WOOD, rx=4),
           [Pick("sk1", 9, 0, 4)]),
    solved("Symbol78_462", (-237.7, 145.6), "Symbol198_463", "Junction box buttons", 23,
           Opening("door-right", "the junction box's lid swings open, padlock and all", face=mix(TILE_BLUE, SOOT, 0.2),
                   body=(-88 / 2 + 2, -88 / 2 + 10, 80, 70)),
           [Pick("sk1", 28, 0, 10)]),
    solved("Symbol90_473", (-319.3, 164.1), "Symbol199_474", "Cabinet dial lock", 24,
           Opening("door-right", "the cabinet door swings open on its hinges", face=mix(STEEL_DARK, TILE_GREEN, 0.3)),
           [Pick("sk1", 11, 0, 6)]),
    solved("Symbol29_490", (322.9, -100.85), "Symbol202_491", "Relay flag lock", 24,
           Opening("stay", "all thirty-six flags light, row after row, and a drawer slides out under the board",
                   lead=8, extras=relay_extras),
           [Pick("sk1", 15, -52, RELAY_TRAY_Y), Pick("sk2", 16, 0, RELAY_TRAY_Y), Pick("sk3", 17, 52, RELAY_TRAY_Y)]),
    solved("Symbol75_535", (3.75, -111.9), "Symbol203_536", "Compass dial lock", 24,
           Opening("door-left", "the locker door swings open on its hinges", face=mix(TILE_GREEN, DEEP, 0.35)),
           [Pick("sk1", 12, 0, 6)]),
    solved("Symbol28_548", (-213.1, -77.6), "Symbol206_550", "Sign dial lock", 20,
           Opening("lid", "the box's lid lifts", face=mix(TILE_BLUE, DEEP, 0.3)),
           [Pick("sk1", 24, -26, 6), Pick("sk2", 25, 26, 6)]),
    solved("asdas_563", (-220.2, 76.05), "Symbol207_567", "Gearbox handle", 29,
           Opening("door-right", "the handle turns twice round, then the gearbox's front swings open", face=IRON,
                   lead=9, extras=fitted_part(lambda c: f"{c.stem}_crank", 0, -8, 2)),
           [Pick("sk1", 30, 0, 8)]),
    solved("Symbol100_572", (-517.75, -285.45), "Symbol1copy7_575", "Number buttons", 21,
           Opening("slide-left", "the tile panel slides away to the left, showing a niche", face=SOOT),
           [Pick("sk1", 21, 0, 4)]),
    solved("Symbol80_612", (139.8, -48.6), "Symbol204_613", "Flower dial lock", 20,
           Opening("door-left", "the flower box swings open", face=mix(RED, DEEP, 0.5)),
           [Pick("sk1", 13, 0, 4)]),
    solved("Symbol22_622", (-164.2, -106.4), "Symbol22_622_panel", "Key switch", 20,
           Opening("door-left", "the key stands in its hole and turns, then the switch's red front swings open",
                   face=ENAMEL_RED, rim=ENAMEL_RED, rx=8, lead=5,
                   extras=fitted_part(lambda c: f"{c.stem}_key", 0, 0, 0.25)),
           [Pick("sk1", 31, 0, 6)], panel_draw=key_switch_panel,
           panel_parts=lambda c: [("Symbol22_622_keyhole", "ss", KEYHOLE_AT)]),
    solved("Symbol23_627", (300.3, -163.15), "Symbol208_628", "Arrow drum lock", 27,
           Opening("lid", "the drum box's lid lifts", face=mix(RED, SOOT, 0.35)),
           [Pick("sk1", 8, 0, 6)]),
    solved("Symbol20_655", (-106.95, -101.9), "Symbol213_656", "Tool chest lock", 21,
           Opening("lid", "the tool chest's lid lifts", face=ENAMEL_RED, body=(-124 / 2 + 2, -100 / 2 + 8, 116, 86),
                   rx=4),
           [Pick("sk1", 27, 0, 12)]),
    solved("Symbol49_665", (-335.3, -193), "Symbol214_668", "Peg board", 20,
           Opening("door-left", "the peg board swings away from the wall", face=WOOD),
           [Pick("ct", 10, -26, 4), Pick("ct1", 10, 26, 4)]),
    solved("Symbol12copy_689", (344.75, -106.25), "Symbol216_690", "Dot key lock", 19,
           Opening("door-right", "the key plate swings open", face=mix(TILE_GREEN, SOOT, 0.35)),
           [Pick("sk1", 34, 0, 6)]),
    solved("Symbol15_710", (154.55, 32.05), "Symbol217_711", "Gear wheel", 19,
           Opening("door-left", "the fitted wheel spins on its shaft, then the gear plate swings open",
                   face=mix(DEEP, SOOT, 0.1), lead=5,
                   extras=fitted_part(lambda c: "items/world/item28", *GEAR_SHAFT, 1.5, scale=0.44)),
           [Pick("sk1", 29, 0, 6)]),
    solved("Symbol16_714", (-208.2, -44.45), "Symbol16_714_panel", "Cover plate", 17,
           Opening("drop", "the cover plate falls away from the wall with its four screws, showing the recess "
                   "behind it", face=STEEL, extras=screws_fall_too),
           [Pick("pt", 4, 0, 2)], panel_draw=cover_panel,
           panel_parts=lambda c: [(cls, f"screw{k + 1}", at) for k, (cls, at) in
                                  enumerate(zip(SCREW_PLACES, screw_corners()))]),
    solved("Symbol17_723", (379.7, 73.55), "Symbol215_725", "Safe dial lock", 21,
           Opening("door-left", "the safe door swings open", face=mix(STEEL_DARK, SOOT, 0.2), rx=4),
           [Pick("sk1", 6, -20, -22), Pick("pt", 2, 22, 30)]),
]

# Classes that live inside panels and that later work fills: a look to wait with.
NESTED = {
    "Symbol51_346": ("the valve wheel's place", draw_valve_spindle, (-60, -60, 120, 120)),
    "Symbol66_532": ("the axe place", draw_crate_front, (-192, -114, 384, 228)),
    "Symbol22_622_keyhole": ("the keyhole", draw_keyhole, (-36, -36, 72, 72)),
}
for _cls in SCREW_PLACES:
    NESTED[_cls] = ("a screw place", draw_screw_place, (-28, -28, 56, 56))


# --- clip classes ----------------------------------------------------------------------------

def panel_class(c):
    px, py = c.board_at
    children = [picture("closeups/panels/board", px, py)]
    if c.panel_draw:
        children.append(picture(f"closeups/panels/{c.panel}", px, py))
    for cls, name, (ox, oy) in (c.panel_parts(c) if c.panel_parts else []):
        part = {"name": name} if name else {}
        part.update({"clip": cls, "x": round(px + ox, 2), "y": round(py + oy, 2)})
        children.append(part)
    children.append(text_field(FONT_TITLE, TITLE_SIZE, CREAM, px - 190, py + HEADER_Y - LETTER_MIDDLE * TITLE_SIZE,
                               380, math.ceil(TITLE_SIZE * 1.3), c.title, align="center", name="title"))
    children.append({"name": "cls", "clip": CLOSE_BUTTON, "x": round(px + CLOSE_AT[0], 2),
                     "y": round(py + CLOSE_AT[1], 2)})
    return {"frames": 1, "children": children}


def panel_child(c, frame):
    """The panel, present only on the frame that opens it; the code zooms it from nothing."""
    return {"name": "mc", "clip": c.panel, "from": frame, "to": frame, "scaleX": 0, "scaleY": 0, "alpha": 0}


def beside_children(c, frame):
    """Fixtures that stand still beside the zoomed panel, their origins on a stage point."""
    view, t = c.spot
    return [{"name": name, "clip": cls, "x": round(sx - t.x, 2), "y": round(sy - t.y, 2), "from": frame, "to": frame}
            for cls, name, (sx, sy) in c.beside]


def look_part(c, span):
    view, t = c.spot
    return Part(views.thing_picture(view, t), span=span)


def marks_of(c):
    view, t = c.spot
    return t.marks(t.w, t.h) if t.marks else []


def mark_parts(c, look, frames):
    """The marks of what the close-up took in, over its look: they move as the look moves, so a
    fixture that opens carries its marks away with its front. A mark reads its flag when it is
    made, so the view's frame and the solved sequence each make their own; under the open panel
    (frame 2), where the panel's own slots fill as the player watches, there are none."""
    lo, hi = look.span or (1, frames)
    spans = [(1, 1)] + ([(3, hi)] if hi >= 3 else [])
    out = []
    for cls, _ in marks_of(c):
        for span in spans:
            part = Part(cls, span=span, clip=True)
            part.tracks = dict(look.tracks)
            out.append(part)
    return out


def mark_class(parts):
    """A mark shows nothing on frame 1; the code sends it to frame 2 once its flag is set."""
    return {"frames": 2, "children": [picture(pic, round(x, 2), round(y, 2), scaleX=round(k, 4), scaleY=round(k, 4),
                                              **{"from": 2, "to": 2}) for pic, x, y, k in parts]}


def pickup_parts(c, plan):
    """The items the open fixture gives: they show through as it opens (the first list) and can
    be taken on the last frame (the second)."""
    def at(p, span, name=None, **props):
        return Part(pickup_class_name(p.item), p.x, p.y, span=span, name=name, clip=True, scaleX=PICKUP_SCALE,
                    scaleY=PICKUP_SCALE, **props)
    return ([at(p, (plan.half, plan.end), alpha=[(plan.half, 0), (plan.end, 1)]) for p in c.pickups],
            [at(p, (c.last, c.last), p.name) for p in c.pickups])


def solved_parts(c):
    """Everything a solved close-up shows from frame 1 to its rest, bottom first."""
    o, plan = c.opening, Plan(c.last, c.opening.lead)
    view, t = c.spot
    bx, by, bw, bh = o.body or plate_of(t)
    under, over = o.extras(c, plan) if o.extras else ([], [])
    ghosts, takes = pickup_parts(c, plan)
    carcass = [Part(f"{c.stem}_open", span=(3, c.last))] if o.carcass or o.style != "stay" else []
    glow = [Part("closeups/common/glow", bx + bw / 2, by + bh / 2, span=(3, c.last), scaleX=bw / 90, scaleY=bh / 90,
                 alpha=[(3, 0), (plan.half, 0.9), (c.last, 0.25)])] if o.glow else []
    if o.style == "stay":
        look = look_part(c, (1, o.look_until or c.last))
        return under + [look] + mark_parts(c, look, c.last) + carcass + glow + ghosts + over + takes
    # The front is the spot's own picture: it stirs, then goes.
    front = look_part(c, (1, plan.half if o.style in FRONT_DIRECTION else plan.end))
    if plan.lead == 0:
        front.tracks["x"] = [(3, 0), (4, 2), (5, -2), (6, 0)]
    inside = []
    if o.style in FRONT_DIRECTION:
        axis = "x" if o.style.startswith("door") else "y"
        hinge = {"door-left": bx, "door-right": bx + bw, "lid": by, "flap": by + bh}[o.style]
        swing(front, axis, hinge, [(plan.move, 1), (plan.half, FOLDED)])
        hx, hy = (hinge, by + bh / 2) if axis == "x" else (bx + bw / 2, hinge)
        scale = "scaleX" if axis == "x" else "scaleY"
        inside = [Part(f"{c.stem}_front", hx, hy, span=(plan.half, c.last),
                       **{scale: [(plan.half, FOLDED), (plan.end, FRONT_OPEN)]})]
    elif o.style == "slide-left":
        front.tracks["x"] = then(front.tracks["x"], [(plan.move, 0), (plan.end, -bw * 0.9)])
        front.tracks["alpha"] = [(plan.move, 1), (plan.end, 0)]
    elif o.style == "drop":
        front.tracks.update(drop_tracks(plan))
    return under + carcass + glow + ghosts + inside + [front] + mark_parts(c, front, c.last) + over + takes


def light_parts(c):
    """The lamp of the tunnel mouth: dark, then its light flickers on (frames 2 to 12) and stays
    lit; frame 14 is its clue opened."""
    lit_at = [(2, 0), (4, 0.7), (5, 0.1), (7, 0.85), (8, 0.35), (10, 1)]
    return [Part("closeups/common/glow", LAMP_AT[0], LAMP_AT[1], span=(2, 14), scaleX=[(2, 0.6), (12, 1.25)],
                 scaleY=[(2, 0.6), (12, 1.25)], alpha=[(2, 0), (12, 0.8)]),
            look_part(c, (1, 14)),
            Part(f"{c.stem}_lit", span=(2, 14), alpha=lit_at),
            Part(LAMP_SOCKET, LAMP_AT[0], LAMP_AT[1], span=(1, 1), name="w1", clip=True),
            Part(LAMP_NOTHING, LAMP_AT[0], LAMP_AT[1], span=(1, 1), name="tft", clip=True)]


LAMP_AT = (0, 2)


def closeup_class(c):
    if c.kind == "light":
        parts, frames = light_parts(c), 14
        children = [p.json(frames) for p in parts] + [panel_child(c, 14)]
        return {"frames": frames, "labels": {"s1": 13, "s2": 14}, "children": children}
    if c.kind != "solved":
        look = look_part(c, None)
        return {"frames": 2, "children": [p.json(2) for p in [look] + mark_parts(c, look, 2) + c.look_over] +
                [panel_child(c, 2)]}
    children = [p.json(c.last) for p in solved_parts(c)]
    children += beside_children(c, 2)
    children.append(panel_child(c, 2))
    return {"frames": c.last, "labels": {"s1": 3, "s2": c.last}, "children": children}


def pickup_class(item):
    return {"frames": 1, "children": [picture("closeups/common/glint"), picture(f"items/world/item{item:02d}")]}


def lamp_classes(c):
    """The lamp's socket `w1`, and its feedback `tft`: what a tap on the empty lamp with the
    wrong thing, or nothing, in hand gives. The lamp's ring twitches and fades (frames 2 to 9)
    and nothing comes of it; frames 1 and 10 show nothing."""
    jitter = [(2, -5), (3, 5), (4, -4), (5, 4), (6, -2), (7, 2), (8, 0)]
    ring = Part(f"{c.stem}_nothing", span=(2, 9), x=jitter, alpha=[(2, 1), (9, 0)])
    return {LAMP_SOCKET: {"frames": 1, "children": [picture(f"{c.stem}_socket")]},
            LAMP_NOTHING: {"frames": 10, "children": [ring.json(10)]}}


LAMP_SOCKET, LAMP_NOTHING = "Symbol167_638_socket", "Symbol167_638_nothing"


# --- pictures of the solved fixtures -------------------------------------------------------------

def draw_closeup_pictures(c):
    view, t = c.spot
    g = Gradients()
    box = (-t.w / 2, -t.h / 2, t.w, t.h)
    if c.kind == "light":
        write_svg(f"{c.stem}_lit", LAMP_LIT_BOX, lit_lamp(g, t.w, t.h), g)
        write_svg(f"{c.stem}_socket", (-28, -28, 56, 56), lamp_socket(Gradients()))
        write_svg(f"{c.stem}_nothing", (-36, -36, 72, 72), [circle(0, 0, 30, "none", stroke=mix(RED, CREAM, 0.3),
                                                                   stroke_width=5)])
        return
    if c.kind != "solved":
        return
    o = c.opening
    body = o.body or plate_of(t)
    if o.carcass:
        write_svg(f"{c.stem}_open", box, o.carcass(g, t.w, t.h, body), g)
    elif o.style != "stay":
        write_svg(f"{c.stem}_open", box, open_box(g, body, o.rim, o.rx, HINGE_SIDE.get(o.style)), g)
    if o.style in FRONT_DIRECTION:
        bx, by, bw, bh = body
        length, breadth = (bw, bh) if o.style.startswith("door") else (bh, bw)
        dx, dy = FRONT_DIRECTION[o.style]
        far = breadth / 2 * 1.12 + 2
        vb = {(-1, 0): (-length - 2, -far, length + 4, 2 * far), (1, 0): (-2, -far, length + 4, 2 * far),
              (0, -1): (-far, -length - 2, 2 * far, length + 4), (0, 1): (-far, -2, 2 * far, length + 4)}[(dx, dy)]
        fg = Gradients()
        write_svg(f"{c.stem}_front", vb, inside_of_front(fg, length, breadth, o.face, (dx, dy)), fg)
    extra = EXTRA_PICTURES.get(c.cls)
    if extra:
        for suffix, draw, vb in extra:
            eg = Gradients()
            write_svg(f"{c.stem}_{suffix}", vb, draw(eg), eg)


# The lit lamp's light falls on the wall below it: a pool with the line of dots its close-up
# shows, small. Burning like every other lamp on the walls, it read as one of them, with
# nothing more to see.
LAMP_POOL = (0, 74, 46, 24)   # the pool's middle below the lamp, and its radii
LAMP_LIT_BOX = (-52, -46, 104, 148)


def lamp_pool(g):
    px, py, rx, ry = LAMP_POOL
    cx, cy = LAMP_AT
    k = rx * 0.85 / max(abs(x) for x, _ in codes.DOT_KEYS.values())
    dots = [(px + codes.DOT_KEYS[key][0] * k, py + codes.DOT_KEYS[key][1] * k) for key in codes.presses("Symbol216_690")]
    return [polygon([(cx - 10, cy + 10), (px - rx, py), (px + rx, py), (cx + 10, cy + 10)], AMBER, opacity=0.1),
            ellipse(px, py, rx, ry, g.radial(px, py, rx, [(0, AMBER, 0.45), (1, AMBER, 0)])),
            path("M" + "L".join(f"{num(x)} {num(y)}" for x, y in dots), "none", stroke=CREAM, stroke_width=1.5,
                 stroke_linejoin="round", opacity=0.75)] + \
        [circle(x, y, 2.2, CREAM, opacity=0.9) for x, y in dots]


def lit_lamp(g, w, h):
    """The caged wall lamp with a bulb in it, burning, its light on the wall below."""
    cx, cy = LAMP_AT
    r = min(w, h) / 2 - 6
    cage = "".join(f"M{num(cx + dx)} {num(cy - r * 0.72)}V{num(cy + r * 0.72)}" for dx in (-r * 0.36, 0, r * 0.36)) + \
        f"M{num(cx - r * 0.62)} {num(cy)}H{num(cx + r * 0.62)}"
    return lamp_pool(g) + [
            circle(cx, cy, r, brass_fill(g, cy - r, cy + r), stroke=BRASS_DARK, stroke_width=2),
            circle(cx, cy, r * 0.78, g.radial(cx, cy, r * 0.78, [(0, CREAM, 1), (0.45, AMBER, 1),
                                                                (1, mix(AMBER, BRASS_DARK, 0.5), 1)])),
            ellipse(cx, cy - 2, r * 0.3, r * 0.38, "#ffffff", opacity=0.85),
            path(cage, "none", stroke=BRASS_DARK, stroke_width=3.5, stroke_linecap="round"),
            circle(cx, cy, r * 0.72, "none", stroke=BRASS_DARK, stroke_width=3)]


def lamp_socket(g):
    """Where the light goes in the empty lamp: the socket ringed in amber."""
    return [circle(0, 0, 26, SOOT, opacity=0.05),
            circle(0, 0, 19, "none", stroke=AMBER, stroke_width=2, stroke_dasharray="5 4", opacity=0.75)]


EXTRA_PICTURES = {
    "Symbol1_67": [("lid", crab_lid, (-CRAB_SHELL[2] - 3, -2, 2 * CRAB_SHELL[2] + 6, 2 * CRAB_SHELL[3] + 6)),
                   ("lid_inside", crab_lid_inside,
                    (-CRAB_SHELL[2] - 2, -2 * CRAB_SHELL[3] - 2, 2 * CRAB_SHELL[2] + 4, 2 * CRAB_SHELL[3] + 4))],
    "Symbol50_343": [("wheel", valve_wheel_alone, (-VALVE_SIZE / 2, -VALVE_SIZE / 2, VALVE_SIZE, VALVE_SIZE)),
                     ("wheel_shadow", lambda g: [circle(0, 0, VALVE_R, SOOT, opacity=0.45)],
                      (-VALVE_R, -VALVE_R, 2 * VALVE_R, 2 * VALVE_R)),
                     ("tag_shut", lambda g: valve_tag(g, False), (-10, -10, 20, 20)),
                     ("tag_open", lambda g: valve_tag(g, True), (-10, -10, 20, 20))],
    "Symbol29_490": [("flag", draw_lit_flag, (-4, -8, 8, 16)), ("tray", draw_relay_tray, (-80, -32, 164, 70))],
    "Symbol22_622": [("key", draw_key_bow, (-11, -30, 22, 38))],
    "Symbol6_114": [("strip", lambda g: s.axe_cabinet(g, AXE_SPOT.w, AXE_SPOT.h, case=False),
                     (-AXE_SPOT.w / 2, -AXE_SPOT.h / 2, AXE_SPOT.w, AXE_SPOT.h))],
    "asdas_563": [("crank", draw_crank, (-10, -40, 20, 48))],
    "Symbol16_714": [("screws", lambda g: s.cover_screws_in(g, COVER_SPOT.w, COVER_SPOT.h),
                      (-COVER_SPOT.w / 2, -COVER_SPOT.h / 2, COVER_SPOT.w, COVER_SPOT.h))],
}


# --- checks --------------------------------------------------------------------------------

def overlaps(a, b):
    return a[0] < b[2] and b[0] < a[2] and a[1] < b[3] and b[1] < a[3]


def open_extent(c):
    """The stage box that the opened fixture's swung front reaches."""
    view, t = c.spot
    o = c.opening
    bx, by, bw, bh = o.body or plate_of(t)
    if o.style not in FRONT_DIRECTION:
        return None
    reach = (bw if o.style.startswith("door") else bh) * FRONT_OPEN
    x0, y0, x1, y1 = t.x + bx, t.y + by, t.x + bx + bw, t.y + by + bh
    return {"door-left": (x0 - reach, y0, x0, y1), "door-right": (x1, y0, x1 + reach, y1),
            "lid": (x0, y0 - reach, x1, y0), "flap": (x0, y1, x1, y1 + reach)}[o.style]


def layout_problems():
    """Items a finger cannot take, or open fronts that cover another spot, are refused."""
    problems = []
    names = [c.cls for c in CLOSEUPS]
    if sorted(names) != sorted(SPOTS):
        problems.append(f"close-ups and spots differ: {sorted(set(names) ^ set(SPOTS))}")
    if len(set(c.panel for c in CLOSEUPS)) != len(CLOSEUPS):
        problems.append("two close-ups share a panel class")
    if GLINT_R * 2 * PICKUP_SCALE < MIN_TAP:
        problems.append(f"a pickup is smaller than {MIN_TAP} px")
    for c in CLOSEUPS:
        view, t = c.spot
        others = [o for o in view.spots + view.extras if o is not t and o.tapped]
        boxes = []
        for p in c.pickups:
            r = GLINT_R * PICKUP_SCALE
            box = (t.x + p.x - r, t.y + p.y - r, t.x + p.x + r, t.y + p.y + r)
            tag = f"{c.cls} {p.name}"
            if box[0] < 0 or box[1] < 0 or box[2] > STAGE_W or box[3] > STAGE_H:
                problems.append(f"{tag}: leaves the stage")
            for control, area in views.CONTROLS.items():
                if overlaps(box, area):
                    problems.append(f"{tag}: lies under the {control}")
            for o in others:
                if overlaps(box, o.box()):
                    problems.append(f"{tag}: lies over {o.name or o.cls}")
            for b in boxes:
                if overlaps(box, b):
                    problems.append(f"{tag}: overlaps another pickup")
            boxes.append(box)
        reach = open_extent(c) if c.opening else None
        if reach:
            if reach[0] < 0 or reach[1] < 0 or reach[2] > STAGE_W or reach[3] > STAGE_H:
                problems.append(f"{c.cls}: its open front leaves the stage")
            for o in others:
                if overlaps(reach, o.box()):
                    problems.append(f"{c.cls}: its open front covers {o.name or o.cls}")
    return problems


# --- notes ---------------------------------------------------------------------------------

KIND_NOTE = {"clue": "clue", "content": "content", "solved": "solved", "light": "place and clue"}


def item_note(p):
    return f"`{p.name}` item {p.item}"


def solved_note(c):
    if c.kind == "light":
        return "the lamp's light flickers on (frames 2 to 12) and stays lit (13, \"s1\"); frame 14 (\"s2\") opens " \
               "the clue"
    if c.kind != "solved":
        return "none"
    return f"{c.opening.sees} (frames 3 to {c.last - 1}); at rest on {c.last} (\"s2\")"


def notes():
    out = ["# The close-ups", "",
           "Written by `tools/art/closeups.py`; edit the script, not this file.", "",
           "Every close-up is a spot of a view (see `docs/views.md`). Frame 1 is the spot's picture; frame 2 holds "
           "the panel `mc`, which the code zooms from the close-up's origin to the close-up's target. A solved "
           "close-up runs on from frame 3 (\"s1\") and rests open on its last frame (\"s2\"), where its pickups lie; "
           "they are on that frame only.", "",
           "Every panel is the board `closeups/panels/board` (560 x 340, centred on its origin) with its title and "
           "its close button `cls` (`PanelCloseButton`) at its top right. The board stands at P in the panel's own "
           "coordinates: P is the middle of the stage less the spot's position less the target, so the board lands "
           "on the middle of the stage once the panel is open. Content belongs in the box "
           f"x {num(CONTENT[0])} to {num(CONTENT[0] + CONTENT[2])}, y {num(CONTENT[1])} to "
           f"{num(CONTENT[1] + CONTENT[3])} from P.", "",
           "| close-up | view, spot | kind | panel `mc` | P | solved sequence | pickups (last frame) |",
           "|---|---|---|---|---|---|---|"]
    for c in CLOSEUPS:
        view, t = c.spot
        px, py = c.board_at
        picks = ", ".join(item_note(p) for p in c.pickups) or "none"
        out.append(f"| `{c.cls}` | \"{view.label}\" `{t.name}` | {KIND_NOTE[c.kind]} | `{c.panel}` | {num(px)}, "
                   f"{num(py)} | {solved_note(c)} | {picks} |")
    out += ["", "## Panels", "",
            "`assets/library/panels.json` holds every panel. The clue boards are drawn here; each keeps an area "
            "for its clue, which `tools/art/clue_marks.py` draws there from `tools/art/codes.py` (board "
            "coordinates, from P):", "",
            "| panel | shows | area of the clue (x, y, w, h) |", "|---|---|---|"]
    for c in CLOSEUPS:
        if c.clue_area:
            areas = c.clue_area if isinstance(c.clue_area, list) else [c.clue_area]
            text = "; ".join(", ".join(num(round(v, 1)) for v in a) for a in areas)
            out.append(f"| `{c.panel}` | {c.title.lower()} | {text} |")
    out += ["", "Every other panel is defined by the work that fills it, in a library file of its own (the locks, "
            "the places, the fixtures, the puzzles), which draws it on the same board. Four close-ups hold what "
            "the player works with one level down, in a panel of their own:", "",
            "| panel | holds |", "|---|---|"]
    for c in CLOSEUPS:
        if c.panel_parts:
            held = ", ".join(f"`{cls}`" + (f" as `{name}`" if name else "") for cls, name, _ in c.panel_parts(c))
            out.append(f"| `{c.panel}` | {held} |")
    own = [k for k in NESTED if k not in classes_defined_elsewhere("closeups", "panels")]
    out += ["", "Of those inner classes, this script writes into `panels.json` the ones no other file defines: "
            + ", ".join(f"`{k}` ({NESTED[k][0]})" for k in own) + ".", "",
            "## Other classes", "",
            "- `ItemPickupNN`: an item lying in an open fixture, its picture `items/world/itemNN` on a warm pool "
            f"of {num(GLINT_R * 2)} px that takes the tap; the close-ups show it at {num(PICKUP_SCALE)} scale.",
            "- `Symbol167_638_socket` (`w1` of the lamp, frame 1): the empty socket where the light goes.",
            "- `Symbol167_638_nothing` (`tft` of the lamp, frame 1): played from frame 2 when the lamp is tapped "
            "without the light: its ring twitches and fades (frames 2 to 9); frames 1 and 10 show nothing.",
            "- `Symbol29_490` also holds the 36 lit flags `m1`..`m12`, `n1`..`n12`, `s1`..`s12` of its board, "
            "which light one after another from frame 3.", ""]
    return "\n".join(out)


# --- output --------------------------------------------------------------------------------

def main():
    problems = layout_problems()
    if problems:
        raise SystemExit("closeups.py: " + "\n".join(problems))
    taken = classes_defined_elsewhere("closeups", "panels")
    shutil.rmtree(PICTURES / "closeups", ignore_errors=True)
    draw_board()
    g = Gradients()
    write_svg("closeups/common/glint", (-GLINT_R, -GLINT_R, 2 * GLINT_R, 2 * GLINT_R),
              [circle(0, 0, GLINT_R, g.radial(0, 0, GLINT_R, [(0, AMBER, 0.45), (0.65, AMBER, 0.2),
                                                               (1, AMBER, 0.06)]))], g)
    g = Gradients()
    write_svg("closeups/common/glow", (-50, -50, 100, 100), draw_glow(g), g)
    closeups, panels = {}, {}
    for c in CLOSEUPS:
        draw_closeup_pictures(c)
        closeups[c.cls] = closeup_class(c)
        if c.kind == "light":
            closeups.update(lamp_classes(c))
        closeups.update({cls: mark_class(parts) for cls, parts in marks_of(c)})
        if c.panel_draw:
            g = Gradients()
            write_svg(f"closeups/panels/{c.panel}", (-BOARD_W / 2, -BOARD_H / 2, BOARD_W, BOARD_H),
                      c.panel_draw(g) + clue_marks.marks(c.cls, g, c.clue_area), g)
        panels[c.panel] = panel_class(c)
    for item in sorted({p.item for c in CLOSEUPS for p in c.pickups}):
        closeups[pickup_class_name(item)] = pickup_class(item)
    for cls, (_, draw, vb) in NESTED.items():
        if cls in taken:
            continue
        g = Gradients()
        write_svg(f"closeups/panels/{cls}", vb, draw(g), g)
        panels[cls] = {"frames": 1, "children": [picture(f"closeups/panels/{cls}")]}
    write_library("closeups", closeups)
    write_library("panels", {name: cls for name, cls in panels.items() if name not in taken})
    (ROOT / "docs" / "closeups.md").write_text(notes())


if __name__ == "__main__":
    main()
