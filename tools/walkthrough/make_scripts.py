#!/usr/bin/env python3
"""Writes the two walkthrough play scripts from one list of steps.

tests/scripts/walkthrough.txt plays a whole game from the loader to the final page, as a player
does; tests/scripts/walkthrough_continued.txt plays the same steps but leaves the game at the
marked points (the window loses focus, the process ends) and continues it from the title page.
Run from the repository root: python3 tools/walkthrough/make_scripts.py
"""
import json
import os
import sys
from collections import deque

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import solve_boards  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
# The codes of the locks, as the game and the drawn clues have them.
with open(os.path.join(ROOT, "assets", "codes.json")) as f:
    CODES = json.load(f)

# Which arrow leads where, once both gates are open.
LOADER_MS = 13300  # the loading animation, until the title page stands
INSTRUCTIONS_MS = 800  # the instruction page's next button waits this long before it answers
CONTINUE_MS = 200  # continue waits this long, input open, before it shows the saved view

ARROWS = {
    "main": {"Left_btn": "f3", "Right_btn": "f1"},
    "f1": {"Left_btn": "main", "Right_btn": "f2"},
    "f2": {"Left_btn": "f1"},
    "f3": {"Right_btn": "main", "Up_btn": "f4"},
    "f4": {"Right_btn": "f5", "Down_btn": "f3"},
    "f5": {"Left_btn": "f4", "Up_btn": "f6"},
    "f6": {"Left_btn": "f5", "Up_btn": "f7"},
    "f7": {"Left_btn": "f6", "Right_btn": "f9"},
    "f8": {"Left_btn": "f9"},
    "f9": {"Left_btn": "f7", "Right_btn": "f8"},
}

# The seconds the clock shows on the final page; the headless clock is virtual, so a given list
# of steps always takes the same time. Leaving and continuing stops the clock while away, and
# each continue starts a fresh second. After changing the steps, run the scripts: a wrong count
# fails with the count the game reached, which goes here.
POINTS_PER_SECOND = 7
SECONDS_PLAYED = {"walkthrough": 227, "walkthrough_continued": 224}


class Walk:
    def __init__(self):
        self.lines = []
        self.view = "main"

    def say(self, *lines):
        self.lines.extend(lines)

    def note(self, text):
        self.lines.append("")
        self.lines.append("# " + text)

    def leave(self, *then):
        """A marker: the continued script leaves the game here, comes back to the same view and
        does `then` (such as opening again the close-up that was open)."""
        self.lines.append(("leave", self.view, then))

    def go(self, dest):
        """Walks by the arrows along the shortest way to `dest`."""
        came = {self.view: None}
        queue = deque([self.view])
        while queue:
            v = queue.popleft()
            for arrow, w in ARROWS[v].items():
                if w not in came:
                    came[w] = (v, arrow)
                    queue.append(w)
        path = []
        v = dest
        while came[v] is not None:
            v, arrow = came[v]
            path.append(arrow)
        for arrow in reversed(path):
            self.say(f"tap {arrow}", "settle")
        self.view = dest
        if path:
            self.say(f"expect label {dest}")

    def tap(self, path):
        self.say(f"tap {path}", "settle")

    def open(self, spot):
        self.tap(f"layer.{spot}")

    def close(self, spot):
        self.tap(f"layer.{spot}.mc.cls")

    def flag(self, *names):
        for n in names:
            self.say(f"expect flag {n} true")
        self.lines.append(("shot", names[-1]))

    def select(self, item):
        self.say(f"select {item}", "settle")

    def use(self, item, path, times=1):
        """Selects the item and taps the place that takes it."""
        self.select(item)
        for _ in range(times):
            self.tap(path)
        self.pause()

    def pause(self):
        # Boards and locks look at what was done a moment later, as a player would wait to see.
        self.say("wait 250", "settle")

    def dials(self, spot, lock):
        # Dials start on face 1 and each tap turns one face on.
        for k, frame in enumerate(CODES["dials"][lock], 1):
            for _ in range(frame - 1):
                self.say(f"tap layer.{spot}.mc.d{k}")
        self.pause()

    def presses(self, spot, lock):
        code = CODES["sequences"][lock]
        for b in CODES["sequences"][code] if isinstance(code, str) else code:
            self.say(f"tap layer.{spot}.mc.{b}")
        self.pause()

    def board(self, spot, name):
        for a, b in solve_boards.moves(name):
            self.say(f"tap layer.{spot}.mc.m{a}", f"tap layer.{spot}.mc.m{b}", "settle")

    def read(self, item, roll):
        """Opens a paper from the bar in the examine panel, unrolls it and closes it."""
        self.select(item)
        self.tap(f"panel.@{roll}.w1")
        self.tap("panel.btn")


