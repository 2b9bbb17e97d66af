#!/usr/bin/env python3
"""The two drag-to-fit boards: the two-part tray of the corridor ("f2") and the sliding gate
of the tunnel mouth ("f7"). Both lie on their view's layer.

It rewrites assets/pictures/fit/*.svg and assets/library/fit.json; edit this script, not its
output. The pixel tests of the code judge the drawn shapes, so every area here is drawn.
"""

from palette import (AMBER, BRASS, BRASS_DARK, BRASS_LIGHT, CREAM, NIGHT, RED, SOOT, UNSEEN, Gradients,
                     circle, mix, num, path, picture, rect, write_library, write_svg)

STEEL = "#8c98a4"
STEEL_DARK = mix(STEEL, SOOT, 0.45)
IRON = mix(STEEL, SOOT, 0.6)

# --- the two-part tray ------------------------------------------------------------------------
# The two halves of a round stopper lie loose on a tray beside the round socket `ff` they fill;
# the pickups lie on the tray too. It is a thing to tidy, not a clue: both halves are the same
# steel, so no colour reads as a code. A half kept on the socket settles with its origin on the
# socket's, and each is drawn round the middle of the whole stopper, `m1` above it and `m2` below:
# set in, the two make the disc, and neither can lie on the other.
TRAY_W, TRAY_H = 240, 130
SOCKET = (-40, -22)          # the socket's centre on the tray
SOCKET_R = 26
PART_AT = [(-90, 48), (-40, 27)]  # m1, m2 at rest, both on the tray's floor
PICKUPS = [("pt", "ItemPickup02", 40, 34), ("pt1", "ItemPickup04", 88, 34)]


def tray():
    g = Gradients()
    x, y = -TRAY_W / 2, -TRAY_H / 2
    body = [rect(x + 4, y + 6, TRAY_W, TRAY_H, SOOT, rx=8, opacity=0.45),
            rect(x, y, TRAY_W, TRAY_H, g.linear(0, y, 0, y + TRAY_H, [(0, mix(BRASS_DARK, CREAM, 0.15), 1),
                                                                    (1, BRASS_DARK, 1)]), rx=8,
                 stroke=SOOT, stroke_width=2),
            rect(x + 8, y + 8, TRAY_W - 16, TRAY_H - 16, mix(BRASS_DARK, SOOT, 0.35), rx=5)]
    return g, body


def socket():
    """A round hole sunk in the tray, a little wider than the stopper its two halves make."""
    return [circle(0, 0, SOCKET_R, mix(NIGHT, SOOT, 0.3), stroke=BRASS_LIGHT, stroke_width=2),
            circle(0, 0, SOCKET_R - 7, "none", stroke=mix(NIGHT, CREAM, 0.12), stroke_width=1.5)]


STOPPER_R = SOCKET_R - 8


def stopper_half(top):
    """One half of the round stopper along the stopper's middle line: the top half domed above it,
    the bottom half below, each a hair off the line, so that the two set in touch and never
    overlap."""
    r, side = STOPPER_R, -1 if top else 1
    sweep = 1 if top else 0
    e = side * 1.5

    def y(v):
        return num(e + side * v)
    return [path(f"M{-r} {y(0)}A{r} {r} 0 0 {sweep} {r} {y(0)}Z", STEEL, stroke=SOOT, stroke_width=2),
            path(f"M{-r + 5} {y(4)}A{r - 5} {r - 5} 0 0 {sweep} {r - 5} {y(4)}", "none",
                 stroke=mix(STEEL, CREAM, 0.5), stroke_width=2),
            rect(-r, e + min(0, side * 4), 2 * r, 4, STEEL_DARK), rect(-4, e + side * r * 0.55 - 4, 8, 8, IRON, rx=2)]


