#!/usr/bin/env python3
"""Draws the popups of the main timeline and writes their clip classes.

The network popup covers a view while the game waits for a connection; the exit popup asks
whether to leave; the title page asks before a new game takes the place of a saved one. All are
enamel boards in the station's style. Run from the repository root:

    python3 tools/art/popups.py

It rewrites assets/pictures/popups/*.svg and assets/library/popups.json; edit this script,
not its output.
"""

from palette import (BRASS, BRASS_DARK, BRASS_LIGHT, CREAM, DEEP, RED, SOOT, TILE_GREEN, Gradients, picture,
                     rect, text_field, write_library, write_svg)

BOARD_W, BOARD_H = 380, 200
BUTTON_W, BUTTON_H = 120, 52
# The rating prompt's board holds three buttons whose words the rating service chooses.
RATING_W, RATING_H = 480, 236
RATING_BUTTON_W, RATING_BUTTON_H = 138, 46
RATING_TOP = 40   # its foot stays above the title page's Play button


def draw_board(name, w, h):
    g = Gradients()
    body = [
        rect(4, 6, w - 4, h - 4, SOOT, rx=14, opacity=0.6),
        rect(0, 0, w - 4, h - 4, g.linear(0, 0, 0, h, [(0, BRASS_LIGHT, 1), (1, BRASS_DARK, 1)]), rx=14),
        rect(8, 8, w - 20, h - 20, DEEP, rx=9),
        rect(16, 16, w - 36, h - 36, "none", rx=6, stroke=BRASS, **{"stroke-width": 1.5}),
    ]
    write_svg(f"popups/{name}", (0, 0, w, h), body, g)


def draw_button(name, face, w=BUTTON_W, h=BUTTON_H):
    body = [
        rect(-w / 2 + 2, -h / 2 + 3, w - 2, h - 2, SOOT, rx=10, opacity=0.55),
        rect(-w / 2, -h / 2, w - 2, h - 2, BRASS, rx=10),
        rect(-w / 2 + 5, -h / 2 + 5, w - 12, h - 12, face, rx=7),
    ]
    write_svg(f"popups/{name}", (-w / 2, -h / 2, w, h), body)


def button_class(pic, label, w=BUTTON_W, size=22):
    return {"frames": 1, "children": [
        picture(f"popups/{pic}"),
        text_field("DejaVuSansCondensed-Bold", size, CREAM, -w / 2, -((size + 8) // 2), w - 2, size + 8, label,
                   align="center", name="label")]}


def question_class(title, message, yes, no):
    """A question over the whole stage: nothing under it takes a tap while it is asked. `yes`
    and `no` are (instance name, button class), yes on the left."""
    left, top = (800 - BOARD_W) / 2, (480 - BOARD_H) / 2
    return {"frames": 1, "children": [
        picture("sound/backdrop"),
        picture("popups/board", left, top),
        text_field("DejaVuSans-Bold", 24, CREAM, left, top + 30, BOARD_W - 4, 32, title, align="center",
                   name="title"),
        text_field("DejaVuSans", 16, CREAM, left + 30, top + 68, BOARD_W - 64, 44, message, align="center",
                   wrap=True, name="message"),
        *[{"name": name, "clip": cls, "x": left + x, "y": top + 140} for (name, cls), x in ((yes, 110), (no, 266))]]}


def rating_prompt_class():
    """Asked on the title page, over the station's sign: the page's buttons below it (Play,
    Continue) and in its corners stay in sight and take taps. The words are set by the rating
    service, these are the ones it is made with."""
    w, h, bw = RATING_W, RATING_H, RATING_BUTTON_W
    left, top = (800 - w) / 2, RATING_TOP
    gap = (w - 4 - 3 * bw) / 4
    buttons = [("rate", "RatingRateButton"), ("later", "RatingLaterButton"), ("never", "RatingNeverButton")]
    return {"frames": 1, "children": [
        picture("popups/board_rating", left, top),
        text_field("DejaVuSans-Bold", 24, CREAM, left, top + 34, w - 4, 32, "Rate This App", align="center",
                   name="title"),
        text_field("DejaVuSans", 17, CREAM, left + 30, top + 80, w - 64, 44, "If you like this app, please rate it!",
                   align="center", wrap=True, name="message"),
        *[{"name": name, "clip": cls, "x": left + gap + bw / 2 + k * (bw + gap), "y": top + 164}
          for k, (name, cls) in enumerate(buttons)]]}


def main():
    draw_board("board", BOARD_W, BOARD_H)
    draw_button("button_green", TILE_GREEN)
    draw_button("button_red", RED)
    draw_board("board_rating", RATING_W, RATING_H)
    draw_button("button_rating", TILE_GREEN, RATING_BUTTON_W, RATING_BUTTON_H)
    draw_button("button_rating_dark", DEEP, RATING_BUTTON_W, RATING_BUTTON_H)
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
        "RatingPrompt": rating_prompt_class(),
        "RatingRateButton": button_class("button_rating", "Rate Now", RATING_BUTTON_W, 16),
        "RatingLaterButton": button_class("button_rating_dark", "Ask Me Later", RATING_BUTTON_W, 16),
        "RatingNeverButton": button_class("button_rating_dark", "Don't ask again", RATING_BUTTON_W, 16),
        # Play over a saved game: the saved game is kept unless the player says otherwise.
        "NewGamePopup": question_class("Start a new game?", "Your saved game will be lost.",
                                       ("yes", "NewGameYesButton"), ("no", "NewGameNoButton")),
        "NewGameYesButton": button_class("button_red", "New game", size=19),
        "NewGameNoButton": button_class("button_green", "Keep it", size=19),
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
