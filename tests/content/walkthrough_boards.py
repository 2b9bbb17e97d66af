#!/usr/bin/env python3
"""Writes the walkthrough again for the tree in the current folder without searching the two
arrangement boards again (half a minute; their moves do not depend on the codes).

  walkthrough_boards.py save MOVES   the boards' moves as the committed walkthrough plays them
  walkthrough_boards.py write MOVES  tests/scripts/walkthrough.txt made with those moves

Both run from the root of a tree; the first from one whose walkthrough is what its generator
makes.
"""
import json
import os
import sys

sys.path.insert(0, os.path.join(os.getcwd(), "tools", "walkthrough"))
import make_scripts  # noqa: E402
import solve_boards  # noqa: E402

SCRIPT = os.path.join("tests", "scripts", "walkthrough.txt")


def save(path):
    # Rendered with a mark where each board is played, the script lines up with the committed one
    # everywhere else; each mark stands for the taps on that board's panel found there.
    spots = {}

    def board(self, spot, name):
        spots[name] = spot
        self.say(f"#board {name}")

    make_scripts.Walk.board = board
    rendered = make_scripts.render("walkthrough", False).splitlines()
    with open(SCRIPT) as f:
        committed = f.read().splitlines()
    moves, at = {}, 0
    for line in rendered:
        if line.startswith("#board "):
            name = line.split()[1]
            prefix = f"tap layer.{spots[name]}.mc.m"
            found = []
            while committed[at].startswith(prefix):
                a, b, settle = committed[at:at + 3]
                assert b.startswith(prefix) and settle == "settle", (name, at)
                found.append((int(a[len(prefix):]), int(b[len(prefix):])))
                at += 3
            moves[name] = found
            continue
        assert committed[at] == line, f"{SCRIPT} line {at + 1} is not what its generator makes: {committed[at]!r}"
        at += 1
    assert at == len(committed) and set(moves) == set(solve_boards.BOARDS), "the walkthrough plays other boards"
    with open(path, "w") as f:
        json.dump(moves, f)


def write(path):
    with open(path) as f:
        moves = {name: [tuple(m) for m in found] for name, found in json.load(f).items()}
    solve_boards.moves = lambda name: moves[name]
    with open(SCRIPT, "w") as f:
        f.write(make_scripts.render("walkthrough", False))


if __name__ == "__main__":
    {"save": save, "write": write}[sys.argv[1]](sys.argv[2])
