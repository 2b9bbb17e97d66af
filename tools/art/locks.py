#!/usr/bin/env python3
"""Draws the station's code locks and writes their panels: the twelve dial locks, the six
press-sequence locks and the hexagon sockets whose buttons reveal the cabinet's code.

Every dial is a clip whose frame k shows FACES[kind][k - 1] of codes.py; every button stands
where codes.py puts it, from the middle of the panel's content box. Each panel is a whole
close-up panel: the board at P, a backdrop, the dials or buttons, the title and the close
button. Run from the repository root, then run closeups.py so that panels.json gives these
classes up:

    python3 tools/art/locks.py && python3 tools/art/closeups.py

It rewrites assets/pictures/locks/**.svg, assets/library/locks.json and docs/spoilers.md.
"""

import math
import shutil

import closeups as cu
import clue_marks as cm
import codes
from fixtures import (ENAMEL_RED, IRON, SHADOW_DX, SHADOW_DY, STEEL, STEEL_DARK, brass_fill, screw, shade_fill,
                      shadow_rect, shape_mark)
from palette import (AMBER, BRASS_DARK, CREAM, DEEP, FONT_BODY, FONT_LABEL, FONT_TITLE, LETTER_MIDDLE, NIGHT, PICTURES,
                     RED, ROOT, SOOT, TILE_BLUE, TILE_GREEN, Gradients, circle, ellipse, group, mix, num, picture, polygon, rect,
                     text_field, write_library, write_svg)

FACE_R = 50          # faces are drawn on a disc of this radius and scaled to their dial
INK = NIGHT
HINT_SIZE = 13
# The rule of a lock stands out under its plate, where the eye goes when a try fails.
RULE_SIZE = 16
DIAL_HINT = "Dials turn one way only: close the box to start again."
KEY_HINT = "The order is shown elsewhere; a wrong press starts again."


def closeup_of(panel):
    return next(c for c in cu.CLOSEUPS if c.panel == panel)


# --- dial faces ---------------------------------------------------------------------------------

TEXT_KINDS = {"digits", "numbers", "letters", "roman"}


def face_body(kind, k):
    """Frame k of a dial of this kind, on a disc of FACE_R round the origin (pictures only)."""
    value = codes.FACES[kind][k - 1]
    r = FACE_R
    if kind == "pips":
        return cm.pips(value, 0, 0, r * 0.42, lambda x, y: [circle(x, y, r * 0.13, INK)])
    if kind == "clock":
        # The whole face, dark to the rim: the clue draws it so.
        return cm.clock_hand(value, 0, 0, r)
    if kind == "needle":
        return cm.needle_rose(value, 0, 0, r)
    if kind == "arrows":
        return cm.arrow(value, 0, 0, r * 0.62, INK)
    if kind == "shapes":
        return cm.sign(value, 0, 0, r * 0.5, INK)
    if kind == "flowers":
        return cm.flower_face(*value, 0, 0, r * 0.9)
    raise ValueError(kind)


def face_pictures(kind):
    for k in range(1, len(codes.FACES[kind]) + 1):
        # The face says what it shows, as the clues do, so the tests match one with the other.
        write_svg(f"locks/faces/{kind}_{k}", (-FACE_R, -FACE_R, 2 * FACE_R, 2 * FACE_R),
                  [group(face_body(kind, k), data_face=codes.face_key(codes.FACES[kind][k - 1]))])


def draw_dial_bezel(g, r, rim=None, face=0.86):
    """A dial: a brass ring (or an enamel one of the colour `rim`) round a cream face of `face` times
    its radius, a mark at the top where it reads."""
    ring = [circle(0, 0, r + 4, rim, stroke=mix(rim, SOOT, 0.45), stroke_width=2)] if rim else \
        [circle(0, 0, r + 4, brass_fill(g, -r - 4, r + 4), stroke=BRASS_DARK, stroke_width=2)]
    body = [circle(SHADOW_DX, SHADOW_DY, r + 4, SOOT, opacity=0.5)] + ring + [
        circle(0, 0, r * face, CREAM, stroke=mix(rim or BRASS_DARK, SOOT, 0.3), stroke_width=2),
        circle(-r * 0.3, -r * 0.34, r * 0.24, "#ffffff", opacity=0.1)]
    for k in range(16):
        a = math.radians(k * 22.5 + 11.25)
        body.append(circle(math.sin(a) * (r + 0.5), -math.cos(a) * (r + 0.5), 2, CREAM if rim else BRASS_DARK,
                           opacity=0.6))
    mark = CREAM if rim else RED
    body.append(polygon([(-7, -r - 9), (7, -r - 9), (0, -r + 1)], mark, stroke=mix(mark, SOOT, 0.4), stroke_width=1))
    return body


