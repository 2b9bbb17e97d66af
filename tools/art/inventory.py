#!/usr/bin/env python3
"""Draws the inventory bar, the item caption and the examine panel, and writes their classes.

The bar is a brass tray at the bottom of every view. Its strip of slots and icons slides
behind the tray's window, which shows the strip only between the tray's ends. Run from the
repository root:

    python3 tools/art/inventory.py

It rewrites assets/pictures/inventory/*.svg and assets/library/inventory.json, and says where
the bar, the caption, the counting marker and the panel lie on the views of the main timeline
(MAIN_TIMELINE_CHILDREN, which tools/art/main_timeline.py places). The icons' pictures,
items/itemNN.svg, are drawn by tools/art/items.py. Edit this script, not its output.
"""

import math

from items import LIT_TORCH_ITEM
from palette import (AMBER, BRASS, BRASS_DARK, BRASS_LIGHT, CREAM, DEEP, FONT_LABEL, LETTER_MIDDLE, NIGHT,
                     SOOT, TILE_GREEN, Gradients, circle, line, mix, num, path, picture, rect, text_field,
                     write_library, write_svg)

# The captions; the game's item catalogue holds the same names, and a test compares them.
ITEM_NAMES = [
    "Needle", "Steel piece", "Iron piece", "Plate", "Cylinder", "Valve", "Key", "Paper 1", "Paper 2",
    "Black piece", "Salt paper", "Switch", "Shovel", "Paper 3", "Button 4", "Button 5", "Button 6", "Button 1",
    "Button 2", "Button 3", "Rod", "Paper 4", "Iron plate", "Knife", "Hammer", "Iron board", "Paper 5", "Wheel 1",
    "Handle", "Paper 6", "Torch", "Battery", "Lit torch", "Wheel 2", "Axe", "Screws",
]
STACKED = (2, 3, 4, 5, 10)      # the icons that show how many pieces are held
BOARD = 26                      # the iron board, whose icon shows the pieces that are in it

# --- the bar -----------------------------------------------------------------------------------

BAR_X, BAR_Y, BAR_W, BAR_H = 200, 404, 400, 76
END_W = 44                      # each tray end; the window lies between them
WINDOW_W = BAR_W - 2 * END_W
ICON = 56                       # the icons' pictures are this size, centred on their origin
SLOT_PITCH = 64
PAGE = 321                      # the strip scrolls a page at a time: 0, -321, -642, -963
PAGES = 4
SLOTS_PER_PAGE = 5
SLOT_Y = 40
FIRST_SLOT_X = END_W + ICON // 2
# One marker for every slot the strip can bring into the window. The most items a player can
# hold at once stays below this: papers, pieces and tools are spent as the chains go on.
MARKERS = PAGES * SLOTS_PER_PAGE
PARKED = (1500, 1000)           # where icons wait while not held, in strip coordinates
WELL = 60                       # a slot's well, a little larger than its icon


def slot_position(k):
    page, j = divmod(k, SLOTS_PER_PAGE)
    return FIRST_SLOT_X + PAGE * page + SLOT_PITCH * j, SLOT_Y


def draw_tray():
    """The tray's body under the strip: a brass frame round a dark enamel channel."""
    g = Gradients()
    body = [
        rect(0, 0, BAR_W, BAR_H, g.linear(0, 0, 0, BAR_H, [(0, BRASS_LIGHT, 1), (0.5, BRASS, 1), (1, BRASS_DARK, 1)]),
             rx=12),
        rect(END_W - 4, 5, WINDOW_W + 8, BAR_H - 10, g.linear(0, 5, 0, BAR_H - 5, [(0, SOOT, 1), (1, NIGHT, 1)]),
             rx=6),
        rect(END_W - 4, 5, WINDOW_W + 8, 4, SOOT, opacity=0.6),
    ]
    write_svg("inventory/tray", (0, 0, BAR_W, BAR_H), body, g)


