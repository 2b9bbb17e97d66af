#!/usr/bin/env python3
"""Draws the three wheels the player fits and turns, and writes their panels.

Each wheel panel waits on frame 1 with the bare place `w1` where the wheel item goes, and shows
the fitted wheel `wh` on frame 2; the wheel turns about its own origin, and its grip `wh.ss`
rides on its rim so that it turns with it; a faint disc under its spokes lets a finger take it
anywhere inside its rim. Round the wheel a collar of lamps `pr` lights one lamp after another as
it is turned: frame k+1 shows k of them lit, and the code shows the frame for the share turned,
so the number of lamps is the picture's to choose. The valve also carries the pointer marker `ss`,
which the code keeps under the pointer: the valve turns only while that marker lies over it.
The two gear-plate and grate panels are whole close-up panels (board, title, close button);
the valve lies inside the water main's panel that closeups.py draws. Run from the repository
root, then run closeups.py so that panels.json gives these classes up:

    python3 tools/art/wheels.py && python3 tools/art/closeups.py

It rewrites assets/pictures/wheels/*.svg and assets/library/wheels.json.
"""

import math
import shutil

import closeups as cu
from fixtures import IRON, SHADOW_DX, SHADOW_DY, STEEL, STEEL_DARK, brass_fill, screw, shade_fill
from palette import (AMBER, BRASS, BRASS_DARK, BRASS_LIGHT, CREAM, FONT_TITLE, LETTER_MIDDLE, PICTURES, RED, SOOT,
                     Gradients, circle, line, mix, picture, polygon, rect, text_field, write_library, write_svg)

GRIP_R = 15          # the knob a finger holds: large enough to press on a phone
GRIP_TOUCH = 26      # the knob's faint pad, which also takes the press
MARKER_R = 8
LAMP_R = 4.5        # one lamp of the collar that counts the turning
GRIP = "WheelGrip"
MARKER = "WheelMarker"


def gear_points(r_out, r_in, teeth):
    pts = []
    for k in range(teeth * 4):
        a = 2 * math.pi * k / (teeth * 4)
        r = r_out if k % 4 in (1, 2) else r_in
        pts.append((round(math.sin(a) * r, 2), round(-math.cos(a) * r, 2)))
    return pts


def spokes(r, n, colour, width):
    return [line(0, 0, round(math.sin(2 * math.pi * k / n) * r, 2), round(-math.cos(2 * math.pi * k / n) * r, 2),
                 colour, width, stroke_linecap="round") for k in range(n)]


def draw_grip(g):
    """A turned brass knob standing out of the rim, on a pad that takes the finger."""
    return [circle(0, 0, GRIP_TOUCH, AMBER, opacity=0.16), circle(2, 3, GRIP_R, SOOT, opacity=0.45),
            circle(0, 0, GRIP_R, brass_fill(g, -GRIP_R, GRIP_R), stroke=BRASS_DARK, stroke_width=2),
            circle(-4, -5, 4, BRASS_LIGHT, opacity=0.8)]


def draw_lamp(g, lit):
    """A collar lamp: a dark glass bead, or lit amber with a bright core."""
    if not lit:
        return [circle(0, 0, LAMP_R, mix(SOOT, IRON, 0.3), stroke=BRASS_DARK, stroke_width=1.5)]
    return [circle(0, 0, LAMP_R + 3, AMBER, opacity=0.3),
            circle(0, 0, LAMP_R, AMBER, stroke=BRASS_LIGHT, stroke_width=1.5), circle(-1, -1, 1.8, CREAM)]


def lamp_spots(radius, count):
    """The collar's lamps, clockwise from the top, as the wheel turns."""
    return [(round(math.sin(2 * math.pi * k / count) * radius, 2), round(-math.cos(2 * math.pi * k / count) * radius, 2))
            for k in range(count)]


def collar_class(radius, count):
    """Frame k+1 shows the first k lamps lit over the dark ones."""
    frames = count + 1
    spots = lamp_spots(radius, count)
    children = [picture("wheels/lamp_dark", x, y, **{"from": 1, "to": frames}) for x, y in spots]
    children += [picture("wheels/lamp_lit", x, y, **{"from": k + 2, "to": frames}) for k, (x, y) in enumerate(spots)]
    return {"frames": frames, "children": children}


def grip_disc(r):
    """The faint disc inside the rim: it shows where the wheel can be taken and takes the press."""
    return circle(0, 0, r, SOOT, opacity=0.14)


def draw_marker(g):
    """The ring that follows the pointer over the valve."""
    return [circle(0, 0, MARKER_R, AMBER, opacity=0.35), circle(0, 0, MARKER_R, "none", stroke=CREAM, stroke_width=2)]


