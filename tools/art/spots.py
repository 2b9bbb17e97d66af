"""The pictures of the things a player can tap in the views: spots, loose items and the clips
that close-ups and puzzles animate. Each draws around its own origin, in a box w x h, and
returns its shapes; the views place the origin where the thing stands.

Every spot keeps a brass or bright edge and its own drop shadow so that it stands off the
tiles behind it at phone size.
"""

import math
import random

import clue_marks
import codes
import numbers_board
import peg_board

from fit import PLATE_HOLE

from fixtures import (ENAMEL_RED, IRON, SHADOW_DX, SHADOW_DY, STEEL, STEEL_DARK, WOOD, WOOD_DARK,
                      arrow_mark, brass_fill, crab, dial, direction_rose, drums, glint,
                      hinge_pair, padlock, plate_box, push_button, ring_ticks, screw, screw_hole, shade_fill,
                      shadow_rect, shape_mark, train_picto)
from palette import (AMBER, BRASS, BRASS_DARK, BRASS_LIGHT, CREAM, DEEP, NIGHT, RED, SOOT, TILE_BLUE,
                     TILE_GREEN, UNSEEN, circle, ellipse, group, line, mix, num, path, polygon, rect)


# --- wall markings ---------------------------------------------------------------------------

# The strip of five boxes as the clue close-up paints it, in its own units.
WALL_STRIP = (-165, -45, 330, 90)


def wall_marks(cls, flat=None, warp=None):
    """The painted marks of the wall `cls` as its close-up shows them, small: the five boxes on a
    scrubbed patch, this wall's number in its box. For a wall seen at an angle, flat is the patch's
    size as painted and warp maps it into the picture (near enough by its slope at the middle)."""
    def draw(g, w, h):
        fw, fh = flat or (w - 12, h - 12)
        x, y, sw, sh = WALL_STRIP
        k = min(fw / sw, fh / sh)
        patch = rect(x - 6, y - 6, sw + 12, sh + 12, CREAM, rx=6, opacity=0.14)
        shapes = [patch] + clue_marks.wall_marks(cls)(g, WALL_STRIP)
        to = warp or (lambda u, v: (u, v))
        (ox, oy), (ux, uy), (vx, vy) = to(0, 0), to(1, 0), to(0, 1)
        a, b, c, d = ((ux - ox) * k, (uy - oy) * k, (vx - ox) * k, (vy - oy) * k)
        return [group(shapes, transform=f"matrix({num(a)} {num(b)} {num(c)} {num(d)} {num(ox)} {num(oy)})")]
    return draw


# What a dial shows before it is first turned, small, by the kind of its faces.
FIRST_FACE = {
    "pips": lambda cx, cy, r: [circle(cx, cy, max(0.9, r * 0.2), NIGHT)],
    "clock": lambda cx, cy, r: clue_marks.clock_hand(codes.FACES["clock"][0], cx, cy, r),
    "arrows": lambda cx, cy, r: arrow_mark(cx, cy, r * 0.6, 0, NIGHT),
    "numbers": lambda cx, cy, r: clue_marks.painted_number("1", cx, cy, r * 1.1, NIGHT, width=r * 0.24),
    "flowers": lambda cx, cy, r: clue_marks.flower_face(*codes.FACES["flowers"][0], cx, cy, r * 0.85),
}


def dial_row(g, cx, cy, n, r, pitch, lock, face=CREAM):
    """n small combination dials side by side, each showing the face `lock` starts on, as its
    panel shows them close."""
    kind = codes.DIAL_LOCKS[lock]["faces"]
    mark = FIRST_FACE[kind]
    rim = clue_marks.DIAL_RIMS.get(kind) or brass_fill(g, cy - r, cy + r)
    out = []
    for k in range(n):
        dx = cx + (k - (n - 1) / 2) * pitch
        out += [circle(dx + 1, cy + 1.5, r + 1, SOOT, opacity=0.5), circle(dx, cy, r, rim),
                circle(dx, cy, r * 0.74, face)] + mark(dx, cy, r * 0.74)
    return out


# Where the dials of the crab's back sit, shared with the lid that lifts in its close-up.
def crab_dials(g, cx, cy, w):
    return dial_row(g, cx, cy, 4, w * 0.05, w * 0.13, "Symbol178_68")


# --- "main": the platform ------------------------------------------------------------------

def crab_box(g, w, h):
    """A red tin box in the shape of a crab, four combination dials set in its back."""
    return [ellipse(SHADOW_DX, h / 2 - 8, w * 0.42, 6, SOOT, opacity=0.5)] + crab(0, 4, w * 0.38) + \
        crab_dials(g, 0, 8, w)


# The switch box as its close-up lays it out, in the close-up's units about the box's middle:
# the box, the lever's socket in it, and the cable out to the lamp it lights.
SWITCH_SPAN = (-124, -112, 412, 224)
SWITCH_LAMP = (262, -60)


def switch_scale(w, h):
    return min((w - 8) / SWITCH_SPAN[2], (h - 8) / SWITCH_SPAN[3])


def switch_middle():
    return SWITCH_SPAN[0] + SWITCH_SPAN[2] / 2, SWITCH_SPAN[1] + SWITCH_SPAN[3] / 2


def switch_box(g, w, h):
    """The steel switch box as its close-up draws it, small: the empty socket of its lever, the
    red cable out to its dark lamp. The fitted lever and the lit lamp lie over this as marks."""
    k = switch_scale(w, h)
    mx, my = switch_middle()
    lx, ly = SWITCH_LAMP
    cable = f"M120 40H200V{num(ly)}H{num(lx - 26)}"
    body = [shadow_rect(-120, -108, 240, 216, 8), rect(-120, -108, 240, 216, shade_fill(g, STEEL, -108, 108), rx=8,
                                                      stroke=STEEL_DARK, stroke_width=4),
            path(cable, "none", stroke=SOOT, stroke_width=10, stroke_linejoin="round"),
            path(cable, "none", stroke=mix(RED, SOOT, 0.3), stroke_width=5, stroke_linejoin="round"),
            rect(lx - 12, ly + 22, 24, 18, STEEL_DARK, rx=2),
            circle(lx, ly + 4, 24, mix(CREAM, SOOT, 0.6), stroke=SOOT, stroke_width=3),
            rect(-44, -64, 88, 128, SOOT, rx=6), rect(-40, -60, 80, 120, NIGHT, rx=4),
            circle(0, 0, 34, "none", stroke=AMBER, stroke_width=4, stroke_dasharray="10 8", opacity=0.85),
            circle(-60, 0, 12, mix(TILE_GREEN, SOOT, 0.6), stroke=SOOT, stroke_width=3)]
    for sx in (-106, 106):
        for sy in (-94, 94):
            body.append(circle(sx, sy, 7, STEEL_DARK))
    return [group(body, transform=f"scale({num(k)}) translate({num(-mx)} {num(-my)})")]


def switch_marks(w, h):
    """The lever once fitted, and once thrown the lever up and the lamp lit, as the close-up
    shows them."""
    k = switch_scale(w, h)
    mx, my = switch_middle()
    lx, ly = SWITCH_LAMP
    at = (-mx * k, -my * k)
    fitted = ("places/switchbox_fitted", *at, k)
    return [("Symbol181_107_placed1", [fitted, ("places/SwitchLever_1", *at, k)]),
            ("Symbol181_107_placed2", [fitted, ("places/SwitchLever_2", *at, k),
                                       ("places/bulb_lit", (lx - mx) * k, (ly - my) * k, k)])]


def drum_letter_s(k, cx, cy, r):
    """The S every letter drum shows before it is turned, as in the close-up."""
    w, h = r * 0.8, r * 1.25
    d = (f"M{num(cx + w)} {num(cy - h * 0.7)}C{num(cx + w * 0.4)} {num(cy - h * 1.1)} {num(cx - w)} {num(cy - h)} "
         f"{num(cx - w)} {num(cy - h * 0.45)}C{num(cx - w)} {num(cy)} {num(cx + w)} {num(cy)} {num(cx + w)} "
         f"{num(cy + h * 0.45)}C{num(cx + w)} {num(cy + h)} {num(cx - w * 0.4)} {num(cy + h * 1.1)} {num(cx - w)} "
         f"{num(cy + h * 0.7)}")
    return [path(d, "none", stroke=NIGHT, stroke_width=num(r * 0.42), stroke_linecap="round")]