def bezel_name(kind, r):
    return f"locks/dials/bezel_{num(r)}" + (f"_{kind}" if kind in cm.DIAL_RIMS else "")


# The compass dials carry twelve numbers round the face: they take the plate's whole width with a
# thin ring, so that the numbers can be large enough to read.
COMPASS = dict(r=53, pitch=120, face=0.93)
COMPASS_NUMBER_SIZE = 15


def dial_size(kind, n):
    """Radius, pitch and face share of a lock's dials: as large as the box's width lets them be,
    so that a finger takes any of them."""
    if kind == "needle":
        return COMPASS["r"], COMPASS["pitch"], COMPASS["face"]
    pitch = (cu.CONTENT[2] - 40) / n
    return min(50, pitch / 2 - 8), pitch, 0.86


def compass_numbers(face_r):
    """The twelve numbers, each pushed out along its hour until its box meets the face's edge, as a
    clock's are: the two-figure ones stand further in than the 12 and the 6."""
    size = COMPASS_NUMBER_SIZE
    out = []
    for n in range(1, 13):
        a = math.radians(n % 12 * 30)
        dx, dy = math.sin(a), -math.cos(a)
        half_w, half_h = 0.29 * size * len(str(n)), 0.38 * size
        t = 0.0
        while max(math.hypot(dx * t + sx * half_w, dy * t + sy * half_h) for sx in (-1, 1) for sy in (-1, 1)) \
                < face_r - 2.5:
            t += 0.25
        x, y = dx * t, dy * t
        out.append(text_field(FONT_LABEL, size, INK, x - 14, y - LETTER_MIDDLE * size, 28, size + 4, str(n),
                              align="center"))
    return out


def dial_class(lock):
    kind = codes.DIAL_LOCKS[lock]["faces"]
    faces = codes.FACES[kind]
    r, _, face = dial_size(kind, len(codes.DIAL_LOCKS[lock]["solution"]))
    children = [picture(bezel_name(kind, r))]
    inner = r * face
    if kind == "needle":
        # The rose keeps inside the ring of numbers.
        inner = r * 0.57
        children += compass_numbers(r * face)
    for k, value in enumerate(faces, start=1):
        if kind in TEXT_KINDS:
            text = str(value)
            size = round(min(inner * 1.1, inner * 2.9 / max(1.6, len(text))))
            child = text_field(FONT_TITLE, size, INK, -inner, -LETTER_MIDDLE * size, 2 * inner, size * 1.3, text,
                               align="center")
        else:
            s = round(inner / FACE_R, 3)
            child = picture(f"locks/faces/{kind}_{k}", scaleX=s, scaleY=s)
        child.update({"from": k, "to": k})
        children.append(child)
    return {"frames": len(faces), "children": children}


# --- backdrops --------------------------------------------------------------------------------

# The face each lock's front plate is painted in, as its fixture looks in the view.
PLATE = {
    "Symbol178_68": ENAMEL_RED, "Symbol183_95": mix(TILE_BLUE, TILE_GREEN, 0.4), "Symbol184_86": STEEL_DARK,
    "Symbol186_330": TILE_GREEN, "Symbol190_304": mix(RED, DEEP, 0.45),
    "Symbol199_474": mix(STEEL_DARK, TILE_GREEN, 0.3),
    "Symbol203_536": mix(TILE_GREEN, DEEP, 0.35), "Symbol204_613": mix(RED, DEEP, 0.5),
    "Symbol206_550": mix(TILE_BLUE, DEEP, 0.3), "Symbol208_628": mix(RED, SOOT, 0.35), "Symbol213_656": ENAMEL_RED,
    "Symbol215_725": mix(STEEL_DARK, SOOT, 0.2), "Symbol191_355": DEEP, "Symbol194_402": STEEL_DARK,
    "Symbol198_463": mix(TILE_BLUE, SOOT, 0.2), "Symbol202_491": IRON, "Symbol216_690": mix(TILE_GREEN, SOOT, 0.35),
    "Symbol68_419": STEEL_DARK,
}

# The plate each panel's content stands on, from the content box's middle; the hint line, where
# there is one, goes below it. The busier layouts fill the whole box and go without a hint.
PLATE_BOX = (-250, -108, 500, 190)
# A tall plate still leaves room under it for its rule to stand clear of both plate and frame.
FULL_BOX = (-250, -124, 500, 214)
# Between a plate and its rule, so that the rule reads as the plate's caption.
RULE_GAP = 8
PLATE_BOXES = {"Symbol194_402": FULL_BOX, "Symbol198_463": FULL_BOX, "Symbol216_690": FULL_BOX,
               "Symbol68_419": (-250, -118, 500, 210),
               # A little taller than most, so the last row's sign clears the corner screw.
               "Symbol202_491": (-250, -112, 500, 198)}


