#!/usr/bin/env python3
"""Draws the hint button and its prompt, the title page's link plaques and its quit plaque,
and writes their clip classes. Run from the repository root:

    python3 tools/art/hint.py

It rewrites assets/pictures/hint/*.svg and assets/library/hint.json; tools/art/main_timeline.py
places these classes on the main timeline.
"""

from palette import (AMBER, BRASS_DARK, BRASS_LIGHT, CREAM, DEEP, FONT_LABEL, LETTER_MIDDLE, SOOT, Gradients,
                     circle, path, picture, rect, text_field, write_library, write_svg)
import popups
import sound_panel

HINT_R = sound_panel.BUTTON_R   # the same disc as the sound button beside it
PLAQUE_W, PLAQUE_H = 112, 34    # the small plaques of the title page
PLAQUE_SIZE = 15


def draw_hint_button():
    """A brass disc with a lit question mark: the walkthrough."""
    g = Gradients()
    body = [
        *sound_panel.brass_disc(g, sound_panel.BUTTON_R - 1.5),
        path("M-6 -5Q-6 -12 0 -12Q7 -12 7 -5Q7 -1 2 2Q0 3.5 0 7", "none", stroke=AMBER, stroke_width=3.4,
             stroke_linecap="round", stroke_linejoin="round"),
        circle(0, 12, 2.4, AMBER),
    ]
    write_svg("hint/button", (-HINT_R, -HINT_R, 2 * HINT_R, 2 * HINT_R), body, g)


def draw_plaque():
    """A small enamel plate for the links and the quit button."""
    g = Gradients()
    w, h = PLAQUE_W, PLAQUE_H
    body = [
        rect(-w / 2 + 2, -h / 2 + 3, w - 2, h - 2, SOOT, rx=7, opacity=0.5),
        rect(-w / 2, -h / 2, w - 2, h - 2, g.linear(0, -h / 2, 0, h / 2, [(0, BRASS_LIGHT, 1), (1, BRASS_DARK, 1)]),
             rx=7),
        rect(-w / 2 + 4, -h / 2 + 4, w - 10, h - 10, DEEP, rx=5),
    ]
    write_svg("hint/plaque", (-w / 2, -h / 2, w, h), body, g)


def plaque_class(label):
    return {"frames": 1, "children": [
        picture("hint/plaque"),
        text_field(FONT_LABEL, PLAQUE_SIZE, CREAM, -PLAQUE_W / 2, -LETTER_MIDDLE * PLAQUE_SIZE - 1, PLAQUE_W - 2,
                   PLAQUE_SIZE + 6, label, align="center", name="label")]}


def main():
    draw_hint_button()
    draw_plaque()
    classes = {
        "HintButton": {"frames": 1, "children": [picture("hint/button")]},
        "HintYesButton": popups.button_class("button_green", "Watch"),
        "HintNoButton": popups.button_class("button_red", "No"),
        "Symbol2copy50_293": popups.question_class("Stuck?", "Watch the walkthrough of the station?",
                                                   ("vid_Btn", "HintYesButton"), ("vidNo_Btn", "HintNoButton")),
        # The title page's links, and the plaque that ends the game from there.
        "Symbol1copy19_61": plaque_class("Privacy"),
        "hodwdcan_755": plaque_class("More games"),
        # It opens the page of who made the sounds; called "Sounds" it read as a sound switch.
        "Symbol69copy2_760": plaque_class("Sound credits"),
        "QuitPlaque": plaque_class("Quit"),
        "Symbol1copy41_13": {"frames": 1, "children": [{"name": "okBtn", "clip": "QuitPlaque"}]},
    }
    write_library("hint", classes)


if __name__ == "__main__":
    main()