# --- the sliding gate -------------------------------------------------------------------------
# Local coordinates of the gate board: its origin on the middle of the tunnel mouth.
GATE = 270               # side of the gate's leaf
HANDLE_X = 100           # the handle on the leaf, near its closing edge
PLATE_HOLE = (-22, 82, 74, 63)
# The buffer the handle runs into lies far past the shut leaf's far edge, where only a leaf
# flung well beyond open reaches it, and clear of the key switch and the lamps on the wall beside
# the mouth.
STOP_X = -GATE / 2 - 175
# The open mark `gg` runs along the rail from where the handle stands once the leaf has run
# OPEN_FROM to the buffer: a hand lets go of a sliding gate wherever it likes, and any run that
# clearly started the leaf on its way opens it; only a twitch of the leaf is a tap. It tells the
# code where, not the player, so it is not seen: shown through the slats it read as a glitch.
OPEN_FROM = 40
OPEN_MARK = (STOP_X + 15, HANDLE_X - OPEN_FROM)  # its left and right ends


def leaf():
    g = Gradients()
    h = GATE / 2
    body = [rect(-h, -h, GATE, GATE, SOOT, opacity=0.4)]
    slats = 9
    sw = GATE / slats
    for k in range(slats):
        sx = -h + k * sw
        body.append(rect(sx + 3, -h + 12, sw - 8, GATE - 24,
                         g.linear(sx, 0, sx + sw, 0, [(0, mix(STEEL, CREAM, 0.2), 1), (1, STEEL_DARK, 1)])))
    body += [rect(-h, -h, GATE, 12, IRON, stroke=SOOT, stroke_width=1.5),
             rect(-h, h - 12, GATE, 12, IRON, stroke=SOOT, stroke_width=1.5)]
    # Rollers on the top bar say the leaf hangs from its rail, and the painted arrow which
    # way it runs: a gate that looks like a fixed grille is only ever tapped.
    for rx in (-h + 40, h - 40):
        body += [circle(rx, -h + 6, 9, BRASS_DARK, stroke=SOOT, stroke_width=1.5), circle(rx, -h + 6, 3, BRASS_LIGHT)]
    body.append(slide_arrow(-h / 3))
    return g, body


def slide_arrow(y):
    """A stencilled arrow across the slats, pointing the way the leaf opens."""
    head, shaft, length = 26, 9, 150
    x0 = -length / 2
    return path(f"M{x0} {y}L{x0 + head} {y - head}L{x0 + head} {y - shaft}L{x0 + length} {y - shaft}"
                f"L{x0 + length} {y + shaft}L{x0 + head} {y + shaft}L{x0 + head} {y + head}Z",
                AMBER, stroke=SOOT, stroke_width=2.5, opacity=0.92)


def handle():
    return [rect(-10, -26, 20, 52, BRASS_DARK, rx=6, stroke=SOOT, stroke_width=2),
            rect(-4, -18, 8, 36, BRASS, rx=3)]


def edge():
    return [rect(-4, -GATE / 2, 8, GATE, mix(RED, SOOT, 0.2))]


def post():
    """The post the gate shuts against: push the gate into it and it stops."""
    return [rect(-6, -GATE / 2, 12, GATE, IRON, stroke=SOOT, stroke_width=1.5)]


def buffer():
    """Where the leaf's run ends: a sprung buffer bolted to the wall, its rubber facing the
    handle that runs into it."""
    return [rect(-13, -30, 20, 62, SOOT, rx=3, opacity=0.45),
            rect(-15, -32, 20, 62, IRON, rx=3, stroke=SOOT, stroke_width=1.5),
            circle(-5, -22, 3, STEEL), circle(-5, 20, 3, STEEL),
            rect(5, -9, 6, 18, STEEL_DARK, stroke=SOOT, stroke_width=1),
            rect(10, -14, 5, 28, mix(RED, SOOT, 0.35), rx=2, stroke=SOOT, stroke_width=1)]


def open_mark():
    """The open mark: an unseen band along the whole rail it spans."""
    left, right = OPEN_MARK
    return [rect((left - right) / 2, -32, right - left, 64, BRASS_LIGHT, opacity=UNSEEN)]


