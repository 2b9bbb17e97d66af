#!/usr/bin/env python3
"""Draws the places that take items and writes their clip classes.

A place waits on frame 1 with its click area `w1`, which is its whole waiting look: what is
there and, dashed and faint, the item it wants in the spot where it goes. The frames after it
show the item going in and what it does, and the last frame (or the frame labelled "ss") shows
what changed, with the items it gives. Slot boards wait with their slots `b1`..`b4` (frame 1
empty, frame 2 filled) over the board `w1`. The clues that places reveal are drawn from
codes.PLACE_CLUES, so each reads the same as the lock it opens.

Run from the repository root, then let the scripts that drew stand-ins give these classes up:

    python3 tools/art/places.py && python3 tools/art/closeups.py && python3 tools/art/inventory.py

It rewrites assets/pictures/places/*.svg and assets/library/places.json.
"""

import math
import shutil

import closeups as cu
import codes
import spots
import views
from fixtures import (ENAMEL_RED, IRON, RUST, SHADOW_DX, SHADOW_DY, STEEL, STEEL_DARK, WOOD, WOOD_DARK, arrow_mark,
                      brass_fill, direction_rose, screw, screw_hole, shade_fill, shadow_rect, shape_mark)
from items import (IRON as ICON_IRON, IRON_DARK as ICON_IRON_DARK, STEEL as ICON_STEEL,
                   STEEL_LIGHT as ICON_STEEL_LIGHT)
from palette import (AMBER, BRASS, BRASS_DARK, CREAM, DEEP, FONT_LABEL, FONT_TITLE, LETTER_MIDDLE, NIGHT,
                     PICTURES, RED, SOOT, TILE_BLUE, TILE_GREEN, UNSEEN, Gradients, circle, ellipse,
                     line, mix, num, path, picture, polygon, rect, text_field, write_library, write_svg)

OUT = "places"
SEAT_DASH = "7 6"
GHOST_ALPHA = 0.45
# A screw's ghost stands side on over its hole, as the screws look in the bar, its point just in
# the hole: a screw going in. Seen end on, a head over a shaft, it read as a screwdriver.
SCREW_GHOST_ALPHA = 0.5
SCREW_GHOST_AT = (0, -4)
# The rod's ghost sits behind the vent's bars: at the common strength it reads as a rod already
# lying in the shaft, waiting to be hooked out.
ROD_GHOST_ALPHA = 0.22
HANDLE = "Symbol341_569"      # the handle fixture: its own script draws it, centred on the seat
HANDLE_FITTED = "openables/handle/crank"
HANDLE_SEAT = (0, 0)          # from the gearbox panel's content middle
NEEDLE_DISPLAY = "Symbol63_387"
SWITCH_FEEDBACK = "Symbol162copy_111"


def pic(name):
    return f"{OUT}/{name}"


def svg(name, box, body, g=None):
    write_svg(pic(name), box, body, g)
    return pic(name)


def child(ref, x=0, y=0, name=None, clip=False, span=None, keys=None, **props):
    c = {"name": name} if name else {}
    c["clip" if clip else "picture"] = ref
    if x or y:
        c.update(x=round(x, 2), y=round(y, 2))
    if span:
        c.update({"from": span[0], "to": span[1]})
    if keys:
        c["keys"] = [dict(frame=f, tween=t, **p) for f, p, t in keys]
    c.update(props)
    return c


def fade(ref, at, span, start, end, into, clip=False, name=None):
    """A picture that fades in (into=1) or out (into=0) between frames start and end."""
    x, y = at
    was = 1 - into
    return child(ref, name=name, clip=clip, span=span,
                 keys=[(span[0], dict(x=x, y=y, alpha=was), False), (start, dict(alpha=was), True),
                       (end, dict(alpha=into), False)])


# --- the item on its way in -------------------------------------------------------------------

def item_keys(motion, seat, f0, f_in, f_hit, f_out, stays=False, come_from=(120, -90)):
    """The item's keys from the first use frame: in from come_from to its seat by f_in, its work
    until f_hit, gone (or settled) by f_out."""
    sx, sy = seat
    dx, dy = come_from
    keys = [(f0, dict(x=sx + dx, y=sy + dy, alpha=0, rotation=0, scaleX=1, scaleY=1), True),
            (f_in, dict(x=sx, y=sy, alpha=1, rotation=0), True)]
    steps = max(1, f_hit - f_in)
    for k in range(1, steps):
        f = f_in + k
        if motion == "strike":
            keys.append((f, dict(rotation=-40 if k % 4 in (1, 2) else 10, x=sx + (18 if k % 4 in (1, 2) else 0),
                                 y=sy - (18 if k % 4 in (1, 2) else 0)), True))
        elif motion == "rub":
            keys.append((f, dict(x=sx + (-46 if k % 2 else 46), y=sy + (6 if k % 4 < 2 else -6)), True))
        elif motion == "cut":
            keys.append((f, dict(x=sx - 60 + 120 * k / steps, y=sy + 20 * math.sin(k), rotation=-20), True))
        elif motion == "dig":
            keys.append((f, dict(x=sx + (30 if k % 2 else -10), y=sy + (24 if k % 2 else -8),
                                 rotation=25 if k % 2 else -5), True))
        elif motion == "turn":
            keys.append((f, dict(rotation=90 * k, scaleX=1 - 0.2 * k / steps, scaleY=1 - 0.2 * k / steps), True))
        elif motion == "hook":
            keys.append((f, dict(x=sx + (-24 if k % 2 else 10), y=sy + (10 if k % 2 else -6),
                                 rotation=-15 if k % 2 else 8), True))
    end = dict(alpha=1 if stays else 0)
    if motion == "turn":
        end.update(rotation=90 * steps, scaleX=0.8, scaleY=0.8)
    keys.append((f_hit, dict(alpha=1), True))
    keys.append((f_out, end, False))
    return keys


