#!/usr/bin/env python3
"""Draws the ten views of the station and writes their scene layers.

Each view is a background picture of the room and, laid over it, the things the player can
tap: its spots (each the first frame of its close-up class), the loose items of its layer and
the clips that close-ups and puzzles animate. The tables below hold every position, so the
pictures, the layers and the notes in docs/views.md cannot drift apart. Run from the
repository root:

    python3 tools/art/views.py

It rewrites assets/pictures/views/**.svg, assets/library/views.json and docs/views.md; edit this
script, not its output. A spot's class is its close-up, which closeups.py writes around the
spot's picture drawn here, so run this script first.
"""

import math
from dataclasses import dataclass, field
from typing import Callable, Optional

import spots as s
from fixtures import (IRON, STEEL, STEEL_DARK, WOOD, WOOD_DARK, archway, bench, conduit, drip_streaks, floor, grime,
                      hazard_band, keystone, lamp_glow_disc, mains_lamp, pipe, shade_fill, shadow_rect, tiled_wall, train_picto,
                      sconce, sconce_glow, vault_shadow)
from palette import (AMBER, BRASS, BRASS_DARK, BRASS_LIGHT, CREAM, DEEP, GROUT, NIGHT, RED, ROOT, SKY_HIGH, SKY_LOW,
                     SOOT, STAGE_H, STAGE_W, TILE_BLUE, TILE_GREEN, Gradients, circle, ellipse, group, hanging_lamp, line,
                     line_map, mix, num, path, picture, polygon, rect, tiles, write_library, write_svg,
                     classes_defined_elsewhere)


@dataclass
class Thing:
    """Something laid over a view's background: a spot, a loose item or an animated clip."""
    name: Optional[str]         # instance name in the layer; None for an unnamed child
    cls: str                    # its clip class
    x: float                    # where its origin (the middle of its picture) stands
    y: float
    w: float                    # its picture's size
    h: float
    draw: Callable
    sees: str                   # what the player sees there, for the notes
    pic: Optional[str] = None   # its picture, when it is shared between views
    covers: tuple = ()          # names of things it lies over on purpose
    tapped: bool = True         # the player taps it (a spot, an item, the gate), so it needs a finger's room
    veil: Optional[Callable] = None     # a stage-sized picture the clip lays over the whole room
    closeup: bool = True        # False for the spot that opens nothing: its class is written here, not by closeups.py
    # (w, h) -> [(class, [(picture, x, y, scale)])]: what the spot's close-up takes in, drawn
    # over its picture where the close-up shows it, each mark showing once its flag is set.
    marks: Optional[Callable] = None

    def box(self):
        return (self.x - self.w / 2, self.y - self.h / 2, self.x + self.w / 2, self.y + self.h / 2)


@dataclass
class View:
    label: str
    cls: str
    place: str
    draw_bg: Callable
    spots: list
    extras: list = field(default_factory=list)
    # Puzzles lying in the view whose classes another generator draws: (name, class, x, y).
    boards: list = field(default_factory=list)


# The main timeline's controls, drawn over every view: nothing of a view may be tapped there.
CONTROLS = {
    "inventory bar": (200, 404, 600, 480),
    "Left arrow": (8, 200, 56, 260),
    "Right arrow": (744, 200, 792, 260),
    "Up arrow": (370, 6, 430, 54),
    "Down arrow": (370, 346, 430, 394),
    "clock": (0, 0, 130, 44),
    "sound and hint buttons": (680, 0, 800, 50),
}
MIN_TAP = 56    # stage pixels: a fingertip on a phone


# --- shared room parts -----------------------------------------------------------------------

def way_sign(g, x, y, w, pointing, pictogram):
    """A small deep-blue direction board over an opening: an arrow and a pictogram of where
    it leads, so the arrows of the screen have something in the room to agree with."""
    h = 30
    out = [shadow_rect(x, y, w, h, 3), rect(x, y, w, h, DEEP, rx=3, stroke=BRASS, stroke_width=2)]
    ax = x + (14 if pointing < 0 else w - 14)
    cy = y + h / 2
    out.append(polygon([(ax + pointing * 9, cy), (ax - pointing * 3, cy - 9), (ax - pointing * 3, cy - 4),
                        (ax - pointing * 10, cy - 4), (ax - pointing * 10, cy + 4), (ax - pointing * 3, cy + 4),
                        (ax - pointing * 3, cy + 9)], CREAM))
    px = x + (w * 0.62 if pointing < 0 else w * 0.38)
    out += pictogram(px, cy)
    return out


def stairs_picto(cx, cy):
    return [path(f"M{num(cx - 12)} {num(cy + 8)}h6v-5h6v-5h6v-5h6", "none", stroke=CREAM, stroke_width=2.5,
                 stroke_linejoin="round")]


def ticket_picto(cx, cy, scale=1.0):
    return [path(f"M{num(cx - 12)} {num(cy - 7)}h24v4a3 3 0 0 0 0 6v4h-24v-4a3 3 0 0 0 0 -6Z", AMBER,
                 transform=f"translate({num(cx)} {num(cy)}) scale({num(scale)}) translate({num(-cx)} {num(-cy)})"),
            line(cx - 4 * scale, cy - 7 * scale, cx - 4 * scale, cy + 7 * scale, DEEP, 1.5, stroke_dasharray="2 2")]


def door_picto(cx, cy):
    return [rect(cx - 7, cy - 10, 14, 20, CREAM, rx=1), rect(cx - 4, cy - 7, 8, 14, DEEP),
            circle(cx + 2, cy + 1, 1.4, CREAM)]


def stair_flight(g, cx, foot, top, half_foot, half_top, light, steps=10, shrink=0.86):
    """A flight of steps going up and away between foot and top: risers face the viewer,
    each further step smaller by shrink; light (0..1) is how much the head of the flight is lit."""
    out = []

    def half_at(yy):
        return half_top + (half_foot - half_top) * (yy - top) / (foot - top)

    y = foot
    hgt = (foot - top) * (1 - shrink) / (1 - shrink ** steps)
    for _ in range(steps):
        nxt = y - hgt
        t = (foot - y) / (foot - top)
        nosing = y - (y - nxt) * 0.7
        for y1, y2, shade in ((y, nosing, 0.82 - 0.5 * light * t), (nosing, nxt, 0.6 - 0.45 * light * t)):
            out.append(polygon([(cx - half_at(y1), y1), (cx + half_at(y1), y1), (cx + half_at(y2), y2),
                                (cx - half_at(y2), y2)], mix(CREAM, DEEP, shade)))
        out.append(line(cx - half_at(nosing), nosing, cx + half_at(nosing), nosing, BRASS_DARK, 2.5 - 1.2 * t))
        y = nxt
        hgt *= shrink
    return out


def handrail(x1, y1, x2, y2):
    return [line(x1 + 2, y1 + 3, x2 + 2, y2 + 3, SOOT, 6, opacity=0.4, stroke_linecap="round"),
            line(x1, y1, x2, y2, BRASS, 5, stroke_linecap="round"),
            line(x1, y1 - 1.5, x2, y2 - 1.5, BRASS_LIGHT, 1.5, stroke_linecap="round")]


# --- "main": the platform ------------------------------------------------------------------