def open_tunnel():
    """The gate run away into its pocket: the leaf folded against the left of the mouth, inside
    it, clear of the lamp on the wall beside it; the bore behind shows as the view draws it."""
    g = Gradients()
    h = GATE / 2
    body = []
    for k in range(3):
        sx = -h + 2 + k * 14
        body.append(rect(sx, -h + 10, 10, GATE - 20,
                         g.linear(sx, 0, sx + 10, 0, [(0, mix(STEEL, CREAM, 0.2 - 0.1 * k), 1), (1, STEEL_DARK, 1)]),
                         stroke=SOOT, stroke_width=1))
    return g, body


def main():
    g, body = tray()
    write_svg("fit/tray", (-TRAY_W / 2, -TRAY_H / 2, TRAY_W + 4, TRAY_H + 6), body, g)
    write_svg("fit/socket", (-28, -28, 56, 56), socket())
    r = STOPPER_R
    write_svg("fit/stopper_top", (-r - 2, -r - 4, 2 * r + 4, r + 4), stopper_half(True))
    write_svg("fit/stopper_bottom", (-r - 2, 0, 2 * r + 4, r + 4), stopper_half(False))
    g, body = leaf()
    write_svg("fit/leaf", (-GATE / 2, -GATE / 2, GATE, GATE), body, g)
    write_svg("fit/handle", (-11, -27, 22, 54), handle())
    write_svg("fit/edge", (-4, -GATE / 2, 8, GATE), edge())
    write_svg("fit/post", (-7, -GATE / 2, 14, GATE), post())
    open_width = OPEN_MARK[1] - OPEN_MARK[0]
    write_svg("fit/mark_open", (-open_width / 2, -32, open_width, 64), open_mark())
    write_svg("fit/mark_stop", (-15, -32, 30, 64), buffer())
    g, body = open_tunnel()
    write_svg("fit/open", (-GATE / 2, -GATE / 2, 48, GATE), body, g)

    classes = {
        "Symbol224_393": {"frames": 1, "children": [
            picture("fit/tray"),
            {"name": "ff", "clip": "FitSocket", "x": SOCKET[0], "y": SOCKET[1]},
            *[{"name": n, "clip": c, "x": x, "y": y} for n, c, x, y in PICKUPS],
            *[{"name": f"m{k + 1}", "clip": f"FitWedge{k + 1}", "x": x, "y": y} for k, (x, y) in enumerate(PART_AT)],
        ]},
        "FitSocket": {"frames": 1, "children": [picture("fit/socket")]},
        "FitWedge1": {"frames": 1, "children": [picture("fit/stopper_top")]},
        "FitWedge2": {"frames": 1, "children": [picture("fit/stopper_bottom")]},
        "Symbol245_647": {"frames": 1, "children": [
            {"name": "ff", "clip": "FitOpenGate", "visible": False, "mouseEnabled": False, "mouseChildren": False},
            {"name": "gg", "clip": "FitMarkOpen", "x": sum(OPEN_MARK) / 2, "y": 0},
            {"name": "ss", "clip": "FitMarkStop", "x": STOP_X, "y": 0},
            {"name": "cc", "clip": "FitPost", "x": GATE / 2 + 14, "y": 0},
            {"name": "m1", "clip": "FitGateLeaf"},
        ]},
        "FitGateLeaf": {"frames": 1, "children": [
            picture("fit/leaf"),
            {"name": "fd", "clip": "FitGateEdge", "x": GATE / 2 - 4, "y": 0},
            {"name": "mm", "clip": "FitGateHandle", "x": HANDLE_X, "y": 0},
        ]},
        "FitGateEdge": {"frames": 1, "children": [picture("fit/edge")]},
        "FitGateHandle": {"frames": 1, "children": [picture("fit/handle")]},
        "FitPost": {"frames": 1, "children": [picture("fit/post")]},
        "FitMarkOpen": {"frames": 1, "children": [picture("fit/mark_open")]},
        "FitMarkStop": {"frames": 1, "children": [picture("fit/mark_stop")]},
        "FitOpenGate": {"frames": 1, "children": [picture("fit/open")]},
    }
    write_library("fit", classes)


if __name__ == "__main__":
    main()
