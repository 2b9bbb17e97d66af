#!/usr/bin/env python3
"""Draws the things the player opens with one tap, and the small clips of the views, and writes
their classes.

The openables: the litter bin of the blocked exit (its close-up's whole panel: the lid lifts
off and the battery shows), the lattice gate of the gated passage (its two leaves fold back to
the sides, showing the stairs up), the gearbox handle (the place of the gearbox sends it to
its frame 2 once fitted) and the six papers of the examine panel, each shut on frame 1 and
open on frame 2; the sixth opens over frames 2 to 16. Every paper's open frame is the clue of
a lock, drawn from the same table the lock is drawn from (codes.py), so the two halves cannot
drift apart.

The small clips: the placed-wheel indicator laid over the grate wheel's spot in "f4" (its
mounting plate hides the drawn wheel until the wheel is fitted), the moth under the ticket
hall's lamp, the platform's dripping pipe and its lit way-out sign (their still looks are
views.py's pictures), and the ball that stands in the library for no script. Run from the
repository root, then rerun the scripts whose stand-ins these classes replace:

    python3 tools/art/openables.py && python3 tools/art/views.py && python3 tools/art/closeups.py \
        && python3 tools/art/inventory.py

It rewrites assets/pictures/openables/**.svg and assets/library/openables.json.
"""

import math
import re
import shutil

import arrange
import closeups as cu
import views
from closeups import Part
from codes import (BOX_GRID, BOX_PATH, KEYPAD_STUDS, RELAY_AT, RELAY_ORDER, RELAY_ROWS, code_mark, place_face, presses,
                   solution_faces)
from codes import marked as code_marked
from fixtures import IRON, SHADOW_DX, SHADOW_DY, STEEL, STEEL_DARK, WOOD, WOOD_DARK, brass_fill, screw, shade_fill
from items import PAPER, PAPER_SHADE, PAPERS, rolled_paper
from palette import (AMBER, BRASS, BRASS_DARK, BRASS_LIGHT, CREAM, DEEP, FONT_LABEL, FONT_TITLE, LETTER_MIDDLE,
                     NIGHT, PICTURES, RED, ROOT, SOOT, TILE_BLUE, TILE_GREEN, UNSEEN, Gradients, circle, ellipse, line,
                     mix, num, path, picture, polygon, rect, star, text_field, write_library, write_svg)

INK = mix(NIGHT, TILE_BLUE, 0.25)
FAINT_INK = mix(PAPER, INK, 0.35)
# A near-invisible fill that makes a whole area take the finger, not only the drawn strokes.
PAD_ALPHA = 0.04


def centred_text(value, cx, cy, size, colour, width=60, font=FONT_TITLE, name=None):
    return text_field(font, size, colour, cx - width / 2, cy - LETTER_MIDDLE * size, width, math.ceil(size * 1.3),
                      value, align="center", name=name)


def clip_of(name, children, frames=1, **extra):
    return {name: {"frames": frames, "children": children, **extra}}


# --- the litter bin ---------------------------------------------------------------------------

BIN = "Symbol103_457"
BIN_X = -40                 # the bin's middle, from the content box's middle
BIN_LIFT = 14               # the bin stands this much above the content's middle, clear of the rim
BIN_TOP, BIN_FOOT = -26, 128
BIN_TOP_W, BIN_FOOT_W = 150, 130
LID_W, LID_H = 162, 30
BATTERY_AT = (BIN_X + 6, BIN_TOP - 22)
BIN_GREEN = TILE_GREEN


def bin_body(g):
    """The drum: green enamel, two brass bands, the rim at its mouth."""
    x0, x1 = -BIN_TOP_W / 2, BIN_TOP_W / 2
    f0, f1 = -BIN_FOOT_W / 2, BIN_FOOT_W / 2
    fill = g.linear(x0, 0, x1, 0, [(0, mix(BIN_GREEN, CREAM, 0.22), 1), (0.4, BIN_GREEN, 1),
                                   (1, mix(BIN_GREEN, SOOT, 0.55), 1)])

    def across(y):
        t = (y - BIN_TOP) / (BIN_FOOT - BIN_TOP)
        return x0 + (f0 - x0) * t, x1 + (f1 - x1) * t

    body = [ellipse(SHADOW_DX + 6, BIN_FOOT, BIN_FOOT_W / 2 + 16, 9, SOOT, opacity=0.5),
            polygon([(x0, BIN_TOP), (x1, BIN_TOP), (f1, BIN_FOOT), (f0, BIN_FOOT)], fill)]
    for y in (BIN_TOP + 40, BIN_FOOT - 34):
        a, b = across(y)
        body.append(rect(a - 1, y, b - a + 2, 8, brass_fill(g, y, y + 8)))
    for k in range(1, 6):
        a, b = across(BIN_TOP + 60)
        x = a + (b - a) * k / 6
        body.append(line(x, BIN_TOP + 56, x * 0.95, BIN_FOOT - 40, mix(BIN_GREEN, SOOT, 0.35), 3, opacity=0.6,
                         stroke_linecap="round"))
    body += [rect(x0 + 14, BIN_TOP + 10, 8, BIN_FOOT - BIN_TOP - 24, CREAM, rx=4, opacity=0.16),
             rect(x0 - 4, BIN_TOP - 4, BIN_TOP_W + 8, 9, shade_fill(g, BIN_GREEN, BIN_TOP - 4, BIN_TOP + 5, light=0.3),
                  rx=4, stroke=mix(BIN_GREEN, SOOT, 0.5), stroke_width=1.5)]
    return body