def bg_main(g):
    body = tiled_wall(g, 362, 300, seed=3)
    body += grime(100, 60, 600, 230, seed=1)
    body += drip_streaks(100, 14, 600, 90, seed=2)
    body += floor(g, 362)
    body += archway(g, 14, 150, 80, 212, inside=mix(TILE_BLUE, SOOT, 0.5))
    body += stair_flight(g, 54, 362, 240, 36, 24, 0.2, steps=7)
    body += archway(g, 706, 150, 80, 212, inside=mix(TILE_GREEN, SOOT, 0.4), glow=AMBER)
    body += way_sign(g, 8, 108, 92, -1, stairs_picto) + way_sign(g, 700, 108, 92, 1, ticket_picto)
    body += hanging_lamp(g, 250, 0, 22) + hanging_lamp(g, 550, 0, 22)
    body += bench(g, 290, 302, 220)
    return body


# --- "f1": the ticket hall -------------------------------------------------------------------

def bg_f1(g):
    upper = mix(TILE_GREEN, CREAM, 0.12)
    body = tiled_wall(g, 362, 300, upper=upper, dado=TILE_BLUE, seed=7)
    body += grime(80, 40, 640, 240, seed=8, opacity=0.12)
    body += floor(g, 362, colour=mix(DEEP, TILE_GREEN, 0.2), seed=9)
    body += archway(g, 14, 150, 80, 212, inside=mix(TILE_BLUE, SOOT, 0.45))
    body += archway(g, 706, 150, 80, 212, inside=mix(DEEP, SOOT, 0.5))
    body += way_sign(g, 8, 108, 92, -1, train_picto) + way_sign(g, 700, 108, 92, 1, door_picto)
    # The booking office: panelled front, sign band, two glazed windows and the counter.
    bx, bw = 244, 322
    body += [shadow_rect(bx, 58, bw, 304, 4), rect(bx, 58, bw, 304, shade_fill(g, WOOD, 58, 362, dark=0.5), rx=4)]
    body += [rect(bx + 8, 64, bw - 16, 32, DEEP, rx=3, stroke=BRASS, stroke_width=2)]
    body += ticket_picto(bx + bw / 2, 80, 1.4)
    for wx in (bx + 14, bx + bw / 2 + 4):
        ww = bw / 2 - 18
        body += [rect(wx, 104, ww, 136, BRASS_DARK, rx=3),
                 rect(wx + 5, 109, ww - 10, 126, g.linear(0, 109, 0, 235, [(0, mix(NIGHT, AMBER, 0.25), 1),
                                                                            (1, NIGHT, 1)])),
                 lamp_glow_disc(g, wx + ww / 2, 130, 60, AMBER, 0.35),
                 path("".join(f"M{num(wx + 5 + k * (ww - 10) / 6)} 109V235" for k in range(1, 6)), "none",
                      stroke=BRASS_DARK, stroke_width=2),
                 rect(wx + ww / 2 - 16, 222, 32, 13, SOOT),
                 polygon([(wx + 12, 109), (wx + 24, 109), (wx + 10, 200), (wx + 5, 200)], CREAM, opacity=0.08)]
    body += [rect(bx - 8, 244, bw + 16, 12, shade_fill(g, BRASS, 244, 256), rx=2),
             rect(bx - 8, 256, bw + 16, 4, SOOT, opacity=0.5)]
    for k in range(4):
        px = bx + 10 + k * (bw - 20) / 4
        body.append(rect(px + 4, 268, (bw - 20) / 4 - 8, 84, "none", stroke=WOOD_DARK, stroke_width=2, rx=2))
    # The water main comes out from beside the corridor opening, drops to its valve and on into
    # the floor drain.
    body += pipe(684, 196, 640, 196) + pipe(640, 196, 640, 236) + pipe(640, 304, 640, 364)
    body += [circle(640, 196, 10, STEEL_DARK), circle(637, 193, 3, CREAM, opacity=0.3),
             rect(680, 184, 8, 24, BRASS_DARK, rx=2)]
    body += [ellipse(640, 368, 22, 6, SOOT), ellipse(640, 367, 16, 4, IRON)]
    body += hanging_lamp(g, 300, 0, 14) + hanging_lamp(g, 510, 0, 14)
    return body


# --- "f2": the corridor ----------------------------------------------------------------------

CORRIDOR_VP = (400, 222)
CORRIDOR_END = 2.5      # the end wall's depth: it shows at 1 / 2.5 of its size at the front of the view


def corridor_point(x, y, z):
    vx, vy = CORRIDOR_VP
    return vx + (x - vx) / z, vy + (y - vy) / z


# The marks on the corridor's left wall: a patch painted between two depths, warped into view.
SIDE_MARKS_FLAT = (110, 100)      # as painted: depth across, height up the wall
SIDE_MARKS_DEPTH = (1.2, 1.75)
SIDE_MARKS_HEIGHT = 212           # the patch's middle, on the wall at the picture plane


def side_marks_stage(u, v):
    fw, _ = SIDE_MARKS_FLAT
    z0, z1 = SIDE_MARKS_DEPTH
    return corridor_point(0, SIDE_MARKS_HEIGHT + v, z0 + (u + fw / 2) / fw * (z1 - z0))


def side_marks_box():
    fw, fh = SIDE_MARKS_FLAT
    corners = [side_marks_stage(u, v) for u in (-fw / 2 - 6, fw / 2 + 6) for v in (-fh / 2 - 6, fh / 2 + 6)]
    xs, ys = [c[0] for c in corners], [c[1] for c in corners]
    cx, cy = round((min(xs) + max(xs)) / 2), round((min(ys) + max(ys)) / 2)
    half_w = math.ceil(max(cx - min(xs), max(xs) - cx))
    half_h = math.ceil(max(cy - min(ys), max(ys) - cy))
    return cx, cy, 2 * half_w + 4, 2 * half_h + 4


SIDE_MARKS_BOX = side_marks_box()


def side_marks_warp(u, v):
    x, y = side_marks_stage(u, v)
    return x - SIDE_MARKS_BOX[0], y - SIDE_MARKS_BOX[1]