def draw_tray_end(side):
    """An end cap, drawn above the strip so the strip's neighbouring slots pass under it. The
    left one is drawn; the right one is its mirror image."""
    g = Gradients()
    w, h = END_W, BAR_H
    outer = (f"M12 0H{w}V{h}H12Q0 {h} 0 {h - 12}V12Q0 0 12 0Z")
    body = [
        path(outer, g.linear(0, 0, 0, h, [(0, BRASS_LIGHT, 1), (0.5, BRASS, 1), (1, BRASS_DARK, 1)])),
        # The inner lip throws a shadow onto the channel.
        rect(w - 4, 5, 4, h - 10, g.linear(w - 4, 0, w, 0, [(0, BRASS_DARK, 1), (1, SOOT, 1)])),
        circle(10, 10, 2.2, BRASS_DARK), circle(10, h - 10, 2.2, BRASS_DARK),
    ]
    if side == "right":
        body = [f'<g transform="translate({w} 0) scale(-1 1)">' + "".join(body) + "</g>"]
    write_svg(f"inventory/tray_end_{side}", (0, 0, w, h), body, g)


ARROW_W, ARROW_H = 30, 48


def draw_scroll_button(side):
    """An enamel plate with a chevron, pointing the way the strip's later slots come from."""
    g = Gradients()
    w, h = ARROW_W, ARROW_H
    k = 1 if side == "right" else -1
    chevron = f"M{num(-5.0 * k)} -11L{num(6.0 * k)} 0L{num(-5.0 * k)} 11"
    body = [
        rect(-w / 2 + 1.5, -h / 2 + 2, w, h, SOOT, rx=7, opacity=0.5),
        rect(-w / 2, -h / 2, w, h, g.linear(0, -h / 2, 0, h / 2, [(0, BRASS_LIGHT, 1), (1, BRASS_DARK, 1)]), rx=7),
        rect(-w / 2 + 4, -h / 2 + 4, w - 8, h - 8, TILE_GREEN, rx=4),
        path(chevron, "none", stroke=CREAM, stroke_width=4.5, stroke_linecap="round", stroke_linejoin="round"),
    ]
    write_svg(f"inventory/scroll_{side}", (-w / 2, -h / 2, w + 2, h + 2), body, g)


def draw_slot(lit):
    """A slot's well; lit, it marks where the selected item sits."""
    g = Gradients()
    r = WELL / 2 - 1
    body = [
        rect(-r, -r, 2 * r, 2 * r, g.linear(0, -r, 0, r, [(0, SOOT, 1), (1, mix(DEEP, SOOT, 0.4), 1)]), rx=9,
             stroke=mix(BRASS_DARK, SOOT, 0.3), stroke_width=1.5),
    ]
    if lit:
        # A bright frame round the whole well, so that the slot in hand reads at a glance even
        # behind an icon that glows by itself (the lit torch).
        body += [rect(-r + 2, -r + 2, 2 * r - 4, 2 * r - 4,
                      g.radial(0, 0, r, [(0, AMBER, 0.55), (0.7, AMBER, 0.18), (1, AMBER, 0.05)]), rx=8),
                 rect(-r + 1.5, -r + 1.5, 2 * r - 3, 2 * r - 3, "none", rx=8, stroke=CREAM, stroke_width=4),
                 rect(-r + 4.5, -r + 4.5, 2 * r - 9, 2 * r - 9, "none", rx=6, stroke=AMBER, stroke_width=2)]
    else:
        body.append(rect(-r + 3, -r + 3, 2 * r - 6, 2 * r - 6, "none", rx=7, stroke=DEEP, stroke_width=1))
    write_svg(f"inventory/slot{'_lit' if lit else ''}", (-WELL / 2, -WELL / 2, WELL, WELL), body, g)