def bin_mouth(g):
    """Inside the open drum: its dark mouth, crumpled tickets and the rubbish the battery lies on."""
    body = [ellipse(0, BIN_TOP, BIN_TOP_W / 2 - 2, 13, g.linear(0, BIN_TOP - 13, 0, BIN_TOP + 13,
                                                                 [(0, SOOT, 1), (1, mix(DEEP, SOOT, 0.4), 1)]))]
    for cx, cy, r, colour in ((-46, BIN_TOP - 4, 13, mix(CREAM, AMBER, 0.2)), (40, BIN_TOP - 6, 11, CREAM),
                              (-16, BIN_TOP - 8, 9, mix(RED, CREAM, 0.3)), (56, BIN_TOP + 2, 8, mix(CREAM, TILE_BLUE, 0.3))):
        body += [circle(cx, cy, r, colour, stroke=mix(colour, SOOT, 0.4), stroke_width=1.5),
                 path(f"M{num(cx - r * 0.6)} {num(cy - r * 0.1)}L{num(cx)} {num(cy + r * 0.3)}L{num(cx + r * 0.5)} "
                      f"{num(cy - r * 0.4)}", "none", stroke=mix(colour, SOOT, 0.45), stroke_width=1.2)]
    return body


def bin_rim(g):
    """The front of the rim, drawn again over what lies in the mouth."""
    x0 = -BIN_TOP_W / 2
    return [path(f"M{num(x0 - 4)} {num(BIN_TOP)}A{num(BIN_TOP_W / 2 + 4)} 14 0 0 0 {num(-x0 + 4)} {num(BIN_TOP)}"
                 f"V{num(BIN_TOP + 5)}H{num(x0 - 4)}Z", shade_fill(g, BIN_GREEN, BIN_TOP, BIN_TOP + 16, light=0.3),
                 stroke=mix(BIN_GREEN, SOOT, 0.5), stroke_width=1.5)]


def bin_lid(g):
    """The domed lid with its brass knob, centred on its origin."""
    w, h = LID_W, LID_H
    return [path(f"M{num(-w / 2)} {num(h / 2)}Q0 {num(-h * 1.3)} {num(w / 2)} {num(h / 2)}Z",
                 shade_fill(g, BIN_GREEN, -h, h / 2, dark=0.25, light=0.3), stroke=mix(BIN_GREEN, SOOT, 0.5),
                 stroke_width=2),
            rect(-w / 2 - 2, h / 2 - 5, w + 4, 7, BRASS_DARK, rx=3),
            rect(-9, -h * 0.62 - 8, 18, 10, brass_fill(g, -h * 0.62 - 8, -h * 0.62 + 2), rx=3),
            path(f"M{num(-w * 0.3)} {num(-h * 0.05)}Q{num(-w * 0.1)} {num(-h * 0.5)} {num(w * 0.12)} {num(-h * 0.45)}",
                 "none", stroke=CREAM, stroke_width=3, opacity=0.35, stroke_linecap="round")]


LID_REST = (0, BIN_TOP - LID_H / 2 + 2)


def bin_panel():
    """Frame 1 the shut bin, which takes the tap; the lid lifts (2 to 4), slides off to the right
    and comes to lean on the drum (5 to 8); frame 9 rests open with the battery to take."""
    c = next(c for c in cu.CLOSEUPS if c.panel == BIN)
    px, py = c.board_at
    ox, oy = px + cu.CONTENT_MIDDLE[0] + BIN_X, py + cu.CONTENT_MIDDLE[1] - BIN_LIFT
    last = 9
    lx, ly = LID_REST
    lid = Part("openables/bin/lid", x=[(2, ox + lx), (4, ox + lx), (7, ox + 142), (8, ox + 150)],
               y=[(2, oy + ly), (4, oy + ly - 40), (7, oy + 30), (8, oy + 48)],
               rotation=[(2, 0), (4, -6), (7, 78), (8, 84)], span=(2, last))
    battery = cu.pickup_class_name(32)
    bx, by = BATTERY_AT
    children = [picture("closeups/panels/board", px, py),
                {"name": "w1", "clip": f"{BIN}_shut", "x": ox, "y": oy, "from": 1, "to": 1},
                Part("openables/bin/body", ox, oy, span=(2, last)).json(last),
                Part("openables/bin/mouth", ox, oy, span=(3, last), alpha=[(3, 0), (5, 1)]).json(last),
                Part(f"items/world/item32", ox + bx, oy + by, span=(5, last - 1), alpha=[(5, 0), (8, 1)]).json(last),
                {"name": "sk1", "clip": battery, "x": ox + bx, "y": oy + by, "from": last, "to": last},
                Part("openables/bin/rim", ox, oy, span=(3, last)).json(last),
                lid.json(last),
                text_field(FONT_TITLE, cu.TITLE_SIZE, CREAM, px - 190, py + cu.HEADER_Y - LETTER_MIDDLE * cu.TITLE_SIZE,
                           380, math.ceil(cu.TITLE_SIZE * 1.3), c.title, align="center", name="title"),
                {"name": "cls", "clip": cu.CLOSE_BUTTON, "x": round(px + cu.CLOSE_AT[0], 2),
                 "y": round(py + cu.CLOSE_AT[1], 2)}]
    classes = clip_of(BIN, children, frames=last)
    classes |= clip_of(f"{BIN}_shut", [picture("openables/bin/body"), picture("openables/bin/lid", lx, ly)])
    # The battery lying in the bin, as the close-ups show their items.
    classes |= clip_of(battery, [picture("closeups/common/glint"), picture("items/world/item32")])
    return classes


