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
import numbers_board as nb
from peg_board import CELL, DOT_EMPTY, DOTS, DOTS_AT, PEG_COLOURS, dots_tracks, peg_marks, tracks
from palette import (AMBER, BRASS, BRASS_DARK, CREAM, DEEP, FONT_BODY, FONT_LABEL, FONT_TITLE, LETTER_MIDDLE, PICTURES,
                     SOOT, UNSEEN, Gradients, circle, mix, rect, text_field, picture, write_library, write_svg)

DIGIT_SIZE = 22
GOAL_SIZE = 13
GOAL_LABEL_SIZE = 15
GOAL_LABEL_W = 140

# --- the numbers board ------------------------------------------------------------------------

# A button's icon is 44 across; on the board it is a piece the size of the others.
BUTTON_SCALE = 0.92
GHOST = 0.3
RULE_SIZE = 16
HELP_SIZE = 13
RULE_Y = -74
# The help stands between the two loops, the one place on the board that no cell or track takes.
HELP_BOX = (-92, -48, 184, 72)
SLIDE_RULE = "Bring 1 to 10 onto the bottom row, in order."
SLIDE_HELP = "Tap a piece, then an empty socket joined to it. Closing the box starts again."
BUTTON_RULE = "The six number buttons go in the round sockets."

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


def piece(k):
    """Pieces 1 to 6 are the buttons the player brought, drawn as their icons; 7 to 10 are the
    board's own square tiles, there before any button is."""
    if k in nb.BUTTONS:
        return [picture(f"items/item{nb.BUTTON_ITEMS[k - 1]}", scaleX=BUTTON_SCALE, scaleY=BUTTON_SCALE)]
    return [picture("arrange/tile"), digit(k)]


def ghost_digit(k):
    """Where piece k belongs, faint in its empty socket."""
    return {**digit(k, DIGIT_SIZE, CREAM), "alpha": GHOST}


def numbers_cell(goal=None):
    """A cell of the sliding phase; a cell of the bottom row shows, while empty, whose it is."""
    cell = cell_frames({k: piece(k) for k in range(1, 11)}, nb.NUMBERS_EMPTY, "arrange/socket")
    if goal:
        cell["children"].append({**ghost_digit(goal), "from": nb.NUMBERS_EMPTY, "to": nb.NUMBERS_EMPTY})
    return cell


def rule_lines(px, py, rule, help_text, frame):
    lines = [text_field(FONT_LABEL, RULE_SIZE, AMBER, px - 250, py + RULE_Y, 500, RULE_SIZE + 6, rule, align="center")]
    if help_text:
        x, y, w, h = HELP_BOX
        lines.append(text_field(FONT_BODY, HELP_SIZE, CREAM, px + x, py + y, w, h, help_text, align="center",
                                wrap=True))
    return [{**line, "from": frame, "to": frame, "mouseEnabled": False} for line in lines]


def numbers_board():
    """Both phases show the board as it will slide: first with the board's own tiles 7 to 10 in
    place and a round socket wherever a button will start, so that the buttons visibly become
    pieces and no tile appears from nowhere; then the pieces, each bottom socket marked with the
    piece it wants."""
    c = closeup_of(nb.NUMBERS)
    px, py = c.board_at
    write_svg("arrange/numbers_tracks", (-256, -88, 512, 236), nb.numbers_tracks())
    write_svg("arrange/button_place", (-256, -88, 512, 236), [rect(-256, -88, 512, 236, DEEP, opacity=UNSEEN)])
    first = nb.first_pieces()
    classes = {"ArrangeButtonPlace": {"frames": 1, "children": [picture("arrange/button_place")]},
               "ArrangeTile": numbers_cell()}
    for k, item in enumerate(nb.BUTTON_ITEMS, start=1):
        classes[f"ArrangeButtonSlot{k}"] = {"frames": 2, "children": [
            picture("arrange/button_socket"), {**ghost_digit(k), "from": 1, "to": 1},
            picture(f"items/item{item}", scaleX=BUTTON_SCALE, scaleY=BUTTON_SCALE, **{"from": 2, "to": 2})]}
    for goal, n in enumerate(nb.LINE, start=1):
        classes[f"ArrangeTileFor{goal}"] = numbers_cell(goal)
    cell_class = {n: f"ArrangeTileFor{goal}" for goal, n in enumerate(nb.LINE, start=1)}
    children = frame_of(c, px, py)
    children.append(picture("arrange/numbers_tracks", px, py))
    for n, at in nb.NUMBERS_AT.items():
        k = first.get(n)
        if k in nb.BUTTONS:
            children.append(place(at, f"b{k}", f"ArrangeButtonSlot{k}", px, py, **{"from": 1, "to": 1}))
        else:
            x, y = at
            children += [{**p, "x": round(px + x + p.get("x", 0), 2), "y": round(py + y + p.get("y", 0), 2),
                          "from": 1, "to": 1, "mouseEnabled": False}
                         for p in [picture("arrange/socket")] + (piece(k) if k else [])]
    children += rule_lines(px, py, BUTTON_RULE, None, 1)
    # The place takes the tap anywhere on the board, so it lies on top, unseen.
    children.append(place((0, 0), "w1", "ArrangeButtonPlace", px, py, **{"from": 1, "to": 1}))
    children += [place(nb.NUMBERS_AT[n], f"m{n}", cell_class.get(n, "ArrangeTile"), px, py,
                       **{"from": 2, "to": 2}) for n in range(1, 19)]
    children += rule_lines(px, py, SLIDE_RULE, SLIDE_HELP, 2)
    # The goal is engraved under the line as well, readable while a piece covers its socket.
    for goal, n in enumerate(nb.LINE, start=1):
        x, y = nb.NUMBERS_AT[n]
        children.append({**text_field(FONT_TITLE, GOAL_SIZE, mix(CREAM, DEEP, 0.35), round(px + x - CELL / 2, 2),
                                      round(py + y + CELL / 2 + 3, 2), CELL, GOAL_SIZE + 4, str(goal), align="center"),
                         "from": 2, "to": 2, "mouseEnabled": False})
    classes[nb.NUMBERS] = {"frames": 2, "children": children}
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