def letter_locker(g, w, h):
    """A left-luggage locker held by a row of five letter drums."""
    x, y, bw, bh = -w / 2 + 2, -h / 2 + 2, w - 8, h - 8
    body = plate_box(g, x, y, bw, bh, mix(TILE_BLUE, TILE_GREEN, 0.4))
    body += [rect(x + 14, y + 14 + k * 7, bw - 28, 3, SOOT, opacity=0.55) for k in range(4)]
    body += drums(g, x + 10, y + bh * 0.5, bw - 20, 20, 5, marks=drum_letter_s)
    body += [rect(x + bw / 2 - 12, y + bh - 26, 24, 8, BRASS, rx=3, stroke=BRASS_DARK, stroke_width=1.5)]
    body += hinge_pair(x + 4, y, bh)
    return body


def number_safe(g, w, h):
    """A small wall safe with three number drums over its handle."""
    x, y, bw, bh = -w / 2 + 2, -h / 2 + 2, w - 8, h - 8
    body = plate_box(g, x, y, bw, bh, STEEL_DARK)
    body += [rect(x + 10, y + 10, bw - 20, bh - 20, "none", stroke=mix(STEEL_DARK, CREAM, 0.25), stroke_width=2,
                  rx=3)]
    body += drums(g, x + 16, y + 22, bw - 32, 26, 3)
    hx, hy = x + bw / 2, y + bh - 26
    body += [circle(hx, hy, 11, brass_fill(g, hy - 11, hy + 11), stroke=BRASS_DARK, stroke_width=1.5),
             line(hx - 9, hy, hx + 9, hy, BRASS_DARK, 4, stroke_linecap="round")]
    return body


# The axe case as its close-up lays it out, in the close-up's units about the middle of its
# content: the red case with the axe lying in it, and below it the strip of four steel slots.
AXE_CASE = (-150, -100, 300, 110)
AXE_STRIP = (-227, 42, 454, 56)
AXE_SLOT_PITCH, AXE_SLOT_Y = 110, 70


def axe_scale(w, h):
    return min((w - 8) / AXE_STRIP[2], (h - 8) / (AXE_STRIP[1] + AXE_STRIP[3] - AXE_CASE[1]))


def axe_middle():
    return (AXE_CASE[1] + AXE_STRIP[1] + AXE_STRIP[3]) / 2


def axe_case_box(w, h):
    """The case's front, which opens, in the picture's coordinates."""
    k = axe_scale(w, h)
    x, y, cw, ch = AXE_CASE
    return (x * k, (y - axe_middle()) * k, cw * k, ch * k)


def axe_cabinet(g, w, h, case=True):
    """The fire-axe case drawn as its close-up shows it, small: the axe lying in the red case
    and, below, the strip of four slots that hold its glass; the steel laid in them lies over
    this as marks that follow the slots' flags. Without the case, the strip alone, which stays
    when the case opens."""
    k = axe_scale(w, h)
    cx, cy, cw, ch = AXE_CASE
    sx, sy, sw, sh = AXE_STRIP
    body = []
    if case:
        body += [shadow_rect(cx, cy, cw, ch, 8), rect(cx, cy, cw, ch, shade_fill(g, ENAMEL_RED, cy, cy + ch), rx=8,
                                                      stroke=mix(RED, SOOT, 0.5), stroke_width=4),
                 rect(cx + 16, cy + 14, cw - 32, ch - 28, mix(SOOT, TILE_BLUE, 0.3), rx=4),
                 line(-100, cy + 50, 74, cy + 50, mix(WOOD, CREAM, 0.1), 12, stroke_linecap="round"),
                 *fire_axe_head(68, cy + 50),
                 rect(cx + 16, cy + 14, cw - 32, ch - 28, CREAM, opacity=0.12, rx=4)]
    body += [shadow_rect(sx, sy, sw, sh, 6), rect(sx, sy, sw, sh, shade_fill(g, STEEL_DARK, sy, sy + sh), rx=6,
                                                  stroke=mix(STEEL_DARK, SOOT, 0.5), stroke_width=3)]
    for x, y in axe_slots():
        body.append(rect(x - 44, y - 14, 88, 28, SOOT, rx=3))
    return [group(body, transform=f"scale({num(k)}) translate(0 {num(-axe_middle())})")]


def fire_axe_head(x, y):
    """A fire axe's head on the end of its handle at x, y, as the bar's icon draws it: a red head
    with a curved steel edge above the handle and a back spike below."""
    return [path(f"M{x - 10} {y - 8}L{x - 18} {y - 30}Q{x} {y - 40} {x + 18} {y - 30}L{x + 10} {y - 8}Z", RED,
                 stroke=SOOT, stroke_width=2, stroke_linejoin="round"),
            path(f"M{x - 17} {y - 28}Q{x} {y - 37} {x + 17} {y - 28}", "none", stroke=mix(STEEL, CREAM, 0.3),
                 stroke_width=5, stroke_linecap="round"),
            rect(x - 11, y - 10, 22, 20, mix(RED, SOOT, 0.25), rx=3, stroke=SOOT, stroke_width=2),
            path(f"M{x - 7} {y + 10}L{x} {y + 32}L{x + 7} {y + 10}Z", RED, stroke=SOOT, stroke_width=2,
                 stroke_linejoin="round")]


def axe_slots():
    return [((n - 1.5) * AXE_SLOT_PITCH, AXE_SLOT_Y) for n in range(4)]


def axe_marks(w, h):
    """The steel pieces laid in the case's slots, as the close-up's slots show them."""
    k = axe_scale(w, h)
    return [(f"Symbol185_116_placed{n + 1}", [("places/SteelSlot_2", x * k, (y - axe_middle()) * k, k)])
            for n, (x, y) in enumerate(axe_slots())]


# --- "f1": the ticket hall -------------------------------------------------------------------

def ticket_machine(g, w, h):
    """A ticket machine on its plinth: a dark window, four clock dials, a coin slot and the
    chute below."""
    x, y, bw, bh = -w / 2 + 4, -h / 2 + 2, w - 12, h - 10
    body = [shadow_rect(x, y, bw, bh, 8),
            rect(x, y, bw, bh, shade_fill(g, TILE_GREEN, y, y + bh), rx=8, stroke=BRASS_DARK, stroke_width=2),
            path(f"M{num(x)} {num(y + 26)}Q{num(x + bw / 2)} {num(y - 6)} {num(x + bw)} {num(y + 26)}Z",
                 brass_fill(g, y, y + 26)),
            rect(x + 12, y + 30, bw - 24, 26, NIGHT, rx=3, stroke=BRASS, stroke_width=2),
            rect(x + 16, y + 34, 20, 4, AMBER, opacity=0.7),
            rect(x, y + bh - 14, bw, 14, IRON, rx=3)]
    body += dial_row(g, x + bw / 2, y + 80, 4, 8, 19, "Symbol186_330")
    body += [rect(x + bw / 2 - 10, y + 106, 20, 4, SOOT, rx=2),
             rect(x + 14, y + 116, bw - 28, 12, SOOT, rx=3), rect(x + 18, y + 119, bw - 36, 3, BRASS_DARK)]
    return body


def valve_wheel(g, w, h):
    """A red handwheel on the flange of the water main."""
    r = min(w, h) / 2 - 6
    body = [circle(SHADOW_DX, SHADOW_DY, r, SOOT, opacity=0.45),
            circle(0, 0, r * 0.55, STEEL_DARK, stroke=SOOT, stroke_width=2)]
    for k in range(6):
        a = math.radians(k * 60)
        body.append(circle(math.sin(a) * r * 0.45, math.cos(a) * r * 0.45, 2.5, BRASS_DARK))
    spokes = "".join(f"M0 0L{num(math.sin(math.radians(k * 72 + 20)) * r * 0.85)} "
                     f"{num(-math.cos(math.radians(k * 72 + 20)) * r * 0.85)}" for k in range(5))
    body += [path(spokes, "none", stroke=mix(RED, SOOT, 0.35), stroke_width=8, stroke_linecap="round"),
             path(spokes, "none", stroke=RED, stroke_width=5, stroke_linecap="round"),
             circle(0, 0, r * 0.85, "none", stroke=mix(RED, SOOT, 0.35), stroke_width=11),
             circle(0, 0, r * 0.85, "none", stroke=RED, stroke_width=8),
             path(f"M{num(-r * 0.6)} {num(-r * 0.6)}A{num(r * 0.85)} {num(r * 0.85)} 0 0 1 {num(r * 0.3)} "
                  f"{num(-r * 0.8)}", "none", stroke=CREAM, stroke_width=2.5, opacity=0.45, stroke_linecap="round"),
             circle(0, 0, r * 0.22, brass_fill(g, -r * 0.22, r * 0.22), stroke=BRASS_DARK, stroke_width=1.5),
             rect(-3, -3, 6, 6, BRASS_DARK)]
    return body