def draw_bin():
    for name, draw, box in (("body", bin_body, (-BIN_TOP_W / 2 - 8, BIN_TOP - 8, BIN_TOP_W + 40, BIN_FOOT - BIN_TOP + 20)),
                            ("mouth", bin_mouth, (-BIN_TOP_W / 2, BIN_TOP - 24, BIN_TOP_W, 40)),
                            ("rim", bin_rim, (-BIN_TOP_W / 2 - 6, BIN_TOP - 2, BIN_TOP_W + 12, 18)),
                            ("lid", bin_lid, (-LID_W / 2 - 4, -LID_H - 6, LID_W + 8, LID_H * 1.6 + 6))):
        g = Gradients()
        write_svg(f"openables/bin/{name}", box, draw(g), g)


# --- the lattice gate -------------------------------------------------------------------------

GATE = "Symbol27_546"
GATE_W, GATE_H = 208, 180       # the opening the gate shuts, centred on its origin
LEAF = GATE_W / 2
FOLDED = 0.14                   # what is left of a leaf folded back against its post
GATE_LAST = 21
LATCH_REACH = 22                # from the latch's pivot to the keeper's far end


def lattice_leaf(g):
    """One leaf of the folding gate, hinged at x = 0 and reaching LEAF to the right: uprights
    with their crossed straps, as the closed gate shows them."""
    top, foot = -GATE_H / 2 + 12, GATE_H / 2 - 10
    n = 4
    step = LEAF / n
    d = [f"M{num(k * step)} {num(top)}V{num(foot)}" for k in range(n + 1)]
    rise = step * 1.4
    for k in range(n):
        y = top + 4
        while y + rise <= foot:
            d.append(f"M{num(k * step)} {num(y)}L{num((k + 1) * step)} {num(y + rise)}"
                     f"M{num((k + 1) * step)} {num(y)}L{num(k * step)} {num(y + rise)}")
            y += rise
    d = "".join(d)
    return [path(d, "none", stroke=SOOT, stroke_width=6, stroke_linecap="round"),
            path(d, "none", stroke=mix(IRON, STEEL, 0.4), stroke_width=3.5, stroke_linecap="round"),
            rect(LEAF - 5, top - 4, 8, foot - top + 8, mix(IRON, STEEL, 0.25), rx=2, stroke=SOOT, stroke_width=1.5)]


def gate_rails(g):
    """The track across the top of the arch and the guide along the floor, which stay."""
    x0 = -GATE_W / 2 - 4
    return [rect(x0, -GATE_H / 2, GATE_W + 8, 12, IRON, rx=2, stroke=SOOT, stroke_width=1.5),
            rect(x0, GATE_H / 2 - 10, GATE_W + 8, 8, IRON, rx=2, stroke=SOOT, stroke_width=1.5)] + \
        [circle(x0 + 12 + k * (GATE_W - 16) / 5, -GATE_H / 2 + 6, 2.5, BRASS_DARK) for k in range(6)]


def gate_latch(g):
    """The drop latch where the two leaves meet: a bar across the join, lifted by its knob, with no
    keyhole anywhere, so that it reads as a thing a hand opens and not as a lock."""
    return [
        # The keeper on the right leaf that the bar drops into, and the back plate on the left one.
        rect(8, -10, LATCH_REACH - 8, 22, brass_fill(g, -10, 12), rx=3, stroke=BRASS_DARK, stroke_width=2),
        rect(12, -4, 6, 10, SOOT, rx=1.5),
        rect(-26, -12, 18, 26, brass_fill(g, -12, 14), rx=3, stroke=BRASS_DARK, stroke_width=2),
        circle(-17, -6, 2.2, BRASS_DARK), circle(-17, 8, 2.2, BRASS_DARK),
        # The bar, pivoted on the back plate and lying in the keeper.
        rect(-22, -3, 42, 7, mix(STEEL, CREAM, 0.2), rx=3.5, stroke=SOOT, stroke_width=1.5),
        circle(-17, 0.5, 3, STEEL_DARK),
        # Its knob, standing up off the bar where a thumb lifts it: a big bright brass ball, and
        # over it an arrow painted up, as the sliding gate's arrow paints its way. Small and
        # dull, the latch read as a lock.
        rect(2, -19, 5, 17, mix(STEEL, CREAM, 0.2), rx=2, stroke=SOOT, stroke_width=1.2),
        circle(4.5, -24, 9, brass_fill(g, -33, -15), stroke=BRASS_DARK, stroke_width=1.5),
        ellipse(1.5, -27.5, 3.5, 2.2, CREAM, opacity=0.8),
        polygon([(4.5, -56), (15, -45), (8.5, -45), (8.5, -37), (0.5, -37), (0.5, -45), (-6, -45)], AMBER,
                stroke=SOOT, stroke_width=1.5, stroke_linejoin="round", opacity=0.92)]