def bg_f2(g):
    z_end = CORRIDOR_END
    ex0, ey0 = corridor_point(0, 0, z_end)
    ex1, ey1 = corridor_point(STAGE_W, STAGE_H, z_end)
    body = []
    # Side walls, tiled in courses running to the vanishing point.
    for side, x_front, x_end in ((-1, 0, ex0), (1, STAGE_W, ex1)):
        wall = [(x_front, 0), (x_end, ey0), (x_end, ey1), (x_front, STAGE_H)]
        body.append(polygon(wall, TILE_BLUE))
        dado_top = 300
        body.append(polygon([(x_front, dado_top), corridor_point(x_front, dado_top, z_end), (x_end, ey1),
                             (x_front, STAGE_H)], TILE_GREEN))
        d = []
        for y in range(20, STAGE_H, 20):
            px, py = corridor_point(x_front, y, z_end)
            d.append(f"M{x_front} {y}L{num(px)} {num(py)}")
        z = 1.0
        while z < z_end:
            px, top = corridor_point(x_front, 0, z)
            _, bottom = corridor_point(x_front, STAGE_H, z)
            d.append(f"M{num(px)} {num(top)}V{num(bottom)}")
            z += 0.12 * z
        body.append(path("".join(d), "none", stroke=GROUT, stroke_width=1.3, opacity=0.8))
        f0 = corridor_point(x_front, dado_top, 1)
        f1 = corridor_point(x_front, dado_top, z_end)
        body.append(polygon([f0, f1, (f1[0], f1[1] + 14 / z_end), (f0[0], f0[1] + 14)], DEEP))
        body.append(line(f0[0], f0[1] + 4, f1[0], f1[1] + 4 / z_end, BRASS, 2, opacity=0.7))
        body.append(polygon(wall, g.linear(x_front, 0, x_end, 0, [(0, SOOT, 0.05), (1, SOOT, 0.45)])))
    # Ceiling and floor.
    body.append(polygon([(0, 0), (STAGE_W, 0), (ex1, ey0), (ex0, ey0)], g.linear(0, 0, 0, ey0, [(0, SOOT, 1),
                                                                                              (1, NIGHT, 1)])))
    body.append(polygon([(0, STAGE_H), (STAGE_W, STAGE_H), (ex1, ey1), (ex0, ey1)],
                        g.linear(0, ey1, 0, STAGE_H, [(0, mix(DEEP, SOOT, 0.5), 1), (1, DEEP, 1)])))
    d = []
    for k in range(-6, 7):
        fx = 400 + k * 70
        px, py = corridor_point(fx, STAGE_H, z_end)
        d.append(f"M{num(px)} {num(py)}L{fx} {STAGE_H}")
    z = 1.0
    while z < z_end:
        x0, y0 = corridor_point(0, STAGE_H, z)
        x1, _ = corridor_point(STAGE_W, STAGE_H, z)
        d.append(f"M{num(x0)} {num(y0)}H{num(x1)}")
        z += 0.22 * z
    body.append(path("".join(d), "none", stroke=SOOT, stroke_width=1.4, opacity=0.5))
    # The end wall: the corridor stops here.
    body += tiles(ex0, ey0, ex1 - ex0, ey1 - ey0, TILE_BLUE, tw=16, th=8, seed=12)
    fy = corridor_point(0, 300, z_end)[1]
    body += [rect(ex0, fy, ex1 - ex0, 14 / z_end, DEEP), rect(ex0, fy + 1.5, ex1 - ex0, 1.2, BRASS, opacity=0.7)]
    body += tiles(ex0, fy + 14 / z_end, ex1 - ex0, ey1 - fy - 14 / z_end, TILE_GREEN, tw=12, th=6, seed=13)
    body.append(rect(ex0, ey0, ex1 - ex0, ey1 - ey0, SOOT, opacity=0.3))
    body += [rect(ex0 - 2, ey0, 2, ey1 - ey0, SOOT, opacity=0.6), rect(ex1, ey0, 2, ey1 - ey0, SOOT, opacity=0.6)]
    # Lamps down the middle of the vault, and their light on the end wall.
    for z in (1.25, 1.7, 2.2):
        lx, ly = corridor_point(400, 24, z)
        r = 14 / z
        body += [lamp_glow_disc(g, lx, ly + 30 / z, 150 / z, AMBER, 0.4),
                 line(lx, ly - 30 / z, lx, ly, BRASS_DARK, 2.5 / z),
                 ellipse(lx, ly, r * 1.6, r * 0.55, BRASS), ellipse(lx, ly + r * 0.4, r, r * 0.35, AMBER)]
    body += sconce_glows(g, "f2")
    # A long pipe down the right wall, and a bench under it.
    p0 = corridor_point(STAGE_W, 110, 1.0)
    p1 = corridor_point(STAGE_W, 110, z_end)
    body += [line(p0[0], p0[1], p1[0], p1[1], STEEL_DARK, 12), line(p0[0], p0[1] - 3, p1[0], p1[1] - 1, CREAM, 2,
                                                                     opacity=0.3)]
    return body


# --- "f3": the stairs landing ----------------------------------------------------------------

def bg_f3(g):
    body = tiled_wall(g, 380, 310, seed=15)
    body += grime(60, 60, 680, 260, seed=16)
    body += floor(g, 380, colour=mix(DEEP, NIGHT, 0.3), seed=17)
    # The stairwell up towards the exit: a tall opening, the flight inside it.
    x0, x1, top = 282, 518, 66
    body += [path(f"M{x0 - 14} 380V{top + 6}Q{x0 - 14} {top - 14} {x0 + 6} {top - 14}H{x1 - 6}Q{x1 + 14} "
                  f"{top - 14} {x1 + 14} {top + 6}V380Z", CREAM),
             rect(x0 - 6, top - 6, x1 - x0 + 12, 386 - top, BRASS_DARK),
             rect(x0, top, x1 - x0, 380 - top, g.linear(0, top, 0, 380, [(0, mix(SKY_HIGH, NIGHT, 0.75), 1),
                                                                          (0.4, mix(TILE_BLUE, SOOT, 0.4), 1),
                                                                          (1, DEEP, 1)]))]
    body += stair_flight(g, 400, 380, 118, 118, 62, 0.45, steps=13)
    # The head of the flight turns out of sight; a little light comes down from the exit.
    body += [rect(338, top, 124, 52, mix(DEEP, SOOT, 0.35)), rect(338, top + 48, 124, 6, BRASS_DARK),
             ellipse(420, top + 30, 70, 30, g.radial(420, top + 30, 70, [(0, SKY_LOW, 0.35), (1, SKY_LOW, 0)]))]
    body.append(polygon([(x0, top), (x0 + 36, top + 50), (x0 + 36, 380 - 110), (x0, 380)],
                        mix(TILE_GREEN, SOOT, 0.45)))
    body.append(polygon([(x1, top), (x1 - 36, top + 50), (x1 - 36, 380 - 110), (x1, 380)],
                        mix(TILE_GREEN, SOOT, 0.55)))
    body += handrail(x0 + 8, 376, x0 + 42, 150) + handrail(x1 - 8, 376, x1 - 42, 150)
    body += archway(g, 706, 168, 80, 212, inside=mix(TILE_BLUE, SOOT, 0.45), glow=AMBER)
    body += way_sign(g, 700, 126, 92, 1, train_picto)
    body += sconce_glows(g, "f3")
    return body


# --- "f4": the blocked exit ------------------------------------------------------------------

EXIT = (272, 72, 256, 272)      # x, y, w, h of the opening the grate shuts


def bg_f4(g):
    body = tiled_wall(g, 344, 292, upper=mix(TILE_BLUE, TILE_GREEN, 0.35), seed=19)
    body += grime(40, 40, 720, 260, seed=20, opacity=0.2)
    body += floor(g, 344, colour=mix(DEEP, NIGHT, 0.2), seed=21)
    x, y, w, h = EXIT
    # Beyond the opening, the last flight to the street and the morning at its head.
    body += [rect(x - 24, y - 30, w + 48, h + 30, CREAM), rect(x - 10, y - 10, w + 20, h + 10, BRASS_DARK),
             rect(x, y, w, h, g.linear(0, y, 0, y + h, [(0, SKY_HIGH, 1), (0.35, SKY_LOW, 1),
                                                        (0.5, mix(SKY_LOW, DEEP, 0.5), 1), (1, DEEP, 1)]))]
    body += stair_flight(g, x + w / 2, y + h, y + h * 0.42, w / 2, w * 0.34, 0.9, steps=8)
    body.append(rect(x, y, w, h, g.radial(x + w * 0.6, y + 20, w * 0.6, [(0, CREAM, 0.6), (1, CREAM, 0)])))
    body += [rect(x - 30, y - 44, w + 60, 22, DEEP, rx=2, stroke=BRASS, stroke_width=2)]
    body += keystone(x + w / 2, y - 20)
    # The winding gear: the wheel's chain climbs to a pulley and runs to the grate's head.
    body += [rect(596, 132, 98, 118, IRON, rx=6), rect(600, 136, 90, 110, mix(IRON, STEEL_DARK, 0.5), rx=4)]
    body += [circle(645, 60, 16, BRASS_DARK), circle(645, 60, 6, SOOT)]
    chain = "M645 190V60" + f"M629 60H{x + w + 6}V{y + 6}"
    body += [path(chain, "none", stroke=SOOT, stroke_width=7, stroke_linejoin="round"),
             path(chain, "none", stroke=STEEL, stroke_width=4, stroke_dasharray="6 3", stroke_linejoin="round")]
    body += sconce_glows(g, "f4")
    body += drip_streaks(x - 24, y + h * 0.2, 20, 120, seed=22)
    return body