def plate_box(panel):
    return PLATE_BOXES.get(panel, PLATE_BOX)


def draw_plate(g, face, box):
    x, y, w, h = box
    body = [shadow_rect(x, y, w, h, 10), rect(x, y, w, h, brass_fill(g, y, y + h), rx=10),
            rect(x + 6, y + 6, w - 12, h - 12, shade_fill(g, face, y, y + h), rx=7),
            rect(x + 6, y + 6, w - 12, 4, CREAM, opacity=0.22, rx=2)]
    for sx in (x + 16, x + w - 16):
        for sy in (y + 16, y + h - 16):
            body += screw(sx, sy, 4.5)
    return body


def panel_frame(c, extra_children, frames=1, hint=DIAL_HINT, hint_span=None):
    """A whole close-up panel around its content: board, plate, content, hint, title, close button."""
    px, py = c.board_at
    mx, my = content_middle(c)
    children = [picture("closeups/panels/board", px, py), picture(f"locks/plates/{c.panel}", mx, my)]
    children += extra_children
    if hint:
        x, y, w, h = plate_box(c.panel)
        hy = my + y + h + RULE_GAP
        line = text_field(FONT_LABEL, RULE_SIZE, AMBER, mx - 250, hy, 500, RULE_SIZE + 6, hint, align="center")
        if hint_span:
            line.update({"from": hint_span[0], "to": hint_span[1]})
        children.append(line)
    children.append(text_field(FONT_TITLE, cu.TITLE_SIZE, CREAM, px - 190,
                               py + cu.HEADER_Y - LETTER_MIDDLE * cu.TITLE_SIZE, 380, math.ceil(cu.TITLE_SIZE * 1.3),
                               c.title, align="center", name="title"))
    children.append({"name": "cls", "clip": cu.CLOSE_BUTTON, "x": round(px + cu.CLOSE_AT[0], 2),
                     "y": round(py + cu.CLOSE_AT[1], 2)})
    return {"frames": frames, "children": children}


def content_middle(c):
    px, py = c.board_at
    return px + cu.CONTENT_MIDDLE[0], py + cu.CONTENT_MIDDLE[1]


def at(c, dx, dy, **extra):
    mx, my = content_middle(c)
    return {"x": round(mx + dx, 2), "y": round(my + dy, 2), **extra}


# --- dial locks ---------------------------------------------------------------------------------

DIAL_Y = -16


def dial_lock(lock):
    c = closeup_of(lock)
    n = len(codes.DIAL_LOCKS[lock]["solution"])
    _, pitch, _ = dial_size(codes.DIAL_LOCKS[lock]["faces"], n)
    dials = [{"name": f"d{k + 1}", "clip": f"{lock}_dial", **at(c, (k - (n - 1) / 2) * pitch, DIAL_Y)}
             for k in range(n)]
    return panel_frame(c, dials)


# --- sequence locks -----------------------------------------------------------------------------

def draw_colour_button(g, button, lit):
    """A colour button; a pressed one glows in its colour, pushed in, for a moment."""
    r = 44
    body = [circle(SHADOW_DX, SHADOW_DY, r + 6, SOOT, opacity=0.5)]
    if lit:
        body.append(circle(0, 0, r + 10, mix(button["colour"], CREAM, 0.35), opacity=0.6))
    body.append(circle(0, 0, r + 6, brass_fill(g, -r - 6, r + 6), stroke=BRASS_DARK, stroke_width=2))
    colour = mix(button["colour"], CREAM, 0.4) if lit else button["colour"]
    face = shade_fill(g, colour, -r, r)
    if button["shape"] == "circle":
        body.append(circle(0, 0, r - 4, face, stroke=mix(button["colour"], SOOT, 0.4), stroke_width=3))
    else:
        body.append(rect(-r * 0.72, -r * 0.72, r * 1.44, r * 1.44, face, rx=6, stroke=mix(button["colour"], SOOT, 0.4),
                         stroke_width=3))
    if lit:
        body.append(circle(0, 0, r * 0.3, "#ffffff", opacity=0.75))
    else:
        body.append(ellipse(-r * 0.25, -r * 0.3, r * 0.28, r * 0.16, "#ffffff", opacity=0.35))
    return body


def colour_lock():
    """The colour panel of the colour close-up."""
    c = closeup_of("Symbol191_355")
    mx, my = content_middle(c)
    buttons = []
    for name, button in codes.COLOUR_BUTTONS.items():
        dx, dy = button["at"]
        buttons.append({"name": name, "clip": f"Symbol191_355_{button['word']}", **at(c, dx, dy - 14),
                        "face": codes.colour_face(name)})
        buttons.append(text_field(FONT_TITLE, 18, CREAM, mx + dx - 60, my + dy + 44, 120, 24, button["word"].upper(),
                                  align="center"))
    return panel_frame(c, buttons, hint=KEY_HINT)


