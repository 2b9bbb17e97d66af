#!/usr/bin/env python3
"""Draws the controls the main timeline lays over every view and writes their clip classes.

The four arrows are brass plates with an enamel face and a cream arrow, the look of the
station's buttons, each centred on its origin so the main timeline places it by its middle.
Run from the repository root:

    python3 tools/art/hud.py

It rewrites assets/pictures/common/arrow_*.svg and assets/library/hud.json; edit this
script, not its output.
"""

import math

from palette import (AMBER, BRASS_DARK, BRASS_LIGHT, CREAM, DEEP, SOOT, Gradients, circle, line, picture,
                     polygon, rect, text_field, write_library, write_svg)

# picture, class, the way the arrow points (degrees clockwise from right)
ARROWS = [("arrow_left", "ArrowLeft", 180), ("arrow_right", "ArrowRight", 0),
          ("arrow_up", "ArrowUp", 270), ("arrow_down", "ArrowDown", 90)]
PLATE_LONG, PLATE_SHORT = 60, 48
CLOCK_W, CLOCK_H = 124, 38              # the clock plate, top left of every view


def draw_arrow(name, angle):
    g = Gradients()
    across = angle % 180 == 0           # left and right stand upright, up and down lie flat
    w, h = (PLATE_SHORT, PLATE_LONG) if across else (PLATE_LONG, PLATE_SHORT)
    pw, ph = w - 4, h - 6               # the plate; its shadow takes the rest of the box
    x, y = -pw / 2, -ph / 2
    a = math.radians(angle)
    ca, sa = math.cos(a), math.sin(a)
    # An arrow pointing right, turned to its way: head and shaft in one outline.
    shape = [(15, 0), (1, -13), (1, -6), (-14, -6), (-14, 6), (1, 6), (1, 13)]
    turned = [(px * ca - py * sa, px * sa + py * ca) for px, py in shape]
    body = [
        rect(x + 2, y + 3, pw, ph, SOOT, rx=9, opacity=0.55),
        rect(x, y, pw, ph, g.linear(0, y, 0, y + ph, [(0, BRASS_LIGHT, 1), (1, BRASS_DARK, 1)]), rx=9),
        rect(x + 5, y + 5, pw - 10, ph - 10, DEEP, rx=5),
        rect(x + 5, y + 5, pw - 10, (ph - 10) / 2, CREAM, rx=5, opacity=0.07),
        polygon([(px + 1.5, py + 2) for px, py in turned], SOOT, opacity=0.6),
        polygon(turned, CREAM),
    ]
    write_svg(f"common/{name}", (-w / 2, -h / 2, w, h), body, g)


def draw_clock_plate():
    """A brass plate with a small dial at its left and room for the time beside it."""
    g = Gradients()
    w, h = CLOCK_W, CLOCK_H
    body = [
        rect(2, 3, w - 4, h - 4, SOOT, rx=8, opacity=0.55),
        rect(0, 0, w - 4, h - 4, g.linear(0, 0, 0, h, [(0, BRASS_LIGHT, 1), (1, BRASS_DARK, 1)]), rx=8),
        rect(4, 4, w - 12, h - 12, DEEP, rx=5),
        circle(19, 17, 10, CREAM),
        line(19, 17, 19, 10, DEEP, 2),
        line(19, 17, 24, 19, DEEP, 2),
        circle(19, 17, 1.6, AMBER),
    ]
    write_svg("common/clock_plate", (0, 0, w, h), body, g)


def main():
    draw_clock_plate()
    classes = {"ClockDisplay": {"frames": 1, "children": [
        picture("common/clock_plate"),
        text_field("DejaVuSans-Bold", 18, CREAM, 34, 6, 80, 24, "0:0", align="center", name="timer_txt")]}}
    for name, cls, angle in ARROWS:
        draw_arrow(name, angle)
        classes[cls] = {"frames": 1, "children": [picture(f"common/{name}")]}
    write_library("hud", classes)


if __name__ == "__main__":
    main()