def play(w):
    w.note("The loader, the title page and the instructions.")
    w.say(f"wait {LOADER_MS}", "expect label playpage", "tap play_btn", "settle", "expect label instrcutionpage",
          f"wait {INSTRUCTIONS_MS}", "tap next_btn", "settle", "expect label main")

    w.note("Chain A, B and D begin: the clues and loose items of the platform, the hall, the corridor.")
    w.open("m2"); w.flag("wall_seen1"); w.close("m2")
    w.tap("layer.pt"); w.flag("iron_taken1")
    w.go("f1")
    w.open("m2"); w.flag("wall_seen2"); w.close("m2")
    w.open("m4"); w.flag("crab_seen"); w.close("m4")
    w.tap("layer.pt"); w.tap("layer.ct"); w.flag("plate_taken1", "cylinder_taken1")
    w.go("f2")
    w.open("m2"); w.flag("wall_seen3"); w.close("m2")
    w.note("The tray: both parts into the socket, then the piece and the plate they free.")
    w.say("drag layer.tray.m1 to layer.tray.ff", "settle", "drag layer.tray.m2 to layer.tray.ff", "settle")
    w.tap("layer.tray.pt"); w.tap("layer.tray.pt1"); w.flag("steel_taken2", "plate_taken2")

    w.note("Chain B: the crab tin, the needle, the direction dial.")
    w.go("main")
    w.open("m1"); w.dials("m1", "Symbol178_68"); w.flag("crab_used")
    w.tap("layer.m1.pt"); w.tap("layer.m1.sk1"); w.flag("steel_taken1", "needle_taken")
    w.go("f3")
    w.open("m1"); w.flag("wall_seen4"); w.close("m1")
    w.open("m4"); w.flag("fser_seen"); w.close("m4")
    w.go("f1")
    w.open("m1"); w.dials("m1", "Symbol186_330"); w.flag("fser_used")
    w.tap("layer.m1.sk1"); w.tap("layer.m1.sk2"); w.tap("layer.m1.sk3"); w.flag("btn1_taken", "btn2_taken", "btn3_taken")
    w.go("f2")
    w.open("m1"); w.use(1, "layer.m1.mc.w1"); w.flag("needle_hitted")
    for _ in range(4):
        w.tap("layer.m1.mc.mm")
    w.flag("swen_seen"); w.close("m1")
    w.leave()
    w.go("f5")
    w.open("m2"); w.dials("m2", "Symbol203_536"); w.flag("swen_used")
    w.tap("layer.m2.sk1"); w.flag("switch_taken")
    w.tap("layer.ct"); w.flag("cylinder_taken3")
    w.go("main")
    w.open("m3"); w.use(12, "layer.m3.mc.w1"); w.tap("layer.m3.mc.w2"); w.flag("switch_hitted", "switch_clicked")
    w.close("m3")

    w.note("The gate of the passage and the sliding gate of the tunnel; the lamp room is lit.")
    w.go("f6")
    w.tap("layer.@Symbol27_546.w1"); w.flag("gate_clicked")
    w.go("f7")
    w.say("drag layer.gate.m1 to layer.gate.gg by mm", "settle"); w.flag("gate_moved")
    w.tap("layer.pt"); w.flag("plate_taken3")
    w.go("f9"); w.flag("lights_on")
    w.open("m5"); w.flag("wall_seen5"); w.close("m5")
    w.open("m6"); w.flag("flowers_seen"); w.close("m6")

    w.note("Chain A: the wall code opens the safe door; the valve.")
    w.open("m1"); w.dials("m1", "Symbol215_725"); w.flag("wall_used")
    w.tap("layer.m1.sk1"); w.tap("layer.m1.pt"); w.flag("valve_taken", "steel_taken3")
    w.leave()

    w.note("Chain B ends: the flower box gives the shovel, the heap gives the last steel piece.")
    w.go("f6")
    w.open("m1"); w.dials("m1", "Symbol204_613"); w.flag("flowers_used")
    w.tap("layer.m1.sk1"); w.flag("shovel_taken")
    w.go("f5")
    w.use(13, "layer.@Symbol45_525.w1"); w.tap("layer.@Symbol45_525.pt"); w.flag("shovel_hitted", "steel_taken4")

    w.note("Chain C: four steel pieces free the axe; the axe splits the crate.")
    w.go("main")
    w.open("m6"); w.use(2, "layer.m6.mc.w1", 4); w.flag("all_steel_hitted")
    w.tap("layer.m6.sk1"); w.flag("axe_taken")
    w.go("f1")
    w.open("m3"); w.use(6, "layer.m3.mc.@Symbol51_346.w1"); w.flag("valve_hitted")
    w.say("turn layer.m3.mc.@Symbol51_346.wh 1200", "settle"); w.flag("valve_rotate", "water_drain")
    w.go("f5")
    w.open("m3"); w.use(35, "layer.m3.mc.@Symbol66_532.w1"); w.flag("axe_hitted", "colors_seen"); w.close("m3")
    w.go("f1")
    w.open("m7"); w.presses("m7", "Symbol191_355"); w.flag("colors_used")
    w.tap("layer.m7.sk1"); w.flag("screw_taken")
    w.leave()
    w.go("f9")
    w.open("m7"); w.select(36)
    for k in range(1, 5):
        w.tap(f"layer.m7.mc.screw{k}.w1")
    w.flag("all_screw_hitted")
    w.tap("layer.m7.pt"); w.flag("plate_taken4")

    w.note("Chain D: four plates, paper 2 and the dots board.")
    w.go("f3")
    w.open("m6"); w.use(4, "layer.m6.mc.w1", 2); w.flag("plate_hitted1", "plate_hitted2")
    w.note("Left with the plate board open and half filled, it comes back open with its two plates.")
    w.leave("expect frame layer.m6 2", "expect visible Left_btn false", "expect frame layer.m6.mc.b2 2",
            "expect frame layer.m6.mc.b3 1")
    w.use(4, "layer.m6.mc.w1", 2); w.flag("all_plate_hitted")
    w.tap("layer.m6.sk1"); w.flag("paper_taken2")
    w.read(9, "Symbol270_176"); w.flag("roll_clicked2", "dot_puzzle_seen")
    w.go("f8")
    w.open("m2"); w.board("m2", "dots"); w.flag("dot_puzzle_used")
    w.tap("layer.m2.ct"); w.tap("layer.m2.ct1"); w.flag("black_taken1", "black_taken2")
    w.leave()
    w.go("f3")
    w.open("m2"); w.use(10, "layer.m2.mc.w1", 2); w.flag("all_black_hitted")
    w.tap("layer.m2.mc.d1"); w.tap("layer.m2.mc.d2"); w.flag("need1", "need2"); w.close("m2")
    w.go("f4")
    w.open("m3"); w.dials("m3", "Symbol199_474"); w.flag("need_used")
    w.tap("layer.m3.sk1"); w.flag("saltpaper_taken")
    w.go("f1")
    w.open("m6"); w.use(11, "layer.m6.mc.w1"); w.flag("saltpaper_hitted", "arrow_drum_seen"); w.close("m6")
    w.go("f7")
    w.open("m1"); w.dials("m1", "Symbol208_628"); w.flag("arrow_drum_used")
    w.tap("layer.m1.sk1"); w.flag("paper_taken1")
    w.read(8, "Symbol257_179"); w.flag("numbers_seen")
    w.go("f3")
    w.open("m5"); w.presses("m5", "Symbol194_402"); w.flag("numbers_used")
    w.tap("layer.m5.ct"); w.flag("cylinder_taken2")
    w.go("f9")
    w.open("m8"); w.use(5, "layer.m8.mc.w1", 3); w.flag("all_cylinder_hitted", "num_396_seen"); w.close("m8")
    w.go("main")
    w.open("m5"); w.dials("m5", "Symbol184_86"); w.flag("num_396_used")
    w.tap("layer.m5.sk1"); w.flag("paper_taken3")
    w.read(14, "Symbol292_186"); w.flag("paper_seen")
    w.go("f5")
    w.open("m1"); w.presses("m1", "Symbol202_491"); w.flag("paper_used")
    for k in (1, 2, 3):
        w.tap(f"layer.m1.sk{k}")
    w.flag("btn4_taken", "btn5_taken", "btn6_taken")
    w.leave()

    w.note("Chain E: six buttons and the numbers board give the rod.")
    w.go("f6")
    w.open("m2")
    for item in (18, 19, 20, 15, 16, 17):
        w.use(item, "layer.m2.mc.w1")
    w.flag("all_btn_hitted")
    w.board("m2", "numbers"); w.flag("numbers_arranged")
    w.tap("layer.m2.sk1"); w.flag("rod_taken")
    w.go("f5")
    w.use(21, "layer.@Symbol30_521.w1")
    w.tap("layer.@Symbol30_521.sk1"); w.tap("layer.@Symbol30_521.sk2"); w.flag("paper_taken4", "iron_plate_taken")
    w.read(22, "Symbol323_168"); w.flag("shapes_seen")
    w.go("f6")
    w.open("m3"); w.dials("m3", "Symbol206_550"); w.flag("shapes_used")
    w.tap("layer.m3.sk1"); w.tap("layer.m3.sk2"); w.flag("knife_taken", "hammer_taken")
    w.note("The knife cuts the iron plate in the examine panel.")
    w.select(23); w.select(24); w.tap("panel.@Symbol158_181.w1"); w.flag("ssdya_seen"); w.tap("panel.btn")
    w.go("f3")
    w.open("m3"); w.use(25, "layer.m3.mc.w1"); w.flag("hammer_hitted")
    w.tap("layer.m3.mc.pt1"); w.tap("layer.m3.mc.pt"); w.flag("iron_taken3", "iron_taken4"); w.close("m3")
    w.go("f1")
    w.open("m5"); w.dials("m5", "Symbol190_304"); w.flag("ssdya_used")
    w.tap("layer.m5.pt"); w.flag("iron_taken2")
    w.leave()
    w.note("The iron pieces on their board, and the knife along its four slots.")
    w.select(3)
    for _ in range(4):
        w.tap("panel.@Symbol326_151.w1")
    w.pause(); w.flag("all_iron_hitted"); w.tap("panel.btn"); w.flag("any_iron_hitted")
    w.select(26); w.select(24)
    for k in range(1, 5):
        w.tap(f"panel.@Symbol326_151.k{k}.w1")
    w.pause(); w.flag("all_knife_hitted", "iron_shapes_seen"); w.tap("panel.btn")
    w.go("f8")
    w.open("m1"); w.dials("m1", "Symbol213_656"); w.flag("iron_shapes_used")
    w.tap("layer.m1.sk1"); w.flag("paper_taken5")
    w.read(27, "Symbol330_170"); w.flag("box_seen")
    w.go("f4")
    w.open("m2"); w.presses("m2", "Symbol198_463"); w.flag("box_used")
    w.tap("layer.m2.sk1"); w.flag("wheel_taken1")
    w.go("f9")
    w.open("m3"); w.use(28, "layer.m3.mc.w1"); w.say("turn layer.m3.mc.wh 800", "settle")
    w.flag("wheel_rotate1")
    w.tap("layer.m3.sk1"); w.flag("handle_taken")
    w.go("f6")
    w.open("m4"); w.use(29, "layer.m4.mc.w1"); w.tap("layer.m4.mc.ss.w2"); w.flag("handle_clicked")
    w.tap("layer.m4.sk1"); w.flag("paper_taken6")
    w.read(30, "Symbol161copy_183"); w.flag("hello_seen")
    w.leave()
    w.go("main")
    w.open("m4"); w.dials("m4", "Symbol183_95"); w.flag("hello_used")
    w.tap("layer.m4.sk1"); w.flag("key_taken")
    w.go("f4")
    w.open("m1"); w.tap("layer.m1.mc.w1"); w.tap("layer.m1.mc.sk1"); w.flag("dustbin_clicked", "battery_taken")
    w.close("m1")
    w.go("f7")
    w.open("m3"); w.use(7, "layer.m3.mc.ss"); w.flag("key_hitted")
    w.tap("layer.m3.sk1"); w.flag("torch_taken")
    w.note("The torch: open its cap, put the battery in, take the light.")
    w.select(31); w.tap("panel.@Symbol121_172.w1"); w.select(32); w.tap("panel.@Symbol121_172.w2")
    w.tap("panel.@Symbol121_172.sk1"); w.flag("torch_clicked", "battery_hitted", "light_taken")
    w.use(33, "layer.m2.w1"); w.flag("light_hitted")
    w.open("m2"); w.flag("dots_seen")
    w.close("m2")
    w.go("f9")
    w.open("m2"); w.presses("m2", "Symbol216_690"); w.flag("dots_used")
    w.tap("layer.m2.sk1"); w.flag("wheel_taken2")
    w.leave()

    w.note("The way out: the grate's wheel, the exit and the final page.")
    w.go("f4")
    w.open("m4"); w.use(34, "layer.m4.mc.w1"); w.say("turn layer.m4.mc.wh 1000", "settle")
    w.flag("wheel_rotate2")
    # The grate waits half a second after the last turn, then the exit plays to the final page.
    w.say("wait 600", "settle", "expect label finalpages")