# The colour lock's repeater: a box of its own on the wall beside the panel, its two keys one over
# the other, each as wide as a fingertip, and either box takes the presses.
REPEATER_W, REPEATER_H = 92, 196
REPEATER_KEY = 0.6
REPEATER_KEYS_Y = (-28, 54)
REPEATER_PLAQUE = "REPEATER"


def draw_repeater(g):
    w, h = REPEATER_W, REPEATER_H
    x, y = -w / 2, -h / 2
    # The wall bracket it hangs from: a steel bar across the top, bolted either side.
    body = [rect(x - 10, y + 14, w + 20, 14, STEEL_DARK, rx=3), rect(x - 10, y + 14, w + 20, 4, STEEL, rx=2)]
    body += screw(x - 4, y + 21, 4) + screw(x + w + 4, y + 21, 4)
    body += [shadow_rect(x, y, w, h, 10), rect(x, y, w, h, shade_fill(g, DEEP, y, y + h), rx=10, stroke=BRASS_DARK,
                                               stroke_width=4),
             rect(x + 6, y + 6, w - 12, 4, CREAM, opacity=0.22, rx=2)]
    # Its plaque, above the keys.
    body += [rect(x + 10, y + 12, w - 20, 22, brass_fill(g, y + 12, y + 34), rx=3, stroke=BRASS_DARK, stroke_width=1.5)]
    for ky in REPEATER_KEYS_Y:
        body.append(circle(0, ky, 50 * REPEATER_KEY + 5, SOOT, opacity=0.55))
    for sx, sy in ((x + 10, y + h - 10), (x + w - 10, y + h - 10)):
        body += screw(sx, sy, 4)
    return body


def repeater_box():
    """The colour lock's second panel, drawn round its own origin: the keys and the plaque."""
    children = [picture("locks/repeater")]
    for (name, button), ky in zip(codes.COLOUR_BUTTONS.items(), REPEATER_KEYS_Y):
        children.append({"name": name, "clip": f"Symbol191_355_{button['word']}", "x": 0, "y": ky,
                         "scaleX": REPEATER_KEY, "scaleY": REPEATER_KEY, "face": codes.colour_face(name)})
    x, y = -REPEATER_W / 2, -REPEATER_H / 2
    children.append(text_field(FONT_TITLE, 12, NIGHT, x + 10, y + 16, REPEATER_W - 20, 16, REPEATER_PLAQUE,
                               align="center"))
    return {"frames": 1, "children": children}


def draw_stud(g, lit):
    """A keypad stud: all seven look alike, so only their places tell them apart; a pressed one
    lights, and once the lock's clue is read it stays lit until the entry breaks."""
    r = 24
    face = mix(AMBER, CREAM, 0.3) if lit else STEEL
    body = [circle(SHADOW_DX, SHADOW_DY, r + 3, SOOT, opacity=0.5)]
    if lit:
        body.append(circle(0, 0, r + 7, AMBER, opacity=0.45))
    return body + [circle(0, 0, r + 3, BRASS_DARK),
                   circle(0, 0, r, shade_fill(g, face, -r, r), stroke=mix(face, SOOT, 0.4), stroke_width=2),
                   circle(0, 0, r * 0.55, "none", stroke=mix(face, SOOT, 0.35), stroke_width=2),
                   ellipse(-r * 0.3, -r * 0.35, r * 0.3, r * 0.16, "#ffffff", opacity=0.35)]


def draw_box_key(g, lit):
    w, h = 54, 44
    face = mix(AMBER, CREAM, 0.3) if lit else mix(TILE_BLUE, STEEL, 0.5)
    body = [rect(-w / 2 + SHADOW_DX, -h / 2 + SHADOW_DY, w, h, SOOT, rx=7, opacity=0.5)]
    if lit:
        body.append(rect(-w / 2 - 5, -h / 2 - 5, w + 10, h + 10, AMBER, rx=10, opacity=0.45))
    body += [rect(-w / 2, -h / 2, w, h, BRASS_DARK, rx=7),
             rect(-w / 2 + 3, -h / 2 + 3, w - 6, h - 6, shade_fill(g, face, -h / 2, h / 2), rx=5)]
    if lit:
        body += [circle(0, 0, 9, "#ffffff", opacity=0.9), circle(0, 0, 14, "none", stroke="#ffffff", stroke_width=2,
                                                                    opacity=0.7)]
    else:
        body.append(circle(0, 0, 6, mix(STEEL_DARK, SOOT, 0.3)))
    return body