def draw_gear(g, r):
    """The spare gear, brass, with its hub keyed for the bare shaft."""
    body = [grip_disc(r),
            polygon([(x + SHADOW_DX, y + SHADOW_DY) for x, y in gear_points(r, r - 12, 18)], SOOT, opacity=0.4),
            polygon(gear_points(r, r - 12, 18), brass_fill(g, -r, r), stroke=BRASS_DARK, stroke_width=2),
            circle(0, 0, r - 26, mix(BRASS, SOOT, 0.25))]
    body += spokes(r - 26, 5, BRASS, 14)
    body += [circle(0, 0, 20, brass_fill(g, -20, 20), stroke=BRASS_DARK, stroke_width=2),
             rect(-7, -7, 14, 14, STEEL_DARK)]
    return body


def draw_handwheel(g, r):
    """The grate's big red handwheel: a thick rim on eight spokes."""
    rim_dark = mix(RED, SOOT, 0.4)
    body = [grip_disc(r), circle(SHADOW_DX, SHADOW_DY, r, "none", stroke=SOOT, stroke_width=18, opacity=0.4)]
    body += spokes(r, 8, rim_dark, 10)
    body += [circle(0, 0, r, "none", stroke=rim_dark, stroke_width=18),
             circle(0, 0, r, "none", stroke=RED, stroke_width=12),
             circle(0, 0, r - 3, "none", stroke=mix(RED, CREAM, 0.35), stroke_width=2, opacity=0.7),
             circle(0, 0, 22, shade_fill(g, RED, -22, 22), stroke=rim_dark, stroke_width=3),
             circle(0, 0, 8, STEEL, stroke=SOOT, stroke_width=2)]
    return body


def draw_valve(g, r):
    """The water main's red valve wheel, five-spoked."""
    rim_dark = mix(RED, SOOT, 0.4)
    body = [grip_disc(r), circle(SHADOW_DX, SHADOW_DY, r, "none", stroke=SOOT, stroke_width=12, opacity=0.4)]
    body += spokes(r, 5, rim_dark, 9)
    body += [circle(0, 0, r, "none", stroke=RED, stroke_width=12),
             circle(0, 0, 20, shade_fill(g, RED, -20, 20), stroke=rim_dark, stroke_width=3),
             rect(-7, -7, 14, 14, STEEL, stroke=SOOT, stroke_width=2)]
    return body


def draw_bare(g, r, fitting):
    """Where a wheel goes: its outline dashed round the bare fitting, which is what takes the tap."""
    return [circle(0, 0, r, AMBER, opacity=0.08),
            circle(0, 0, r, "none", stroke=AMBER, stroke_width=2.5, stroke_dasharray="8 8", opacity=0.7)] + fitting(g)


def bare_shaft(g):
    return [circle(0, 0, 22, brass_fill(g, -22, 22), stroke=BRASS_DARK, stroke_width=2), rect(-8, -8, 16, 16, STEEL_DARK)]


def bare_spindle(g):
    return [circle(0, 0, 28, brass_fill(g, -28, 28), stroke=BRASS_DARK, stroke_width=2),
            rect(-12, -12, 24, 24, STEEL, stroke=SOOT, stroke_width=2), rect(-12, -12, 24, 6, CREAM, opacity=0.3)]


def gear_backdrop(g):
    """The gear plate, close: two gears turning together and the shaft where the third goes."""
    x, y, w, h = -230, -108, 460, 216
    body = [rect(x + SHADOW_DX, y + SHADOW_DY, w, h, SOOT, rx=10, opacity=0.4),
            rect(x, y, w, h, shade_fill(g, IRON, y, y + h), rx=10, stroke=STEEL_DARK, stroke_width=3)]
    for cx, r in ((-160, 52), (160, 52)):
        body += [polygon([(px + cx, py) for px, py in gear_points(r, r - 9, 12)], mix(STEEL, SOOT, 0.2),
                         stroke=SOOT, stroke_width=1.5), circle(cx, 0, 12, STEEL_DARK)]
    for sx in (x + 16, x + w - 16):
        for sy in (y + 16, y + h - 16):
            body += screw(sx, sy, 5)
    return body


def grate_backdrop(g):
    """The grate's winding post on its bracket, the chain running up out of sight."""
    body = [rect(-150 + SHADOW_DX, -108 + SHADOW_DY, 300, 216, SOOT, rx=8, opacity=0.4),
            rect(-150, -108, 300, 216, shade_fill(g, IRON, -108, 108), rx=8, stroke=STEEL_DARK, stroke_width=3),
            rect(140, -108, 16, 216, STEEL_DARK)]
    for k in range(9):
        body.append(rect(142, -104 + k * 24, 12, 18, "none", stroke=STEEL, stroke_width=3, rx=5))
    for sx in (-134, 124):
        for sy in (-92, 92):
            body += screw(sx, sy, 5)
    return body


