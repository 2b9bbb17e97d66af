#!/usr/bin/env python3
"""Draws the game's icon: a tunnel mouth in the tiled wall of the platforms, with the way out
glowing at its far end in the shape of a keyhole. Run from the repository root:

    python3 tools/art/icon.py

It rewrites assets/pictures/app/icon.svg, which the window shows as its icon and the desktop
menus as the game's (the build renders the PNG sizes menus ask for from it).
"""

from palette import (AMBER, BRASS, BRASS_DARK, BRASS_LIGHT, CREAM, DEEP, NIGHT, SOOT, TILE_BLUE, TILE_GREEN,
                     Gradients, circle, group, path, rect, tiles, write_svg)

SIDE = 256
CORNER = 44                 # rounded like the platform's enamel signs
FRIEZE_Y = 176              # where the blue tiles meet the brass-lined band
DADO_Y = FRIEZE_Y + 14
ARCH_L, ARCH_R, ARCH_TOP = 58, 198, 46
FOOT_Y = 236                # the platform edge the tunnel opens from
KEY_X, KEY_Y = 128, 128     # the far end of the tunnel


def rounded_band(top, bottom, fill, **kw):
    """A full-width band that follows the icon's rounded corners where it reaches them."""
    r = CORNER
    d = (f"M0 {top}H{SIDE}V{min(bottom, SIDE - r)}"
         + (f"A{r} {r} 0 0 1 {SIDE - r} {SIDE}H{r}A{r} {r} 0 0 1 0 {SIDE - r}" if bottom >= SIDE else f"H0")
         + "Z")
    return path(d, fill, **kw)


def tunnel(g):
    mid = (ARCH_L + ARCH_R) / 2
    radius = (ARCH_R - ARCH_L) / 2
    spring = ARCH_TOP + radius
    mouth = f"M{ARCH_L} {FOOT_Y}V{spring}A{radius} {radius} 0 0 1 {ARCH_R} {spring}V{FOOT_Y}"
    keyhole = (f"M{KEY_X - 9} {KEY_Y + 8}L{KEY_X - 17} {KEY_Y + 52}H{KEY_X + 17}L{KEY_X + 9} {KEY_Y + 8}"
               f"A17 17 0 1 0 {KEY_X - 9} {KEY_Y + 8}Z")
    return [
        path(mouth + "Z", g.linear(0, ARCH_TOP, 0, FOOT_Y, [(0, NIGHT, 1), (1, SOOT, 1)])),
        # The rails run from the platform to the light.
        path(f"M{mid - 46} {FOOT_Y}L{KEY_X - 10} {KEY_Y + 54}M{mid + 46} {FOOT_Y}L{KEY_X + 10} {KEY_Y + 54}",
             "none", stroke=BRASS_DARK, stroke_width=5, stroke_linecap="round"),
        circle(KEY_X, KEY_Y + 20, 58, g.radial(KEY_X, KEY_Y + 20, 58, [(0, AMBER, 0.55), (1, AMBER, 0)])),
        path(keyhole, AMBER),
        circle(KEY_X - 4, KEY_Y - 4, 6, CREAM, opacity=0.85),
        path(mouth, "none", stroke=BRASS, stroke_width=12),
        path(mouth, "none", stroke=BRASS_LIGHT, stroke_width=2.5, transform="translate(0 -1)", opacity=0.8),
    ]


def main():
    g = Gradients()
    body = [
        rect(0, 0, SIDE, SIDE, TILE_BLUE, rx=CORNER),
        # Full-width rows only where the corners no longer cut in, so no grout pokes out.
        group(tiles(0, CORNER, SIDE, FRIEZE_Y - CORNER, TILE_BLUE, tw=48, th=24, seed=7)),
        rect(0, 0, SIDE, SIDE, g.linear(0, 0, 0, 110, [(0, SOOT, 0.7), (1, SOOT, 0)]), rx=CORNER),
        rect(0, FRIEZE_Y, SIDE, DADO_Y - FRIEZE_Y, DEEP),
        rect(0, FRIEZE_Y + 3, SIDE, 2, BRASS, opacity=0.8),
        rect(0, FRIEZE_Y + 9, SIDE, 2, BRASS, opacity=0.8),
        rounded_band(DADO_Y, SIDE, TILE_GREEN),
        rounded_band(FOOT_Y, SIDE, DEEP),
        rect(0, FOOT_Y, SIDE, 5, CREAM, opacity=0.85),
    ]
    body += tunnel(g)
    write_svg("app/icon", (0, 0, SIDE, SIDE), body, g)


if __name__ == "__main__":
    main()