def draw_relay_key(g, lit):
    w, h = 34, 46
    body = [rect(-w / 2 + 2, -h / 2 + 3, w, h, SOOT, rx=5, opacity=0.5)]
    if lit:
        body.append(rect(-w / 2 - 3, -h / 2 - 3, w + 6, h + 6, AMBER, rx=7, opacity=0.5))
    body += [rect(-w / 2, -h / 2, w, h, BRASS_DARK, rx=5),
             rect(-w / 2 + 3, -h / 2 + 3, w - 6, h - 6, mix(AMBER, CREAM, 0.35) if lit else mix(IRON, STEEL, 0.35),
                  rx=3)]
    if lit:
        body += [rect(-6, -15, 12, 30, "#ffffff", rx=3, opacity=0.9)]
    else:
        body += [rect(-4, -12, 8, 24, SOOT, rx=2, opacity=0.6)]
    return body


def draw_dot_key(g, lit):
    r = 24
    body = [circle(SHADOW_DX, SHADOW_DY, r + 3, SOOT, opacity=0.5)]
    if lit:
        body.append(circle(0, 0, r + 7, AMBER, opacity=0.45))
    face = brass_fill(g, -r, r) if not lit else shade_fill(g, mix(AMBER, CREAM, 0.3), -r, r)
    body += [circle(0, 0, r + 3, BRASS_DARK), circle(0, 0, r, face)]
    if lit:
        return body + [circle(0, 0, r * 0.35, "#ffffff", opacity=0.9)]
    return body + [circle(0, 0, r * 0.35, BRASS_DARK),
                   ellipse(-r * 0.3, -r * 0.35, r * 0.3, r * 0.16, "#ffffff", opacity=0.4)]


def placed_buttons(c, layout, cls, dy=0, squeeze=1.0):
    """The buttons where the layout puts them, pressed closer in height by `squeeze`."""
    return [{"name": name, "clip": cls, **at(c, x, y * squeeze + dy), "face": codes.place_face(x, y)}
            for name, (x, y) in layout.items()]


def relay_signs(g):
    """The sign at the left of each row, drawn on the plate."""
    body = []
    for r, (row, kind, colour) in enumerate(codes.RELAY_ROWS):
        x, y = codes.RELAY_AT[f"{row}1"]
        # Between the plate's rim and screws and the first flag, touching none of them.
        body += [circle(x - 29, y, 10, CREAM, stroke=BRASS_DARK, stroke_width=1.5)]
        body += shape_mark(kind, x - 29, y, 7, colour)
    return body


def sequence_panels():
    out = {
        "Symbol191_355": colour_lock(),
        "Symbol191_361": repeater_box(),
    }
    c = closeup_of("Symbol194_402")
    out["Symbol194_402"] = panel_frame(c, placed_buttons(c, codes.KEYPAD_STUDS, "Symbol194_402_key", -24, 0.86),
                                       hint=KEY_HINT)
    c = closeup_of("Symbol198_463")
    out["Symbol198_463"] = panel_frame(c, placed_buttons(c, codes.BOX_GRID, "Symbol198_463_key", -16), hint=KEY_HINT)
    c = closeup_of("Symbol202_491")
    out["Symbol202_491"] = panel_frame(c, placed_buttons(c, codes.RELAY_AT, "Symbol202_491_key"), hint=KEY_HINT)
    c = closeup_of("Symbol216_690")
    out["Symbol216_690"] = panel_frame(c, placed_buttons(c, codes.DOT_KEYS, "Symbol216_690_key", -20, 0.82), hint=KEY_HINT)
    return out


# --- the hexagon sockets ------------------------------------------------------------------------

HEX_R = 42
SOCKETS = {"b1": (-96, -62), "b2": (96, -62)}
CLUE_BUTTONS = {"d1": (-96, 10), "d2": (96, 10)}
REVEALS = {"n1": (-96, 64), "n2": (96, 64)}
REVEAL_W, REVEAL_H = 170, 40


def draw_socket(g, seated):
    body = [polygon([(x + 3, y + 4) for x, y in cm.regular(0, 0, HEX_R + 6, 6, 30)], SOOT, opacity=0.45),
            polygon(cm.regular(0, 0, HEX_R + 6, 6, 30), brass_fill(g, -HEX_R, HEX_R), stroke=BRASS_DARK,
                    stroke_width=2)]
    if seated:
        fill = g.linear(0, -HEX_R, 0, HEX_R, [(0, mix(SOOT, STEEL, 0.3), 1), (1, SOOT, 1)])
        body += [polygon(cm.regular(0, 0, HEX_R - 2, 6, 30), fill, stroke=mix(STEEL, CREAM, 0.3), stroke_width=4),
                 polygon(cm.regular(0, 0, HEX_R * 0.6, 6, 30), "none", stroke=mix(SOOT, CREAM, 0.35), stroke_width=2),
                 ellipse(-HEX_R * 0.3, -HEX_R * 0.4, HEX_R * 0.34, HEX_R * 0.13, "#ffffff", opacity=0.45)]
    else:
        body += [polygon(cm.regular(0, 0, HEX_R - 2, 6, 30), mix(NIGHT, SOOT, 0.5)),
                 polygon(cm.regular(0, 0, HEX_R - 10, 6, 30), "none", stroke=AMBER, stroke_width=2,
                         stroke_dasharray="6 5", opacity=0.6)]
    return body


