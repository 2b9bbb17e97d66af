#!/usr/bin/env python3
"""Draws the sound button and the sound panel, and writes their clip classes.

The panel's pictures and the text fields and switches laid over them share stage coordinates:
the panel class is placed at 0, 0 when open. Run from the repository root:

    python3 tools/art/sound_panel.py

It rewrites assets/pictures/sound/*.svg and assets/library/sound_panel.json; edit this script,
not its output.
"""

import math

from palette import (AMBER, BRASS, BRASS_DARK, BRASS_LIGHT, CREAM, DEEP, FONT_LABEL, FONT_TITLE, LETTER_MIDDLE,
                     NIGHT, RED, SOOT, STAGE_H, STAGE_W, TILE_BLUE, TILE_GREEN, Gradients, circle, ellipse, line,
                     mix, num, path, picture, rect, text_field, write_library, write_svg)
from title_flow import RATE_R  # the panel lays out round the rate button drawn there

# --- the sound button on the views -------------------------------------------------------------

BUTTON_R = 22


def speaker(cx, cy, k, fill):
    """A speaker cone at size k (1: about 20 px wide); the waves are drawn by the caller."""
    d = (f"M{num(cx - 9 * k)} {num(cy - 4 * k)}H{num(cx - 4 * k)}L{num(cx + 2 * k)} {num(cy - 9.5 * k)}"
         f"V{num(cy + 9.5 * k)}L{num(cx - 4 * k)} {num(cy + 4 * k)}H{num(cx - 9 * k)}Z")
    return path(d, fill, stroke=fill, stroke_width=1.5 * k, stroke_linejoin="round")


WAVE_SPREAD = math.radians(48)     # half the angle each wave spans


def waves(cx, cy, radii, colour, width):
    """Sound waves: arcs about (cx, cy), opening to the right."""
    dx, dy = math.cos(WAVE_SPREAD), math.sin(WAVE_SPREAD)
    d = "".join(f"M{num(cx + r * dx)} {num(cy - r * dy)}A{num(r)} {num(r)} 0 0 1 {num(cx + r * dx)} {num(cy + r * dy)}"
                for r in radii)
    return path(d, "none", stroke=colour, stroke_width=width, stroke_linecap="round")


def brass_disc(g, r):
    """The round brass button of the top right corner, its enamel face ready for a sign."""
    return [circle(1, 1.5, r, SOOT, opacity=0.55),
            circle(0, 0, r, g.linear(0, -r, 0, r, [(0, BRASS_LIGHT, 1), (1, BRASS_DARK, 1)])),
            circle(0, 0, r - 4.5, DEEP)]


def draw_sound_button():
    g = Gradients()
    r = BUTTON_R - 1.5
    body = [
        *brass_disc(g, r),
        speaker(-3, 0, 0.78, CREAM),
        waves(-3, 0, [6.5, 11], AMBER, 2),
    ]
    write_svg("sound/button", (-BUTTON_R, -BUTTON_R, 2 * BUTTON_R, 2 * BUTTON_R), body, g)


# --- the panel -------------------------------------------------------------------------------

PANEL_W, PANEL_H = 364, 240
PANEL_X, PANEL_Y = (STAGE_W - PANEL_W) // 2, (STAGE_H - PANEL_H) // 2
FRAME = 8                                   # the brass rim round the enamel
HEADER_Y = PANEL_Y + 40                     # the middle of the title line
DIVIDER_Y = PANEL_Y + 76
ROW_W, ROW_H = 300, 64
ROWS_Y = (PANEL_Y + 114, PANEL_Y + 188)     # the middles of the music and effects switches
CLOSE_R = 30
CLOSE_X = STAGE_W // 2 + ROW_W // 2 - CLOSE_R
RATE_X = STAGE_W // 2 - ROW_W // 2 + RATE_R
TITLE_SIZE = 30


def draw_backdrop():
    write_svg("sound/backdrop", (0, 0, STAGE_W, STAGE_H), [rect(0, 0, STAGE_W, STAGE_H, SOOT, opacity=0.6)])


def draw_panel():
    g = Gradients()
    x, y, w, h = PANEL_X, PANEL_Y, PANEL_W, PANEL_H
    inner = (x + FRAME, y + FRAME, w - 2 * FRAME, h - 2 * FRAME)
    body = [
        rect(x + 6, y + 8, w, h, SOOT, rx=14, opacity=0.5),
        rect(x, y, w, h, g.linear(0, y, 0, y + h, [(0, BRASS_LIGHT, 1), (1, BRASS_DARK, 1)]), rx=14),
        rect(*inner, g.linear(0, y, 0, y + h, [(0, TILE_BLUE, 1), (1, mix(TILE_BLUE, DEEP, 0.6), 1)]), rx=7),
        rect(inner[0] + 5, inner[1] + 5, inner[2] - 10, inner[3] - 10, "none", rx=4, stroke=CREAM,
             stroke_width=1.5, opacity=0.45),
        # The lamps of the station catch the header.
        rect(inner[0], inner[1], inner[2], DIVIDER_Y - inner[1], CREAM, rx=7, opacity=0.06),
        line(x + 30, DIVIDER_Y, x + w - 30, DIVIDER_Y, BRASS, 2, opacity=0.8),
    ]
    write_svg("sound/panel", (x, y, w + 6, h + 8), body, g)


