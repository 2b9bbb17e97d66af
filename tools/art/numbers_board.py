"""The numbers board of the gated passage as one layout: its cells, the tracks between them, where
each piece starts and which six pieces are the buttons the player brings. Its close-up panel
(arrange.py) and its picture in the view (spots.py) both draw from here, so they cannot disagree.
"""

import peg_board

NUMBERS = "Symbol1copy7_575"
NUMBERS_EMPTY = 11
NUMBERS_FROM = {1: [3], 2: [3, 10], 3: [1, 2, 4], 4: [3, 12], 5: [7], 6: [7, 15], 7: [5, 6, 8], 8: [7, 17],
                9: [10], 10: [9, 11, 2], 11: [10, 12], 12: [11, 13, 4], 13: [12, 14], 14: [13, 15],
                15: [14, 16, 6], 16: [15, 17], 17: [16, 18, 8], 18: [17]}
LINE_Y, LOOP_Y, SPUR_Y = 110, 40, -30
NUMBERS_AT = {9 + k: (-216 + 48 * k, LINE_Y) for k in range(10)}
NUMBERS_AT.update({2: (-168, LOOP_Y), 3: (-120, LOOP_Y), 4: (-72, LOOP_Y), 1: (-120, SPUR_Y),
                   6: (72, LOOP_Y), 7: (120, LOOP_Y), 8: (168, LOOP_Y), 5: (120, SPUR_Y)})
# The line's cells, left to right; piece k belongs on the k-th.
LINE = list(range(9, 19))
# Pieces 1 to 6 are the buttons (in this order of items); 7 to 10 belong to the board.
BUTTON_ITEMS = [18, 19, 20, 15, 16, 17]
BUTTONS = range(1, len(BUTTON_ITEMS) + 1)


def first_pieces():
    """The piece each cell shows when the board starts sliding, empty cells left out."""
    return peg_board.board_cells("first", NUMBERS, NUMBERS_EMPTY)


def start_cell(piece):
    return next(cell for cell, p in first_pieces().items() if p == piece)


def numbers_tracks():
    return peg_board.tracks(NUMBERS_AT, NUMBERS_FROM)