def valve_spindle(g, w, h):
    """The flange of the water main with its handwheel gone: the bare square spindle, and a faint
    ring where a wheel would turn."""
    r = min(w, h) / 2 - 6
    body = [circle(0, 0, r * 0.85, SOOT, opacity=0.08),
            circle(0, 0, r * 0.85, "none", stroke=AMBER, stroke_width=2, stroke_dasharray="6 5", opacity=0.6),
            circle(SHADOW_DX, SHADOW_DY, r * 0.55, SOOT, opacity=0.45),
            circle(0, 0, r * 0.55, STEEL_DARK, stroke=SOOT, stroke_width=2)]
    for k in range(6):
        a = math.radians(k * 60)
        body.append(circle(math.sin(a) * r * 0.45, math.cos(a) * r * 0.45, 2.5, BRASS_DARK))
    body += [rect(-7, -7, 14, 14, STEEL, stroke=SOOT, stroke_width=1.5), rect(-3, -3, 6, 6, STEEL_DARK)]
    return body


def crab_poster(g, w, h):
    """An old seaside poster: a red crab on the sand under a blue sky."""
    x, y, bw, bh = -w / 2 + 2, -h / 2 + 2, w - 8, h - 8
    body = [shadow_rect(x, y, bw, bh, 3), rect(x, y, bw, bh, BRASS, rx=3),
            rect(x + 5, y + 5, bw - 10, bh - 10, CREAM),
            rect(x + 5, y + 5, bw - 10, bh * 0.42, mix(TILE_BLUE, CREAM, 0.45)),
            circle(x + bw - 22, y + 22, 9, AMBER),
            path(f"M{num(x + 5)} {num(y + bh * 0.48)}q12 -7 24 0t24 0t24 0V{num(y + bh * 0.58)}H{num(x + 5)}Z",
                 mix(TILE_BLUE, TILE_GREEN, 0.5)),
            rect(x + 5, y + bh * 0.56, bw - 10, bh * 0.44 - 5, mix(CREAM, AMBER, 0.35))]
    body += crab(0, y + bh * 0.74, 20)
    body.append(rect(x + 5, y + 5, bw - 10, 6, SOOT, opacity=0.15))
    return body


def cash_box(g, w, h):
    """The booking clerk's cash box, dial-locked, sitting on the counter."""
    x, y, bw, bh = -w / 2 + 2, -h / 2 + 8, w - 8, h - 14
    body = [ellipse(SHADOW_DX, y + bh + 1, bw / 2 + 2, 4, SOOT, opacity=0.5),
            path(f"M{num(-12)} {num(y)}V{num(y - 6)}H12V{num(y)}", "none", stroke=BRASS_DARK, stroke_width=3)]
    body += plate_box(g, x, y, bw, bh, mix(RED, DEEP, 0.55), rx=4, rivets=False)
    for cx in (x + 4, x + bw - 4):
        for cy in (y + 4, y + bh - 4):
            body.append(rect(cx - 4, cy - 4, 8, 8, BRASS, rx=1))
    body += dial_row(g, x + bw / 2, y + bh / 2, 5, 5.5, 13, "Symbol190_304")
    return body


def grimy_plate(g, w, h):
    """A brass wall plate gone black with soot, as its close-up shows it: four faint rings of what
    it says lie under the grime, and nothing of it can be read."""
    x, y, bw, bh = -w / 2 + 2, -h / 2 + 2, w - 8, h - 8
    rng = random.Random(31)
    body = [shadow_rect(x, y, bw, bh, 3), rect(x, y, bw, bh, brass_fill(g, y, y + bh), rx=3),
            rect(x + 4, y + 4, bw - 8, bh - 8, g.radial(0, 0, bw * 0.55, [(0, SOOT, 0.85), (0.7, SOOT, 0.92),
                                                                          (1, mix(SOOT, BRASS_DARK, 0.3), 0.7)]),
                 rx=2)]
    for _ in range(8):
        body.append(ellipse(rng.uniform(x + 10, x + bw - 10), rng.uniform(y + 10, y + bh - 10), rng.uniform(6, 14),
                            rng.uniform(4, 8), mix(SOOT, BRASS_DARK, 0.25), opacity=round(rng.uniform(0.3, 0.6), 2)))
    pitch = (bw - 16) / 4
    for k in range(4):
        body.append(circle(x + 8 + pitch * (k + 0.5), 0, pitch * 0.4, "none", stroke=mix(BRASS_DARK, SOOT, 0.5),
                           stroke_width=1.2, opacity=0.6))
    for cx, cy in ((x + 8, y + 8), (x + bw - 8, y + 8), (x + 8, y + bh - 8), (x + bw - 8, y + bh - 8)):
        body += screw(cx, cy, 3.2)
    return body


COLOUR_BLUE = codes.COLOUR_BUTTONS["m2"]["colour"]


def colour_panel(g, w, h):
    """A panel of two big push buttons: a red round one and a blue square one."""
    x, y, bw, bh = -w / 2 + 2, -h / 2 + 2, w - 8, h - 8
    body = plate_box(g, x, y, bw, bh, DEEP)
    cy = y + bh / 2
    body += push_button(x + bw * 0.3, cy, 12, RED)
    sx = x + bw * 0.7
    body += [circle(sx + 1, cy + 2, 14.5, SOOT, opacity=0.55), circle(sx, cy, 14.5, BRASS_DARK),
             rect(sx - 9.5, cy - 9.5, 19, 19, COLOUR_BLUE, rx=2), rect(sx - 7, cy - 7, 7, 5, CREAM, opacity=0.4)]
    return body


def puddle(g, w, h):
    """Water standing on the floor, reflecting the lamps."""
    water = mix(TILE_BLUE, CREAM, 0.15)
    body = []
    for cx, cy, rx, ry in ((-w * 0.16, 2, w * 0.34, h * 0.34), (w * 0.18, -2, w * 0.3, h * 0.38),
                           (w * 0.02, 6, w * 0.4, h * 0.28)):
        body.append(ellipse(cx, cy, rx, ry, water, opacity=0.75, stroke=mix(water, SOOT, 0.4), stroke_width=2))
    for cx, cy, rx, ry in ((-w * 0.16, 2, w * 0.34, h * 0.34), (w * 0.18, -2, w * 0.3, h * 0.38),
                           (w * 0.02, 6, w * 0.4, h * 0.28)):
        body.append(ellipse(cx, cy, rx - 3, ry - 2, water, opacity=0.9))
    body += [ellipse(-w * 0.1, -2, w * 0.2, 3, CREAM, opacity=0.45), ellipse(w * 0.2, 4, w * 0.08, 2, CREAM,
                                                                             opacity=0.4),
             ellipse(w * 0.06, -8, w * 0.05, 1.5, AMBER, opacity=0.6)]
    return body


# --- "f2": the corridor ----------------------------------------------------------------------

def compass_dial(g, w, h):
    """The corridor's big direction dial as its close-up shows it, small: the twelve numbers round
    a bare spindle, its needle gone."""
    r = min(w, h) / 2 - 10
    body = direction_rose(g, r)
    for n in range(1, 13):
        a = math.radians(n * 30)
        body += clue_marks.painted_number(str(n), math.sin(a) * r * 0.69, -math.cos(a) * r * 0.69, r * 0.17, NIGHT,
                                          width=max(1, r * 0.035))
    body += [circle(0, 0, r * 0.09, BRASS_DARK, stroke=SOOT, stroke_width=1), circle(0, 0, r * 0.04, SOOT)]
    return body


# --- "f3": the stairs landing ----------------------------------------------------------------

def hex_sockets(w, h):
    """Where the socket panel's two sockets are, and their radius."""
    x, y, bw, bh = -w / 2 + 2, -h / 2 + 2, w - 8, h - 8
    return [(x + bw * 0.25, y + bh / 2), (x + bw * 0.75, y + bh / 2)], 15


def socket_panel(g, w, h):
    """A panel with two hexagonal sockets standing empty, as its close-up shows it."""
    x, y, bw, bh = -w / 2 + 2, -h / 2 + 2, w - 8, h - 8
    body = plate_box(g, x, y, bw, bh, mix(DEEP, TILE_BLUE, 0.4))
    sockets, r = hex_sockets(w, h)
    for cx, cy in sockets:
        hexagon = [(cx + math.cos(math.radians(a)) * r, cy + math.sin(math.radians(a)) * r)
                   for a in range(0, 360, 60)]
        body += [polygon(hexagon, SOOT, stroke=BRASS_DARK, stroke_width=2),
                 polygon([(px * 0.6 + cx * 0.4, py * 0.6 + cy * 0.4) for px, py in hexagon], NIGHT)]
    return body