# --- the switches ------------------------------------------------------------------------------

SHADOW = 4                          # how far a switch's plate stands off its shadow
FACE_Y = -SHADOW / 2                # so the middle of the plate's face sits this far above the origin
ICON_X = -ROW_W / 2 + 34
ICON_R = 22
LABEL_X = ICON_X + ICON_R + 14
LABEL_SIZE = 24
TRACK_X, TRACK_W, TRACK_H = ROW_W / 2 - 58, 80, 36
KNOB_R = 15
KNOB_TRAVEL = TRACK_W / 2 - TRACK_H / 2
OFF_INK = mix(CREAM, DEEP, 0.45)
OFF_DISC = mix(CREAM, DEEP, 0.82)


def note_icon(cx, cy, ink, on):
    """Two beamed quavers."""
    heads = [ellipse(cx - 6, cy + 8, 5, 3.8, ink, transform=f"rotate(-20 {cx - 6} {cy + 8})"),
             ellipse(cx + 8, cy + 5, 5, 3.8, ink, transform=f"rotate(-20 {cx + 8} {cy + 5})")]
    stems = path(f"M{cx - 1.8} {cy + 7}V{cy - 9}M{cx + 12.2} {cy + 4}V{cy - 12}", "none", stroke=ink,
                 stroke_width=2.4)
    beam = path(f"M{cx - 3} {cy - 8}L{cx + 13.4} {cy - 12.5}V{cy - 7.5}L{cx - 3} {cy - 3}Z", ink)
    return heads + [stems, beam]


def bell_icon(cx, cy, ink, on):
    """The platform bell; ringing while the effects are on."""
    shell = (f"M{cx} {cy - 12}C{cx + 7} {cy - 12} {cx + 9} {cy - 7} {cx + 9} {cy - 1}V{cy + 4}"
             f"L{cx + 12} {cy + 8}H{cx - 12}L{cx - 9} {cy + 4}V{cy - 1}C{cx - 9} {cy - 7} {cx - 7} {cy - 12} {cx} {cy - 12}Z")
    out = [circle(cx, cy - 13, 2.6, ink), path(shell, ink, stroke=ink, stroke_width=1, stroke_linejoin="round"),
           circle(cx, cy + 11, 3.4, ink)]
    if on:
        out.append(path(f"M{cx - 14} {cy - 9}Q{cx - 17} {cy - 3} {cx - 15} {cy + 3}"
                        f"M{cx + 14} {cy - 9}Q{cx + 17} {cy - 3} {cx + 15} {cy + 3}", "none",
                        stroke=ink, stroke_width=2, stroke_linecap="round"))
    return out


SWITCHES = [
    # class, instance, picture stem, label, icon
    ("MusicSwitch", "bg_snd", "music", "Music", note_icon),
    ("EffectsSwitch", "e_snd", "effects", "Effects", bell_icon),
]


def draw_switch(stem, icon, on):
    """One state of a switch, centred on its origin: the icon disc, a space for the label and
    the toggle. Off moves the knob to the other end, shows a ring instead of a bar and strikes
    the icon through, so the two states differ by more than their colours."""
    g = Gradients()
    x, y = -ROW_W / 2, -ROW_H / 2
    ink = NIGHT if on else OFF_INK
    body = [
        rect(x + 3, y + SHADOW, ROW_W - 3, ROW_H - SHADOW, SOOT, rx=12, opacity=0.5),
        rect(x, y, ROW_W - 3, ROW_H - SHADOW, g.linear(0, y, 0, y + ROW_H, [(0, BRASS_LIGHT, 1), (1, BRASS_DARK, 1)]),
             rx=12),
        rect(x + 4, y + 4, ROW_W - 11, ROW_H - 12, DEEP, rx=9),
        circle(ICON_X, FACE_Y, ICON_R, CREAM if on else OFF_DISC, stroke=BRASS, stroke_width=2),
    ]
    body += icon(ICON_X, FACE_Y, ink, on)
    if not on:
        slash = f"M{num(ICON_X - 14)} {num(FACE_Y - 14)}L{num(ICON_X + 14)} {num(FACE_Y + 14)}"
        body += [path(slash, "none", stroke=DEEP, stroke_width=8, stroke_linecap="round"),
                 path(slash, "none", stroke=RED, stroke_width=4, stroke_linecap="round")]
    tx, th = TRACK_X - TRACK_W / 2, TRACK_H
    body.append(rect(tx, FACE_Y - th / 2, TRACK_W, th, TILE_GREEN if on else mix(SOOT, DEEP, 0.4), rx=th / 2,
                     stroke=SOOT, stroke_width=2))
    mark_x = TRACK_X - KNOB_TRAVEL if on else TRACK_X + KNOB_TRAVEL
    if on:
        body.append(line(mark_x, FACE_Y - 7, mark_x, FACE_Y + 7, CREAM, 3, stroke_linecap="round"))
    else:
        body.append(circle(mark_x, FACE_Y, 6, "none", stroke=OFF_INK, stroke_width=2.5))
    knob_x = TRACK_X + KNOB_TRAVEL if on else TRACK_X - KNOB_TRAVEL
    body += [circle(knob_x + 1, FACE_Y + 2, KNOB_R, SOOT, opacity=0.5),
             circle(knob_x, FACE_Y, KNOB_R, g.linear(0, FACE_Y - KNOB_R, 0, FACE_Y + KNOB_R,
                                                      [(0, CREAM, 1), (1, BRASS, 1)]),
                    stroke=BRASS_DARK, stroke_width=1.5),
             circle(knob_x, FACE_Y, KNOB_R - 6, "none", stroke=BRASS_DARK, stroke_width=1, opacity=0.6)]
    write_svg(f"sound/{stem}_{'on' if on else 'off'}", (x, y, ROW_W, ROW_H), body, g)


