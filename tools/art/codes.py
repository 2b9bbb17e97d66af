"""How the station's codes look: what every dial frame shows, where every lock button sits, and
what each clue shows. The codes themselves are assets/codes.json, the one table that the game's
locks, these scripts and the walkthrough all read, so a clue and its lock cannot drift apart. The
lock panels, the clue boards, the papers and the places that reveal a clue are drawn by different
scripts; they all read this module. docs/spoilers.md reads them out.

Dial faces: frame k of a dial shows FACES[kind][k - 1]. A clue shows the faces the solution
needs, in dial order, so a player turns each dial until it shows what the clue shows. Dials do
not wrap, so every face of a kind is different and the one wanted is met only once.
"""

import json
import pathlib

from palette import group

CODES = json.loads((pathlib.Path(__file__).resolve().parents[2] / "assets" / "codes.json").read_text())


def presses(lock):
    """The buttons of a sequence lock in the order they open it."""
    code = CODES["sequences"][lock]
    return CODES["sequences"][code] if isinstance(code, str) else code


FACES = {
    # frame k shows the digit k - 1
    "digits": [str(d) for d in range(10)],
    # frame k shows the number k
    "numbers": [str(n) for n in range(1, 13)],
    # frame k shows k pips, as on a die (shells on the poster)
    "pips": list(range(1, 10)),
    "letters": ["S", "H", "A", "T", "E", "L", "O", "P"],
    # a clock face with one hand on hour k; the clue shows clocks, the dial shows clocks
    "clock": list(range(1, 13)),
    # a compass rose numbered 1 to 12 round its rim, the needle on number k
    "needle": list(range(1, 13)),
    # eight arrows, from up turning clockwise
    "arrows": ["up", "up-right", "right", "down-right", "down", "down-left", "left", "up-left"],
    "shapes": ["circle", "triangle", "square", "pentagon", "star", "hexagon", "heart", "cross"],
    "roman": ["I", "II", "III", "IV", "V", "VI", "VII", "VIII"],
    # frame k shows a flower of k petals in its own colour, no two of a like hue: the count reads
    # without the colour, and the colour without the count
    "flowers": [(k, colour) for k, colour in enumerate(
        ["#8a9a5b", "#e8e0c8", "#d98ab0", "#5b7fb5", "#9b6fc0", "#f2c14e", "#c4453a", "#2f9c95"], start=1)],
}

# The twelve dial locks: the face kind of their dials and where the player reads the code; the
# code (frame numbers, d1 first) comes from the table.
DIAL_LOCKS = {
    "Symbol178_68": dict(faces="pips",
                         clue="the seaside poster (f1, m4): four groups of shells, 3 2 1 4"),
    "Symbol183_95": dict(faces="letters",
                         clue="paper 6 unrolled in the examine panel: HELLO"),
    "Symbol184_86": dict(faces="digits",
                         clue="the cylinder sockets (f9, m8) once the three cylinders are in: 3 9 6"),
    "Symbol186_330": dict(faces="clock",
                          clue="the enamel notice (f3, m4): four clocks at 11, 2, 8 and 12 o'clock"),
    "Symbol190_304": dict(faces="arrows",
                          clue="the iron plate cut with the knife in the examine panel: "
                               "up-right, up-right, left, down, up"),
    "Symbol199_474": dict(faces="numbers",
                          clue="the hexagon sockets (f3, m2) once both black pieces are in: "
                               "the left button shows 3 1 _ _, the right one _ _ 4 1"),
    "Symbol203_536": dict(faces="needle",
                          clue="the direction dial (f2, m1) once the needle is in: each tap swings "
                               "the needle, and the lamp under the rose shows which dial: 4, 7, 2, 10"),
    "Symbol204_613": dict(faces="flowers",
                          clue="the flower tiles (f9, m6): flowers of 6, 7, 4 and 2 petals"),
    "Symbol206_550": dict(faces="shapes",
                          clue="paper 4 opened in the examine panel: star, square, circle, heart"),
    "Symbol208_628": dict(faces="arrows",
                          clue="the grimy brass plate (f1, m6) rubbed with the salt paper: left, up, right, up"),
    "Symbol213_656": dict(faces="roman",
                          clue="the iron board in the examine panel, once cut with the knife: IV II V III"),
    "Symbol215_725": dict(faces="numbers",
                          clue="the five painted marks (main m2, f1 m2, f2 m2, f3 m1, f9 m5): each shows one "
                               "of five boxes filled and its number"),
}

for _lock, _d in DIAL_LOCKS.items():
    _d["solution"] = CODES["dials"][_lock]

# Which box of five each wall clue fills, and the number painted in it (the face of that dial).
WALL_CLUES = {cls: (box, FACES["numbers"][DIAL_LOCKS["Symbol215_725"]["solution"][box - 1] - 1])
              for box, cls in enumerate(["Symbol39_104", "Symbol40_340", "Symbol41_375", "Symbol42_414",
                                         "Symbol43_733"], start=1)}


def _need_half(first):
    faces = [FACES["numbers"][v - 1] for v in DIAL_LOCKS["Symbol199_474"]["solution"]]
    return " ".join(f if (k < 2) == first else "_" for k, f in enumerate(faces))


# The reveal clips of the hexagon sockets: which half of the need code each shows.
NEED_REVEALS = {"n1": ("Symbol70copy2_421", _need_half(True)), "n2": ("Symbol70copy_425", _need_half(False))}

# --- the sequence locks: where each button sits, from the middle of the panel's content box -----
# (the content box is 512 x 236; see docs/closeups.md)