def draw_black_place(g):
    """Where the black pieces are put: a faint frame round both sockets."""
    return [rect(-200, -44, 400, 88, AMBER, rx=14, opacity=0.06),
            rect(-200, -44, 400, 88, "none", rx=14, stroke=AMBER, stroke_width=2, stroke_dasharray="10 8",
                 opacity=0.45)]


def draw_clue_button(g):
    r = 24
    return [circle(SHADOW_DX, SHADOW_DY, r + 4, SOOT, opacity=0.5), circle(0, 0, r + 4, BRASS_DARK),
            circle(0, 0, r, shade_fill(g, RED, -r, r)),
            ellipse(-r * 0.3, -r * 0.35, r * 0.3, r * 0.16, "#ffffff", opacity=0.4)]


def draw_reveal_window(g):
    w, h = REVEAL_W, REVEAL_H
    return [rect(-w / 2 - 4, -h / 2 - 4, w + 8, h + 8, BRASS_DARK, rx=6),
            rect(-w / 2, -h / 2, w, h, mix(NIGHT, TILE_GREEN, 0.15), rx=4)]


def reveal_class(text, frames):
    """The code half glows up in the window from frame 2 and stays to the end."""
    size = 26
    lit = text_field(FONT_TITLE, size, AMBER, -REVEAL_W / 2, -LETTER_MIDDLE * size, REVEAL_W, size * 1.3, text,
                     align="center")
    lit.pop("x"), lit.pop("y")
    lit.update({"from": 2, "to": frames,
                "keys": [{"frame": 2, "x": -REVEAL_W / 2, "y": round(-LETTER_MIDDLE * size, 1), "alpha": 0,
                          "tween": True},
                         {"frame": 12, "x": -REVEAL_W / 2, "y": round(-LETTER_MIDDLE * size, 1), "alpha": 1}]})
    return {"frames": frames, "children": [picture("locks/hexagon/window"), lit]}


REVEAL_FRAMES = {"Symbol70copy2_421": 30, "Symbol70copy_425": 28}


def hexagon_panel():
    c = closeup_of("Symbol68_419")
    parts = [{"name": name, "clip": "Symbol68_419_socket", **at(c, x, y)} for name, (x, y) in SOCKETS.items()]
    parts.append({"name": "w1", "clip": "Symbol68_419_place", "from": 1, "to": 1,
                  **at(c, 0, SOCKETS["b1"][1])})
    mx, my = content_middle(c)
    for name, (x, y) in CLUE_BUTTONS.items():
        parts.append({"name": name, "clip": "Symbol68_419_button", "from": 2, "to": 2, **at(c, x, y)})
    for name, (x, y) in REVEALS.items():
        parts.append({"name": name, "clip": codes.NEED_REVEALS[name][0], "from": 2, "to": 2, **at(c, x, y)})
    parts.append(text_field(FONT_BODY, HINT_SIZE, CREAM, mx - 250, my + 8, 500, 20,
                            "Two six-sided pieces fit here.", align="center") | {"from": 1, "to": 1})
    return panel_frame(c, parts, frames=2, hint="Press each red button to read what it shows.", hint_span=(2, 2))


# --- the spoiler notes --------------------------------------------------------------------------

# Where the papers and plates that carry a clue are found.
FOUND = {
    "paper 1": "behind the arrow drum lock (f7, m1)", "paper 2": "behind the plate board (f3, m6)",
    "paper 3": "in the wall safe (main, m5)", "paper 4": "hooked out of the barred vent (f5) with the rod",
    "paper 5": "in the tool chest (f8, m1)", "paper 6": "in the gearbox (f6, m4)",
    "the iron plate": "hooked out of the barred vent (f5) with the rod, with paper 4",
}

DIAL_READING = {
    "pips": "dials showing {} pips", "letters": "dials showing the letters {}", "digits": "dials showing {}",
    "clock": "clock dials with the hand on {} o'clock", "arrows": "arrow dials pointing {}",
    "numbers": "dials showing {}", "needle": "compass dials with the needle on {}",
    "shapes": "sign dials showing {}", "roman": "dials showing {}", "flowers": "flower dials of {} petals",
}