def socket_marks(w, h):
    """Each black piece once seated, as the close-up's socket shows it (its piece 40 across its
    half)."""
    sockets, r = hex_sockets(w, h)
    return [(f"Symbol68_419_placed{k + 1}", [("locks/hexagon/socket_full", cx, cy, r / 40)])
            for k, (cx, cy) in enumerate(sockets)]


def render_bulge(w, h):
    """The outline of the bulge of render, in its picture."""
    x, y, bw, bh = -w / 2 + 2, -h / 2 + 2, w - 8, h - 8
    return [(x + 6, y + 14), (x + bw * 0.4, y + 2), (x + bw - 8, y + 10), (x + bw - 2, y + bh * 0.6),
            (x + bw - 14, y + bh - 2), (x + bw * 0.3, y + bh - 6), (x + 2, y + bh * 0.62)]


def cracked_block(g, w, h):
    """A bulge of old render cracked open, iron showing in the cracks: it wants a hammer."""
    x, y, bw, bh = -w / 2 + 2, -h / 2 + 2, w - 8, h - 8
    render = mix(CREAM, TILE_GREEN, 0.35)
    outline = render_bulge(w, h)
    body = [polygon([(px + SHADOW_DX, py + SHADOW_DY) for px, py in outline], SOOT, opacity=0.45),
            polygon(outline, shade_fill(g, render, y, y + bh, dark=0.4, light=0.1),
                    stroke=mix(render, SOOT, 0.45), stroke_width=2)]
    cracks = (f"M{num(x + bw * 0.42)} {num(y + 4)}l6 18l-12 10l10 16l-4 18"
              f"M{num(x + bw * 0.47)} {num(y + 32)}l20 -6l14 10"
              f"M{num(x + bw * 0.4)} {num(y + 44)}l-18 6l-12 -4")
    body += [path(cracks, "none", stroke=SOOT, stroke_width=4, stroke_linejoin="round", stroke_linecap="round"),
             polygon([(x + bw * 0.52, y + bh * 0.42), (x + bw * 0.72, y + bh * 0.36), (x + bw * 0.76, y + bh * 0.5),
                      (x + bw * 0.56, y + bh * 0.56)], IRON, stroke=SOOT, stroke_width=1.5),
             polygon([(x + bw * 0.2, y + bh * 0.6), (x + bw * 0.34, y + bh * 0.58), (x + bw * 0.36, y + bh * 0.7),
                      (x + bw * 0.22, y + bh * 0.72)], IRON, stroke=SOOT, stroke_width=1.5),
             line(x + bw * 0.54, y + bh * 0.43, x + bw * 0.7, y + bh * 0.38, mix(IRON, CREAM, 0.35), 1.5)]
    return body


def broken_block(g, w, h):
    """The bulge of render once the hammer broke it, over its cracked look: old brick in the
    hollow where it stood, and the lumps of it at its foot."""
    x, y, bw, bh = -w / 2 + 2, -h / 2 + 2, w - 8, h - 8
    render = mix(CREAM, TILE_GREEN, 0.35)
    outline = render_bulge(w, h)
    body = [polygon(outline, mix(RED, SOOT, 0.6), stroke=mix(render, SOOT, 0.3), stroke_width=4)]
    for r in range(4):
        for c in range(5):
            bx, by = x + 10 + c * 16 + (8 if r % 2 else 0), y + 14 + r * 13
            body.append(rect(bx, by, 14, 10, mix(RED, SOOT, 0.4 + 0.06 * ((r + c) % 3)), rx=1.5))
    body.append(polygon(outline, "none", stroke=mix(render, SOOT, 0.3), stroke_width=4))
    for k, (cx, cy, rr) in enumerate(((x + 12, y + bh - 4, 5), (x + bw * 0.5, y + bh - 1, 4), (x + bw - 10, y + bh - 6, 5))):
        body.append(circle(cx, cy, rr, mix(render, SOOT, 0.1 + 0.15 * (k % 2))))
    return body


def broken_marks(w, h):
    return [("Symbol107_436_placed1", [("places/render_broken_view", 0, 0, 1)])]


def notice_sign(g, w, h):
    """An enamel departure board of four trains in a row, hung on two chains."""
    x, y, bw, bh = -w / 2 + 2, -h / 2 + 14, w - 8, h - 22
    body = [line(x + 14, -h / 2, x + 14, y, BRASS_DARK, 2), line(x + bw - 14, -h / 2, x + bw - 14, y, BRASS_DARK, 2),
            shadow_rect(x, y, bw, bh, 5), rect(x, y, bw, bh, CREAM, rx=5, stroke=BRASS, stroke_width=3),
            rect(x + 6, y + 6, bw - 12, 10, DEEP, rx=2)]
    for k in range(4):
        cx, cy = x + 14 + k * (bw - 28) / 3, y + bh * 0.62
        body += [circle(cx, cy, 9, DEEP), group(train_picto(0, 0), transform=f"translate({num(cx)} {num(cy)}) scale(0.55)")]
    return body


def keypad_box(g, w, h):
    """A keypad box: seven studs scattered as the close panel lays them, and nothing else there,
    so no lamp that could look unlit."""
    x, y, bw, bh = -w / 2 + 2, -h / 2 + 2, w - 8, h - 8
    body = plate_box(g, x, y, bw, bh, STEEL_DARK)
    # The close panel's layout shrunk to clear the frame: its studs reach 175 out.
    scale = (bw / 2 - 12) / 175
    for sx, sy in codes.KEYPAD_STUDS.values():
        kx, ky = x + bw / 2 + sx * scale, y + bh / 2 - 3 + sy * scale
        body += [circle(kx + 1, ky + 1.5, 5, SOOT, opacity=0.6),
                 circle(kx, ky, 5, STEEL, stroke=BRASS_DARK, stroke_width=1.2)]
    return body



def plate_recesses(w, h):
    x, y, bw, bh = -w / 2 + 2, -h / 2 + 2, w - 8, h - 8
    pitch = (bw - 8) / 4
    r = min(pitch / 2 - 2, bh / 2 - 6)
    return [(x + 4 + pitch * (k + 0.5), y + bh / 2, r) for k in range(4)]


def plate_slots(g, w, h):
    """A wooden bar with four round recesses in a row, as its close-up shows them; the plates
    laid in them lie over this as marks."""
    x, y, bw, bh = -w / 2 + 2, -h / 2 + 2, w - 8, h - 8
    body = [shadow_rect(x, y, bw, bh, 4), rect(x, y, bw, bh, shade_fill(g, WOOD, y, y + bh), rx=4,
                                               stroke=WOOD_DARK, stroke_width=2)]
    for cx, cy, r in plate_recesses(w, h):
        body += [circle(cx, cy, r, WOOD_DARK), circle(cx, cy, r - 1.5, "none", stroke=CREAM, stroke_width=1,
                                                      stroke_dasharray="2 2", opacity=0.7)]
    return body


def plate_marks(w, h):
    # The close-up's recess is 44 across its half, its plate 40.
    return [(f"Symbol195_445_placed{k + 1}", [("places/PlateRecess_2", cx, cy, r / 44)])
            for k, (cx, cy, r) in enumerate(plate_recesses(w, h))]


# --- "f4": the blocked exit ------------------------------------------------------------------

def dustbin(g, w, h):
    """The platform litter bin: green drum, brass bands, domed lid."""
    x, y, bw, bh = -w / 2 + 6, -h / 2 + 14, w - 14, h - 20
    body_fill = g.linear(x, 0, x + bw, 0, [(0, mix(TILE_GREEN, CREAM, 0.2), 1), (0.45, TILE_GREEN, 1),
                                           (1, mix(TILE_GREEN, SOOT, 0.5), 1)])
    return [ellipse(SHADOW_DX, y + bh, bw / 2 + 4, 6, SOOT, opacity=0.5),
            path(f"M{num(x)} {num(y)}L{num(x + 4)} {num(y + bh)}H{num(x + bw - 4)}L{num(x + bw)} {num(y)}Z",
                 body_fill),
            rect(x - 1, y + bh * 0.25, bw + 2, 5, BRASS), rect(x + 2, y + bh * 0.75, bw - 4, 5, BRASS),
            path(f"M{num(x - 4)} {num(y + 2)}Q{num(x + bw / 2)} {num(y - 26)} {num(x + bw + 4)} {num(y + 2)}Z",
                 shade_fill(g, TILE_GREEN, y - 14, y + 2, dark=0.2, light=0.25), stroke=BRASS_DARK,
                 stroke_width=2),
            rect(-6, y - 16, 12, 6, BRASS, rx=2),
            ellipse(0, y + 2, bw / 2 + 4, 3, SOOT, opacity=0.4),
            rect(x + 8, y + 12, 6, bh - 24, CREAM, opacity=0.15, rx=3)]