def gate_classes():
    """Frame 1 the shut gate, its latch pad taking the tap over all of it; the leaves fold back to
    their posts (2 to 19) and the gate rests open on 21."""
    folding = [(2, 1), (19, FOLDED)]
    left = Part("openables/gate/leaf", -LEAF, 0, span=(2, GATE_LAST), scaleX=folding)
    right = Part("openables/gate/leaf", LEAF, 0, span=(2, GATE_LAST), scaleX=[(f, -s) for f, s in folding])
    # The latch folds back with the left leaf, its keeper's end staying on the leaf's edge: left
    # whole where the leaves met, it hung in the open passage.
    latch = Part("openables/gate/latch", x=[(2, 0), (19, -LEAF + LEAF * FOLDED - LATCH_REACH * FOLDED)],
                 span=(2, GATE_LAST), scaleX=folding)
    children = [picture("openables/gate/rails"),
                picture("openables/gate/leaf", -LEAF, 0, **{"from": 1, "to": 1}),
                picture("openables/gate/leaf", LEAF, 0, scaleX=-1, **{"from": 1, "to": 1}),
                left.json(GATE_LAST), right.json(GATE_LAST), latch.json(GATE_LAST),
                {"name": "w1", "clip": f"{GATE}_latch", "from": 1, "to": 1}]
    return clip_of(GATE, children, frames=GATE_LAST) | clip_of(f"{GATE}_latch", [
        picture("openables/gate/pad"), picture("openables/gate/latch")])


def draw_gate():
    for name, draw, box in (("leaf", lattice_leaf, (-4, -GATE_H / 2, LEAF + 8, GATE_H)),
                            ("rails", gate_rails, (-GATE_W / 2 - 6, -GATE_H / 2 - 2, GATE_W + 12, GATE_H + 4)),
                            ("latch", gate_latch, (-28, -58, 52, 74))):
        g = Gradients()
        write_svg(f"openables/gate/{name}", box, draw(g), g)
    write_svg("openables/gate/pad", (-GATE_W / 2, -GATE_H / 2, GATE_W, GATE_H),
              [rect(-GATE_W / 2, -GATE_H / 2, GATE_W, GATE_H, CREAM, opacity=PAD_ALPHA)])


# --- the gearbox handle -----------------------------------------------------------------------

HANDLE = "Symbol341_569"
CRANK_R = 58       # from the shaft to the grip
PAD_R = 62


def draw_crank(g):
    """The fitted handle: its boss on the square shaft, the iron arm, the wooden grip."""
    body = [circle(0, 0, PAD_R, AMBER, opacity=UNSEEN),
            line(SHADOW_DX, SHADOW_DY, SHADOW_DX + CRANK_R * 0.7, SHADOW_DY - CRANK_R * 0.7, SOOT, 14,
                 stroke_linecap="round", opacity=0.4),
            line(0, 0, CRANK_R * 0.7, -CRANK_R * 0.7, IRON, 12, stroke_linecap="round"),
            line(-2, -3, CRANK_R * 0.7 - 2, -CRANK_R * 0.7 - 3, mix(IRON, CREAM, 0.35), 3, stroke_linecap="round"),
            circle(0, 0, 17, shade_fill(g, IRON, -17, 17), stroke=SOOT, stroke_width=2),
            rect(-7, -7, 14, 14, BRASS_LIGHT, stroke=BRASS_DARK, stroke_width=1.5)]
    gx, gy = CRANK_R * 0.7, -CRANK_R * 0.7
    body += [circle(gx + 2, gy + 3, 15, SOOT, opacity=0.4),
             circle(gx, gy, 15, shade_fill(g, WOOD, gy - 15, gy + 15, light=0.25), stroke=WOOD_DARK, stroke_width=2),
             circle(gx - 4, gy - 5, 4, mix(WOOD, CREAM, 0.5), opacity=0.7)]
    return body


def handle_classes():
    g = Gradients()
    write_svg("openables/handle/crank", (-PAD_R, -PAD_R, 2 * PAD_R, 2 * PAD_R), draw_crank(g), g)
    # Frame 1 shows nothing: the place draws the bare shaft the handle goes on.
    return clip_of(HANDLE, [{"name": "w2", "clip": f"{HANDLE}_crank", "from": 2, "to": 2}], frames=2) | \
        clip_of(f"{HANDLE}_crank", [picture("openables/handle/crank")])


# --- the papers ---------------------------------------------------------------------------------

# Which examined paper is which item; their looks follow the items' own (items.py).
PAPER_ITEMS = {"Symbol257_179": 8, "Symbol270_176": 9, "Symbol292_186": 14, "Symbol323_168": 22,
               "Symbol330_170": 27, "Symbol161copy_183": 30}
SHEET_W, SHEET_H = 500, 226
SEAL_R = 17
# Clear of every clue and of the examine panel's close button.
SHEET_SEAL = (-SHEET_W / 2 + 34, SHEET_H / 2 - 30)


