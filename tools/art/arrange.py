#!/usr/bin/env python3
"""Draws the two arrangement boards: the sliding tiles of the gated passage and the peg board of
the workshop, as the panels of their close-ups. Run from the repository root, then closeups.py
(which leaves these panels to this file):

    python3 tools/art/arrange.py

It rewrites assets/pictures/arrange/**.svg and assets/library/arrange.json.

The cells are placed by the tables below; the tracks between them are drawn from the same
neighbour lists the code moves along, so the player sees every move that is possible. A move
that has no way back is drawn with an arrow head; the links that wrap round the peg board end
in pairs of matching rings.
"""

import math
import shutil

import closeups as cu
from spots import BUTTON_ITEMS
from peg_board import CELL, DOT_EMPTY, DOTS, DOTS_AT, PEG_COLOURS, dots_tracks, peg_marks, tracks
from palette import (BRASS, BRASS_DARK, CREAM, DEEP, FONT_LABEL, FONT_TITLE, LETTER_MIDDLE, PICTURES, SOOT, Gradients,
                     circle, mix, rect, text_field, picture, write_library, write_svg)

DIGIT_SIZE = 22
GOAL_SIZE = 13
GOAL_LABEL_SIZE = 15
GOAL_LABEL_W = 140

# --- the numbers board ------------------------------------------------------------------------

NUMBERS = "Symbol1copy7_575"
NUMBERS_FROM = {1: [3], 2: [3, 10], 3: [1, 2, 4], 4: [3, 12], 5: [7], 6: [7, 15], 7: [5, 6, 8], 8: [7, 17],
                9: [10], 10: [9, 11, 2], 11: [10, 12], 12: [11, 13, 4], 13: [12, 14], 14: [13, 15],
                15: [14, 16, 6], 16: [15, 17], 17: [16, 18, 8], 18: [17]}
LINE_Y, LOOP_Y, SPUR_Y = 110, 40, -30
NUMBERS_AT = {9 + k: (-216 + 48 * k, LINE_Y) for k in range(10)}
NUMBERS_AT.update({2: (-168, LOOP_Y), 3: (-120, LOOP_Y), 4: (-72, LOOP_Y), 1: (-120, SPUR_Y),
                   6: (72, LOOP_Y), 7: (120, LOOP_Y), 8: (168, LOOP_Y), 5: (120, SPUR_Y)})
# Each slot b1..b6 shows its button item (spots.BUTTON_ITEMS) with its digit.
SLOT_Y = 20
SLOT_AT = [(-150 + 60 * k, SLOT_Y) for k in range(6)]

# The item whose drawing shows where every peg of the dots board must end.
GOAL_PAPER = 9


def socket():
    g = Gradients()
    r = CELL / 2
    write_svg("arrange/socket", (-r, -r, CELL, CELL),
              [rect(-r + 2, -r + 2, CELL - 4, CELL - 4, g.linear(0, -r, 0, r, [(0, SOOT, 0.9), (1, DEEP, 0.9)]),
                    rx=7, stroke=BRASS_DARK, stroke_width=2)], g)


def button_socket():
    """Where a round button goes: round, as the buttons are."""
    g = Gradients()
    r = CELL / 2
    write_svg("arrange/button_socket", (-r, -r, CELL, CELL),
              [circle(0, 0, r - 2, g.linear(0, -r, 0, r, [(0, SOOT, 0.9), (1, DEEP, 0.9)]), stroke=BRASS_DARK,
                      stroke_width=2)], g)


def number_tile():
    g = Gradients()
    r = CELL / 2
    write_svg("arrange/tile", (-r, -r, CELL, CELL),
              [rect(-r + 1, -r + 1, CELL - 2, CELL - 2,
                    g.linear(0, -r, 0, r, [(0, CREAM, 1), (1, mix(CREAM, BRASS, 0.4), 1)]), rx=6, stroke=SOOT,
                    stroke_width=1.5)], g)


def peg(frame):
    g = Gradients()
    r = CELL / 2
    colour = PEG_COLOURS[frame]
    body = [circle(0, 0, r - 2, g.radial(-5, -6, r, [(0, mix(colour, CREAM, 0.5), 1), (1, colour, 1)]),
                   stroke=SOOT, stroke_width=1.5)] + peg_marks(frame, r)
    write_svg(f"arrange/peg{frame}", (-r, -r, CELL, CELL), body, g)


def cell_frames(pieces, empty_frame, empty_picture):
    """One frame per content; the empty frame shows the socket, which still takes the tap."""
    frames = max(list(pieces) + [empty_frame])
    children = [picture(empty_picture, **{"from": 1, "to": frames})]
    for f, parts in pieces.items():
        for p in parts:
            children.append({**p, "from": f, "to": f})
    return {"frames": frames, "children": children}


def digit(value, size=DIGIT_SIZE, colour=SOOT):
    return text_field(FONT_TITLE, size, colour, -CELL / 2, -LETTER_MIDDLE * size, CELL, math.ceil(size * 1.3),
                      str(value), align="center")


def frame_of(c, px, py):
    """The board, its title and its close button, as every panel has them."""
    return [picture("closeups/panels/board", px, py),
            text_field(FONT_TITLE, cu.TITLE_SIZE, CREAM, px - 190, py + cu.HEADER_Y - LETTER_MIDDLE * cu.TITLE_SIZE,
                       380, math.ceil(cu.TITLE_SIZE * 1.3), c.title, align="center", name="title"),
            {"name": "cls", "clip": cu.CLOSE_BUTTON, "x": round(px + cu.CLOSE_AT[0], 2),
             "y": round(py + cu.CLOSE_AT[1], 2)}]