# --- "f5": the service room ------------------------------------------------------------------

def bg_f5(g):
    paint = mix(CREAM, TILE_GREEN, 0.5)
    body = tiles(0, 0, STAGE_W, 300, paint, tw=60, th=30, seed=24)
    body += [rect(0, 300, STAGE_W, 62, DEEP), rect(0, 300, STAGE_W, 4, BRASS_DARK)]
    body += grime(40, 80, 720, 220, seed=25, opacity=0.2)
    body.append(vault_shadow(g, 150, 0.8))
    body += floor(g, 362, colour=mix(DEEP, STEEL_DARK, 0.3), spacing=60, seed=26)
    body += archway(g, 14, 150, 80, 212, inside=mix(TILE_BLUE, SOOT, 0.5))
    # The steel door up to the gated passage, standing ajar.
    dx, dy, dw, dh = 342, 112, 116, 250
    body += [rect(dx - 12, dy - 12, dw + 24, dh + 12, mix(STEEL_DARK, SOOT, 0.2)),
             rect(dx, dy, dw, dh, SOOT),
             polygon([(dx + 22, dy + 6), (dx + dw, dy), (dx + dw, dy + dh), (dx + 22, dy + dh - 6)],
                     shade_fill(g, STEEL_DARK, dy, dy + dh, dark=0.3, light=0.2)),
             rect(dx + 50, dy + 30, 40, 28, NIGHT, stroke=STEEL, stroke_width=2),
             rect(dx + 30, dy + 130, 8, 28, BRASS, rx=3),
             rect(dx + 6, dy + 10, 14, dh - 20, mix(AMBER, SOOT, 0.6), opacity=0.5)]
    # Pipes along the top of the wall and down the right side, with a gauge.
    body += pipe(0, 58, STAGE_W, 58, width=16, joints=(0.2, 0.55, 0.85))
    body += pipe(0, 84, 760, 84, width=10, joints=(0.3, 0.7))
    body += pipe(760, 84, 760, 362, width=10, joints=(0.5,))
    # A steel shelf; its tins stand on it as a thing of their own.
    body += [rect(110, 300, 190, 8, STEEL, rx=2), rect(116, 308, 6, 54, STEEL_DARK), rect(288, 308, 6, 54, STEEL_DARK),
             rect(110, 340, 190, 6, STEEL_DARK)]
    body += hanging_lamp(g, 250, 0, 16)
    body += sconce_glows(g, "f5")
    return body


GAUGE = (760, 296)      # on the pipe down the right-hand wall


def gauge(g, w, h):
    """The pressure gauge on the service room's pipe."""
    return [circle(0, 0, 16, BRASS, stroke=BRASS_DARK, stroke_width=2), circle(0, 0, 12, CREAM),
            line(0, 0, 8, -7, RED, 2)]


def tins(g, w, h):
    """Five old tins in a row on the service room's shelf, in the top of the picture: its foot
    keeps clear of the relay board's drawer."""
    body = []
    for k, colour in enumerate((RED, AMBER, TILE_BLUE, TILE_GREEN, CREAM)):
        tx = -79 + k * 34
        body += [rect(tx, -28, 22, 24, mix(colour, SOOT, 0.25), rx=2), rect(tx, -24, 22, 6, CREAM, opacity=0.5)]
    return body


# --- "f6": the gated passage -----------------------------------------------------------------

ARCH_F6 = (296, 60, 208, 286)


def bg_f6(g):
    body = tiled_wall(g, 346, 300, upper=mix(TILE_BLUE, SOOT, 0.15), seed=28)
    body += grime(40, 30, 720, 280, seed=29, opacity=0.2)
    body += floor(g, 346, colour=mix(DEEP, NIGHT, 0.3), seed=30)
    x, y, w, h = ARCH_F6
    body += archway(g, x, y, w, h, inside=mix(TILE_BLUE, SOOT, 0.55))
    # The passage beyond: lamps going away into the dark towards the tunnel.
    for k, (ly, r) in enumerate(((150, 8), (190, 5), (212, 3))):
        body += [lamp_glow_disc(g, 400, ly, 40 - k * 10, AMBER, 0.5), circle(400, ly, r, AMBER)]
    body += stair_flight(g, 400, 346, 250, w / 2 - 4, 40, 0.1, steps=8)
    # The fanlight above the gate stays put when the gate folds away.
    spring = y + w / 2
    fan = "".join(f"M400 {num(spring)}L{num(400 + math.cos(math.radians(a)) * (w / 2 - 4))} "
                  f"{num(spring - math.sin(math.radians(a)) * (w / 2 - 4))}" for a in range(15, 180, 30))
    body += [path(fan, "none", stroke=IRON, stroke_width=5),
             path(f"M{x + 4} {num(spring)}H{x + w - 4}", "none", stroke=IRON, stroke_width=8),
             circle(400, spring, 18, IRON), circle(400, spring, 10, BRASS_DARK)]
    body += way_sign(g, 8, 110, 92, -1, door_picto)
    body += archway(g, 14, 152, 80, 194, inside=mix(TILE_GREEN, SOOT, 0.5))
    body += sconce_glows(g, "f6")
    return body


# --- "f7": the tunnel mouth ------------------------------------------------------------------

TUNNEL = (440, 90, 290, 290)     # x, y, w, h of the mouth; the sliding gate shuts all of it


def bg_f7(g):
    body = tiled_wall(g, 362, 300, seed=33)
    body += grime(40, 40, 720, 260, seed=34, opacity=0.22)
    body += floor(g, 362, seed=35)
    x, y, w, h = TUNNEL
    # The portal: a ring of brick round the bore, rings of lining going into the dark.
    body += [path(f"M{x - 26} {y + h}V{y + w / 2}A{w / 2 + 26} {w / 2 + 26} 0 0 1 {x + w + 26} {y + w / 2}"
                  f"V{y + h}Z", mix(RED, SOOT, 0.45))]
    bricks = []
    for k in range(0, 181, 9):
        a = math.radians(k)
        cx, cy = x + w / 2, y + w / 2
        bricks.append(f"M{num(cx - math.cos(a) * w / 2)} {num(cy - math.sin(a) * w / 2)}"
                      f"L{num(cx - math.cos(a) * (w / 2 + 26))} {num(cy - math.sin(a) * (w / 2 + 26))}")
    body.append(path("".join(bricks), "none", stroke=SOOT, stroke_width=1.5, opacity=0.7))
    for k, sc in enumerate((1.0, 0.78, 0.6, 0.46, 0.34)):
        rw, rh = w * sc, h * sc
        rx0 = x + (w - rw) / 2
        ry0 = y + h - rh
        body.append(path(f"M{num(rx0)} {num(ry0 + rh)}V{num(ry0 + rw / 2)}A{num(rw / 2)} {num(rw / 2)} 0 0 1 "
                         f"{num(rx0 + rw)} {num(ry0 + rw / 2)}V{num(ry0 + rh)}Z",
                         mix(DEEP, SOOT, min(1.0, 0.3 + k * 0.17)), stroke=mix(TILE_BLUE, SOOT, 0.5 + k * 0.08),
                         stroke_width=2))
    # Track running into the bore, and the pit in front of it.
    body += [rect(x - 26, 362, w + 52, STAGE_H - 362, mix(NIGHT, SOOT, 0.4)),
             rect(x - 26, 362, 4, STAGE_H - 362, BRASS_DARK), rect(x + w + 22, 362, 4, STAGE_H - 362, BRASS_DARK)]
    cx = x + w / 2
    for rail in (-1, 1):
        body.append(polygon([(cx + rail * 20, y + h - 4), (cx + rail * 92 - 5, STAGE_H), (cx + rail * 92 + 5, STAGE_H),
                             (cx + rail * 22, y + h - 4)], BRASS_LIGHT, opacity=0.7))
    yy, sh = y + h, 5.0
    while yy < STAGE_H:
        t = (yy - y - h) / (STAGE_H - y - h)
        body.append(rect(cx - 40 - 80 * t, yy, 80 + 160 * t, sh * 0.6, mix(NIGHT, TILE_BLUE, 0.35)))
        yy += sh
        sh *= 1.35
    # The gate's rail across the top of the mouth.
    body += [rect(x - 30, y - 26, w + 90, 12, IRON, rx=2, stroke=SOOT, stroke_width=1.5)]
    for k in range(6):
        body.append(circle(x - 20 + k * (w + 70) / 5, y - 20, 3, BRASS_DARK))
    body += way_sign(g, 8, 110, 92, -1, door_picto)
    body += archway(g, 14, 152, 80, 210, inside=mix(TILE_BLUE, SOOT, 0.5))
    body += sconce_glows(g, "f7")
    body += hazard_band(x - 26, 356, w + 52, 8)
    return body


