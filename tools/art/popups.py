#!/usr/bin/env python3
"""Draws the two popups of the main timeline and writes their clip classes.

The network popup covers a view while the game waits for a connection; the exit popup asks
whether to leave. Both are enamel boards in the station's style. Run from the repository root:

    python3 tools/art/popups.py

It rewrites assets/pictures/popups/*.svg and assets/library/popups.json; edit this script,
not its output.
"""

from palette import (BRASS, BRASS_DARK, BRASS_LIGHT, CREAM, DEEP, RED, SOOT, TILE_GREEN, Gradients, picture,
                     rect, text_field, write_library, write_svg)

BOARD_W, BOARD_H = 380, 200
BUTTON_W, BUTTON_H = 120, 52


def draw_board(name, w, h):
    g = Gradients()
    body = [
        rect(4, 6, w - 4, h - 4, SOOT, rx=14, opacity=0.6),
        rect(0, 0, w - 4, h - 4, g.linear(0, 0, 0, h, [(0, BRASS_LIGHT, 1), (1, BRASS_DARK, 1)]), rx=14),
        rect(8, 8, w - 20, h - 20, DEEP, rx=9),
        rect(16, 16, w - 36, h - 36, "none", rx=6, stroke=BRASS, **{"stroke-width": 1.5}),
    ]
    write_svg(f"popups/{name}", (0, 0, w, h), body, g)


def draw_button(name, face):
    w, h = BUTTON_W, BUTTON_H
    body = [
        rect(-w / 2 + 2, -h / 2 + 3, w - 2, h - 2, SOOT, rx=10, opacity=0.55),
        rect(-w / 2, -h / 2, w - 2, h - 2, BRASS, rx=10),
        rect(-w / 2 + 5, -h / 2 + 5, w - 12, h - 12, face, rx=7),
    ]
    write_svg(f"popups/{name}", (-w / 2, -h / 2, w, h), body)


def button_class(pic, label):
    return {"frames": 1, "children": [
        picture(f"popups/{pic}"),
        text_field("DejaVuSansCondensed-Bold", 22, CREAM, -BUTTON_W / 2, -15, BUTTON_W - 2, 30, label,
                   align="center", name="label")]}


def main():
    draw_board("board", BOARD_W, BOARD_H)
    draw_button("button_green", TILE_GREEN)
    draw_button("button_red", RED)
    left, top = (800 - BOARD_W) / 2, (480 - BOARD_H) / 2
    classes = {
        # A full-stage veil: while the game waits for the network, nothing under it takes a tap.
        "NetworkPopup": {"frames": 1, "children": [
            picture("sound/backdrop"),
            picture("popups/board", left, top),
            text_field("DejaVuSans-Bold", 26, CREAM, left, top + 44, BOARD_W - 4, 36, "No connection",
                       align="center", name="title"),
            text_field("DejaVuSans", 17, CREAM, left + 30, top + 96, BOARD_W - 64, 60,
                       "The game waits here until the network is back.", align="center", wrap=True,
                       name="message")]},
        # Draws nothing: made with the views, it runs the network check, so a game begun or
        # continued while offline is paused as one that loses the network is.
        "Symbol6copy2_298": {"frames": 1, "children": []},
        "PopupYesButton": button_class("button_red", "Leave"),
        "PopupNoButton": button_class("button_green", "Stay"),
        "morebg_7_9": {"frames": 1, "children": [
            picture("popups/board", left, top),
            text_field("DejaVuSans-Bold", 24, CREAM, left, top + 40, BOARD_W - 4, 34, "Leave the station?",
                       align="center", name="title"),
            {"name": "yes", "clip": "PopupYesButton", "x": left + 110, "y": top + 132},
            {"name": "no", "clip": "PopupNoButton", "x": left + 266, "y": top + 132},
            {"name": "rateBtn", "clip": "RateButton", "x": left + BOARD_W - 40, "y": top + 40}]},
    }
    write_library("popups", classes)


if __name__ == "__main__":
    main()