SEQUENCE_CLUES = {
    "Symbol191_355": ("the nailed crate in the service room (f5, m3): " +
                      codes.PLACE_CLUES["Symbol66_532"], "press red, blue, blue, red"),
    "Symbol191_361": ("as for `Symbol191_355`",
                      "press red, blue, blue, red"),
    "Symbol194_402": (codes.PAPER_CLUES["Symbol257_179"] + "; paper 1 is " + FOUND["paper 1"],
                      "press the studs in the order paper 1 numbers them, 1 to 7"),
    "Symbol198_463": (codes.PAPER_CLUES["Symbol330_170"] + "; paper 5 is " + FOUND["paper 5"],
                      "follow the path from the top left key: along the top row, down to the second row's first "
                      "key and along it, then down to the bottom right key (keys " + " ".join(codes.BOX_PATH) + ")"),
    "Symbol202_491": (codes.PAPER_CLUES["Symbol292_186"] + "; paper 3 is " + FOUND["paper 3"],
                      "press the flags in the numbered order; the row signs (triangle, circle, square) say which "
                      "row each number is in: " + " ".join(codes.RELAY_ORDER)),
    "Symbol216_690": ("the lamp light (f7, m2), once the lit torch is put in the lamp: the ring of the eight keys "
                      "and a line through them", "press the keys along the line from the ringed key, following "
                      "the arrows"),
}

DIAL_SOURCES = {
    "Symbol183_95": "paper 6", "Symbol190_304": "the iron plate", "Symbol206_550": "paper 4",
}


def faces_text(lock):
    kind = codes.DIAL_LOCKS[lock]["faces"]
    faces = [f[0] if kind == "flowers" else f for f in codes.solution_faces(lock)]
    return DIAL_READING[kind].format(", ".join(str(f) for f in faces))


def where(panel):
    if panel == "Symbol191_361":
        return ("\"f1\" `m7`", "the colour lock's repeater, a box of its own with the same two keys on the wall "
                "beside the open colour close-up")
    view, t = closeup_of(panel).spot
    return f"\"{view.label}\" `{t.name}`", t.sees


def spoilers():
    out = ["# Spoilers: every code and where its clue is", "",
           "Written by `tools/art/locks.py` from `assets/codes.json`, the one table of codes that the game's "
           "locks, the clue boards, the papers, the places and the walkthrough all read, and from "
           "`tools/art/codes.py`, which says how each code looks; edit those, not this file.", "",
           "## Dial locks", "",
           "Each tap turns a dial one face on; dials never turn back, so a dial turned too far needs the close-up "
           "closed and opened again. Dial `d1` is on the left.", "",
           "| lock | where | what it looks like | clue, where and how it reads | code |", "|---|---|---|---|---|"]
    for lock, d in codes.DIAL_LOCKS.items():
        spot, sees = where(lock)
        clue = d["clue"]
        if lock in DIAL_SOURCES:
            clue += f"; {DIAL_SOURCES[lock]} is {FOUND[DIAL_SOURCES[lock]]}"
        frames = ", ".join(str(v) for v in d["solution"])
        out.append(f"| `{lock}` | {spot} | {sees} | {clue} | {faces_text(lock)} (frames {frames}) |")
    out += ["", "## Press-sequence locks", "",
            "Until its clue has been seen a lock answers every press alike, a key lit for a moment, takes "
            "nothing in, and refuses each run of as many presses as its code has. Once the clue is seen, the "
            "relay board, the junction box and the keypad keep a right press lit; a wrong press clears the "
            "whole entry and is refused.", "",
            "| lock | where | what it looks like | clue, where and how it reads | code |", "|---|---|---|---|---|"]
    for lock, (clue, code) in SEQUENCE_CLUES.items():
        spot, sees = where(lock)
        out.append(f"| `{lock}` | {spot} | {sees} | {clue} | {code} |")
    c = closeup_of("Symbol214_668")
    view, t = c.spot
    out += ["", "## The peg board", "",
            f"`Symbol214_668` (\"{view.label}\" `{t.name}`, {t.sees}): " + codes.PAPER_CLUES["Symbol270_176"] +
            "; paper 2 is " + FOUND["paper 2"] + ". Exchange pegs along the drawn tracks until each peg stands "
            "where paper 2 shows it: the pegs of 1 to 9 dots and the blank one end in the cells `m1` (1), `m3` (2), "
            "`m4` (3), `m6` (4), `m10` (5), `m15` (6), `m20` (7), `m22` (8), `m23` (9) and `m19` (blank); the board "
            "takes its goal only after paper 2 has been read.", ""]
    return "\n".join(out)


# --- output -------------------------------------------------------------------------------------

def lit_key(pic):
    return {"frames": 2, "children": [picture(f"{pic}_off", **{"from": 1, "to": 1}),
                                      picture(f"{pic}_lit", **{"from": 2, "to": 2})]}