# --- "f8": the workshop ----------------------------------------------------------------------

def bg_f8(g):
    brick = mix(mix(RED, SOOT, 0.55), TILE_BLUE, 0.15)
    body = tiles(0, 0, STAGE_W, 300, brick, tw=36, th=14, seed=37)
    body += grime(40, 60, 720, 220, seed=39, opacity=0.22)
    body += [rect(0, 300, STAGE_W, 62, mix(DEEP, SOOT, 0.2)), rect(0, 300, STAGE_W, 3, BRASS_DARK)]
    body.append(vault_shadow(g, 140, 0.85))
    body += floor(g, 362, colour=mix(DEEP, WOOD_DARK, 0.3), spacing=55, seed=38)
    body += archway(g, 14, 150, 80, 212, inside=mix(TILE_BLUE, SOOT, 0.6))
    # The shadow board, the vice and the jars are the workshop's furniture, each a thing of its
    # own that answers a tap with a shake: drawn dim, with no knob, handle or loose tool that asks
    # to be taken. The bench, its front of plain boards.
    body += [ellipse(420, 364, 290, 10, SOOT, opacity=0.4),
             rect(140, 300, 560, 14, shade_fill(g, WOOD, 300, 314), rx=2), rect(140, 314, 560, 48, WOOD_DARK)]
    body += [line(140, 314 + k * 16, 700, 314 + k * 16, mix(WOOD_DARK, SOOT, 0.35), 1.5) for k in range(1, 3)]
    body += hanging_lamp(g, 270, 0, 30) + hanging_lamp(g, 560, 0, 20)
    return body


def shadow_board(g, w, h):
    """The shadow board: painted outlines of the tools, all of them gone. Small, it hangs clear
    of the tool chest's lid and the peg board's door as they open."""
    sx, sy, sw, sh = -63, -64, 126, 128
    board = mix(mix(CREAM, WOOD, 0.35), SOOT, 0.35)
    body = [rect(sx, sy, sw, sh, board, rx=3)]
    holes = "".join(f"M{sx + 8 + c * 10} {sy + 8 + r * 10}h0.1" for r in range(12) for c in range(12))
    body.append(path(holes, "none", stroke=WOOD_DARK, stroke_width=2.4, stroke_linecap="round", opacity=0.35))
    outline = dict(fill=mix(WOOD_DARK, SOOT, 0.2), opacity=0.4)
    body += [rect(sx + 16, sy + 20, 8, 60, **outline), rect(sx + 8, sy + 16, 24, 14, rx=2, **outline),
             rect(sx + 48, sy + 18, 10, 70, **outline), circle(sx + 53, sy + 18, 10, **outline),
             polygon([(sx + 80, sy + 20), (sx + 112, sy + 20), (sx + 112, sy + 36), (sx + 80, sy + 76)], **outline),
             rect(sx + 16, sy + 100, 90, 10, rx=3, **outline)]
    return [group(body, transform=f"scale({num(SHADOW_BOARD_SCALE)})")]


SHADOW_BOARD_SCALE = 0.72


def vice(g, w, h):
    """The vice bolted to the bench's end, its foot on the bench top at the picture's foot."""
    iron = mix(IRON, SOOT, 0.45)
    return [rect(-25, -32, 52, 32, iron, rx=3), rect(-33, -22, 12, 14, iron), rect(23, -38, 10, 38, iron)]


def jar_shelves(g, w, h):
    """Two shelves of old jars, dusty and dark."""
    body = []
    for shelf_y in (-24, 46):
        body += [rect(-50, shelf_y, 100, 6, mix(WOOD, SOOT, 0.3)), rect(-50, shelf_y + 6, 100, 3, SOOT, opacity=0.4)]
        for k, colour in enumerate((AMBER, TILE_GREEN, CREAM, RED)):
            jx = -42 + k * 23
            body += [rect(jx, shelf_y - 26, 16, 26, mix(colour, SOOT, 0.6), rx=3, opacity=0.8),
                     rect(jx, shelf_y - 29, 16, 5, mix(BRASS_DARK, SOOT, 0.4), rx=1)]
    return body


# --- "f9": the lamp room ---------------------------------------------------------------------

def bg_f9(g):
    body = tiled_wall(g, 362, 300, upper=mix(TILE_BLUE, SOOT, 0.3), dado=mix(TILE_GREEN, SOOT, 0.4), seed=40)
    body += floor(g, 362, colour=mix(DEEP, SOOT, 0.3), seed=41)
    # Light from the lit rooms either side spills in through the two openings.
    body += archway(g, 14, 150, 80, 212, inside=mix(TILE_BLUE, SOOT, 0.3), glow=AMBER)
    body += archway(g, 706, 150, 80, 212, inside=mix(WOOD_DARK, SOOT, 0.3), glow=AMBER)
    body += [lamp_glow_disc(g, 60, 300, 170, AMBER, 0.2), lamp_glow_disc(g, 740, 300, 170, AMBER, 0.16)]
    # The ceiling rail the lamp bank hangs from, and its cable.
    body += [rect(200, 24, 400, 8, IRON), rect(232, 24, 6, 34, IRON), rect(562, 24, 6, 34, IRON)]
    body += conduit([(600, 28), (690, 28), (690, 140)])
    # Hooks along the wall where the lamps of the gangs hung.
    hooks = "".join(f"M{x} 248q0 8 6 8" for x in range(120, 700, 40))
    body += [rect(100, 240, 600, 6, WOOD_DARK), path(hooks, "none", stroke=IRON, stroke_width=2.5)]
    body.append(rect(0, 0, STAGE_W, STAGE_H, g.radial(400, 220, 520, [(0, SOOT, 0.05), (1, SOOT, 0.45)])))
    return body


# --- the ten views -------------------------------------------------------------------------

# A loose item in a view is the very picture that lands in the bar, lying on its warm pool, so
# the player knows it again among the icons.
PICKUPS = {
    "PickupIron": (3, "an iron piece"),
    "PickupPlate": (4, "a china plate"),
    "PickupCylinder": (5, "a brass cylinder"),
}
PICKUP_BOX = (64, 56)
PICKUP_SCALE = 0.8     # of the item's picture lying in the world and of the pool under it


def pickup_class(item):
    return {"frames": 1, "children": [picture("closeups/common/glint", scaleX=PICKUP_SCALE, scaleY=PICKUP_SCALE),
                                      picture(f"items/world/item{item:02d}", scaleX=PICKUP_SCALE,
                                              scaleY=PICKUP_SCALE)]}