def draw_icon_parts():
    half = ICON / 2
    # The whole square takes a tap, not only the drawn strokes of the item.
    write_svg("inventory/icon_hit", (-half, -half, ICON, ICON),
              [rect(-half, -half, ICON, ICON, CREAM, rx=8, opacity=0.03)])
    g = Gradients()
    write_svg("inventory/icon_glow", (-half, -half, ICON, ICON),
              [circle(0, 0, half, g.radial(0, 0, half, [(0, CREAM, 0.5), (0.6, AMBER, 0.35), (1, AMBER, 0)]))], g)
    write_svg("inventory/icon_ring", (-WELL / 2, -WELL / 2, WELL, WELL),
              [circle(0, 0, WELL / 2 - 2.5, "none", stroke=CREAM, stroke_width=2, opacity=0.9),
               circle(0, 0, WELL / 2 - 5, "none", stroke=AMBER, stroke_width=2.5)])
    # Amber, not red: the papers carry red number seals of their own.
    write_svg("inventory/count_badge", (-10, -10, 20, 20),
              [rect(-9.5, -8.5, 19, 17, AMBER, rx=5, stroke=SOOT, stroke_width=1.5)])


BADGE = (18, 18)                # the count badge's middle, from the icon's centre
LIFT = 5                        # how far the item in hand rises out of its well
BADGE_SIZE = 12


def icon_class(item):
    """Frame 1 the item; frame 2 the item selected: lit from behind and ringed."""
    children = [
        picture("inventory/icon_hit"),
        picture("inventory/icon_glow", **{"from": 2, "to": 2}),
    ]
    # The item in hand rises a little out of its well; the lit torch also throws its beam.
    in_hand = f"items/item{item:02d}_beam" if item == LIT_TORCH_ITEM else f"items/item{item:02d}"
    if item == BOARD:
        # Its mark of placed pieces lies on the picture and must not slip off a lifted board.
        children += [picture(f"items/item{item:02d}"), {"name": "b1", "clip": "IronBoardMark"}]
    else:
        children += [picture(f"items/item{item:02d}", **{"from": 1, "to": 1}),
                     picture(in_hand, 0, -LIFT, **{"from": 2, "to": 2})]
    children.append(picture("inventory/icon_ring", **{"from": 2, "to": 2}))
    if item in STACKED:
        bx, by = BADGE
        children.append(picture("inventory/count_badge", bx, by))
        children.append(text_field(FONT_LABEL, BADGE_SIZE, NIGHT, bx - 10, by - LETTER_MIDDLE * BADGE_SIZE, 20,
                                   BADGE_SIZE + 4, "1", align="center", name="gtxt"))
    return {"frames": 2, "children": children}


def strip_class():
    children = []
    for k in range(MARKERS):
        x, y = slot_position(k)
        children.append({"name": f"nn{k}", "clip": "SlotMarker", "x": x, "y": y})
    for item in range(1, len(ITEM_NAMES) + 1):
        children.append({"name": f"md{item}", "clip": f"ItemIcon{item:02d}", "x": PARKED[0], "y": PARKED[1]})
    return {"frames": 1, "children": children}


def bar_class():
    return {"frames": 1, "children": [
        {"name": "tray", "picture": "inventory/tray"},
        {"name": "content", "clip": "InventoryStrip", "x": 0, "y": 0,
         "clipInParent": {"x": END_W, "y": 0, "width": WINDOW_W, "height": BAR_H}},
        picture("inventory/tray_end_left"),
        picture("inventory/tray_end_right", BAR_W - END_W, 0),
        {"name": "mov_dwn", "clip": "ScrollButtonLeft", "x": END_W / 2, "y": BAR_H / 2},
        {"name": "mov_up1", "clip": "ScrollButtonRight", "x": BAR_W - END_W / 2, "y": BAR_H / 2},
    ]}


# --- the caption -------------------------------------------------------------------------------