# The wheels: the panel (or inner class) that holds each, its wheel class, the wheel's radius,
# where its grip sits on it, the radius and number of its collar's lamps, and the pictures of
# the bare place, the wheel and the backdrop.
WHEELS = [
    dict(cls="Symbol217_711", wheel="Symbol217_711_wheel", r=84, grip=(0, -58), collar=(100, 10), draw=draw_gear,
         bare=bare_shaft, backdrop=gear_backdrop),
    dict(cls="Symbol51_346", wheel="Symbol51_346_wheel", r=66, grip=(0, -66), collar=(86, 15), draw=draw_valve,
         bare=bare_spindle, backdrop=None),
    dict(cls="Symbol200_483", wheel="Symbol200_483_wheel", r=80, grip=(0, -80), collar=(100, 10),
         draw=draw_handwheel, bare=bare_shaft, backdrop=grate_backdrop),
]


def closeup_of(panel):
    return next(c for c in cu.CLOSEUPS if c.panel == panel)


def wheel_children(w, ox, oy):
    """The two frames of a wheel: the bare place, then the fitted wheel (and the valve's marker)."""
    name = w["cls"]
    out = [{"name": "w1", "clip": f"{name}_place", "x": round(ox, 2), "y": round(oy, 2), "from": 1, "to": 1},
           {"name": "pr", "clip": f"{name}_collar", "x": round(ox, 2), "y": round(oy, 2), "from": 2, "to": 2,
            "mouseEnabled": False, "mouseChildren": False},
           {"name": "wh", "clip": w["wheel"], "x": round(ox, 2), "y": round(oy, 2), "from": 2, "to": 2}]
    if w["backdrop"] is None:
        out.append({"name": "ss", "clip": MARKER, "x": round(ox, 2), "y": round(oy, 2), "from": 2, "to": 2,
                    "mouseEnabled": False, "mouseChildren": False})
    return out


def panel_class(w):
    """A whole close-up panel: the board at P, the backdrop, the wheel, the title, the close button."""
    c = closeup_of(w["cls"])
    px, py = c.board_at
    mx, my = px + cu.CONTENT_MIDDLE[0], py + cu.CONTENT_MIDDLE[1]
    children = [picture("closeups/panels/board", px, py), picture(f"wheels/{w['cls']}_backdrop", mx, my)]
    children += wheel_children(w, mx, my)
    children.append(text_field(FONT_TITLE, cu.TITLE_SIZE, CREAM, px - 190,
                               py + cu.HEADER_Y - LETTER_MIDDLE * cu.TITLE_SIZE, 380, math.ceil(cu.TITLE_SIZE * 1.3),
                               c.title, align="center", name="title"))
    children.append({"name": "cls", "clip": cu.CLOSE_BUTTON, "x": round(px + cu.CLOSE_AT[0], 2),
                     "y": round(py + cu.CLOSE_AT[1], 2)})
    return {"frames": 2, "children": children}


def main():
    shutil.rmtree(PICTURES / "wheels", ignore_errors=True)
    g = Gradients()
    write_svg("wheels/grip", (-GRIP_TOUCH, -GRIP_TOUCH, 2 * GRIP_TOUCH, 2 * GRIP_TOUCH), draw_grip(g), g)
    write_svg("wheels/marker", (-MARKER_R - 1, -MARKER_R - 1, 2 * MARKER_R + 2, 2 * MARKER_R + 2), draw_marker(None))
    lamp_box = (-LAMP_R - 4, -LAMP_R - 4, 2 * LAMP_R + 8, 2 * LAMP_R + 8)
    for lit in (False, True):
        write_svg(f"wheels/lamp_{'lit' if lit else 'dark'}", lamp_box, draw_lamp(None, lit))
    # A tap on a picture goes to the clip that holds it, so what takes the finger is a clip.
    classes = {GRIP: {"frames": 1, "children": [picture("wheels/grip")]},
               MARKER: {"frames": 1, "children": [picture("wheels/marker")]}}
    for w in WHEELS:
        r, pad = w["r"], 14
        box = (-r - pad, -r - pad, 2 * (r + pad), 2 * (r + pad))
        g = Gradients()
        write_svg(f"wheels/{w['cls']}_wheel", box, w["draw"](g, r), g)
        g = Gradients()
        write_svg(f"wheels/{w['cls']}_bare", box, draw_bare(g, r, w["bare"]), g)
        gx, gy = w["grip"]
        classes[w["wheel"]] = {"frames": 1, "children": [picture(f"wheels/{w['cls']}_wheel"),
                                                          {"name": "ss", "clip": GRIP, "x": gx, "y": gy}]}
        classes[f"{w['cls']}_place"] = {"frames": 1, "children": [picture(f"wheels/{w['cls']}_bare")]}
        classes[f"{w['cls']}_collar"] = collar_class(*w["collar"])
        if w["backdrop"] is None:
            # Inside the water main's panel, which already draws the flange round its origin.
            classes[w["cls"]] = {"frames": 2, "children": wheel_children(w, 0, 0)}
        else:
            g = Gradients()
            write_svg(f"wheels/{w['cls']}_backdrop", (-240, -118, 480, 236), w["backdrop"](g), g)
            classes[w["cls"]] = panel_class(w)
    write_library("wheels", classes)


if __name__ == "__main__":
    main()