def place_look(cls):
    """The waiting look of a place that lies in a view, drawn by the places' script."""
    def draw(g, w, h):
        import places
        return places.VIEW_LOOKS[cls](g, w, h)
    return draw


def scenery(name, cls, x, y, w, h, draw, sees, pic=None):
    """A thing of the room that opens nothing: a spot all the same, so that a tap on it gets an
    answer (a shake) rather than none, which read as a spot that failed."""
    return Thing(name, cls, x, y, w, h, draw, sees + "; nothing to be done with it", pic=pic, closeup=False)


# The caged lamps burning on the walls, by view: the view's background draws their light, and each
# lamp is a thing of its own that shakes at a tap. The service room's stands clear of the compass
# locker's door as it swings open, the gated passage's clear of the sign box's lid.
SCONCES = {"f2": ((270, 190), (530, 190)), "f3": ((230, 300),), "f4": ((200, 70),), "f5": ((495, 200),),
           "f6": ((280, 58), (520, 58)), "f7": ((380, 240),)}


def sconce_glows(g, view):
    return [sconce_glow(g, x, y) for x, y in SCONCES[view]]


def sconces(view, first):
    """The view's wall lamps as its spots m`first` on."""
    return [scenery(f"m{first + k}", "WallSconce", x, y, 56, 56, lambda g, w, h: sconce(0, 0),
                    "a caged lamp burning on the wall", pic="views/common/sconce")
            for k, (x, y) in enumerate(SCONCES[view])]


def pickup(name, cls, x, y, where):
    item, what = PICKUPS[cls]
    return Thing(name, cls, x, y, *PICKUP_BOX, None, f"{what} {where}", pic=f"items/world/item{item:02d}")