HEADER = """# {what}
# Written by tools/walkthrough/make_scripts.py from its one list of steps, with the moves of the
# two arrangement boards found by tools/walkthrough/solve_boards.py (a search over their layouts
# and tracks); change the generator and run it again (python3 tools/walkthrough/make_scripts.py),
# never this file.
"""


def render(name, continued, shots=None):
    w = Walk()
    play(w)
    out = [HEADER.format(what=WHAT[name]).rstrip("\n")]
    taken = 0
    for line in w.lines:
        if isinstance(line, tuple) and line[0] == "shot":
            if shots:
                taken += 1
                out.append(f"screenshot {shots}/{taken:03d}_{line[1]}.png")
            continue
        if isinstance(line, tuple) and line[0] == "leave":
            if continued:
                out += ["# Leave the game here and continue it in a new process.",
                        "app deactivate", "restart", f"wait {LOADER_MS}", "tap loadbtn", f"wait {CONTINUE_MS}", "settle",
                        f"expect label {line[1]}", *line[2]]
            continue
        out.append(line)
    seconds = SECONDS_PLAYED[name]
    out += ["", "# The seconds played, and the score they make on the final page.",
            f"expect value timerunss {seconds}", f'expect text total_txt "{POINTS_PER_SECOND * seconds}"']
    return "\n".join(out) + "\n"


WHAT = {
    "walkthrough": "One whole game played as a player plays it, from the loader to the final page.",
    "walkthrough_continued": "The whole game again, left and continued from the title page once or more in every chain.",
}

if __name__ == "__main__":
    if len(sys.argv) == 3 and sys.argv[1] == "--shots":
        # For looking at the play: a copy of the first script that takes a picture after every
        # checked step, written beside the pictures and never committed.
        os.makedirs(sys.argv[2], exist_ok=True)
        with open(os.path.join(sys.argv[2], "walkthrough_shots.txt"), "w") as f:
            f.write(render("walkthrough", False, sys.argv[2]))
        sys.exit(0)
    for name in WHAT:
        with open(f"tests/scripts/{name}.txt", "w") as f:
            f.write(render(name, name.endswith("continued")))