def seal(kind, colour, cx, cy):
    """The wax seal that tells the papers apart: the shape and colour of the item's own seal."""
    r = SEAL_R
    style = dict(stroke=SOOT, stroke_width=1.5)
    if kind == "circle":
        shape = circle(cx, cy, r, colour, **style)
    elif kind == "shield":
        shape = path(f"M{num(cx - r)} {num(cy - r)}H{num(cx + r)}V{num(cy)}C{num(cx + r)} {num(cy + r * 0.7)} "
                     f"{num(cx + r * 0.4)} {num(cy + r)} {num(cx)} {num(cy + r * 1.2)}C{num(cx - r * 0.4)} "
                     f"{num(cy + r)} {num(cx - r)} {num(cy + r * 0.7)} {num(cx - r)} {num(cy)}Z", colour, **style)
    elif kind == "rosette":
        shape = path(star(cx, cy, r * 1.2, r * 0.95, 8), colour, **style)
    else:
        corners = {
            "square": [(cx - r * 0.9, cy - r * 0.9), (cx + r * 0.9, cy - r * 0.9), (cx + r * 0.9, cy + r * 0.9),
                       (cx - r * 0.9, cy + r * 0.9)],
            "diamond": [(cx, cy - r * 1.2), (cx + r * 1.2, cy), (cx, cy + r * 1.2), (cx - r * 1.2, cy)],
            "hexagon": [(cx + r * 1.05 * math.cos(math.radians(a)), cy + r * 1.05 * math.sin(math.radians(a)))
                        for a in range(0, 360, 60)],
        }[kind]
        shape = polygon(corners, colour, **style)
    return [circle(cx + 2, cy + 3, r, SOOT, opacity=0.3), shape]


def seal_digit(item, cx, cy):
    n, _, _, colour, _ = PAPERS[item]
    return centred_text(str(n), cx, cy, 18, NIGHT if colour == BRASS else CREAM, width=30)


def rolled(g, item):
    """A paper rolled up tight and tied with its band."""
    _, _, kind, colour, _ = PAPERS[item]
    w, h = 300, 66
    return [ellipse(6, h / 2 + 14, w / 2 + 20, 12, SOOT, opacity=0.35),
            rect(-w / 2, -h / 2, w, h, g.linear(0, -h / 2, 0, h / 2, [(0, "#ffffff", 1), (0.45, PAPER, 1),
                                                                     (1, PAPER_SHADE, 1)]), rx=8),
            ellipse(-w / 2, 0, 14, h / 2, PAPER_SHADE, stroke=mix(PAPER, SOOT, 0.35), stroke_width=1.5),
            ellipse(-w / 2, 0, 6, h / 4, mix(PAPER, SOOT, 0.45)),
            ellipse(w / 2, 0, 14, h / 2, PAPER, stroke=mix(PAPER, SOOT, 0.3), stroke_width=1.5),
            path(f"M{num(w / 2)} 0m-5 0a5 9 0 1 1 5 9a9 16 0 1 1 -9 -25", "none", stroke=PAPER_SHADE, stroke_width=1.5),
            rect(-18, -h / 2 - 3, 36, h + 6, colour, stroke=SOOT, stroke_width=1.2)] + seal(kind, colour, 0, 0)


def folded(g, item):
    """A letter folded in three, a band round its middle."""
    _, _, kind, colour, _ = PAPERS[item]
    w, h = 170, 210
    return [rect(-w / 2 + 8, -h / 2 + 10, w, h, SOOT, rx=4, opacity=0.35),
            rect(-w / 2, -h / 2, w, h, PAPER, rx=4, stroke=mix(PAPER, SOOT, 0.35), stroke_width=1.5),
            rect(-w / 2, h / 6, w, h / 3, mix(PAPER, BRASS_DARK, 0.1), rx=2),
            line(-w / 2, h / 6, w / 2, h / 6, PAPER_SHADE, 1.5),
            path("".join(f"M{-w / 2 + 18} {y}H{num(w / 2 - 18 - (k % 3) * 14)}" for k, y in enumerate(range(-80, 0, 16))),
                 "none", stroke=mix(PAPER, TILE_BLUE, 0.45), stroke_width=2),
            rect(-w / 2 - 3, -16, w + 6, 32, colour, stroke=SOOT, stroke_width=1.2)] + seal(kind, colour, 0, 0)


def sheet(g, item, creases):
    """The paper opened out flat: rolled papers keep a curl at both ends, letters their creases."""
    w, h = SHEET_W, SHEET_H
    x0, y0 = -w / 2, -h / 2
    body = [rect(x0 + 8, y0 + 10, w, h, SOOT, rx=4, opacity=0.4),
            rect(x0, y0, w, h, g.linear(0, y0, 0, y0 + h, [(0, "#ffffff", 1), (0.6, PAPER, 1), (1, PAPER_SHADE, 1)]),
                 rx=4, stroke=mix(PAPER, SOOT, 0.3), stroke_width=1.5)]
    if creases:
        for k in (1, 2):
            x = x0 + w * k / 3
            body += [rect(x - 10, y0, 10, h, PAPER_SHADE, opacity=0.35), line(x, y0, x, y0 + h, PAPER_SHADE, 1.5)]
    else:
        for side in (-1, 1):
            x = side * w / 2
            body += [rect(x - (12 if side > 0 else 0), y0, 12, h,
                          g.linear(x - 12 * side, 0, x, 0, [(0, PAPER, 1), (1, PAPER_SHADE, 1)])),
                     ellipse(x, 0, 7, h / 2, PAPER_SHADE, stroke=mix(PAPER, SOOT, 0.3), stroke_width=1.2)]
    n, _, kind, colour, _ = PAPERS[item]
    body += seal(kind, colour, *SHEET_SEAL)
    return body