# Over the bar's left half: the middle is where the view's down arrow sits.
CAPTION_X, CAPTION_Y = 290, 388
CAPTION_W, CAPTION_H = 150, 24
CAPTION_SIZE = 15
# While a close-up is open its panel covers the usual place: the caption waits left of the bar,
# where no panel reaches. Two empty markers carry both places, and code moves the caption between them.
CAPTION_CLOSEUP_X, CAPTION_CLOSEUP_Y = BAR_X - 100, BAR_Y + BAR_H / 2 + 4


def draw_caption_plaque():
    w, h = CAPTION_W, CAPTION_H
    body = [rect(-w / 2 + 2, -h / 2 + 2, w, h, SOOT, rx=h / 2, opacity=0.5),
            rect(-w / 2, -h / 2, w, h, DEEP, rx=h / 2, stroke=BRASS, stroke_width=2)]
    write_svg("inventory/caption_plaque", (-w / 2, -h / 2, w + 2, h + 2), body)


def caption_class():
    frames = len(ITEM_NAMES) + 1
    children = [picture("inventory/caption_plaque", **{"from": 2, "to": frames})]
    for item, name in enumerate(ITEM_NAMES, start=1):
        children.append(text_field(FONT_LABEL, CAPTION_SIZE, CREAM, -CAPTION_W / 2,
                                   -LETTER_MIDDLE * CAPTION_SIZE, CAPTION_W, CAPTION_SIZE + 6, name,
                                   align="center") | {"from": item + 1, "to": item + 1})
    return {"frames": frames, "children": children}


# --- the examine panel -----------------------------------------------------------------------------

# Clear of the arrows, the clock and the buttons at the top, and of the bar.
PANEL = (100, 60, 600, 280)
PANEL_FRAME = 10
CLOSE = (PANEL[0] + PANEL[2] - 24, PANEL[1] + 24)
SHOWN_AT = (PANEL[0] + PANEL[2] / 2, PANEL[1] + PANEL[3] / 2 + 4)
# What each open frame shows, in frame order from 2: the places and the papers, each defined by
# its own script.
# The items whose names title their open frame: the ones drawn as an object held up, which would
# otherwise read as part of the fixture the panel opens over.
PANEL_TITLES = {"Symbol326_151": 26, "Symbol158_181": 23, "Symbol121_172": 31}
PANEL_TITLE_SIZE = 17
PANEL_CONTENT = ["Symbol326_151", "Symbol323_168", "Symbol330_170", "Symbol121_172", "Symbol270_176",
                 "Symbol257_179", "Symbol158_181", "Symbol161copy_183", "Symbol292_186"]


def draw_panel_board():
    g = Gradients()
    x, y, w, h = PANEL
    f = PANEL_FRAME
    body = [
        rect(x + 6, y + 8, w - 6, h - 8, SOOT, rx=14, opacity=0.55),
        rect(x, y, w - 6, h - 8, g.linear(0, y, 0, y + h, [(0, BRASS_LIGHT, 1), (1, BRASS_DARK, 1)]), rx=14),
        rect(x + f, y + f, w - 6 - 2 * f, h - 8 - 2 * f,
             g.radial(x + w / 2, y + h / 2, w / 2, [(0, mix(TILE_GREEN, DEEP, 0.35), 1), (1, mix(DEEP, SOOT, 0.3), 1)]),
             rx=8),
        rect(x + f + 6, y + f + 6, w - 18 - 2 * f, h - 20 - 2 * f, "none", rx=5, stroke=CREAM, stroke_width=1.2,
             opacity=0.35),
    ]
    for cx in (x + 22, x + w - 28):
        for cy in (y + 22, y + h - 30):
            body.append(circle(cx, cy, 3.2, BRASS_DARK))
    write_svg("inventory/panel_board", (x, y, w, h), body, g)