# The colour lock: two buttons that differ by shape as well as by colour.
COLOUR_BUTTONS = {"m1": dict(at=(-80, 0), colour="#c4453a", shape="circle", word="red"),
                  "m2": dict(at=(80, 0), colour="#3f6fb5", shape="square", word="blue")}
# The axe reveals four lamps in the order to press: m1 m2 m2 m1.
COLOUR_ORDER = presses("Symbol191_355")

# The keypad: seven studs that look alike; paper 1 shows the same scatter numbered 1 to 7.
KEYPAD_STUDS = {"m1": (-170, 50), "m2": (-95, -55), "m3": (-10, 40), "m4": (70, -60), "m5": (175, -10),
                "m6": (110, 75), "m7": (-60, 95)}

# The junction box: sixteen keys in four rows of four, m1 top left, row by row; paper 5 draws
# the path m1 m2 m3 m4 m5 m9 m10 m11 m12 m16 through the same grid.
BOX_GRID = {f"m{r * 4 + c + 1}": (-96 + 64 * c, -66 + 48 * r) for r in range(4) for c in range(4)}
BOX_PATH = presses("Symbol198_463")

# The relay board: three rows of twelve flags, each row marked at its left by a sign that
# differs in shape and colour; paper 3 draws the same grid with the 24 presses numbered.
RELAY_ROWS = [("m", "triangle", "#c4453a"), ("n", "circle", "#4f7a6a"), ("s", "square", "#3f6fb5")]
RELAY_CELL = (36, 52)
RELAY_AT = {f"{row}{c + 1}": (-198 + RELAY_CELL[0] * c, -52 + RELAY_CELL[1] * r)
            for r, (row, _, _) in enumerate(RELAY_ROWS) for c in range(12)}
RELAY_ORDER = presses("Symbol202_491")

# The dot keys: eight round keys in a loose ring; the lamp's light shows the same ring with a
# line through the keys in the order m1 .. m8.
DOT_KEYS = {"m1": (-150, -40), "m2": (-40, -80), "m3": (90, -60), "m4": (170, 10), "m5": (60, 30),
            "m6": (120, 95), "m7": (-20, 85), "m8": (-130, 70)}

# --- the clues that places and papers reveal --------------------------------------------------

PLACE_CLUES = {
    "Symbol66_532": "the axe splits the crate's boards: four lamps, red circle, blue square, blue square, "
                    "red circle (the colour lock's m1 m2 m2 m1)",
    "Symbol72_319": "the salt paper cleans the brass plate: arrows left, up, right, up (Symbol208_628)",
    "Symbol63_387": "frames 2 to 5: the needle on 4, 7, 2, 10; the marks s2 to s5 are the lamps of dials 1 to 4 "
                    "(Symbol203_536)",
    "Symbol55copy2_738": "frame 2: the three cylinders' ends read 3 9 6 (Symbol184_86)",
    "Symbol326_151": "frame 3: the four cut iron pieces read IV II V III (Symbol213_656)",
    "Symbol158_181": "the knife's cuts: arrows up-right, up-right, left, down, up (Symbol190_304)",
}

PAPER_CLUES = {
    "Symbol257_179": "paper 1: the keypad's seven studs, numbered 1 to 7 (Symbol194_402)",
    "Symbol270_176": "paper 2: the peg board with every peg where it must end (Symbol214_668)",
    "Symbol292_186": "paper 3: the relay grid, its 24 presses numbered in order (Symbol202_491)",
    "Symbol323_168": "paper 4: star, square, circle, heart (Symbol206_550)",
    "Symbol330_170": "paper 5: the junction box grid with the path from m1 to m16 (Symbol198_463)",
    "Symbol161copy_183": "paper 6: HELLO (Symbol183_95)",
}


def face(lock, dial_value):
    """What a dial of `lock` shows on frame `dial_value`."""
    return FACES[DIAL_LOCKS[lock]["faces"]][dial_value - 1]


def solution_faces(lock):
    return [face(lock, v) for v in DIAL_LOCKS[lock]["solution"]]


def face_key(face):
    """A face as one word: flowers by their petals, everything else as it is written."""
    return str(face[0] if isinstance(face, tuple) else face)


def code_mark(lock, position, face):
    """What a clue shows of one step of a lock's code ("LOCK POSITION FACE", the position from 1),
    written into the picture or clip that shows it, so the tests can read the clue back from the
    content and open the lock with it."""
    return f"{lock} {position} {face_key(face)}"


def marked(lock, position, face, shapes):
    """The shapes that draw one step of a clue, marked with what they show."""
    return [group(shapes, data_code=code_mark(lock, position, face))]


# What tells a sequence lock's buttons apart, as one word: the colour lock's by colour and shape,
# every other lock's by the place its layout gives the button (buttons that look alike). A
# button of a lock panel carries its face ("face" on its child in the clip class) and a clue
# marks each step with the face of the button it shows, so the tests find the order from the
# drawings alone.
def colour_face(button):
    b = COLOUR_BUTTONS[button]
    return f"{b['word']}-{b['shape']}"


def place_face(x, y):
    """A button's place in its lock's layout (before the panel moves and squeezes it)."""
    return f"at:{x},{y}"


def _check():
    for cls, d in DIAL_LOCKS.items():
        faces = FACES[d["faces"]]
        assert max(d["solution"]) <= len(faces), cls
    assert len(RELAY_ORDER) == 24 and len(set(RELAY_ORDER)) == 24


_check()