def paper_clue_keypad():
    """Paper 1: the keypad's seven studs where the lock has them, numbered in the order to press."""
    cx, cy = 8, -14
    body = [rect(-190, -98, 396, 200, "none", rx=14, stroke=FAINT_INK, stroke_width=2.5, stroke_dasharray="10 7")]
    texts = []
    for k, name in enumerate(presses("Symbol194_402"), start=1):
        x, y = KEYPAD_STUDS[name]
        body += code_marked("Symbol194_402", k, place_face(x, y),
                            [circle(cx + x, cy + y, 19, mix(PAPER, AMBER, 0.2), stroke=INK, stroke_width=3)])
        texts.append(centred_text(str(k), cx + x, cy + y, 22, INK))
    return body, texts


def peg_goal():
    """The peg in each cell of the peg board when it is solved (frame k of a cell shows peg k),
    read from the puzzle's own table so the paper shows what the code checks."""
    code = (ROOT / "src" / "game" / "puzzles" / "arrange_puzzle.cpp").read_text()
    row = code[code.index(f'"{arrange.DOTS}"'):]
    goal = [int(v) for v in re.search(r"\.goal\s*=\s*\{([^}]*)\}", row).group(1).split(",")]
    return {cell: frame for cell, frame in enumerate(goal, start=1) if frame != arrange.DOT_EMPTY}


PEG_SCALE = 0.9
PEGS_AT = (26, -18)


def paper_clue_pegs():
    """Paper 2: the peg board's three rows of eight holes, each peg drawn where it must end."""
    ox, oy = PEGS_AT
    body = []
    for n, (x, y) in arrange.DOTS_AT.items():
        body.append(circle(ox + x * PEG_SCALE, oy + y * PEG_SCALE, 13, "none", stroke=FAINT_INK, stroke_width=2.5))
    return body, []


def peg_pictures():
    ox, oy = PEGS_AT
    return [picture(f"arrange/peg{frame}", round(ox + arrange.DOTS_AT[cell][0] * PEG_SCALE, 2),
                    round(oy + arrange.DOTS_AT[cell][1] * PEG_SCALE, 2), scaleX=PEG_SCALE, scaleY=PEG_SCALE)
            for cell, frame in peg_goal().items()]


RELAY_SHIFT = (22, -8)


def row_sign(kind, colour, cx, cy, r):
    if kind == "triangle":
        return polygon([(cx, cy - r), (cx + r * 0.95, cy + r * 0.75), (cx - r * 0.95, cy + r * 0.75)], colour)
    if kind == "circle":
        return circle(cx, cy, r * 0.9, colour)
    return rect(cx - r * 0.8, cy - r * 0.8, r * 1.6, r * 1.6, colour)


def paper_clue_relays():
    """Paper 3: the board's three rows of twelve flags, its rows marked by their signs, with the
    24 presses numbered where they fall."""
    sx, sy = RELAY_SHIFT
    body, texts = [], []
    order = {name: k for k, name in enumerate(RELAY_ORDER, start=1)}
    for r, (row, kind, colour) in enumerate(RELAY_ROWS):
        _, y = RELAY_AT[f"{row}1"]
        body.append(row_sign(kind, colour, sx - 244, sy + y, 14))
        for c in range(12):
            x, y = RELAY_AT[f"{row}{c + 1}"]
            pressed = f"{row}{c + 1}" in order
            cell = rect(sx + x - 15, sy + y - 21, 30, 42, mix(PAPER, AMBER, 0.25) if pressed else "none", rx=4,
                        stroke=INK if pressed else FAINT_INK, stroke_width=2)
            body += code_marked("Symbol202_491", order[f"{row}{c + 1}"], place_face(x, y), [cell]) if pressed else [cell]
            if pressed:
                texts.append(centred_text(str(order[f"{row}{c + 1}"]), sx + x, sy + y, 16, INK, width=34,
                                          font=FONT_LABEL))
    return body, texts


def heart(cx, cy, r, colour):
    return path(f"M{num(cx)} {num(cy + r)}C{num(cx - r * 1.6)} {num(cy - r * 0.1)} {num(cx - r * 0.8)} "
                f"{num(cy - r * 1.2)} {num(cx)} {num(cy - r * 0.45)}C{num(cx + r * 0.8)} {num(cy - r * 1.2)} "
                f"{num(cx + r * 1.6)} {num(cy - r * 0.1)} {num(cx)} {num(cy + r)}Z", colour)


def face_sign(kind, cx, cy, r, colour):
    if kind == "star":
        return path(star(cx, cy + r * 0.08, r * 1.05, r * 0.45), colour)
    if kind == "heart":
        return heart(cx, cy, r, colour)
    if kind == "square":
        return rect(cx - r * 0.8, cy - r * 0.8, r * 1.6, r * 1.6, colour)
    if kind == "circle":
        return circle(cx, cy, r * 0.9, colour)
    raise ValueError(kind)


def paper_clue_shapes():
    """Paper 4: the four signs of the sign lock in the order of its dials."""
    body = []
    for k, kind in enumerate(solution_faces("Symbol206_550")):
        cx = -165 + 110 * k + 12
        body += [rect(cx - 44, -52, 88, 104, mix(PAPER, AMBER, 0.12), rx=8, stroke=FAINT_INK, stroke_width=2),
                 *code_marked("Symbol206_550", k + 1, kind, [face_sign(kind, cx, 0, 32, INK)])]
    return body, []


BOX_SCALE = 1.1