def switch_class(stem, label):
    # The label spans both frames; the state shows in the picture.
    return {"frames": 2, "children": [
        picture(f"sound/{stem}_on", **{"from": 1, "to": 1}),
        picture(f"sound/{stem}_off", **{"from": 2, "to": 2}),
        text_field(FONT_LABEL, LABEL_SIZE, CREAM, LABEL_X, FACE_Y - LETTER_MIDDLE * LABEL_SIZE,
                   TRACK_X - TRACK_W / 2 - LABEL_X - 6, math.ceil(LABEL_SIZE * 1.3), label, name="label"),
    ]}


# --- the close button ----------------------------------------------------------------------------

def draw_close(pressed):
    """Frame 2 is the button held down: sunk onto its shadow, its enamel darker."""
    g = Gradients()
    r = CLOSE_R - 2
    drop = 2 if pressed else 0
    enamel = mix(RED, SOOT, 0.35) if pressed else RED
    ink = mix(CREAM, RED, 0.3) if pressed else CREAM
    arm = r * 0.36
    cross = f"M{-arm} {drop - arm}L{arm} {drop + arm}M{arm} {drop - arm}L{-arm} {drop + arm}"
    body = [
        circle(1.5, 2, r, SOOT, opacity=0.55),
        circle(0, drop, r, g.linear(0, -r, 0, r, [(0, BRASS_LIGHT, 1), (1, BRASS_DARK, 1)])),
        circle(0, drop, r - 6, enamel),
        circle(0, drop, r - 9, "none", stroke=CREAM, stroke_width=1.2, opacity=0.5),
        path(cross, "none", stroke=ink, stroke_width=5, stroke_linecap="round"),
    ]
    write_svg(f"sound/close{'_pressed' if pressed else ''}", (-CLOSE_R, -CLOSE_R, 2 * CLOSE_R, 2 * CLOSE_R), body, g)


def panel_class():
    children = [
        picture("sound/backdrop"),
        picture("sound/panel"),
        text_field(FONT_TITLE, TITLE_SIZE, CREAM, RATE_X + RATE_R, HEADER_Y - LETTER_MIDDLE * TITLE_SIZE,
                   CLOSE_X - CLOSE_R - RATE_X - RATE_R, math.ceil(TITLE_SIZE * 1.3), "Sound", align="center",
                   name="title"),
    ]
    for (cls, name, _, _, _), row_y in zip(SWITCHES, ROWS_Y):
        children.append({"name": name, "clip": cls, "x": STAGE_W // 2, "y": row_y})
    children.append({"name": "cls", "clip": "PanelCloseButton", "x": CLOSE_X, "y": HEADER_Y})
    children.append({"name": "rateBtn", "clip": "RateButton", "x": RATE_X, "y": HEADER_Y})
    return {"frames": 1, "children": children}


# ---------------------------------------------------------------------------------------------

def main():
    draw_sound_button()
    draw_backdrop()
    draw_panel()
    for _, _, stem, _, icon in SWITCHES:
        for on in (True, False):
            draw_switch(stem, icon, on)
    for pressed in (False, True):
        draw_close(pressed)

    classes = {
        "SoundButton": {"frames": 1, "children": [picture("sound/button")]},
        "Symbol199copy2_280": panel_class(),
        "PanelCloseButton": {"frames": 2, "children": [
            picture("sound/close", **{"from": 1, "to": 1}),
            picture("sound/close_pressed", **{"from": 2, "to": 2}),
        ]},
    }
    for cls, _, stem, label, _ in SWITCHES:
        classes[cls] = switch_class(stem, label)
    write_library("sound_panel", classes)


if __name__ == "__main__":
    main()
