"""The peg board of the workshop as one layout: its cells, the tracks between them and its pegs.
Its close-up panel (arrange.py), its picture in the view (spots.py) and the paper that shows
its goal all draw from here, so the three cannot disagree.
"""

import math
import re

from palette import BRASS, BRASS_LIGHT, RED, ROOT, SOOT, TILE_GREEN, circle, line, mix, polygon

CELL = 40

DOTS = "Symbol214_668"
DOTS_FROM = {1: [2, 4, 10], 2: [1, 5, 3], 3: [2, 16, 15, 6], 4: [7, 1, 11, 5], 5: [4, 6, 2, 8], 6: [5, 14, 3, 9],
             7: [12, 8, 4], 8: [7, 9, 5], 9: [13, 8, 9, 6], 10: [1, 23, 11], 11: [4, 20, 12, 10], 12: [7, 16, 11],
             13: [9, 18, 14], 14: [6, 22, 13, 15], 15: [3, 19, 14], 16: [12, 17, 20], 17: [16, 18, 21],
             18: [17, 13, 22], 19: [15, 24, 22], 20: [11, 21, 23, 16], 21: [20, 22, 17, 24], 22: [14, 21, 18, 19],
             23: [10, 24, 20], 24: [23, 19, 21]}
# Two grids of nine joined by the middle column m15, m14, m13 and, round the board's ends, by
# the column m10, m11, m12.
COLS = [-224, -160, -96, -32, 32, 96, 160, 224]
ROWS = [-40, 30, 100]
DOTS_GRID = [[10, 1, 2, 3, 15, 19, 24, 23], [11, 4, 5, 6, 14, 22, 21, 20], [12, 7, 8, 9, 13, 18, 17, 16]]
DOTS_AT = {n: (COLS[c], ROWS[r]) for r, row in enumerate(DOTS_GRID) for c, n in enumerate(row)}
DOTS_WRAPS = {(10, 23), (11, 20), (12, 16), (3, 16)}
DOT_EMPTY = 10
PEG_COLOURS = {1: "#c4453a", 2: "#d9a441", 3: "#4f7a6a", 4: "#5b7fb5", 5: "#8e5a9e", 6: "#e07b39",
               7: "#9bbf59", 8: "#3fa7a3", 9: "#d66c9a", 11: "#f2e8d5"}
PEG_DOTS = {1: 1, 2: 2, 3: 3, 4: 4, 5: 5, 6: 6, 7: 7, 8: 8, 9: 9, 11: 0}
RING_COLOURS = [RED, BRASS_LIGHT, TILE_GREEN, "#5b7fb5"]

TRACK = mix(BRASS, SOOT, 0.25)


def board_cells(field, board=DOTS, empty=DOT_EMPTY):
    """The piece in each cell (frame k of a cell shows piece k) that the puzzle's own table gives
    as `field` ("first" when the board opens, "goal" when it is solved), empty cells left out."""
    code = (ROOT / "src" / "game" / "puzzles" / "arrange_puzzle.cpp").read_text()
    row = code[code.index(f'"{board}"'):]
    frames = [int(v) for v in re.search(rf"\.{field}\s*=\s*\{{([^}}]*)\}}", row).group(1).split(",")]
    return {cell: frame for cell, frame in enumerate(frames, start=1) if frame != empty}


def peg_marks(frame, r):
    """What a peg of radius r bears: its count of dots, or a ring for the blank one."""
    n = PEG_DOTS[frame]
    if n == 0:
        return [circle(0, 0, r * 0.4, "none", stroke=SOOT, stroke_width=r * 0.125)]
    dot_r, ring = r * 0.15, (0 if n == 1 else r * 0.45)
    return [circle(ring * math.cos(2 * math.pi * k / n - math.pi / 2), ring * math.sin(2 * math.pi * k / n - math.pi / 2),
                   dot_r, SOOT) for k in range(n)]


def tracks(at, links, long_links=()):
    """Lines between linked cells; a link with no way back gets an arrow head at its end; a link
    in `long_links` is drawn as two stubs ending in rings of one colour."""
    body, seen, rings = [], set(), 0
    for a, outs in links.items():
        for b in outs:
            if a == b or (b, a) in seen:
                continue
            seen.add((a, b))
            (x1, y1), (x2, y2) = at[a], at[b]
            one_way = a not in links[b]
            if (a, b) in long_links or (b, a) in long_links:
                colour = RING_COLOURS[rings % len(RING_COLOURS)]
                rings += 1
                for (x, y), (ox, oy) in (((x1, y1), (x2, y2)), ((x2, y2), (x1, y1))):
                    sx = x + (-30 if ox < x else 30) if ox != x else x
                    sy = y + (30 if oy > y else -30) if ox == x or abs(oy - y) > 0 else y
                    body += [line(x, y, sx, sy, TRACK, 5, stroke_linecap="round"),
                             circle(sx, sy, 7, "none", stroke=colour, stroke_width=3)]
                if one_way:
                    body.append(arrow_head(x2, y2 + (-28 if y1 < y2 else 28), 0, 1 if y1 < y2 else -1, colour))
                continue
            body.append(line(x1, y1, x2, y2, TRACK, 5, stroke_linecap="round"))
            if one_way:
                d = math.hypot(x2 - x1, y2 - y1)
                ux, uy = (x2 - x1) / d, (y2 - y1) / d
                body.append(arrow_head(x2 - ux * 26, y2 - uy * 26, ux, uy, BRASS_LIGHT))
    return body


def dots_tracks():
    return tracks(DOTS_AT, DOTS_FROM, DOTS_WRAPS)


def arrow_head(x, y, ux, uy, colour):
    return polygon([(x + ux * 6, y + uy * 6), (x - ux * 6 - uy * 6, y - uy * 6 + ux * 6),
                    (x - ux * 6 + uy * 6, y - uy * 6 - ux * 6)], colour)