def button_box(g, w, h):
    """A junction box with sixteen keys in four rows of four and a padlocked lid."""
    x, y, bw, bh = -w / 2 + 2, -h / 2 + 10, w - 8, h - 18
    body = plate_box(g, x, y, bw, bh, mix(TILE_BLUE, SOOT, 0.2))
    for k in range(16):
        kx, ky = x + 19 + (k % 4) * 14, y + 17 + (k // 4) * 11
        body += [rect(kx - 5, ky - 4, 10, 8, SOOT, rx=1.5, opacity=0.6),
                 rect(kx - 5.5, ky - 4.5, 10, 8, mix(TILE_BLUE, STEEL, 0.5), rx=1.5, stroke=BRASS_DARK,
                      stroke_width=1)]
    body += padlock(g, 0, y - 6, 14)
    return body


def dial_cabinet(g, w, h):
    """A tall grey cabinet, shut by four number dials."""
    x, y, bw, bh = -w / 2 + 2, -h / 2 + 2, w - 8, h - 8
    body = plate_box(g, x, y, bw, bh, mix(STEEL_DARK, TILE_GREEN, 0.3))
    body += [rect(x + 10, y + 10, bw - 20, 5, SOOT, opacity=0.5), rect(x + 10, y + 18, bw - 20, 5, SOOT,
                                                                         opacity=0.5)]
    body += dial_row(g, 0, y + bh * 0.58, 4, 7.5, 17, "Symbol199_474")
    body += hinge_pair(x + bw - 4, y, bh)
    return body


def handwheel(g, w, h):
    """The big wheel that winds the exit grate: a red rim on eight spokes, on a wall bracket."""
    r = min(w, h) / 2 - 8
    rim_dark = mix(RED, SOOT, 0.4)
    spokes = "".join(f"M0 0L{num(math.sin(math.radians(k * 45 + 10)) * r * 0.86)} "
                     f"{num(-math.cos(math.radians(k * 45 + 10)) * r * 0.86)}" for k in range(8))
    knobs = []
    for k in range(8):
        a = math.radians(k * 45 + 32)
        knobs.append(circle(math.sin(a) * r * 0.98, -math.cos(a) * r * 0.98, 4.5, BRASS_DARK))
    return [circle(SHADOW_DX + 2, SHADOW_DY + 2, r, SOOT, opacity=0.4),
            rect(-14, -14, 28, 28, IRON, rx=4),
            path(spokes, "none", stroke=rim_dark, stroke_width=10, stroke_linecap="round"),
            path(spokes, "none", stroke=RED, stroke_width=6, stroke_linecap="round"),
            circle(0, 0, r * 0.88, "none", stroke=rim_dark, stroke_width=16),
            circle(0, 0, r * 0.88, "none", stroke=RED, stroke_width=12),
            path(f"M{num(-r * 0.72)} {num(-r * 0.46)}A{num(r * 0.88)} {num(r * 0.88)} 0 0 1 {num(r * 0.2)} "
                 f"{num(-r * 0.85)}", "none", stroke=CREAM, stroke_width=3, opacity=0.4, stroke_linecap="round")] + \
        knobs + [circle(0, 0, r * 0.24, brass_fill(g, -r * 0.24, r * 0.24), stroke=BRASS_DARK, stroke_width=2),
                 circle(0, 0, r * 0.09, SOOT)]


def exit_grate(g, w, h):
    """The exit's grate, let down and shut: iron bars in a frame, a brass lock bar across."""
    x, y, bw, bh = -w / 2, -h / 2, w, h
    body = [rect(x, y, bw, 12, IRON), rect(x, y + bh - 14, bw, 14, IRON)]
    bars = []
    n = 11
    for k in range(n):
        bx = x + 10 + k * (bw - 20) / (n - 1)
        bars.append(f"M{num(bx)} {num(y + 6)}V{num(y + bh - 6)}")
    body += [path("".join(bars), "none", stroke=SOOT, stroke_width=9),
             path("".join(bars), "none", stroke=IRON, stroke_width=6),
             path("".join(bars), "none", stroke=mix(IRON, CREAM, 0.3), stroke_width=1.5, transform="translate(-1.5 0)")]
    for cy in (y + bh * 0.3, y + bh * 0.62):
        body += [rect(x + 2, cy - 5, bw - 4, 10, IRON, stroke=SOOT, stroke_width=1.5)]
    body += [rect(x + 2, y + bh * 0.46 - 7, bw - 4, 14, brass_fill(g, y + bh * 0.46 - 7, y + bh * 0.46 + 7), rx=3,
                  stroke=BRASS_DARK, stroke_width=1.5)]
    for k in range(n):
        bx = x + 10 + k * (bw - 20) / (n - 1)
        body.append(polygon([(bx - 5, y + bh - 2), (bx + 5, y + bh - 2), (bx, y + bh + 0)], SOOT))
    return body


# --- "f5": the service room ------------------------------------------------------------------

def relay_board(g, w, h):
    """A board of thirty-six relay flags in three rows of twelve, all down as the close-up
    shows them before a press, each row's sign at its left."""
    x, y, bw, bh = -w / 2 + 2, -h / 2 + 2, w - 8, h - 8
    body = plate_box(g, x, y, bw, bh, mix(DEEP, SOOT, 0.2))
    left = x + 20
    cell = (x + bw - 8 - left) / 12
    pitch = (bh - 24) / 3
    for row, (_, kind, colour) in enumerate(codes.RELAY_ROWS):
        cy = y + 12 + pitch * (row + 0.5)
        body += [circle(x + 13, cy, 4.5, CREAM, stroke=BRASS_DARK, stroke_width=0.8)]
        body += clue_marks.sign(kind, x + 13, cy, 2.6, colour)
        for col in range(12):
            cx = left + col * cell
            body += [rect(cx + 0.5, cy - 8, cell - 1, 16, BRASS_DARK, rx=1),
                     rect(cx + 1.2, cy - 7.3, cell - 2.4, 14.6, mix(TILE_BLUE, SOOT, 0.45), rx=1),
                     rect(cx + cell / 2 - 0.8, cy - 4.5, 1.6, 9, SOOT)]
    return body


def compass_locker(g, w, h):
    """A steel locker with four small compass-point dials in a square."""
    x, y, bw, bh = -w / 2 + 2, -h / 2 + 2, w - 8, h - 8
    body = plate_box(g, x, y, bw, bh, mix(TILE_GREEN, DEEP, 0.35))
    for k, (cx, cy) in enumerate(((-14, -18), (14, -18), (-14, 10), (14, 10))):
        body += dial(g, cx, cy + 6, 11, pointer=k * 90, ticks=4)
    body += [rect(-16, y + bh - 18, 32, 7, BRASS, rx=3, stroke=BRASS_DARK, stroke_width=1.2)]
    body += hinge_pair(x + 4, y, bh)
    return body


def nailed_crate(g, w, h):
    """A wooden crate nailed shut, its boards crossed."""
    x, y, bw, bh = -w / 2 + 2, -h / 2 + 2, w - 8, h - 8
    body = [shadow_rect(x, y, bw, bh, 2), rect(x, y, bw, bh, shade_fill(g, WOOD, y, y + bh), rx=2)]
    for k in range(1, 4):
        body.append(line(x, y + k * bh / 4, x + bw, y + k * bh / 4, WOOD_DARK, 2))
    body += [line(x + 8, y + 8, x + bw - 8, y + bh - 8, WOOD_DARK, 12, stroke_linecap="square"),
             line(x + 8, y + 8, x + bw - 8, y + bh - 8, mix(WOOD, CREAM, 0.15), 9, stroke_linecap="square"),
             rect(x, y, bw, 9, mix(WOOD, CREAM, 0.1)), rect(x, y + bh - 9, bw, 9, WOOD_DARK),
             rect(x, y, 9, bh, mix(WOOD, SOOT, 0.2)), rect(x + bw - 9, y, 9, bh, mix(WOOD, SOOT, 0.3))]
    for cx, cy in ((x + 4.5, y + 4.5), (x + bw - 4.5, y + 4.5), (x + 4.5, y + bh - 4.5), (x + bw - 4.5, y + bh - 4.5),
                   (x + bw / 2, y + bh / 2)):
        body.append(circle(cx, cy, 2, SOOT))
    body += [rect(x + bw * 0.3, y + bh * 0.42, 18, 9, RED, opacity=0.85), rect(x + bw * 0.3 + 3, y + bh * 0.42 + 3,
                                                                              12, 3, CREAM, opacity=0.8)]
    return body


def split_crate(g, w, h):
    """The crate once the axe split its front, over its nailed look: the dark inside, the stumps
    of its boards at the corners and the four lamps standing in it, as its close-up shows them."""
    x, y, bw, bh = -w / 2 + 2, -h / 2 + 2, w - 8, h - 8
    body = [rect(x, y, bw, bh, mix(WOOD_DARK, SOOT, 0.4), rx=2),
            rect(x + 7, y + 7, bw - 14, bh - 14, mix(SOOT, WOOD_DARK, 0.25), rx=2)]
    for pts in ([(x, y), (x + 40, y), (x + 26, y + 17), (x, y + 26)],
                [(x + bw, y + bh), (x + bw - 37, y + bh), (x + bw - 23, y + bh - 14), (x + bw, y + bh - 23)],
                [(x, y + bh), (x + 17, y + bh), (x + 6, y + bh - 12)]):
        body.append(polygon(pts, shade_fill(g, WOOD, y, y + bh), stroke=WOOD_DARK, stroke_width=1.5))
    for k, button in enumerate(codes.COLOUR_ORDER):
        b = codes.COLOUR_BUTTONS[button]
        cx, cy = x + bw / 2 + (k - 1.5) * bw * 0.21, y + bh / 2 - 2
        body += [circle(cx, cy, 10, mix(STEEL_DARK, SOOT, 0.3), stroke=STEEL, stroke_width=1)]
        body += shape_mark(b["shape"], cx, cy, 6.5, b["colour"])
    return body


def split_marks(w, h):
    return [("Symbol66_532_placed1", [("places/crate_split_view", 0, 0, 1)])]


# --- "f6": the gated passage -----------------------------------------------------------------

def flower_box(g, w, h):
    """A box shut by a row of four flower dials, each on its first flower, as its panel opens
    them."""
    x, y, bw, bh = -w / 2 + 2, -h / 2 + 2, w - 8, h - 8
    body = plate_box(g, x, y, bw, bh, mix(RED, DEEP, 0.5))
    pitch = (bw - 14) / 4
    body += dial_row(g, x + bw / 2, y + bh / 2, 4, pitch / 2 - 1, pitch, "Symbol204_613")
    return body


def numbers_mini(w, h):
    """Where the numbers board's cells fall in its small picture: its scale and its cell middles.
    The board spans 480 x 180 of its panel's units around its middle at (0, 40)."""
    k = min((w - 22) / 480, (h - 22) / 180)
    return k, {n: (x * k, (y - 40) * k) for n, (x, y) in numbers_board.NUMBERS_AT.items()}


def tile_slider(g, w, h):
    """The numbers board as its close-up opens it: the board's own tiles 7 to 10 in place and a
    round socket wherever a button will go; the buttons put in lie over this as marks."""
    x, y, bw, bh = -w / 2 + 2, -h / 2 + 2, w - 8, h - 8
    body = plate_box(g, x, y, bw, bh, SOOT, rivets=False)
    k, at = numbers_mini(w, h)
    first = numbers_board.first_pieces()
    cells = []
    for n, (cx, cy) in at.items():
        piece = first.get(n)
        if piece in numbers_board.BUTTONS:
            cells.append(circle(cx, cy, 19 * k, NIGHT, stroke=BRASS_DARK, stroke_width=1.2))
        else:
            cells.append(rect(cx - 18 * k, cy - 18 * k, 36 * k, 36 * k, CREAM if piece else NIGHT, rx=5 * k,
                              stroke=BRASS_DARK if not piece else SOOT, stroke_width=1))
    body.append(group(numbers_board.numbers_tracks(), transform=f"translate(0 {num(-40 * k)}) scale({num(k)})"))
    return body + cells


def button_marks(w, h):
    # A button's icon is 44 across.
    k, at = numbers_mini(w, h)
    return [(f"Symbol1copy7_575_placed{b}", [(f"items/item{item}", *at[numbers_board.start_cell(b)], 40 * k / 44)])
            for b, item in zip(numbers_board.BUTTONS, numbers_board.BUTTON_ITEMS)]


def shape_box(g, w, h):
    """A box with four dials of signs, each on its first sign, as the panel opens them: a view
    that showed other signs would read as a code that is not one."""
    x, y, bw, bh = -w / 2 + 2, -h / 2 + 2, w - 8, h - 8
    body = plate_box(g, x, y, bw, bh, mix(TILE_BLUE, DEEP, 0.3))
    for k in range(4):
        cx = x + 17 + k * (bw - 34) / 3
        body += [circle(cx + 1, y + bh * 0.46 + 2, 13, SOOT, opacity=0.5), circle(cx, y + bh * 0.46, 13,
                                                                                 brass_fill(g, y, y + bh)),
                 circle(cx, y + bh * 0.46, 10, CREAM)]
        body += shape_mark(codes.FACES["shapes"][0], cx, y + bh * 0.46, 5.5, DEEP)
    body += [rect(x + 14, y + bh - 16, bw - 28, 6, SOOT, rx=3, opacity=0.6)]
    return body


def handle_mechanism(g, w, h):
    """The gearbox as its close-up shows it, small: two bosses either side of the brass socket whose
    square hole waits for the missing handle, ringed like every place that takes an item."""
    x, y, bw, bh = -w / 2 + 2, -h / 2 + 2, w - 8, h - 8
    body = plate_box(g, x, y, bw, bh, IRON)
    for cx in (-bw * 0.32, bw * 0.32):
        body += [circle(cx, 0, 10, mix(STEEL_DARK, SOOT, 0.2), stroke=STEEL, stroke_width=1.5),
                 circle(cx, 0, 3, STEEL)]
    body += [circle(0, 0, 17, "none", stroke=AMBER, stroke_width=1.5, stroke_dasharray="3 3"),
             circle(0, 0, 12, brass_fill(g, -12, 12), stroke=BRASS_DARK, stroke_width=1.5),
             rect(-4.5, -4.5, 9, 9, SOOT), rect(-4.5, -4.5, 9, 2.5, STEEL_DARK)]
    return body


def lattice_gate(g, w, h):
    """The passage's folding lattice gate, drawn shut and latched."""
    x, y, bw, bh = -w / 2 + 4, -h / 2 + 2, w - 8, h - 6
    body = [rect(x, y, bw, 10, IRON), rect(x, y + bh - 10, bw, 10, IRON)]
    n = 8
    step = bw / n
    d = []
    for k in range(n + 1):
        bx = x + k * step
        d.append(f"M{num(bx)} {num(y + 5)}V{num(y + bh - 5)}")
    for k in range(n):
        bx = x + k * step
        for yy in range(int(y + 10), int(y + bh - 10 - step), int(step * 1.4)):
            d.append(f"M{num(bx)} {num(yy)}L{num(bx + step)} {num(yy + step * 1.4)}"
                     f"M{num(bx + step)} {num(yy)}L{num(bx)} {num(yy + step * 1.4)}")
    body += [path("".join(d), "none", stroke=SOOT, stroke_width=6, stroke_linecap="round"),
             path("".join(d), "none", stroke=mix(IRON, STEEL, 0.4), stroke_width=3.5, stroke_linecap="round")]
    lx, ly = x + bw / 2, y + bh * 0.5
    body += [rect(lx - 14, ly - 20, 28, 40, brass_fill(g, ly - 20, ly + 20), rx=4, stroke=BRASS_DARK,
                  stroke_width=2), rect(lx - 22, ly - 4, 44, 8, BRASS_DARK, rx=3), circle(lx, ly + 10, 3, SOOT)]
    return body


# --- "f7": the tunnel mouth ------------------------------------------------------------------

def arrow_drum_box(g, w, h):
    """A lock of four arrow drums, each on its first arrow (up), as the panel opens them."""
    x, y, bw, bh = -w / 2 + 2, -h / 2 + 2, w - 8, h - 8
    body = plate_box(g, x, y, bw, bh, mix(RED, SOOT, 0.35))

    def arrows(k, cx, cy, r):
        return arrow_mark(cx, cy, r, 0, NIGHT)

    body += drums(g, x + 12, y + bh / 2 - 14, bw - 24, 28, 4, marks=arrows)
    return body


def dark_lamp(g, w, h):
    """A caged wall lamp on its round brass backplate, with no bulb in it."""
    cx, cy = 0, 2
    r = min(w, h) / 2 - 6
    cage = "".join(f"M{num(cx + dx)} {num(cy - r * 0.72)}V{num(cy + r * 0.72)}" for dx in (-r * 0.36, 0, r * 0.36)) + \
        f"M{num(cx - r * 0.62)} {num(cy)}H{num(cx + r * 0.62)}"
    return [circle(cx + SHADOW_DX, cy + SHADOW_DY, r, SOOT, opacity=0.45),
            circle(cx, cy, r, brass_fill(g, cy - r, cy + r), stroke=BRASS_DARK, stroke_width=2),
            circle(cx, cy, r * 0.78, mix(NIGHT, TILE_BLUE, 0.2), stroke=SOOT, stroke_width=2),
            circle(cx, cy, r * 0.28, SOOT, stroke=BRASS_DARK, stroke_width=2),
            circle(cx, cy, r * 0.12, NIGHT),
            path(cage, "none", stroke=BRASS_DARK, stroke_width=3.5, stroke_linecap="round"),
            circle(cx, cy, r * 0.72, "none", stroke=BRASS_DARK, stroke_width=3),
            ellipse(cx - r * 0.3, cy - r * 0.36, r * 0.18, r * 0.26, CREAM, opacity=0.15)]


def key_box(g, w, h):
    """A brass key switch with its keyhole, on a red backplate."""
    x, y, bw, bh = -w / 2 + 2, -h / 2 + 2, w - 8, h - 8
    body = [shadow_rect(x, y, bw, bh, 8), rect(x, y, bw, bh, shade_fill(g, ENAMEL_RED, y, y + bh), rx=8,
                                               stroke=BRASS_DARK, stroke_width=2)]
    cx, cy = 0, 4
    body += [circle(cx, cy, 22, brass_fill(g, cy - 22, cy + 22), stroke=BRASS_DARK, stroke_width=2),
             circle(cx, cy - 4, 6, SOOT), polygon([(cx - 4, cy - 2), (cx + 4, cy - 2), (cx + 6, cy + 12),
                                                   (cx - 6, cy + 12)], SOOT),
             circle(cx - 18, y + 14, 3.5, AMBER), circle(cx + 18, y + 14, 3.5, mix(TILE_GREEN, SOOT, 0.3))]
    return body


def holed_rect(x, y, w, h, fill, hole, **kw):
    """A rectangle without the part of it that lies in `hole` (x, y, w, h)."""
    hx0, hy0 = max(x, hole[0]), max(y, hole[1])
    hx1, hy1 = min(x + w, hole[0] + hole[2]), min(y + h, hole[1] + hole[3])
    if hx0 >= hx1 or hy0 >= hy1:
        return rect(x, y, w, h, fill, **kw)
    return path(f"M{num(x)} {num(y)}h{num(w)}v{num(h)}h{num(-w)}Z"
                f"M{num(hx0)} {num(hy0)}H{num(hx1)}V{num(hy1)}H{num(hx0)}Z", fill, fill_rule="evenodd", **kw)


def sliding_gate(g, w, h):
    """What takes every tap over the tunnel until the gate is opened: the gate's own leaf draws
    the gate, so this is laid over the mouth unseen. It stays when the gate is slid open, so it
    leaves out the hole through which the open tunnel shows the plate on the track; while shut,
    the leaf covers that hole."""
    return [holed_rect(-w / 2, -h / 2, w, h, AMBER, PLATE_HOLE, opacity=UNSEEN)]


# --- "f8": the workshop ----------------------------------------------------------------------



def tool_chest(g, w, h):
    """A tool chest on the bench, locked by four dials of iron numerals."""
    x, y, bw, bh = -w / 2 + 2, -h / 2 + 8, w - 8, h - 14
    body = [ellipse(SHADOW_DX, y + bh, bw / 2 + 2, 5, SOOT, opacity=0.5),
            path(f"M{num(-20)} {num(y)}V{num(y - 7)}H20V{num(y)}", "none", stroke=BRASS_DARK, stroke_width=4)]
    body += plate_box(g, x, y, bw, bh, ENAMEL_RED, rx=4)
    body += [rect(x + 5, y + bh * 0.28, bw - 10, 3, SOOT, opacity=0.5)]
    for k in range(4):
        cx = x + 20 + k * (bw - 40) / 3
        cy = y + bh * 0.62
        body += [circle(cx, cy, 12, brass_fill(g, cy - 12, cy + 12), stroke=BRASS_DARK, stroke_width=1.5),
                 circle(cx, cy, 9, IRON)]
        body += [rect(cx - 3.5 + 3.5 * b - 1, cy - 5, 2, 10, STEEL) for b in range(3)]
    return body


def peg_puzzle(g, w, h):
    """The peg board as its close-up lays it out: three rows of eight sockets joined by their
    tracks, the coloured pegs where the board starts them."""
    x, y, bw, bh = -w / 2 + 2, -h / 2 + 2, w - 8, h - 8
    body = [shadow_rect(x, y, bw, bh, 6), rect(x, y, bw, bh, brass_fill(g, y, y + bh), rx=6),
            rect(x + 5, y + 5, bw - 10, bh - 10, mix(TILE_BLUE, DEEP, 0.4), rx=3)]
    # The panel's cells and tracks span 530 x 220 of its units around their middle at (0, 30).
    k = min((bw - 14) / 530, (bh - 14) / 220)
    cells = [rect(cx - 18, cy - 18, 36, 36, NIGHT, rx=7, stroke=BRASS_DARK, stroke_width=3)
             for cx, cy in peg_board.DOTS_AT.values()]
    pegs = []
    for cell, frame in peg_board.board_cells("first").items():
        cx, cy = peg_board.DOTS_AT[cell]
        pegs += [circle(cx, cy, 21, peg_board.PEG_COLOURS[frame], stroke=SOOT, stroke_width=3),
                 group(peg_board.peg_marks(frame, 20), transform=f"translate({num(cx)} {num(cy)})")]
    body.append(group(peg_board.dots_tracks() + cells + pegs,
                      transform=f"translate(0 {num(y + bh / 2 - 30 * k)}) scale({num(k)})"))
    return body


# --- "f9": the lamp room ---------------------------------------------------------------------

def wall_safe(g, w, h):
    """A safe door set into the wall, a row of five number dials above its handle."""
    x, y, bw, bh = -w / 2 + 2, -h / 2 + 2, w - 8, h - 8
    body = plate_box(g, x, y, bw, bh, mix(STEEL_DARK, SOOT, 0.2), rx=4)
    body += [rect(x + 9, y + 9, bw - 18, bh - 18, "none", stroke=SOOT, stroke_width=2, rx=3)]
    body += dial_row(g, x + bw / 2, y + bh * 0.4, 5, 6.5, 15, "Symbol215_725")
    body += [rect(x + bw / 2 - 16, y + bh * 0.66, 32, 8, BRASS, rx=3, stroke=BRASS_DARK, stroke_width=1.5)]
    return body


def dot_keys(g, w, h):
    """Eight round brass keys in a loose ring, as the close panel lays them."""
    x, y, bw, bh = -w / 2 + 2, -h / 2 + 2, w - 8, h - 8
    body = plate_box(g, x, y, bw, bh, mix(TILE_GREEN, SOOT, 0.35))
    for kx, ky in codes.DOT_KEYS.values():
        body += push_button(x + bw / 2 + kx * 0.18, y + bh / 2 + ky * 0.18, 5.5, BRASS_LIGHT)
    return body



# The gear plate as its close-up lays it out (wheels.gear_backdrop): a steel gear either side of
# the middle and the bare shaft between them, ringed where its gear goes.
GEAR_SIDES = (160, 52)   # how far out each gear stands, and its radius
GEAR_RING = 84


def gear_plate_scale(w, h):
    """The close-up's layout made small enough that the gears stand inside the plate's rim."""
    return ((w - 8) / 2 - 8) / sum(GEAR_SIDES)


def gear_plate_shaft(w, h):
    """Where the plate's bare shaft stands in its picture: the middle of its plate."""
    return -w / 2 + 2 + (w - 8) / 2, -h / 2 + 2 + (h - 8) / 2


def gear_plate(g, w, h):
    """Two steel gears on a plate and between them the shaft for a third, bare in its dashed
    ring, as the close-up shows them."""
    x, y, bw, bh = -w / 2 + 2, -h / 2 + 2, w - 8, h - 8
    k = gear_plate_scale(w, h)
    cx, cy = gear_plate_shaft(w, h)
    body = plate_box(g, x, y, bw, bh, mix(IRON, SOOT, 0.2))
    off, r = GEAR_SIDES[0] * k, GEAR_SIDES[1] * k

    def gear(gx, teeth=12):
        pts = []
        for n in range(teeth * 2):
            a = math.radians(n * 180 / teeth)
            rr = r if n % 2 == 0 else r * 0.82
            pts.append((gx + math.sin(a) * rr, cy - math.cos(a) * rr))
        return [polygon(pts, mix(STEEL, SOOT, 0.2), stroke=SOOT, stroke_width=1), circle(gx, cy, r * 0.24, STEEL_DARK)]

    body += gear(cx - off) + gear(cx + off)
    body += [circle(cx, cy, GEAR_RING * k, AMBER, opacity=0.08),
             circle(cx, cy, GEAR_RING * k, "none", stroke=AMBER, stroke_width=1.5, stroke_dasharray="3 3"),
             circle(cx, cy, 22 * k, brass_fill(g, cy - 22 * k, cy + 22 * k), stroke=BRASS_DARK, stroke_width=1),
             rect(cx - 8 * k, cy - 8 * k, 16 * k, 16 * k, STEEL_DARK)]
    return body


def broken_lamp(g, w, h):
    """A miner's lamp hanging from a hook, its glass smashed: nothing to be done with it."""
    cx = 0
    top = -h / 2 + 4
    body = [line(cx, top, cx, top + 16, BRASS_DARK, 3),
            path(f"M{num(cx - 6)} {num(top + 2)}Q{num(cx)} {num(top - 6)} {num(cx + 6)} {num(top + 2)}", "none",
                 stroke=IRON, stroke_width=3)]
    y = top + 16
    body += [rect(cx - 20 + SHADOW_DX, y + SHADOW_DY, 40, 62, SOOT, rx=6, opacity=0.45),
             rect(cx - 16, y, 32, 10, brass_fill(g, y, y + 10), rx=3),
             rect(cx - 18, y + 10, 36, 30, mix(NIGHT, TILE_BLUE, 0.35), stroke=BRASS_DARK, stroke_width=3),
             polygon([(cx - 14, y + 14), (cx - 2, y + 24), (cx - 10, y + 36)], CREAM, opacity=0.25),
             polygon([(cx + 4, y + 12), (cx + 14, y + 20), (cx + 8, y + 30), (cx + 2, y + 22)], CREAM,
                     opacity=0.2),
             rect(cx - 20, y + 40, 40, 24, shade_fill(g, BRASS, y + 40, y + 64), rx=4, stroke=BRASS_DARK,
                  stroke_width=1.5)]
    for k in range(4):
        body.append(polygon([(cx - 16 + k * 10, y + 40), (cx - 11 + k * 10, y + 46), (cx - 6 + k * 10, y + 40)],
                            mix(NIGHT, TILE_BLUE, 0.35)))
    return body


def flower_tiles(g, w, h):
    """A panel of four painted tiles in a row, as its close-up shows them, gone dim in the dark
    room. Their flowers are only a blur of colour from here: the code is read close, where
    reading it counts."""
    x, y, bw, bh = -w / 2 + 2, -h / 2 + 2, w - 8, h - 8
    dim = 0.45
    body = [shadow_rect(x, y, bw, bh, 2), rect(x, y, bw, bh, mix(BRASS_DARK, SOOT, dim * 0.6), rx=2)]
    faces = codes.solution_faces("Symbol204_613")
    cw, ch = (bw - 8) / len(faces), bh * 0.46
    for k, (_, colour) in enumerate(faces):
        tx, ty = x + 4 + k * cw, y + (bh - ch) / 2
        body += [rect(tx + 1, ty, cw - 2, ch, mix(CREAM, SOOT, dim)),
                 circle(tx + cw / 2, ty + ch / 2, cw / 2 - 3, mix(colour, SOOT, dim + 0.1), opacity=0.7)]
    return body


def cover_plate(w, h):
    """Where the cover plate lies in its picture (x, y, width, height, before its tilt), and its
    four screw holes."""
    bw, bh = w - 14, h - 16
    x, y = -bw / 2 - 2, -bh / 2 - 3
    holes = [(x + 10, y + 10), (x + bw - 10, y + 10), (x + 10, y + bh - 10), (x + bw - 10, y + bh - 10)]
    return (x, y, bw, bh), holes


def tilted_cover(box, shapes):
    x, y, bw, bh = box
    return group(shapes, transform=f"rotate(6 {num(x + bw / 2)} {num(y + bh / 2)})")


def screw_cover(g, w, h):
    """A cover plate sitting loose and askew over the dark opening it should close: its four screws
    are gone, and the four empty holes wait for them."""
    (x, y, bw, bh), holes = cover_plate(w, h)
    opening = rect(x - 2, y - 2, bw + 4, bh + 4, NIGHT, rx=2, stroke=mix(STEEL_DARK, SOOT, 0.3), stroke_width=1.5)
    plate = [shadow_rect(x, y, bw, bh, 3), rect(x, y, bw, bh, shade_fill(g, STEEL, y, y + bh), rx=3,
                                                stroke=STEEL_DARK, stroke_width=2),
             rect(x + 6, y + 6, bw - 12, 4, CREAM, opacity=0.25)]
    for cx, cy in holes:
        plate += screw_hole(cx, cy, 4)
    plate += [rect(x + bw / 2 - 13, y + bh / 2 - 5, 26, 10, STEEL_DARK, rx=2),
              line(x + bw / 2 - 9, y + bh / 2, x + bw / 2 + 9, y + bh / 2, AMBER, 1.5)]
    return [opening, tilted_cover((x, y, bw, bh), plate)]


def cover_screws_in(g, w, h):
    """The four screws the player drove into the cover plate, as its close-up seats them, over the
    plate's picture: the plate falls with them."""
    box, holes = cover_plate(w, h)
    return [tilted_cover(box, [s for cx, cy in holes for s in screw(cx, cy, 4.5)])]


def cylinder_sockets(w, h):
    x, bw = -w / 2 + 2, w - 8
    return [(x + bw * (0.2 + 0.3 * k), 2) for k in range(3)]


def cylinder_block(g, w, h):
    """A brass block bored with three round sockets; the cylinders put in lie over this as marks."""
    x, y, bw, bh = -w / 2 + 2, -h / 2 + 2, w - 8, h - 8
    body = [shadow_rect(x, y, bw, bh, 5), rect(x, y, bw, bh, brass_fill(g, y, y + bh), rx=5,
                                               stroke=BRASS_DARK, stroke_width=2)]
    for cx, cy in cylinder_sockets(w, h):
        body += [circle(cx, cy, 12, BRASS_DARK), circle(cx, cy, 9.5, SOOT), circle(cx + 2, cy + 2, 5, NIGHT)]
    return body


def cylinder_marks(w, h):
    return [(f"Symbol55copy2_738_placed{k + 1}", [("places/CylinderSocket_2", cx, cy, 12 / 44)])
            for k, (cx, cy) in enumerate(cylinder_sockets(w, h))]


def darkness(g, w, h):
    """The dark of the unlit lamp room, over everything in it: deepest in the middle, thinner
    towards the two lit doorways. Lighting the lamps lifts it."""
    return [rect(0, 0, w, h, g.linear(0, 0, w, 0, [(0, SOOT, 0.12), (0.18, SOOT, 0.38), (0.5, SOOT, 0.5),
                                                   (0.82, SOOT, 0.38), (1, SOOT, 0.12)]))]


def lamp_bank(g, w, h, lit=False):
    """The lamp room's bank of five big lamps on a rail, dark; lit, their glass burns and each
    throws a pool of light down the wall."""
    body = [rect(-w / 2 + 4, -h / 2 + 4, w - 8, 12, IRON, rx=3, stroke=SOOT, stroke_width=1.5)]
    n = 5
    for k in range(n):
        cx = -w / 2 + w * (k + 0.5) / n
        top = -h / 2 + 16
        glass = AMBER if lit else mix(NIGHT, TILE_BLUE, 0.25)
        body += [rect(cx - 3, top, 6, 10, BRASS_DARK),
                 path(f"M{num(cx - 24)} {num(top + 30)}L{num(cx - 12)} {num(top + 10)}H{num(cx + 12)}"
                      f"L{num(cx + 24)} {num(top + 30)}Z", mix(BRASS, SOOT, 0.55), stroke=mix(BRASS_DARK, SOOT, 0.4),
                      stroke_width=1.5)]
        if lit:
            body.append(ellipse(cx, top + 34, 22, 9, g.radial(cx, top + 34, 22, [(0, CREAM, 0.9), (1, AMBER, 0)])))
        body += [ellipse(cx, top + 32, 16, 6, glass, stroke=SOOT, stroke_width=1.5),
                 ellipse(cx - 4, top + 31, 5, 2, CREAM, opacity=0.7 if lit else 0.12)]
    return body