VIEWS = [
    View("main", "Symbol5_66", "The platform: the back wall of the platform with its bench, the way to the stairs "
         "on the left and to the ticket hall on the right.", bg_main, [
             Thing("m1", "Symbol1_67", 400, 272, 120, 86, s.crab_box, "a red crab-shaped tin box on the bench, "
                  "four dials set in its back"),
             Thing("m2", "Symbol39_104", 200, 150, 100, 86, s.wall_marks("Symbol39_104"), "painted marks on the tiles: "
                  "five boxes, a number in one"),
             Thing("m3", "Symbol79_106", 646, 165, 96, 76, s.switch_box, "a steel switch box, its lever socket "
                  "empty, a cable out to its dark lamp", marks=s.switch_marks),
             Thing("m4", "Symbol4_93", 170, 300, 80, 112, s.letter_locker, "a left-luggage locker shut by five "
                  "letter drums"),
             Thing("m5", "Symbol2_84", 545, 160, 84, 92, s.number_safe, "a small wall safe with three number "
                  "drums"),
             Thing("m6", "Symbol6_114", 626, 310, 150, 72, s.axe_cabinet, "the fire-axe case, held by a strip "
                  "of four empty slots", marks=s.axe_marks),
             scenery("m7", "LineMap", 400, 163, 100, 110, lambda g, w, h: line_map(-48, -53, painted=True),
                     "a map of the lines painted on the tiles"),
         ], [pickup("pt", "PickupIron", 120, 432, "on the floor by the stairs"),
             Thing("drip", "DrippingPipe", 160, 76, 120, 40, lambda g, w, h: pipe(-52, -20, -52, 0) + pipe(
                 -52, 0, 52, 0, joints=(2 / 3,)) + pipe(52, 0, 52, -20), "a pipe along the top of the wall, a drop "
                 "gathering under its joint; a tap lets the drop fall", tapped=False),
             Thing("sign", "WayOutSign", 470, 78, 110, 34, lambda g, w, h: [
                 shadow_rect(-w / 2, -h / 2, w, h, 4), rect(-w / 2, -h / 2, w, h, DEEP, rx=4, stroke=BRASS,
                                                            stroke_width=2)],
                   "a lit sign, WAY OUT and an arrow to the stairs; it takes the taps that land on it",
                   tapped=False)]),
    View("f1", "Symbol9_300", "The ticket hall: the booking office with its windows and counter, the platform "
         "through the arch on the left, the corridor through the opening on the right.", bg_f1, [
             Thing("m1", "Symbol8_329", 160, 282, 96, 150, s.ticket_machine, "a ticket machine with four clock dials"),
             Thing("m2", "Symbol40_340", 630, 110, 100, 86, s.wall_marks("Symbol40_340"), "painted marks on the tiles"),
             Thing("m3", "Symbol50_343", 640, 270, 88, 88, s.valve_spindle, "the water main's flange, its "
                  "handwheel gone: a bare spindle"),
             Thing("m4", "Symbol11_315", 160, 120, 88, 108, s.crab_poster, "an old seaside poster with a crab"),
             Thing("m5", "Symbol10_301", 310, 226, 84, 60, s.cash_box, "the clerk's cash box on the counter, "
                  "locked by five arrow dials"),
             Thing("m6", "rtgdrgt_318", 320, 310, 96, 72, s.grimy_plate, "a brass plate on the counter front, "
                  "black with grime"),
             Thing("m7", "Symbol83_353", 484, 310, 100, 72, s.colour_panel, "a panel of two buttons, a red "
                  "round one and a blue square one"),
         ], [pickup("pt", "PickupPlate", 130, 430, "on the floor by the arch"),
             pickup("ct", "PickupCylinder", 420, 232, "lying on the counter"),
             Thing("moth", "Symbol368_350", 306, 46, 40, 28, lambda g, w, h: [
                 ellipse(-7, -2, 8, 5, mix(CREAM, BRASS_DARK, 0.3)), ellipse(7, -2, 8, 5, mix(CREAM, BRASS_DARK, 0.3)),
                 ellipse(0, 0, 2.5, 7, BRASS_DARK)], "a moth resting under the lamp; taps go through it",
                   tapped=False),
             Thing("ww", "Symbol53_328", 690, 424, 170, 52, s.puddle, "water standing on the floor by the "
                   "drain", tapped=False)]),
    View("f2", "Symbol71_372", "The corridor: a short tiled passage that ends in a blank wall; the ticket hall "
         "lies back to the left.", bg_f2, [
             Thing("m1", "sazfds_378", 400, 216, 116, 116, s.compass_dial, "a big direction dial on the end wall, "
                  "its needle gone"),
             Thing("m2", "Symbol41_375", *SIDE_MARKS_BOX, s.wall_marks("Symbol41_375", flat=SIDE_MARKS_FLAT, warp=side_marks_warp),
                   "painted marks on the left-hand wall"),
             *sconces("f2", 3),
         ], boards=[("tray", "Symbol224_393", 640, 330)]),
    View("f3", "Symbol95_399", "The stairs landing: the flight up towards the exit in the middle, the platform "
         "through the arch on the right.", bg_f3, [
             Thing("m1", "Symbol42_414", 130, 118, 100, 86, s.wall_marks("Symbol42_414"), "painted marks on the tiles"),
             Thing("m2", "esedfsdsd_418", 150, 310, 96, 80, s.socket_panel, "a panel with two empty six-sided "
                  "sockets", marks=s.socket_marks),
             Thing("m3", "eeswtgfgt_435", 630, 322, 100, 84, s.cracked_block, "a cracked bulge of render with iron "
                  "in the cracks", marks=s.broken_marks),
             Thing("m4", "Symbol106copy_432", 600, 116, 96, 92, s.notice_sign, "an enamel notice with four signs"),
             Thing("m5", "Symbol32_400", 226, 196, 80, 96, s.keypad_box, "a keypad box of seven scattered studs"),
             Thing("m6", "Symbol108_444", 614, 222, 112, 56, s.plate_slots, "a wooden bar with four empty round "
                  "plate recesses", marks=s.plate_marks),
             *sconces("f3", 7),
         ]),
    View("f4", "Symbol97_455", "The blocked exit: the last flight to the street behind a shut grate, the "
         "winding wheel beside it; the stairs lie back behind the player.", bg_f4, [
             Thing("m1", "sdazfsdf_456", 150, 304, 72, 96, s.dustbin, "a green litter bin"),
             Thing("m2", "Symbol78_462", 165, 160, 88, 88, s.button_box, "a padlocked junction box with sixteen "
                  "keys"),
             Thing("m3", "Symbol90_473", 650, 304, 84, 88, s.dial_cabinet, "a grey cabinet shut by four number dials"),
             Thing("m4", "Symbol98_481", 645, 190, 136, 136, s.handwheel, "the big red wheel that winds the "
                  "grate"),
             *sconces("f4", 5),
         ], [Thing("ff", "Symbol125_486", 400, 204, 264, 280, s.exit_grate, "the exit's grate, let down and "
                   "shut", tapped=False)]),
    View("f5", "Symbol170_489", "The service room: pipes, a shelf of tins, the steel door up to the gated "
         "passage; the blocked exit lies back to the left.", bg_f5, [
             Thing("m1", "Symbol29_490", 190, 170, 124, 96, s.relay_board, "a board of thirty-six relay flags"),
             Thing("m2", "Symbol75_535", 610, 180, 92, 110, s.compass_locker, "a locker with four compass "
                  "dials"),
             Thing("m3", "Symbol65_529", 620, 318, 112, 88, s.nailed_crate, "a wooden crate nailed shut",
                   marks=s.split_marks),
             scenery("m4", "PipeGauge", *GAUGE, 56, 56, gauge, "a pressure gauge on the pipe down the wall"),
             scenery("m5", "ShelfTins", 203, 304, 170, 56, tins, "five old tins on the shelf"),
             *sconces("f5", 6),
         ], [pickup("ct", "PickupCylinder", 150, 428, "on the floor under the shelf"),
             Thing(None, "Symbol30_521", 712, 130, 110, 64, place_look("Symbol30_521"), "a barred vent high on the "
                   "wall, a paper and a plate caught behind the bars", pic="views/f5/vent"),
             Thing(None, "Symbol45_525", 690, 432, 112, 72, place_look("Symbol45_525"), "a heap of coal and rubble "
                   "on the floor, something steel in it", pic="views/f5/heap")]),
    View("f6", "Symbol174_545", "The gated passage: an arch shut by a lattice gate; the service room lies back "
         "through the arch on the left.", bg_f6, [
             Thing("m1", "Symbol80_612", 200, 150, 92, 92, s.flower_box, "a box with four flower dials"),
             Thing("m2", "Symbol100_572", 190, 290, 150, 84, s.tile_slider, "a board of sockets joined by "
                  "lines, four number tiles on it and six round sockets empty", marks=s.button_marks),
             Thing("m3", "Symbol28_548", 600, 150, 104, 84, s.shape_box, "a box with four dials of signs"),
             Thing("m4", "asdas_563", 610, 290, 120, 76, s.handle_mechanism, "a gearbox whose handle is missing"),
             *sconces("f6", 5),
         ], [Thing(None, "Symbol27_546", 400, 251, 216, 186, s.lattice_gate, "the lattice gate, shut")]),
    View("f7", "Symbol175_621", "The tunnel mouth: the end of the platform, the track running into the bore "
         "behind a sliding gate; the gated passage lies back to the left.", bg_f7, [
             Thing("m1", "Symbol23_627", 200, 160, 104, 84, s.arrow_drum_box, "a lock of four arrow drums"),
             Thing("m2", "Symbol167_638", 330, 120, 72, 88, s.dark_lamp, "a caged wall lamp with no bulb"),
             Thing("m3", "Symbol22_622", 220, 300, 76, 100, s.key_box, "a brass key switch"),
             *sconces("f7", 4),
         ], [pickup("pt", "PickupPlate", 600, 350, "on the track inside the tunnel, behind the gate"),
             Thing("bs", "GateBlocker", 585, 235, 290, 290, s.sliding_gate, "the sliding gate, run shut across "
                   "the mouth; until it opens it takes every tap over the tunnel, the plate's too", covers=("pt",),
                   tapped=False)],
         boards=[("gate", "Symbol245_647", 585, 235)]),
    View("f8", "Symbol176_654", "The workshop: a bench with its vice, the shadow board of the tools, shelves of "
         "jars; the lamp room lies back to the left.", bg_f8, [
             Thing("m1", "Symbol20_655", 270, 252, 124, 100, s.tool_chest, "a red tool chest with four dials of "
                  "iron numerals"),
             Thing("m2", "Symbol49_665", 556, 165, 156, 84, s.peg_puzzle, "a board of three rows of eight sockets, "
                  "coloured pegs in some"),
             scenery("m3", "ShadowBoard", 340, 118, 100, 96, shadow_board, "the shadow board, the tools' outlines "
                     "painted on it and every tool gone"),
             scenery("m4", "BenchVice", 653, 300, 70, 80, vice, "the vice bolted to the bench"),
             scenery("m5", "JarShelves", 690, 154, 104, 112, jar_shelves, "two shelves of old jars"),
         ]),
    View("f9", "Symbol177_688", "The lamp room: dark, its lamp bank unlit; the tunnel mouth lies to the left and "
         "the workshop to the right.", bg_f9, [
             Thing("m1", "Symbol17_723", 500, 180, 100, 100, s.wall_safe, "a safe door set in the wall, five number "
                  "dials"),
             Thing("m2", "Symbol12copy_689", 640, 160, 88, 88, s.dot_keys, "eight round brass keys in a ring"),
             Thing("m3", "Symbol15_710", 310, 305, 110, 100, s.gear_plate, "gears on a plate, one shaft bare"),
             Thing("m4", "BrokenLamp", 640, 305, 80, 96, s.broken_lamp, "a smashed miner's lamp on a hook; "
                  "nothing to be done with it", closeup=False),
             Thing("m5", "Symbol43_733", 150, 150, 100, 86, s.wall_marks("Symbol43_733"), "painted marks on the tiles"),
             Thing("m6", "Symbol73_705", 300, 175, 104, 88, s.flower_tiles, "a panel of flower tiles, dim in the "
                  "dark"),
             Thing("m7", "Symbol16_714", 150, 305, 90, 80, s.screw_cover, "a cover plate sitting loose and askew, "
                   "its four screw holes empty"),
             Thing("m8", "sdfsdg_737", 490, 310, 104, 76, s.cylinder_block, "a brass block with three empty "
                  "round sockets", marks=s.cylinder_marks),
         ], [Thing("mm", "Symbol130_704", 400, 88, 320, 64, s.lamp_bank, "the bank of five big lamps, dark, and the "
                   "dark of the room over everything in it; it takes no taps", tapped=False, veil=s.darkness)]),
]


# --- checks --------------------------------------------------------------------------------

def overlaps(a, b):
    return a[0] < b[2] and b[0] < a[2] and a[1] < b[3] and b[1] < a[3]