def place(at, name, cls, px, py, **extra):
    x, y = at
    return {"name": name, "clip": cls, "x": round(px + x, 2), "y": round(py + y, 2), **extra}


def closeup_of(panel):
    return next(c for c in cu.CLOSEUPS if c.panel == panel)


def numbers_board():
    c = closeup_of(NUMBERS)
    px, py = c.board_at
    write_svg("arrange/numbers_tracks", (-256, -88, 512, 236), tracks(NUMBERS_AT, NUMBERS_FROM))
    g = Gradients()
    write_svg("arrange/button_place", (-190, -36, 380, 72),
              [rect(-190, -36, 380, 72, g.linear(0, -36, 0, 36, [(0, SOOT, 0.55), (1, DEEP, 0.55)]), rx=12,
                    stroke=BRASS, stroke_width=2, opacity=0.9)], g)
    classes = {"ArrangeTile": cell_frames({k: [picture("arrange/tile"), digit(k)] for k in range(1, 11)}, 11,
                                          "arrange/socket"),
               "ArrangeButtonPlace": {"frames": 1, "children": [picture("arrange/button_place")]}}
    for k, item in enumerate(BUTTON_ITEMS, start=1):
        classes[f"ArrangeButtonSlot{k}"] = {"frames": 2, "children": [
            picture("arrange/button_socket", scaleX=1.2, scaleY=1.2),
            picture(f"items/item{item}", scaleX=0.85, scaleY=0.85, **{"from": 2, "to": 2}),
            {**digit(k, 18, CREAM), "from": 2, "to": 2}]}
    children = frame_of(c, px, py)
    children.append(picture("arrange/numbers_tracks", px, py, **{"from": 2, "to": 2}))
    children += [place(SLOT_AT[k - 1], f"b{k}", f"ArrangeButtonSlot{k}", px, py, **{"from": 1, "to": 1})
                 for k in range(1, 7)]
    # The place takes the tap over the slots, so it lies on top; it is drawn but faint.
    children.append(place((0, SLOT_Y), "w1", "ArrangeButtonPlace", px, py, alpha=0.35, **{"from": 1, "to": 1}))
    children += [place(NUMBERS_AT[n], f"m{n}", "ArrangeTile", px, py, **{"from": 2, "to": 2}) for n in range(1, 19)]
    # The goal is engraved under the line: 1 to 10 from the left, where each number must end.
    for k in range(10):
        x, y = NUMBERS_AT[9 + k]
        children.append({**text_field(FONT_TITLE, GOAL_SIZE, mix(CREAM, DEEP, 0.35), round(px + x - CELL / 2, 2),
                                      round(py + y + CELL / 2 + 3, 2), CELL, GOAL_SIZE + 4, str(k + 1), align="center"),
                         "from": 2, "to": 2, "mouseEnabled": False})
    classes[NUMBERS] = {"frames": 2, "children": children}
    return classes


def dots_board():
    c = closeup_of(DOTS)
    px, py = c.board_at
    write_svg("arrange/dots_tracks", (-256, -88, 512, 236), dots_tracks())
    pegs = {f: [picture(f"arrange/peg{f}")] for f in PEG_COLOURS}
    children = frame_of(c, px, py)
    # The board's goal is drawn on paper 2 alone: a label engraved where the title's line begins
    # says which paper the pattern is on. Flat and sunk, with the paper's icon small inside it, it
    # reads as lettering, not as a card to press.
    label_x, label_y = px - cu.CLOSE_AT[0] - 4, py + cu.CLOSE_AT[1]
    children += [picture("arrange/goal_label", round(label_x, 2), round(label_y, 2), mouseEnabled=False),
                 {**text_field(FONT_LABEL, GOAL_LABEL_SIZE, mix(CREAM, DEEP, 0.2), round(label_x - 4, 2),
                               round(label_y - GOAL_LABEL_SIZE * LETTER_MIDDLE - 2, 2), 96, GOAL_LABEL_SIZE + 6,
                               "Pattern on", align="left"), "mouseEnabled": False},
                 picture(f"items/item{GOAL_PAPER:02d}", round(label_x + GOAL_LABEL_W - 26, 2), round(label_y, 2),
                         scaleX=0.62, scaleY=0.62, mouseEnabled=False)]
    children.append(picture("arrange/dots_tracks", px, py))
    children += [place(DOTS_AT[n], f"m{n}", "ArrangePeg", px, py) for n in range(1, 25)]
    return {"ArrangePeg": cell_frames(pegs, DOT_EMPTY, "arrange/socket"), DOTS: {"frames": 1, "children": children}}


def goal_label():
    """The sunk plate the goal's label is engraved on: no shadow under it and no pin, so nothing
    about it says press me."""
    write_svg("arrange/goal_label", (-12, -22, GOAL_LABEL_W + 2, 44),
              [rect(-11, -21, GOAL_LABEL_W, 42, mix(DEEP, SOOT, 0.45), rx=5, stroke=mix(BRASS_DARK, SOOT, 0.3),
                    stroke_width=1.5),
               rect(-9, -19, GOAL_LABEL_W - 4, 3, SOOT, rx=1.5, opacity=0.5)])


def main():
    shutil.rmtree(PICTURES / "arrange", ignore_errors=True)
    socket()
    goal_label()
    button_socket()
    number_tile()
    for f in PEG_COLOURS:
        peg(f)
    write_library("arrange", {**numbers_board(), **dots_board()})


if __name__ == "__main__":
    main()