def main():
    shutil.rmtree(PICTURES / "locks", ignore_errors=True)
    classes = {}
    for kind in codes.FACES:
        if kind not in TEXT_KINDS:
            face_pictures(kind)
    bezels = {}
    for lock in codes.DIAL_LOCKS:
        classes[lock] = dial_lock(lock)
        classes[f"{lock}_dial"] = dial_class(lock)
        kind = codes.DIAL_LOCKS[lock]["faces"]
        r, _, face = dial_size(kind, len(codes.DIAL_LOCKS[lock]["solution"]))
        bezels[bezel_name(kind, r)] = (r, cm.DIAL_RIMS.get(kind), face)
    for name, (r, rim, face) in sorted(bezels.items()):
        g = Gradients()
        write_svg(name, (-r - 10, -r - 10, 2 * r + 24, 2 * r + 24), draw_dial_bezel(g, r, rim, face), g)
    classes.update(sequence_panels())
    # Every key has a lit frame: the keys that stay lit for the entry, and a moment's light on a press.
    for button in codes.COLOUR_BUTTONS.values():
        pic = f"locks/buttons/colour_{button['word']}"
        for lit in (False, True):
            g = Gradients()
            write_svg(f"{pic}_{'lit' if lit else 'off'}", (-56, -56, 116, 116), draw_colour_button(g, button, lit), g)
        classes[f"Symbol191_355_{button['word']}"] = lit_key(pic)
    for cls, pic, draw, box in (("Symbol194_402_key", "stud", draw_stud, (-32, -32, 66, 66)),
                                ("Symbol198_463_key", "box_key", draw_box_key, (-34, -29, 70, 60)),
                                ("Symbol202_491_key", "relay_key", draw_relay_key, (-22, -28, 46, 58)),
                                ("Symbol216_690_key", "dot_key", draw_dot_key, (-32, -32, 68, 68))):
        for lit in (False, True):
            g = Gradients()
            write_svg(f"locks/buttons/{pic}_{'lit' if lit else 'off'}", box, draw(g, lit), g)
        classes[cls] = lit_key(f"locks/buttons/{pic}")
    g = Gradients()
    write_svg("locks/repeater", (-REPEATER_W / 2 - 16, -REPEATER_H / 2 - 2, REPEATER_W + 34, REPEATER_H + 12),
              draw_repeater(g), g)
    for panel in [d for d in codes.DIAL_LOCKS] + ["Symbol191_355", "Symbol194_402", "Symbol198_463", "Symbol202_491",
                                                  "Symbol216_690", "Symbol68_419"]:
        g = Gradients()
        body = draw_plate(g, PLATE[panel], plate_box(panel))
        if panel == "Symbol202_491":
            body += relay_signs(g)
        x, y, w, h = plate_box(panel)
        write_svg(f"locks/plates/{panel}", (x, y, w + 8, h + 8), body, g)
    # The hexagon sockets and their reveals.
    for seated in (False, True):
        g = Gradients()
        write_svg(f"locks/hexagon/socket_{'full' if seated else 'empty'}", (-HEX_R - 8, -HEX_R - 8, 2 * HEX_R + 20,
                                                                           2 * HEX_R + 20), draw_socket(g, seated), g)
    g = Gradients()
    write_svg("locks/hexagon/place", (-202, -46, 404, 92), draw_black_place(g), g)
    g = Gradients()
    write_svg("locks/hexagon/button", (-30, -30, 64, 64), draw_clue_button(g), g)
    g = Gradients()
    write_svg("locks/hexagon/window", (-REVEAL_W / 2 - 4, -REVEAL_H / 2 - 4, REVEAL_W + 8, REVEAL_H + 8),
              draw_reveal_window(g), g)
    classes["Symbol68_419"] = hexagon_panel()
    classes["Symbol68_419_socket"] = {"frames": 2, "children": [
        picture("locks/hexagon/socket_empty", **{"from": 1, "to": 1}),
        picture("locks/hexagon/socket_full", **{"from": 2, "to": 2})]}
    classes["Symbol68_419_place"] = {"frames": 1, "children": [picture("locks/hexagon/place")]}
    classes["Symbol68_419_button"] = {"frames": 1, "children": [picture("locks/hexagon/button")]}
    for name, (cls, text) in codes.NEED_REVEALS.items():
        classes[cls] = reveal_class(text, REVEAL_FRAMES[cls])
        classes[cls]["children"][-1]["code"] = [codes.code_mark("Symbol199_474", k, face)
                                                for k, face in enumerate(text.split(), start=1) if face != "_"]
    write_library("locks", classes)
    (ROOT / "docs" / "spoilers.md").write_text(spoilers())


if __name__ == "__main__":
    main()