def layout_problems():
    """Spots and items a finger cannot find are worse than ugly ones: refuse to write them."""
    problems = []
    for view in VIEWS:
        things = view.spots + view.extras
        names = [t.name for t in view.spots]
        if names != [f"m{k}" for k in range(1, len(names) + 1)]:
            problems.append(f"{view.label}: spots must be m1..mN in order, not {names}")
        for t in things:
            tag = f"{view.label} {t.name or t.cls}"
            x0, y0, x1, y1 = t.box()
            if x0 < 0 or y0 < 0 or x1 > STAGE_W or y1 > STAGE_H:
                problems.append(f"{tag}: leaves the stage")
            if t.tapped and (t.w < MIN_TAP or t.h < MIN_TAP):
                problems.append(f"{tag}: smaller than {MIN_TAP} x {MIN_TAP}")
            for control, area in CONTROLS.items():
                if overlaps(t.box(), area):
                    problems.append(f"{tag}: lies under the {control}")
        for i, a in enumerate(things):
            for b in things[i + 1:]:
                if overlaps(a.box(), b.box()) and b.name not in a.covers and a.name not in b.covers:
                    problems.append(f"{view.label}: {a.name or a.cls} and {b.name or b.cls} overlap")
    return problems


# --- output --------------------------------------------------------------------------------

def thing_picture(view, t):
    return t.pic or f"views/{view.label}/{t.name or 'gate'}"


def draw_thing(pic, t):
    g = Gradients()
    write_svg(pic, (-t.w / 2, -t.h / 2, t.w, t.h), t.draw(g, t.w, t.h), g)


def child(t):
    c = {"name": t.name} if t.name else {}
    c.update({"clip": t.cls, "x": t.x, "y": t.y})
    if t.veil:
        # A veil over the whole room must never take the taps meant for what lies under it.
        c.update({"mouseEnabled": False, "mouseChildren": False})
    return c


def notes():
    out = ["# The views of the station", "",
           "Written by `tools/art/views.py` from the same tables that place the pictures; edit the script, "
           "not this file.", "",
           "Positions are stage pixels of the middle of each thing's picture (its origin). Every view lays its "
           "spots `m1`..`mN` over its background, then its loose items and other named clips, in the order of "
           "its table.", ""]
    for view in VIEWS:
        out += [f"## \"{view.label}\": `{view.cls}`", "", view.place, "",
                "| instance | class | position | what the player sees |", "|---|---|---|---|"]
        for t in view.spots + view.extras:
            name = f"`{t.name}`" if t.name else "(unnamed)"
            out.append(f"| {name} | `{t.cls}` | {num(t.x)}, {num(t.y)} | {t.sees} |")
        out.append("")
    return "\n".join(out)


def keyed(pic, keys, **place):
    """A picture child driven by keyframes: each key is (frame, properties, tween to the next)."""
    child = picture(pic, **place)
    child["keys"] = [dict(frame=f, tween=t, **props) for f, props, t in keys]
    return child


def mains_lamps(bank):
    """The flower tiles take no tap until the power is on: they stand in shade under a dead lamp,
    which lights with the room."""
    tiles_at = next(t for v in VIEWS if v.label == "f9" for t in v.spots if t.cls == "Symbol73_705")
    place = {"x": tiles_at.x - bank.x, "y": tiles_at.y - bank.y}
    out = []
    for lit, alpha in ((False, (1, 0)), (True, (0, 1))):
        pic = f"views/f9/tiles_power_{'on' if lit else 'off'}"
        g = Gradients()
        w, h = tiles_at.w, tiles_at.h
        write_svg(pic, (-w / 2 - 12, -h / 2 - 26, w + 24, h + 28), mains_lamp(g, w, h, lit), g)
        out.append(keyed(pic, [(1, {"alpha": alpha[0]}, False), (2, {"alpha": alpha[0]}, True),
                               (8, {"alpha": alpha[1]}, False)], **place))
    return out


def lit_lamps(bank):
    """The bank's lamps burning, over their dark look: they light as the darkness lifts."""
    pic = "views/f9/mm_lit"
    g = Gradients()
    write_svg(pic, (-bank.w / 2, -bank.h / 2, bank.w, bank.h), s.lamp_bank(g, bank.w, bank.h, lit=True), g)
    return keyed(pic, [(1, {"alpha": 0}, False), (2, {"alpha": 0}, True), (8, {"alpha": 1}, False)])


def animate(cls, parts, t):
    """The frames of the clips that play in a view; every other extra stands still."""
    if cls == "Symbol130_704":
        # The lamps come on: the room's darkness lifts between frames 2 and 8, lit from 9.
        veil, lamps = parts
        return {"frames": 9, "children": [
            keyed(veil["picture"], [(1, {"alpha": 1}, False), (2, {"alpha": 1}, True), (8, {"alpha": 0}, False)],
                  x=veil.get("x", 0), y=veil.get("y", 0)),
            lamps, lit_lamps(t)] + mains_lamps(t) + [
            keyed("closeups/common/glow", [(1, {"alpha": 0}, False), (2, {"alpha": 0}, True),
                                            (8, {"alpha": 0.9, "scaleX": 3.2, "scaleY": 0.8}, False)])]}
    if cls == "Symbol53_328":
        # The water runs away through the drain; "s1" is the dry floor.
        return {"frames": 38, "labels": {"s1": 38}, "children": [
            keyed(parts[0]["picture"], [(1, {"alpha": 1}, False), (2, {"alpha": 1}, True),
                                         (37, {"alpha": 0, "scaleX": 0.35, "scaleY": 0.35}, False)])]}
    if cls == "Symbol125_486":
        # The way out: the grate rises into the ceiling and daylight floods the stairs behind.
        return {"frames": 120, "children": [
            keyed("closeups/common/glow", [(1, {"alpha": 0}, False), (2, {"alpha": 0}, True),
                                            (100, {"alpha": 1, "scaleX": 3.0, "scaleY": 3.6}, False)]),
            keyed(parts[0]["picture"], [(1, {}, False), (2, {"y": 0}, True),
                                         (100, {"y": -t.h * 0.9, "alpha": 0, "scaleY": 0.4}, False)])]}
    return {"frames": 1, "children": parts}


def main():
    problems = layout_problems()
    if problems:
        raise SystemExit("views.py: " + "\n".join(problems))
    layers, extras = {}, {}
    for view in VIEWS:
        g = Gradients()
        write_svg(f"views/{view.label}/bg", (0, 0, STAGE_W, STAGE_H), view.draw_bg(g), g)
        children = [picture(f"views/{view.label}/bg")]
        for t in view.spots:
            pic = thing_picture(view, t)
            draw_thing(pic, t)
            if not t.closeup:
                extras[t.cls] = {"frames": 1, "children": [picture(pic)]}
            children.append(child(t))
        for t in view.extras:
            pic = thing_picture(view, t)
            if t.cls in PICKUPS:
                extras[t.cls] = pickup_class(PICKUPS[t.cls][0])
            elif t.cls not in extras:
                draw_thing(pic, t)
                parts = [picture(pic)]
                if t.veil:
                    veil = Gradients()
                    write_svg(f"{pic}_veil", (0, 0, STAGE_W, STAGE_H), t.veil(veil, STAGE_W, STAGE_H), veil)
                    parts.insert(0, picture(f"{pic}_veil", -t.x, -t.y))
                extras[t.cls] = animate(t.cls, parts, t)
            children.append(child(t))
        children += [{"name": n, "clip": cls, "x": x, "y": y} for n, cls, x, y in view.boards]
        layers[view.cls] = {"frames": 1, "children": children}
    # A thing whose class another script has taken over keeps its picture here, for that script
    # to build on, and leaves its class to that script.
    taken = classes_defined_elsewhere("views")
    layers.update(sorted((cls, extra) for cls, extra in extras.items() if cls not in taken))
    write_library("views", layers)
    (ROOT / "docs" / "views.md").write_text(notes())


if __name__ == "__main__":
    main()