def use_children(at, before, after, item_pic, motion, f0, last, unlock, stays=False, come_from=(120, -90),
                 seat=(0, 0), extra=()):
    """Frames f0..last: the waiting look gives way to the result while the item does its work."""
    x, y = at
    span = (f0, last)
    f_in = f0 + max(2, (unlock - f0) // 4)
    f_hit = f0 + max(4, (unlock - f0) * 3 // 4)
    f_out = max(f_hit + 1, unlock - 1)
    out = [fade(before, at, span, f_in + 1, f_hit, 0), fade(after, at, span, f_in + 1, f_hit, 1)]
    out += list(extra)
    out.append(child(item_pic, span=(f0, last),
                     keys=item_keys(motion, (x + seat[0], y + seat[1]), f0, f_in, f_hit, f_out, stays, come_from)))
    return out


# --- drawing kit ------------------------------------------------------------------------------

def seat_ring(name, r):
    """The dashed ring that says: something goes here."""
    return svg(f"seat_{name}", (-r - 3, -r - 3, 2 * r + 6, 2 * r + 6),
               [circle(0, 0, r, AMBER, opacity=0.1),
                circle(0, 0, r, "none", stroke=AMBER, stroke_width=2.5, stroke_dasharray=SEAT_DASH, opacity=0.85)])


def ghost(item, x, y, scale=0.8, ring=None, alpha=GHOST_ALPHA):
    """The item wanted, faint, in a dashed ring: a child list for a waiting look."""
    out = []
    if ring:
        out.append(child(ring, x, y))
    out.append(child(f"items/world/item{item:02d}", x, y, alpha=alpha, scaleX=scale, scaleY=scale))
    return out


def pickup_class(item):
    return {"frames": 1, "children": [picture("closeups/common/glint"), picture(f"items/world/item{item:02d}")]}


def pickup(name, item, x, y, span, scale=cu.PICKUP_SCALE):
    return child(f"PlacePickup{item:02d}", x, y, name=name, clip=True, span=span, scaleX=scale, scaleY=scale)


def numeral_strokes(text, cx, cy, h):
    """A roman numeral as cut strokes, centred on cx, cy: pictures carry no text."""
    w_i, w_v = h * 0.18, h * 0.62
    widths = [w_i if ch == "I" else w_v for ch in text]
    gap = h * 0.16
    total = sum(widths) + gap * (len(text) - 1)
    x = cx - total / 2
    d = []
    for ch, w in zip(text, widths):
        if ch == "I":
            d.append(f"M{num(x + w / 2)} {num(cy - h / 2)}V{num(cy + h / 2)}")
        else:
            d.append(f"M{num(x)} {num(cy - h / 2)}L{num(x + w / 2)} {num(cy + h / 2)}L{num(x + w)} {num(cy - h / 2)}")
        x += w + gap
    return "".join(d)


def cut_lines(d, width):
    """A groove cut into metal: dark, with a bright lip below it."""
    return [path(d, "none", stroke=CREAM, stroke_width=width + 3, stroke_linecap="round", stroke_linejoin="round",
                 opacity=0.55, transform="translate(1.5 2)"),
            path(d, "none", stroke=SOOT, stroke_width=width, stroke_linecap="round", stroke_linejoin="round")]


def lamp(cx, cy, r, colour, shape, lit=True):
    body = [circle(cx, cy, r + 8, mix(STEEL_DARK, SOOT, 0.3), stroke=STEEL, stroke_width=2)]
    if lit:
        body.append(circle(cx, cy, r + 6, colour, opacity=0.35))
    body += shape_mark(shape, cx, cy, r, colour if lit else mix(colour, SOOT, 0.6))
    if lit:
        body.append(circle(cx - r * 0.3, cy - r * 0.35, r * 0.22, CREAM, opacity=0.7))
    return body


# --- whole panels -------------------------------------------------------------------------------

def closeup_of(panel):
    return next(c for c in cu.CLOSEUPS if c.panel == panel)


def content_middle(panel):
    px, py = closeup_of(panel).board_at
    return px + cu.CONTENT_MIDDLE[0], py + cu.CONTENT_MIDDLE[1]


def board_children(panel, frames):
    """The board, its title and its close button, on every frame of the panel."""
    c = closeup_of(panel)
    px, py = c.board_at
    span = (1, frames)
    under = [child("closeups/panels/board", px, py, span=span)]
    over = [text_field(FONT_TITLE, cu.TITLE_SIZE, CREAM, px - 190, py + cu.HEADER_Y - LETTER_MIDDLE * cu.TITLE_SIZE,
                       380, math.ceil(cu.TITLE_SIZE * 1.3), c.title, align="center", name="title"),
            {"name": "cls", "clip": cu.CLOSE_BUTTON, "x": round(px + cu.CLOSE_AT[0], 2),
             "y": round(py + cu.CLOSE_AT[1], 2), "from": 1, "to": frames}]
    over[0].update({"from": 1, "to": frames})
    return under, over


def whole_panel(panel, frames, content, labels=None):
    under, over = board_children(panel, frames)
    out = {"frames": frames, "children": under + content + over}
    if labels:
        out["labels"] = labels
    return out


def area(classes, name, parts):
    """A click area: a clip, because a tap on a picture goes to the clip that holds it."""
    classes[name] = {"frames": 1, "children": parts}
    return name


def single_use(classes, cls, frames, unlock, at, before, after, item, motion, seat=(0, 0), ghost_at=None,
               ghost_scale=0.8, ghost_alpha=GHOST_ALPHA, ring=None, pickups=(), come_from=(120, -90), stays=False,
               board=None):
    """A place played from frame 2 to its last frame: waiting look, use, result with pickups."""
    gx, gy = ghost_at if ghost_at else seat
    wait = area(classes, f"{cls}_wait", [child(before)] + ghost(item, gx, gy, ghost_scale, ring, ghost_alpha))
    x, y = at
    shown = [(f"items/world/item{p[1]:02d}", p[2], p[3]) for p in pickups]
    content = [child(wait, x, y, name="w1", clip=True, span=(1, 1))]
    content += use_children(at, before, after, f"items/world/item{item:02d}", motion, 2, frames, unlock, stays,
                            come_from, seat,
                            extra=[fade(ref, (x + px, y + py), (2, frames - 1), unlock - 6, unlock, 1)
                                   for ref, px, py in shown])
    content += [pickup(name, it, x + px, y + py, (frames, frames)) for name, it, px, py in pickups]
    if board:
        return whole_panel(board, frames, content)
    return {"frames": frames, "children": content}


# --- the cracked render (hammer) ------------------------------------------------------------------

RENDER = mix(CREAM, STEEL, 0.35)


def render_wall(g, broken):
    x, y, w, h = -230, -108, 460, 216
    body = [shadow_rect(x, y, w, h, 6), rect(x, y, w, h, shade_fill(g, RENDER, y, y + h, dark=0.25), rx=6)]
    for k in range(6):
        body.append(line(x, y + 18 + k * 36, x + w, y + 18 + k * 36, mix(RENDER, SOOT, 0.15), 1, opacity=0.5))
    if not broken:
        body += [ellipse(0, 6, 150, 86, mix(RENDER, CREAM, 0.25), stroke=mix(RENDER, SOOT, 0.3), stroke_width=2),
                 ellipse(-20, -20, 90, 40, CREAM, opacity=0.25)]
        cracks = "M-120 0L-70 -14L-40 12L0 -8L36 18L80 -6L128 10M-40 12L-52 56M36 18L30 70M0 -8L6 -60"
        body += [path(cracks, "none", stroke=SOOT, stroke_width=4, stroke_linejoin="round"),
                 path(cracks, "none", stroke=mix(IRON, RUST, 0.3), stroke_width=1.5, opacity=0.8)]
        for cx, cy in ((-50, 2), (50, 4)):
            body += [rect(cx - 10, cy - 6, 20, 12, IRON, rx=2), rect(cx - 8, cy - 5, 8, 3, STEEL, opacity=0.7)]
    else:
        body += [ellipse(0, 10, 160, 92, mix(RENDER, SOOT, 0.25)),
                 ellipse(0, 14, 136, 76, g.radial(0, 14, 136, [(0, mix(RED, SOOT, 0.55), 1),
                                                               (1, mix(RED, SOOT, 0.75), 1)]))]
        def inside(px, py):
            return (px / 130) ** 2 + ((py - 14) / 70) ** 2 <= 1

        for r in range(6):
            for c in range(-1, 7):
                bx, by = -140 + c * 42 + (21 if r % 2 else 0), -58 + r * 26
                if all(inside(px, py) for px in (bx, bx + 38) for py in (by, by + 22)):
                    body.append(rect(bx, by, 38, 22, mix(RED, SOOT, 0.4 + 0.05 * ((r + c) % 3)), rx=2))
        body.append(ellipse(0, 14, 136, 76, "none", stroke=mix(RENDER, SOOT, 0.4), stroke_width=6))
        for k, (cx, cy, rr) in enumerate(((-150, 92, 14), (-120, 98, 10), (140, 94, 16), (110, 100, 9), (170, 100, 8))):
            body.append(circle(cx, cy, rr, mix(RENDER, SOOT, 0.1 + 0.1 * (k % 2))))
    return body


# --- the high vent (rod) ---------------------------------------------------------------------------

VENT_W, VENT_H = 110, 64


def vent(g, open_):
    x, y, w, h = -VENT_W / 2, -VENT_H / 2, VENT_W, VENT_H
    body = [shadow_rect(x, y, w, h, 4), rect(x, y, w, h, STEEL_DARK, rx=4, stroke=SOOT, stroke_width=2),
            rect(x + 7, y + 7, w - 14, h - 14, SOOT, rx=2)]
    if not open_:
        body += [polygon([(-34, 18), (-10, 4), (2, 14), (-22, 26)], mix(CREAM, AMBER, 0.3), opacity=0.7),
                 rect(10, 6, 30, 18, IRON, rx=3, opacity=0.9)]
        for k in range(7):
            bx = x + 14 + k * 14
            body.append(rect(bx, y + 5, 5, h - 10, shade_fill(g, STEEL, y, y + h), rx=2))
        body.append(circle(0, 0, 30, AMBER, opacity=0.0))
    else:
        body += [rect(x + 2, y + h - 8, w - 4, 8, mix(STEEL, SOOT, 0.3), rx=2),
                 polygon([(x + 6, y + h), (x - 16, y + h + 10), (x - 10, y + h - 60), (x + 8, y + 6)],
                         mix(STEEL, SOOT, 0.2), stroke=SOOT, stroke_width=1.5)]
    return body


# --- the rubble heap (shovel) ----------------------------------------------------------------------

HEAP_W, HEAP_H = 112, 72


def heap(g, dug):
    coal = mix(NIGHT, STEEL_DARK, 0.35)
    body = [ellipse(0, 26, 56, 10, SOOT, opacity=0.5)]
    if not dug:
        body += [path("M-54 30Q-40 -6 -12 -26Q8 -36 22 -20Q46 0 54 30Z", coal),
                 path("M-30 10Q-12 -16 10 -18", "none", stroke=mix(coal, CREAM, 0.2), stroke_width=3)]
        for k in range(14):
            a = k * 2.4
            body.append(circle(math.sin(a) * 36, 12 - abs(math.cos(a)) * 26, 4 + k % 3, mix(coal, CREAM, 0.08 * (k % 4))))
        body.append(rect(6, 8, 22, 8, STEEL, rx=2, opacity=0.85))
    else:
        body += [path("M14 30Q28 8 44 4Q56 10 58 30Z", coal), path("M-58 30Q-52 18 -40 16Q-30 20 -28 30Z", coal)]
        for k in range(6):
            body.append(circle(24 + k * 5, 22 - (k % 3) * 4, 3 + k % 2, mix(coal, CREAM, 0.1)))
        body.append(ellipse(-6, 28, 30, 5, mix(coal, SOOT, 0.3)))
    return body


# --- the crate (axe) ---------------------------------------------------------------------------

def crate_split(g):
    """The crate's front split open: four lamps inside, in the order the colour lock wants."""
    x, y, w, h = -190, -112, 380, 224
    body = [rect(x, y, w, h, mix(WOOD_DARK, SOOT, 0.4), rx=4),
            rect(x + 20, y + 20, w - 40, h - 40, mix(SOOT, WOOD_DARK, 0.25), rx=3)]
    for k, pts in enumerate(([(x, y), (x + 140, y), (x + 90, y + 60), (x, y + 90)],
                             [(x + w, y + h), (x + w - 130, y + h), (x + w - 80, y + h - 50), (x + w, y + h - 80)],
                             [(x, y + h), (x + 60, y + h), (x + 20, y + h - 40)])):
        body.append(polygon(pts, shade_fill(g, WOOD, y, y + h), stroke=WOOD_DARK, stroke_width=2))
    order = codes.COLOUR_ORDER
    for k, button in enumerate(order):
        b = codes.COLOUR_BUTTONS[button]
        cx = -120 + k * 80
        body += codes.marked("Symbol191_355", k + 1, codes.colour_face(button), lamp(cx, -6, 24, b["colour"], b["shape"]))
    return body


def crate_numbers(x, y):
    """Small plates 1 to 4 under the lamps, so the order reads left to right."""
    return [text_field(FONT_LABEL, 20, CREAM, x - 120 + k * 80 - 20, y + 42 - LETTER_MIDDLE * 20, 40, 26, str(k + 1),
                       align="center") for k in range(4)]


# --- the grimy brass plate (salt paper) --------------------------------------------------------------

def brass_plate(g, clean):
    x, y, w, h = -210, -100, 420, 200
    body = [shadow_rect(x, y, w, h, 10), rect(x, y, w, h, brass_fill(g, y, y + h), rx=10, stroke=BRASS_DARK,
                                               stroke_width=3)]
    for sx in (x + 16, x + w - 16):
        for sy in (y + 16, y + h - 16):
            body += screw(sx, sy, 6)
    if clean:
        body.append(rect(x + 30, y + 24, w - 60, 10, CREAM, opacity=0.4))
        for k, a in enumerate(codes.solution_faces("Symbol208_628")):
            cx = -150 + k * 100
            body += [circle(cx, 0, 40, mix(BRASS, SOOT, 0.2), stroke=BRASS_DARK, stroke_width=2)]
            body += codes.marked("Symbol208_628", k + 1, a,
                                 arrow_mark(cx, 0, 32, codes.FACES["arrows"].index(a) * 45, mix(SOOT, BRASS_DARK, 0.2)))
    else:
        body += [rect(x + 8, y + 8, w - 16, h - 16, g.radial(0, 0, 230, [(0, SOOT, 0.85), (0.7, SOOT, 0.92),
                                                                        (1, mix(SOOT, BRASS_DARK, 0.3), 0.7)]),
                      rx=6)]
        for k in range(4):
            cx = -150 + k * 100
            body.append(circle(cx, 0, 40, "none", stroke=mix(BRASS_DARK, SOOT, 0.5), stroke_width=2, opacity=0.6))
    return body


# --- the gearbox (handle) -----------------------------------------------------------------------------

def gearbox(g):
    x, y, w, h = -200, -104, 400, 208
    body = [shadow_rect(x, y, w, h, 8), rect(x, y, w, h, shade_fill(g, IRON, y, y + h), rx=8, stroke=STEEL_DARK,
                                              stroke_width=3),
            rect(x + 16, y + 14, w - 32, h - 28, "none", rx=4, stroke=STEEL, stroke_width=1.5, opacity=0.4)]
    for cx, r in ((-120, 40), (120, 40)):
        body += [circle(cx, 0, r, mix(STEEL_DARK, SOOT, 0.2), stroke=STEEL, stroke_width=2),
                 circle(cx, 0, 10, STEEL)]
    for sx in (x + 14, x + w - 14):
        for sy in (y + 14, y + h - 14):
            body += screw(sx, sy, 5)
    return body


def handle_socket(g):
    return [circle(0, 0, 30, brass_fill(g, -30, 30), stroke=BRASS_DARK, stroke_width=2),
            rect(-10, -10, 20, 20, SOOT), rect(-10, -10, 20, 5, STEEL_DARK)]


# --- the direction dial (needle) ----------------------------------------------------------------------

ROSE_R = 96
ROSE_AT = (-120, 0)
LAMP_ROW_Y = -20
LAMP_XS = [36, 96, 156, 216]
SWING_AT = (84, 74)


def rose_numbers(cx, cy):
    """The rose's twelve numbers; they lie over the place and must not take its taps."""
    out = []
    for n in range(1, 13):
        a = math.radians(n * 30)
        tx, ty = cx + math.sin(a) * (ROSE_R - 30), cy - math.cos(a) * (ROSE_R - 30)
        out.append(dict(text_field(FONT_LABEL, 18, NIGHT, tx - 16, ty - LETTER_MIDDLE * 18, 32, 24, str(n),
                                   align="center"), mouseEnabled=False))
    return out


def needle(g, number):
    """The needle on `number` of the rose (0: at rest, between two numbers)."""
    a = math.radians(number * 30 if number else 195)
    tip = (math.sin(a) * (ROSE_R - 34), -math.cos(a) * (ROSE_R - 34))
    tail = (-math.sin(a) * 16, math.cos(a) * 16)
    side = (math.cos(a) * 8, math.sin(a) * 8)
    colour = RED if number else mix(RED, STEEL, 0.6)
    return [polygon([tip, (side[0], side[1]), tail, (-side[0], -side[1])], colour, stroke=SOOT, stroke_width=1.5),
            circle(0, 0, 9, BRASS, stroke=BRASS_DARK, stroke_width=2)]


def needle_lamp(lit):
    body = [circle(0, 0, 22, mix(STEEL_DARK, SOOT, 0.3), stroke=STEEL, stroke_width=2)]
    if lit:
        body += [circle(0, 0, 20, AMBER, opacity=0.4), circle(0, 0, 15, AMBER), circle(-5, -5, 4, CREAM)]
    else:
        body.append(circle(0, 0, 15, mix(AMBER, SOOT, 0.7)))
    return body


def swing_button(g):
    """Each press swings the needle on to the next number of the clue and lights its lamp, so
    the button is drawn as a step on: play-to-the-next, not a reset."""
    body = [circle(2, 3, 30, SOOT, opacity=0.45), circle(0, 0, 30, brass_fill(g, -30, 30), stroke=BRASS_DARK,
                                                         stroke_width=2),
            circle(0, 0, 22, TILE_GREEN)]
    body.append(polygon([(-10, -11), (6, 0), (-10, 11)], CREAM))
    body.append(rect(8, -11, 4, 22, CREAM, rx=1))
    return body


# --- the switch box ------------------------------------------------------------------------------------

def switch_box(g, fitted):
    x, y, w, h = -120, -108, 240, 216
    body = [shadow_rect(x, y, w, h, 8), rect(x, y, w, h, shade_fill(g, STEEL, y, y + h), rx=8, stroke=STEEL_DARK,
                                              stroke_width=3),
            rect(x + 12, y + 12, w - 24, 10, CREAM, opacity=0.3),
            path("M120 40H200V-60H236", "none", stroke=SOOT, stroke_width=8, stroke_linejoin="round"),
            path("M120 40H200V-60H236", "none", stroke=mix(RED, SOOT, 0.3), stroke_width=4, stroke_linejoin="round")]
    if not fitted:
        body += [rect(-44, -64, 88, 128, SOOT, rx=6), rect(-40, -60, 80, 120, NIGHT, rx=4)]
    else:
        body += [rect(-44, -64, 88, 128, mix(BRASS_DARK, SOOT, 0.3), rx=6),
                 rect(-40, -60, 80, 120, shade_fill(g, mix(BRASS_DARK, RED, 0.3), -60, 60), rx=4)]
        body += screw(0, -48, 5) + screw(0, 48, 5)
    for sx in (x + 14, x + w - 14):
        for sy in (y + 14, y + h - 14):
            body += screw(sx, sy, 5)
    return body


def lever(g, on):
    angle = -1 if on else 1
    body = [rect(-16, -30, 32, 60, SOOT, rx=4),
            circle(0, 0, 12, STEEL_DARK)]
    body += [line(0, 0, 0, angle * 40, STEEL, 10, stroke_linecap="round"),
             circle(0, angle * 44, 12, ENAMEL_RED, stroke=SOOT, stroke_width=2)]
    if on:
        body += [circle(-60, 0, 18, "#6fe08a", opacity=0.35), circle(-60, 0, 10, "#6fe08a", stroke=SOOT,
                                                                       stroke_width=2),
                 circle(-63, -3, 3, CREAM)]
    else:
        # Which way to throw it.
        body += [circle(-60, 0, 10, mix(TILE_GREEN, SOOT, 0.6), stroke=SOOT, stroke_width=2),
                 polygon([(28, -24), (40, -8), (16, -8)], CREAM, opacity=0.8), rect(25, -8, 6, 16, CREAM, opacity=0.8)]
    # A wide unseen pad: the whole lever takes the finger (a faint one read as a glow cut off).
    body.insert(0, rect(-70, -60, 100, 120, AMBER, opacity=UNSEEN, rx=10))
    return body


def bulb(g, lit):
    body = [rect(-10, 24, 20, 14, STEEL_DARK, rx=2)]
    if lit:
        body += [circle(0, 0, 40, g.radial(0, 0, 40, [(0, AMBER, 0.7), (1, AMBER, 0)])),
                 circle(0, 4, 22, AMBER), circle(-6, -2, 6, CREAM)]
        for k in range(8):
            a = math.radians(k * 45)
            body.append(line(math.sin(a) * 28, 4 - math.cos(a) * 28, math.sin(a) * 38, 4 - math.cos(a) * 38, AMBER, 3,
                             stroke_linecap="round"))
    else:
        body += [circle(0, 4, 22, mix(CREAM, SOOT, 0.6), stroke=SOOT, stroke_width=1.5)]
    return body


def spark(g):
    return [circle(0, 0, 14, g.radial(0, 0, 14, [(0, CREAM, 1), (0.4, AMBER, 0.9), (1, AMBER, 0)]))]


# --- the torch -----------------------------------------------------------------------------------

def torch_body(g, state):
    """The torch lying on the panel: 'closed', 'open' (battery lid off, empty), 'lit'."""
    green = mix(TILE_GREEN, SOOT, 0.1)
    body = [ellipse(0, 66, 190, 12, SOOT, opacity=0.35),
            rect(-170, -34, 230, 68, g.linear(0, -34, 0, 34, [(0, mix(green, CREAM, 0.25), 1),
                                                              (1, mix(green, SOOT, 0.45), 1)]), rx=14),
            path("M60 -34L120 -62H150V62H120L60 34Z", g.linear(0, -62, 0, 62, [(0, mix(STEEL, CREAM, 0.4), 1),
                                                                               (1, STEEL_DARK, 1)])),
            ellipse(150, 0, 14, 62, mix(CREAM, AMBER, 0.5) if state == "lit" else mix(DEEP, SOOT, 0.4),
                    stroke=STEEL_DARK, stroke_width=3),
            rect(-40, -46, 26, 14, mix(STEEL, SOOT, 0.2), rx=3)]
    if state == "lit":
        body.insert(0, path("M150 -60L260 -96V96L150 60Z", g.linear(150, 0, 260, 0, [(0, AMBER, 0.7),
                                                                                       (1, AMBER, 0)])))
    if state == "open":
        body += [rect(-150, -22, 170, 44, SOOT, rx=6), rect(-144, -16, 158, 32, mix(DEEP, SOOT, 0.5), rx=4),
                 rect(-148, -20, 166, 40, "none", rx=6, stroke=AMBER, stroke_width=2.5, stroke_dasharray=SEAT_DASH),
                 circle(14, 0, 5, mix(BRASS, SOOT, 0.2)),
                 path("M-170 -34L-210 -76H-70L-40 -34Z", mix(green, SOOT, 0.3), stroke=SOOT, stroke_width=2,
                      stroke_linejoin="round")]
    else:
        body += [line(-150, -22, 20, -22, mix(green, SOOT, 0.5), 2), line(-150, 22, 20, 22, mix(green, SOOT, 0.5), 2),
                 rect(-160, -10, 12, 20, mix(green, SOOT, 0.4), rx=3)]
    return body


def battery(g):
    blue = mix(TILE_BLUE, CREAM, 0.15)
    return [rect(-80, -18, 150, 36, g.linear(0, -18, 0, 18, [(0, mix(blue, CREAM, 0.3), 1), (1, blue, 1)]), rx=6),
            rect(70, -8, 10, 16, mix(BRASS, RED, 0.3), rx=2),
            path("M-10 -10L-22 4H-10L-16 14L2 -2H-10Z", AMBER)]


# --- the screws ------------------------------------------------------------------------------------

def screw_seated(g):
    return [circle(0, 0, 26, SOOT, opacity=0.18), circle(0, 0, 17, "none", stroke=BRASS_DARK, stroke_width=3)] + \
        screw(0, 0, 13)


def screw_going_in(g):
    """One steel screw side on, pointing down, its point at the origin."""
    return [path("M-4.5 -34H4.5V-9L0 0L-4.5 -9Z", STEEL, stroke=STEEL_DARK, stroke_width=1.2),
            path("M-4.5 -30L4.5 -27M-4.5 -24L4.5 -21M-4.5 -18L4.5 -15M-4 -12L4 -9", "none", stroke=STEEL_DARK,
                 stroke_width=1.5),
            path("M-12 -34C-12 -43 -6 -46 0 -46C6 -46 12 -43 12 -34Z", mix(STEEL, CREAM, 0.3), stroke=STEEL_DARK,
                 stroke_width=1.5),
            rect(-1.5, -46, 3, 7, STEEL_DARK)]


def loose_screw(g):
    a = math.radians(30)
    return [path("M-3 8L3 8L2 40L0 46L-2 40Z", STEEL, stroke=STEEL_DARK, stroke_width=1),
            path("M-4 14L4 18M-4 22L4 26M-4 30L4 34", "none", stroke=STEEL_DARK, stroke_width=1.2),
            circle(0, 0, 13, mix(STEEL, CREAM, 0.3), stroke=STEEL_DARK, stroke_width=1.5),
            line(-math.cos(a) * 9, -math.sin(a) * 9, math.cos(a) * 9, math.sin(a) * 9, STEEL_DARK, 3,
                 stroke_linecap="round")]


# --- the iron board and its pieces -------------------------------------------------------------------

BOARD_PIECES = [-150, -52, 46, 144]
PIECE = 70
NUMERALS = [codes.FACES["roman"][v - 1] for v in codes.DIAL_LOCKS["Symbol213_656"]["solution"]]


def board_wood(g):
    wood = mix(BRASS_DARK, SOOT, 0.35)
    return [rect(-196, -96, 400, 200, SOOT, rx=12, opacity=0.4),
            rect(-204, -104, 400, 200, g.linear(0, -104, 0, 96, [(0, mix(wood, CREAM, 0.15), 1), (1, wood, 1)]),
                 rx=12, stroke=mix(wood, SOOT, 0.5), stroke_width=3),
            path("M-190 -60H180M-190 -10H180M-190 40H180", "none", stroke=mix(wood, SOOT, 0.3), stroke_width=1.5,
                 opacity=0.5)]


def chamfered(s):
    c = s * 0.22
    h = s / 2
    return [(-h + c, -h), (h - c, -h), (h, -h + c), (h, h - c), (h - c, h), (-h + c, h), (-h, h - c), (-h, -h + c)]


def iron_seat(g, filled):
    if not filled:
        return [polygon(chamfered(PIECE + 6), mix(BRASS_DARK, SOOT, 0.55), stroke=AMBER, stroke_width=2.5,
                        stroke_dasharray=SEAT_DASH, opacity=0.9)]
    return iron_piece(g, None)


def iron_piece(g, numeral):
    """As the piece's icon draws it (items.iron_tile), so that the bar and the board show one
    thing: a dark chamfered plate with a lit bevel, four bolt holes and a polished boss, into
    which the knife cuts the numeral."""
    boss = chamfered(PIECE * 0.56)
    body = [polygon([(x + 3, y + 4) for x, y in chamfered(PIECE)], SOOT, opacity=0.4),
            polygon(chamfered(PIECE), ICON_IRON_DARK),
            polygon([(x - 2, y - 2) for x, y in chamfered(PIECE * 0.92)], ICON_IRON),
            path("M" + "L".join(f"{num(x)} {num(y)}" for x, y in [chamfered(PIECE)[i] for i in (6, 7, 0, 1)]), "none",
                 stroke=ICON_STEEL_LIGHT, stroke_width=4, stroke_linecap="round", stroke_linejoin="round")]
    body += [circle(dx * PIECE * 0.36, dy * PIECE * 0.36, PIECE * 0.06, NIGHT, stroke=ICON_STEEL_LIGHT,
                    stroke_width=1.2) for dx in (-1, 1) for dy in (-1, 1)]
    body += [polygon(boss, ICON_STEEL, stroke=ICON_IRON_DARK, stroke_width=3),
             polygon([(x - 2, y - 2) for x, y in chamfered(PIECE * 0.42)], mix(ICON_STEEL, ICON_STEEL_LIGHT, 0.5))]
    if numeral:
        body += cut_lines(numeral_strokes(numeral, 0, 0, PIECE * 0.5), 5)
    else:
        body.append(path(f"M{num(-PIECE * 0.2)} {num(PIECE * 0.08)}L{num(PIECE * 0.08)} {num(-PIECE * 0.2)}", "none",
                         stroke=CREAM, stroke_width=4, stroke_linecap="round"))
    body.append(polygon(chamfered(PIECE), "none", stroke=SOOT, stroke_width=2))
    return body


# --- the iron plate ----------------------------------------------------------------------------------

PLATE_ARROWS = {"up": 0, "up-right": 45, "right": 90, "down-right": 135, "down": 180, "down-left": 225, "left": 270,
                "up-left": 315}


def iron_plate(g, cut):
    steel = mix(TILE_BLUE, CREAM, 0.35)
    body = [rect(-150, -84, 310, 184, SOOT, rx=10, opacity=0.4),
            rect(-160, -94, 310, 184, g.linear(-160, -94, 150, 90, [(0, mix(steel, CREAM, 0.3), 1),
                                                                    (1, mix(steel, SOOT, 0.4), 1)]), rx=10,
                 stroke=mix(steel, SOOT, 0.5), stroke_width=3)]
    for cx, cy in [(-135, -70), (125, -70), (-135, 66), (125, 66)]:
        body += [circle(cx, cy, 8, mix(steel, SOOT, 0.3)), line(cx - 5, cy, cx + 5, cy, SOOT, 2)]
    faces = codes.solution_faces("Symbol190_304")
    for k, face in enumerate(faces):
        cx = -122 + k * 58
        if cut:
            a = math.radians(PLATE_ARROWS[face])
            ca, sa = math.cos(a), math.sin(a)
            pts = [(0, -22), (0, 20)]
            head = [(-12, -8), (0, -22), (12, -8)]
            rot = [(cx + px * ca - py * sa, -4 + px * sa + py * ca) for px, py in pts]
            hrot = [(cx + px * ca - py * sa, -4 + px * sa + py * ca) for px, py in head]
            d = f"M{num(rot[1][0])} {num(rot[1][1])}L{num(rot[0][0])} {num(rot[0][1])}" + \
                "M" + "L".join(f"{num(x)} {num(y)}" for x, y in hrot)
            body += codes.marked("Symbol190_304", k + 1, face, cut_lines(d, 5))
        else:
            # Dark enough to count all five on the plate's shaded right end too.
            body.append(rect(cx - 22, -26, 44, 48, "none", rx=4, stroke=mix(steel, SOOT, 0.65), stroke_width=2,
                             stroke_dasharray="5 5"))
    return body


# --- the slot boards -----------------------------------------------------------------------------------

def case_backdrop(g):
    """The axe case behind its glass, the strip of four steel slots across its foot."""
    body = [shadow_rect(-150, -60, 300, 110, 8),
            rect(-150, -60, 300, 110, shade_fill(g, ENAMEL_RED, -60, 50), rx=8, stroke=mix(RED, SOOT, 0.5),
                 stroke_width=3),
            rect(-134, -46, 268, 82, mix(SOOT, TILE_BLUE, 0.3), rx=4),
            path("M-100 -10L74 -10", "none", stroke=mix(WOOD, CREAM, 0.1), stroke_width=10, stroke_linecap="round"),
            *spots.fire_axe_head(68, -10),
            rect(-134, -46, 268, 82, CREAM, opacity=0.12, rx=4)]
    # Two glints side by side read as a pane of glass; one alone read as a scratch.
    body += [line(-110 + dx, -36, -80 + dx, 20, CREAM, w, opacity=0.35) for dx, w in ((0, 3), (12, 1.5))]
    return body


def slot_strip(g, n, pitch, w, h, colour):
    total = pitch * (n - 1) + w + 28
    return [shadow_rect(-total / 2, -h / 2 - 14, total, h + 28, 6),
            rect(-total / 2, -h / 2 - 14, total, h + 28, shade_fill(g, colour, -h / 2 - 14, h / 2 + 14), rx=6,
                 stroke=mix(colour, SOOT, 0.5), stroke_width=2)]


def steel_slot(g, filled):
    if not filled:
        return [rect(-44, -14, 88, 28, SOOT, rx=3), rect(-44, -14, 88, 28, "none", rx=3, stroke=AMBER,
                                                         stroke_width=2.5, stroke_dasharray=SEAT_DASH)]
    return [rect(-44, -14, 88, 28, SOOT, rx=3),
            rect(-42, -12, 84, 24, g.linear(0, -12, 0, 12, [(0, mix(STEEL, CREAM, 0.5), 1), (1, STEEL_DARK, 1)]),
                 rx=3), rect(-38, -10, 76, 5, CREAM, opacity=0.5)]


def plate_slot(g, filled):
    body = [circle(0, 0, 44, mix(WOOD_DARK, SOOT, 0.3))]
    if not filled:
        body.append(circle(0, 0, 40, "none", stroke=AMBER, stroke_width=2.5, stroke_dasharray=SEAT_DASH))
        return body
    return body + [circle(0, 0, 40, CREAM, stroke=mix(CREAM, SOOT, 0.3), stroke_width=2),
                   circle(0, 0, 30, "none", stroke=TILE_BLUE, stroke_width=4),
                   circle(0, 0, 18, mix(CREAM, TILE_BLUE, 0.1))] + \
        [circle(math.sin(k * math.pi / 4) * 35, math.cos(k * math.pi / 4) * 35, 2.5, TILE_BLUE) for k in range(8)]


def cylinder_socket(g, filled):
    body = [circle(0, 0, 44, mix(BRASS_DARK, SOOT, 0.3), stroke=BRASS_DARK, stroke_width=2)]
    if not filled:
        return body + [circle(0, 0, 34, SOOT), circle(0, 0, 38, "none", stroke=AMBER, stroke_width=2.5,
                                                      stroke_dasharray=SEAT_DASH)]
    return body + [circle(0, 0, 36, brass_fill(g, -36, 36), stroke=BRASS_DARK, stroke_width=2),
                   circle(0, 0, 28, "none", stroke=BRASS_DARK, stroke_width=1.5, opacity=0.7)]




# --- the classes ---------------------------------------------------------------------------------------

def two_look(classes, name, draw, box):
    """A slot or lamp: frame 1 waiting (or dark), frame 2 filled (or lit)."""
    g0, g1 = Gradients(), Gradients()
    a = svg(f"{name}_1", box, draw(g0, False), g0)
    b = svg(f"{name}_2", box, draw(g1, True), g1)
    classes[name] = {"frames": 2, "children": [child(a, span=(1, 1)), child(b, span=(2, 2))]}
    return name


def inert(c):
    """A slot over its board: the board takes the tap."""
    c.update(mouseEnabled=False, mouseChildren=False)
    return c


def draw(name, box, body_fn, *args):
    g = Gradients()
    return svg(name, box, body_fn(g, *args), g)


def rings():
    return {r: seat_ring(str(r), r) for r in (30, 40, 56, 70)}


def hammer_place(classes, ring):
    cls = "Symbol107_436"
    m = content_middle(cls)
    before = draw("render_cracked", (-240, -118, 480, 236), render_wall, False)
    after = draw("render_broken", (-240, -118, 480, 236), render_wall, True)
    # The same, as the view draws the render: its mark over the view's picture once broken.
    spot = next(t for v in views.VIEWS for t in v.spots if t.cls == "eeswtgfgt_435")
    draw("render_broken_view", (-spot.w / 2, -spot.h / 2, spot.w, spot.h), spots.broken_block, spot.w, spot.h)
    classes[cls] = single_use(classes, cls, 19, 18, m, before, after, 25, "strike", seat=(30, -10),
                              ghost_at=(150, -50), ring=ring[56], come_from=(150, -80),
                              pickups=[("pt1", 3, -50, 14), ("pt", 3, 50, 14)], board=cls)


def rod_place(classes, ring):
    box = (-VENT_W / 2 - 20, -VENT_H / 2 - 4, VENT_W + 40, VENT_H + 16)
    before = draw("vent_shut", box, vent, False)
    after = draw("vent_open", box, vent, True)
    classes["Symbol30_521"] = single_use(classes, "Symbol30_521", 36, 35, (0, 0), before, after, 21, "hook",
                                         seat=(0, 6), ghost_at=(0, 0), ghost_scale=0.55,
                                         ghost_alpha=ROD_GHOST_ALPHA, ring=ring[30], come_from=(-90, 80),
                                         pickups=[("sk1", 22, -27, 6), ("sk2", 23, 27, 6)])


def shovel_place(classes, ring):
    box = (-HEAP_W / 2 - 4, -HEAP_H / 2, HEAP_W + 8, HEAP_H + 4)
    before = draw("heap", box, heap, False)
    after = draw("heap_dug", box, heap, True)
    classes["Symbol45_525"] = single_use(classes, "Symbol45_525", 42, 41, (0, 0), before, after, 13, "dig",
                                         seat=(-4, -6), ghost_at=(-14, -4), ghost_scale=0.55, ring=ring[30],
                                         come_from=(-80, -60),
                                         pickups=[("pt", 2, -6, 18)])


def axe_place(classes, ring):
    box = (-192, -114, 384, 228)
    g = Gradients()
    before = svg("crate_shut", box, cu.draw_crate_front(g), g)
    after = draw("crate_split", box, crate_split)
    cls = "Symbol66_532"
    # The same, as the view draws the crate: its mark over the view's picture once split.
    spot = next(t for v in views.VIEWS for t in v.spots if t.cls == "Symbol65_529")
    draw("crate_split_view", (-spot.w / 2, -spot.h / 2, spot.w, spot.h), spots.split_crate, spot.w, spot.h)
    out = single_use(classes, cls, 31, 30, (0, 0), before, after, 35, "strike", seat=(40, -20),
                     ghost_at=(120, -60), ring=ring[56], come_from=(160, -100))
    out["children"] += [dict(t, **{"from": 22, "to": 31}) for t in crate_numbers(0, -6)]
    classes[cls] = out


def salt_place(classes, ring):
    cls = "Symbol72_319"
    m = content_middle(cls)
    box = (-216, -106, 432, 216)
    before = draw("plate_grimy", box, brass_plate, False)
    after = draw("plate_clean", box, brass_plate, True)
    classes[cls] = single_use(classes, cls, 22, 21, m, before, after, 11, "rub", seat=(0, 0), ghost_at=(0, 0),
                              ring=ring[56], come_from=(200, 40), board=cls)
    numbers = [text_field(FONT_LABEL, 18, CREAM, m[0] - 150 + k * 100 - 16, m[1] + 58 - LETTER_MIDDLE * 18, 32, 24,
                          str(k + 1), align="center") for k in range(4)]
    for t in numbers:
        t.update({"from": 14, "to": 22})
    classes[cls]["children"][-2:-2] = numbers


def handle_place(classes, ring):
    cls = "Symbol207_567"
    mx, my = content_middle(cls)
    backdrop = draw("gearbox", (-206, -110, 414, 222), gearbox)
    socket = draw("handle_socket", (-32, -32, 64, 64), handle_socket)
    # Its second frame, shown once the handle is in, keeps only the socket the handle stands on.
    # The ghost is the fitted handle itself, faint, so that its boss sits on the shaft as the handle
    # will; the bar's icon is drawn round its middle, not round its boss.
    wait = f"{cls}_wait"
    classes[wait] = {"frames": 2, "children": [child(socket, span=(1, 2)), child(ring[56], span=(1, 1)),
                                               child(HANDLE_FITTED, alpha=GHOST_ALPHA, span=(1, 1))]}
    hx, hy = mx + HANDLE_SEAT[0], my + HANDLE_SEAT[1]
    classes[cls] = whole_panel(cls, 1, [child(backdrop, mx, my), child(wait, hx, hy, name="w1", clip=True),
                                        child(HANDLE, hx, hy, name="ss", clip=True)])


def needle_place(classes, ring):
    cls = "Symbol60_379"
    mx, my = content_middle(cls)
    rx, ry = mx + ROSE_AT[0], my + ROSE_AT[1]
    face = draw("rose", (-ROSE_R - 12, -ROSE_R - 12, 2 * ROSE_R + 24, 2 * ROSE_R + 24),
                lambda g: direction_rose(g, ROSE_R))
    wait = area(classes, f"{cls}_wait", [child(face)] + ghost(1, 0, 0, 1.0, ring[40]))
    # The display: the needle on the rose, frame k showing the clue's needle for dial k - 1.
    solution = codes.DIAL_LOCKS["Symbol203_536"]["solution"]
    display = []
    for frame, number in enumerate([0] + solution + [0], start=1):
        n = draw(f"needle_{number}", (-ROSE_R, -ROSE_R, 2 * ROSE_R, 2 * ROSE_R), needle, number)
        shown = child(n, span=(frame, frame))
        if number:
            shown["code"] = codes.code_mark("Symbol203_536", frame - 1, codes.face("Symbol203_536", number))
        display.append(shown)
    classes[NEEDLE_DISPLAY] = {"frames": 6, "children": display}
    lamp_cls = two_look(classes, "NeedleLamp", lambda g, lit: needle_lamp(lit), (-24, -24, 48, 48))
    button = area(classes, "NeedleSwingButton", [child(draw("swing", (-32, -32, 66, 66), swing_button))])
    content = [child(face, rx, ry, span=(2, 2)), child(wait, rx, ry, name="w1", clip=True, span=(1, 1))]
    content += [dict(t, **{"from": 1, "to": 2}) for t in rose_numbers(rx, ry)]
    content.append(child(NEEDLE_DISPLAY, rx, ry, name="ss", clip=True, span=(2, 2)))
    content.append(text_field(FONT_LABEL, 18, CREAM, mx + LAMP_XS[0] - 30, my + LAMP_ROW_Y - 64, 240, 24,
                              "Compass dial", align="center"))
    # Before the needle is in, the lamps stand dark under their numbers, as they will until lit.
    dark_lamp = classes[lamp_cls]["children"][0]["picture"]
    for k, lx in enumerate(LAMP_XS):
        content.append(child(dark_lamp, mx + lx, my + LAMP_ROW_Y, span=(1, 1)))
        content.append(child(lamp_cls, mx + lx, my + LAMP_ROW_Y, name=f"s{k + 2}", clip=True, span=(2, 2)))
        content.append(text_field(FONT_TITLE, 22, CREAM, mx + lx - 20, my + LAMP_ROW_Y + 30, 40, 30, str(k + 1),
                                  align="center"))
    content.append(child(button, mx + SWING_AT[0], my + SWING_AT[1], name="mm", clip=True, span=(2, 2)))
    content.append(text_field(FONT_LABEL, 16, CREAM, mx + SWING_AT[0] + 38, my + SWING_AT[1] - 11, 112, 22,
                              "next number") | {"from": 2, "to": 2})
    classes[cls] = whole_panel(cls, 2, content)


def switch_place(classes, ring):
    cls = "Symbol181_107"
    mx, my = content_middle(cls)
    bx = mx - 90
    empty = draw("switchbox_empty", (-126, -114, 370, 230), switch_box, False)
    fitted = draw("switchbox_fitted", (-126, -114, 370, 230), switch_box, True)
    wait = area(classes, f"{cls}_wait", [child(empty)] + ghost(12, 0, 0, 0.9, ring[56]))
    lever_cls = two_look(classes, "SwitchLever", lever, (-80, -62, 112, 124))  # the lamp glows to -78
    spark_pic = draw("spark", (-15, -15, 30, 30), spark)
    # The lit bulb's rays reach 38 from its middle, 4 below the origin.
    dark = draw("bulb_dark", (-44, -44, 88, 90), bulb, False)
    lit = draw("bulb_lit", (-44, -44, 88, 90), bulb, True)
    # The power runs along the cable to the lamp, which lights: the lamp room is lit now.
    cable = [(120, 40), (200, 40), (200, -60), (236, -60)]
    keys = [(2, dict(x=cable[0][0], y=cable[0][1], alpha=1), True)]
    keys += [(2 + k * 4, dict(x=x, y=y), True) for k, (x, y) in enumerate(cable[1:], start=1)]
    keys.append((16, dict(alpha=0), False))
    classes[SWITCH_FEEDBACK] = {"frames": 21, "children": [
        child(spark_pic, span=(2, 20), keys=keys),
        child(dark, 262, -60, span=(2, 15)),
        fade(lit, (262, -60), (2, 21), 14, 18, 1)]}
    content = [child(wait, bx, my, name="w1", clip=True, span=(1, 1)), child(fitted, bx, my, span=(2, 2)),
               child(lever_cls, bx, my, name="w2", clip=True, span=(2, 2)),
               child(SWITCH_FEEDBACK, bx, my, name="tft", clip=True, span=(2, 2))]
    classes[cls] = whole_panel(cls, 2, content)


def torch_place(classes, ring):
    cls = "Symbol121_172"
    box = (-212, -98, 474, 196)
    closed = draw("torch_closed", box, torch_body, "closed")
    opened = draw("torch_open", box, torch_body, "open")
    lit = draw("torch_lit", box, torch_body, "lit")
    bat = draw("battery", (-82, -20, 164, 40), battery)
    cap_hint = seat_ring("cap", 30)
    cap = area(classes, f"{cls}_cap", [child(closed), child(cap_hint, -160, 0)])
    compartment = area(classes, f"{cls}_compartment", [child(opened)] + ghost(32, -65, 0, 0.8))
    light = area(classes, f"{cls}_light", [child(lit)])
    last = 14
    content = [child(cap, name="w1", clip=True, span=(1, 1)),
               child(compartment, name="w2", clip=True, span=(2, 2)),
               fade(opened, (0, 0), (3, 13), 8, 10, 0), fade(closed, (0, 0), (3, 13), 8, 10, 1),
               fade(lit, (0, 0), (3, 13), 10, 12, 1),
               child(bat, span=(3, 13), keys=[(3, dict(x=-65, y=-140, alpha=0), True), (6, dict(x=-65, y=0, alpha=1),
                                                                                        True),
                                              (8, dict(alpha=1), True), (9, dict(alpha=0), False)]),
               child(light, name="sk1", clip=True, span=(last, last))]
    classes[cls] = {"frames": last, "children": content}


def screw_places(classes, ring):
    seated = draw("screw_seated", (-28, -28, 56, 56), screw_seated)
    g = Gradients()
    hole = svg("screw_hole", (-28, -28, 56, 56), cu.draw_screw_place(g), g)
    loose = draw("screw_loose", (-16, -16, 32, 64), loose_screw)
    going_in = draw("screw_going_in", (-14, -48, 28, 50), screw_going_in)
    wait = area(classes, "ScrewPlaceWait", [child(hole), child(ring[30]),
                                            child(going_in, *SCREW_GHOST_AT, alpha=SCREW_GHOST_ALPHA)])
    for cls, result, stop in (("Symbol101copy2_718", 16, 17), ("wefdew_720", 18, 19), ("qqwadawsd_721", 16, 17),
                              ("ADXASDAAFASD_722", 15, 16)):
        children = [child(wait, name="w1", clip=True, span=(1, 1)),
                    fade(hole, (0, 0), (2, stop), result - 3, result, 0),
                    fade(seated, (0, 0), (2, stop), result - 3, result, 1),
                    child(loose, span=(2, result - 1),
                          keys=item_keys("turn", (0, 0), 2, 5, result - 2, result - 1, False, (60, -60)))]
        classes[cls] = {"frames": stop, "labels": {"ss": stop}, "children": children}


def knife_slots(classes):
    knife = "items/world/item24"
    out = []
    for k, (cls, numeral) in enumerate(zip(("Symbol117_158", "Symbol118_161", "Symbol119_162", "Symbol120_163"),
                                           NUMERALS)):
        plain = draw("iron_piece", (-PIECE / 2 - 2, -PIECE / 2 - 2, PIECE + 8, PIECE + 8), iron_piece, None)
        cut = draw(f"iron_piece_{numeral}", (-PIECE / 2 - 2, -PIECE / 2 - 2, PIECE + 8, PIECE + 8), iron_piece, numeral)
        wait = area(classes, "KnifeSlotWait", [child(plain), child(knife, 4, -4, alpha=GHOST_ALPHA, scaleX=0.55,
                                                                   scaleY=0.55, rotation=-30)])
        classes[cls] = {"frames": 10, "children": [
            child(wait, name="w1", clip=True, span=(1, 1)),
            fade(plain, (0, 0), (2, 10), 4, 8, 0),
            dict(fade(cut, (0, 0), (2, 10), 4, 8, 1), code=codes.code_mark("Symbol213_656", k + 1, numeral)),
            child(knife, span=(2, 9), keys=[(2, dict(x=-60, y=-40, alpha=0, rotation=-30, scaleX=0.7, scaleY=0.7),
                                             True),
                                            (4, dict(x=-20, y=-10, alpha=1), True), (7, dict(x=24, y=16), True),
                                            (9, dict(alpha=0), False)])]}
        out.append((cls, cut))
    return out


def iron_board(classes):
    cls = "Symbol326_151"
    wood = draw("iron_board", (-212, -112, 416, 216), board_wood)
    seat = two_look(classes, "IronBoardSeat", iron_seat, (-PIECE / 2 - 6, -PIECE / 2 - 6, PIECE + 14, PIECE + 14))
    board = area(classes, f"{cls}_board", [child(wood)])
    slots = knife_slots(classes)
    children = [child(board, name="w1", clip=True, span=(1, 1)), child(wood, span=(2, 3))]
    for k, x in enumerate(BOARD_PIECES):
        children.append(inert(child(seat, x, 0, name=f"b{k + 1}", clip=True, span=(1, 1))))
    for k, ((knife_cls, cut), x) in enumerate(zip(slots, BOARD_PIECES)):
        children.append(child(knife_cls, x, 0, name=f"k{k + 1}", clip=True, span=(2, 2)))
        children.append(child(cut, x, 0, span=(3, 3)))
    classes[cls] = {"frames": 3, "labels": {"ss": 3}, "children": children}


def iron_plate_place(classes, ring):
    cls = "Symbol158_181"
    box = (-170, -104, 340, 214)
    before = draw("iron_plate", box, iron_plate, False)
    after = draw("iron_plate_cut", box, iron_plate, True)
    out = single_use(classes, cls, 16, 15, (0, 0), before, after, 24, "cut", seat=(0, -4), ghost_at=(100, -60),
                     ghost_scale=0.7, ring=ring[40], come_from=(-140, -60))
    # Numbered, so the cuts read left to right like the lock's five dials.
    out["children"] += [dict(text_field(FONT_LABEL, 16, CREAM, -122 + k * 58 - 12, 30, 24, 20, str(k + 1),
                                        align="center"), **{"from": 11, "to": 16}, mouseEnabled=False)
                        for k in range(5)]
    classes[cls] = out


def slot_board(classes, cls, n, pitch, slot_cls, backdrop, strip_y, strip_colour, slot_h, extra=(), frames=1,
               done=()):
    mx, my = content_middle(cls)
    content = []
    if backdrop:
        content.append(child(backdrop, mx, my - 40, span=(1, frames)))
    total = pitch * (n - 1) + 96 + 28
    strip = draw(f"{cls}_strip", (-total / 2 - 1, -slot_h / 2 - 15, total + 2 + 6, slot_h + 30 + 6), slot_strip, n,
                 pitch, 96, slot_h, strip_colour)
    content.append(child(area(classes, f"{cls}_strip", [child(strip)]), mx, my + strip_y, name="w1", clip=True,
                         span=(1, 1)))
    if frames > 1:
        content.append(child(strip, mx, my + strip_y, span=(2, frames)))
    for k in range(n):
        x = mx + (k - (n - 1) / 2) * pitch
        content.append(inert(child(slot_cls, x, my + strip_y, name=f"b{k + 1}", clip=True, span=(1, 1))))
    content += list(extra)
    content += list(done)
    return whole_panel(cls, frames, content)


def slot_boards(classes):
    steel = two_look(classes, "SteelSlot", steel_slot, (-46, -16, 92, 32))
    case = draw("axe_case", (-156, -64, 316, 124), case_backdrop)
    classes["Symbol185_116"] = slot_board(classes, "Symbol185_116", 4, 110, steel, case, 70, STEEL_DARK, 28)

    plate = two_look(classes, "PlateRecess", plate_slot, (-46, -46, 92, 92))
    classes["Symbol195_445"] = slot_board(classes, "Symbol195_445", 4, 116, plate, None, 20, WOOD, 92)

    cyl = two_look(classes, "CylinderSocket", cylinder_socket, (-46, -46, 92, 92))
    cls = "Symbol55copy2_738"
    mx, my = content_middle(cls)
    digits = codes.solution_faces("Symbol184_86")
    full = draw("cylinder_socket_full", (-46, -46, 92, 92), cylinder_socket, True)
    done = []
    for k, d in enumerate(digits):
        x = mx + (k - 1) * 130
        done.append(child(full, x, my + 10, span=(2, 2)))
        done.append(dict(text_field(FONT_TITLE, 44, NIGHT, x - 30, my + 10 - LETTER_MIDDLE * 44, 60, 56, d,
                                    align="center"), code=codes.code_mark("Symbol184_86", k + 1, d),
                         **{"from": 2, "to": 2}))
    classes[cls] = slot_board(classes, cls, 3, 130, cyl, None, 10, BRASS_DARK, 92, frames=2, done=done)


# The two places that lie in a view: views.py draws their waiting looks from these.
VIEW_LOOKS = {"Symbol30_521": lambda g, w, h: vent(g, False), "Symbol45_525": lambda g, w, h: heap(g, False)}


def main():
    shutil.rmtree(PICTURES / OUT, ignore_errors=True)
    classes = {}
    ring = rings()
    for item in (2, 3, 22, 23):
        classes[f"PlacePickup{item:02d}"] = pickup_class(item)
    hammer_place(classes, ring)
    rod_place(classes, ring)
    shovel_place(classes, ring)
    axe_place(classes, ring)
    salt_place(classes, ring)
    handle_place(classes, ring)
    needle_place(classes, ring)
    switch_place(classes, ring)
    torch_place(classes, ring)
    screw_places(classes, ring)
    iron_board(classes)
    iron_plate_place(classes, ring)
    slot_boards(classes)
    write_library("places", classes)


if __name__ == "__main__":
    main()