def paper_clue_box():
    """Paper 5: the junction box's sixteen keys, the way through them drawn from its start, and
    each key on the way numbered with its step, as large as the key lets it be."""
    def at(name):
        x, y = BOX_GRID[name]
        return 10 + x * BOX_SCALE, (y - 6) * BOX_SCALE

    step = {name: k for k, name in enumerate(BOX_PATH, start=1)}
    pts = [at(n) for n in BOX_PATH]
    # The way runs under the keys it passes through, so their numbers stand clear of it.
    d = "M" + "L".join(f"{num(x)} {num(y)}" for x, y in pts)
    body = [path(d, "none", stroke=RED, stroke_width=5, stroke_linecap="round", stroke_linejoin="round")]
    (x1, y1), (x2, y2) = pts[-2], pts[-1]
    ux, uy = (x2 - x1) / math.hypot(x2 - x1, y2 - y1), (y2 - y1) / math.hypot(x2 - x1, y2 - y1)
    tip = (x2 - ux * (BOX_KEY[1] / 2 + 1), y2 - uy * (BOX_KEY[1] / 2 + 1))
    body.append(polygon([tip, (tip[0] - ux * 14 - uy * 10, tip[1] - uy * 14 + ux * 10),
                         (tip[0] - ux * 14 + uy * 10, tip[1] - uy * 14 - ux * 10)], RED))
    texts = []
    w, h = BOX_KEY
    for name, place in BOX_GRID.items():
        x, y = at(name)
        if name in step:
            start = step[name] == 1
            key = rect(x - w / 2, y - h / 2, w, h, mix(PAPER, AMBER, 0.3), rx=6, stroke=RED if start else INK,
                       stroke_width=4 if start else 2.5)
            body += code_marked("Symbol198_463", step[name], place_face(*place), [key])
            texts.append(centred_text(str(step[name]), x, y, 24, INK, width=w))
        else:
            body.append(rect(x - w / 2, y - h / 2, w, h, "none", rx=6, stroke=FAINT_INK, stroke_width=2.5))
    return body, texts


BOX_KEY = (44, 36)


# The block letters of paper 6, drawn as strokes so they open out with the sheet.
LETTER_STROKES = {
    "H": "M-22 -36V36M22 -36V36M-22 0H22",
    "E": "M20 -36H-20V36H20M-20 0H12",
    "L": "M-18 -36V36H20",
    "O": "M0 -36C30 -36 30 36 0 36C-30 36 -30 -36 0 -36Z",
}
HELLO_AT = [-190, -108, -22, 58, 150]


def paper_clue_hello():
    """Paper 6: HELLO, the word the letter lock wants, in big block capitals."""
    word = "".join(solution_faces("Symbol183_95"))
    d = "".join(f'<g data-code="{code_mark("Symbol183_95", k, ch)}"><path d="{LETTER_STROKES[ch]}" '
                f'transform="translate({x} 8)"/></g>' for k, (ch, x) in enumerate(zip(word, HELLO_AT), start=1))
    return [f'<g fill="none" stroke="{INK}" stroke-width="11" stroke-linecap="round" stroke-linejoin="round">{d}</g>'], []


CLUES = {"Symbol257_179": paper_clue_keypad, "Symbol270_176": paper_clue_pegs, "Symbol292_186": paper_clue_relays,
         "Symbol323_168": paper_clue_shapes, "Symbol330_170": paper_clue_box, "Symbol161copy_183": paper_clue_hello}

UNFOLD = (6, 15)    # the sixth paper's sheet opens out between these frames
PAPER6_LAST = 16


def paper_classes(cls):
    item = PAPER_ITEMS[cls]
    _, kind, _, colour, _ = PAPERS[item]
    is_roll = kind is rolled_paper
    g = Gradients()
    write_svg(f"openables/papers/{cls}_shut", (-200, -130, 400, 260), (rolled if is_roll else folded)(g, item), g)
    g = Gradients()
    body, texts = CLUES[cls]()
    write_svg(f"openables/papers/{cls}_open", (-SHEET_W / 2, -SHEET_H / 2, SHEET_W + 10, SHEET_H + 12),
              sheet(g, item, creases=not is_roll) + body, g)
    shut = clip_of(f"{cls}_shut", [picture(f"openables/papers/{cls}_shut"), seal_digit(item, 0, 0)])
    seal_text = seal_digit(item, *SHEET_SEAL)
    extras = peg_pictures() if cls == "Symbol270_176" else []
    if cls != "Symbol161copy_183":
        return clip_of(cls, [{"name": "w1", "clip": f"{cls}_shut", "from": 1, "to": 1},
                             picture(f"openables/papers/{cls}_open", **{"from": 2, "to": 2}), seal_text | {"from": 2, "to": 2}]
                       + [p | {"from": 2, "to": 2} for p in extras + texts], frames=2) | shut
    # The letter: its band slips off (2 to 5), then the sheet opens out from its middle third.
    a, b = UNFOLD
    last = PAPER6_LAST
    start = 170 / SHEET_W
    sheet_part = Part(f"openables/papers/{cls}_open", scaleX=[(a, start), (b, 1)], span=(a, last))
    band = Part(f"{cls}_shut", clip=True, span=(2, a), y=[(2, 0), (a, 30)], alpha=[(2, 1), (a - 1, 0.6), (a, 0)])
    return clip_of(cls, [{"name": "w1", "clip": f"{cls}_shut", "from": 1, "to": 1}, band.json(last), sheet_part.json(last),
                         seal_text | {"from": b, "to": last}], frames=last) | shut


# --- the small clips of the views ----------------------------------------------------------------

INDICATOR = "Symbol359_482"
PLATE = 136