def panel_class():
    frames = len(PANEL_CONTENT) + 1
    sx, sy = SHOWN_AT
    children = [picture("inventory/panel_board", **{"from": 2, "to": frames})]
    for frame, cls in enumerate(PANEL_CONTENT, start=2):
        children.append({"clip": cls, "x": sx, "y": sy, "from": frame, "to": frame})
    # The iron board opens here when an iron piece is chosen, before it is in the bar itself:
    # named, it reads as a thing of its own and not as part of the close-up behind the panel.
    x, y, w, _ = PANEL
    for cls, item in PANEL_TITLES.items():
        frame = PANEL_CONTENT.index(cls) + 2
        children.append({**text_field(FONT_LABEL, PANEL_TITLE_SIZE, CREAM, x + 60, y + 14, w - 120,
                                      math.ceil(PANEL_TITLE_SIZE * 1.3), ITEM_NAMES[item - 1], align="center"),
                         "from": frame, "to": frame, "mouseEnabled": False})
    # One close button for every open frame, kept while the panel is closed, so the handler the
    # game gives it once stays with it.
    cx, cy = CLOSE
    children.append({"name": "btn", "clip": "PanelCloseButton", "from": 1, "to": frames,
                     "keys": [{"frame": 1, "x": cx, "y": cy, "visible": False},
                              {"frame": 2, "visible": True}]})
    return {"frames": frames, "children": children}


# --- the main timeline -------------------------------------------------------------------------------

# What tools/art/main_timeline.py places on every view of the main timeline.
MAIN_TIMELINE_CHILDREN = [
    {"name": "pannals", "clip": "Symbol81copy_192", "x": BAR_X, "y": BAR_Y},
    # The caption never takes a tap: it lies over the view.
    {"name": "ntxt", "clip": "ItemCaption", "x": CAPTION_X, "y": CAPTION_Y, "mouseEnabled": False,
     "mouseChildren": False},
    {"name": "ntxt_home", "clip": "CaptionSpot", "x": CAPTION_X, "y": CAPTION_Y, "visible": False,
     "mouseEnabled": False},
    {"name": "ntxt_closeup", "clip": "CaptionSpot", "x": CAPTION_CLOSEUP_X, "y": CAPTION_CLOSEUP_Y, "visible": False,
     "mouseEnabled": False},
    {"name": "called", "clip": "CalledMarker", "x": 1000, "y": 0},
    {"name": "panel", "clip": "ExaminePanel", "x": 1000, "y": 0},
]


# ---------------------------------------------------------------------------------------------------

def main():
    draw_tray()
    for side in ("left", "right"):
        draw_tray_end(side)
        draw_scroll_button(side)
    for lit in (False, True):
        draw_slot(lit)
    draw_icon_parts()
    draw_caption_plaque()
    draw_panel_board()

    classes = {
        "Symbol81copy_192": bar_class(),
        "InventoryStrip": strip_class(),
        "SlotMarker": {"frames": 2, "children": [
            picture("inventory/slot", **{"from": 1, "to": 1}),
            picture("inventory/slot_lit", **{"from": 2, "to": 2}),
        ]},
        "ScrollButtonLeft": {"frames": 1, "children": [picture("inventory/scroll_left")]},
        "ScrollButtonRight": {"frames": 1, "children": [picture("inventory/scroll_right")]},
        # Frame k + 1 shows k pieces in.
        "IronBoardMark": {"frames": 5, "children": [picture(f"items/board_pieces{k}", **{"from": k + 1, "to": k + 1})
                                                    for k in range(1, 5)]},
        "ItemCaption": caption_class(),
        # Its place is all it carries: where the caption stands.
        "CaptionSpot": {"frames": 1, "children": []},
        # Its frame number is all it carries: which stacked item was counted last.
        "CalledMarker": {"frames": len(ITEM_NAMES), "children": []},
        "ExaminePanel": panel_class(),
    }
    for item in range(1, len(ITEM_NAMES) + 1):
        classes[f"ItemIcon{item:02d}"] = icon_class(item)
    write_library("inventory", classes)


if __name__ == "__main__":
    main()