def wheel_plate(g):
    """The iron plate the grate's winding wheel is mounted on: what the view shows of the wheel's
    place, covering the wheel's own picture until the wheel is fitted."""
    h = PLATE / 2
    body = [rect(-h, -h, PLATE, PLATE, shade_fill(g, mix(IRON, DEEP, 0.3), -h, h), rx=10, stroke=SOOT, stroke_width=2)]
    for sx in (-h + 12, h - 12):
        for sy in (-h + 12, h - 12):
            body += screw(sx, sy, 4.5)
    return body


def bare_shaft(g):
    """Where the wheel goes: the bare shaft, ringed by the dashed outline of the wheel."""
    return [circle(0, 0, 52, AMBER, opacity=0.06),
            circle(0, 0, 52, "none", stroke=AMBER, stroke_width=2.5, stroke_dasharray="8 8", opacity=0.7),
            circle(0, 0, 16, brass_fill(g, -16, 16), stroke=BRASS_DARK, stroke_width=2), rect(-6, -6, 12, 12, STEEL_DARK)]


def indicator_classes():
    h = PLATE / 2
    g = Gradients()
    write_svg("openables/wheel_plate", (-h, -h, PLATE, PLATE), wheel_plate(g), g)
    g = Gradients()
    write_svg("openables/wheel_bare", (-54, -54, 108, 108), bare_shaft(g), g)
    f4 = next(v for v in views.VIEWS if v.label == "f4")
    wheel = views.thing_picture(f4, next(t for t in f4.spots if t.cls == "Symbol98_481"))
    return clip_of(INDICATOR, [picture("openables/wheel_plate"),
                               picture("openables/wheel_bare", **{"from": 1, "to": 1}),
                               {"name": "wh", "picture": wheel, "from": 2, "to": 2}], frames=2)


def thing(label, cls):
    view = next(v for v in views.VIEWS if v.label == label)
    return view, next(t for t in view.extras if t.cls == cls)


def moth_class():
    """The moth of the ticket hall, resting under the lamp's shade. It keeps still, so the view is
    at rest as soon as it is shown."""
    view, t = thing("f1", "Symbol368_350")
    return clip_of("Symbol368_350", [picture(views.thing_picture(view, t))])


DRIP_JOINT = -52 + 104 * 2 / 3     # where views.py draws the pipe's joint: two thirds along its run


def drip_class():
    """The pipe along the platform's wall: a drop gathers under its joint; played, it would fall
    (2 to 5) and a new one hang there on 6."""
    view, t = thing("main", "DrippingPipe")
    g = Gradients()
    write_svg("openables/drop", (-5, -7, 10, 14),
              [path("M0 -7C3 -2 5 1 5 3A5 5 0 0 1 -5 3C-5 1 -3 -2 0 -7Z",
                    g.linear(0, -7, 0, 7, [(0, CREAM, 0.9), (1, mix(TILE_BLUE, CREAM, 0.4), 0.9)]))], g)
    drop = Part("openables/drop", DRIP_JOINT, y=[(1, 14), (2, 14), (5, 30)], alpha=[(1, 1), (4, 1), (5, 0), (6, 0.6)],
                scaleX=[(1, 1), (5, 0.7), (6, 0.6)], scaleY=[(1, 1), (5, 1.3), (6, 0.6)])
    return clip_of("DrippingPipe", [picture(views.thing_picture(view, t)), drop.json(6)], frames=6)


def sign_class():
    """The lit sign by the vault of the platform, pointing the way out to the stairs."""
    view, t = thing("main", "WayOutSign")
    g = Gradients()
    write_svg("openables/sign_glow", (-60, -30, 120, 60),
              [ellipse(0, 0, 60, 30, g.radial(0, 0, 60, [(0, AMBER, 0.5), (0.6, AMBER, 0.15), (1, AMBER, 0)]))], g)
    write_svg("openables/sign_arrow", (-12, -9, 24, 18),
              [polygon([(-11, 0), (-2, -8), (-2, -3), (10, -3), (10, 3), (-2, 3), (-2, 8)], AMBER)])
    words = text_field(FONT_LABEL, 15, AMBER, -26, -LETTER_MIDDLE * 15, 74, 20, "WAY OUT", align="center")
    return clip_of("WayOutSign", [picture("openables/sign_glow"), picture(views.thing_picture(view, t)), words,
                                  picture("openables/sign_arrow", -38, 0)])


def ball_class():
    g = Gradients()
    write_svg("openables/ball", (-14, -14, 28, 28),
              [circle(0, 0, 12, g.radial(-4, -5, 14, [(0, mix(RED, CREAM, 0.5), 1), (1, RED, 1)]), stroke=SOOT,
                      stroke_width=1.5),
               path("M-12 0C-4 -5 4 -5 12 0", "none", stroke=CREAM, stroke_width=2, opacity=0.7)], g)
    return clip_of("Ball", [picture("openables/ball")])


# ---------------------------------------------------------------------------------------------------

def main():
    shutil.rmtree(PICTURES / "openables", ignore_errors=True)
    draw_bin()
    draw_gate()
    classes = bin_panel() | gate_classes() | handle_classes()
    for cls in PAPER_ITEMS:
        classes |= paper_classes(cls)
    classes |= indicator_classes() | moth_class() | drip_class() | sign_class() | ball_class()
    write_library("openables", classes)


if __name__ == "__main__":
    main()
