#!/usr/bin/env python3
"""Every figure of the README's performance table in one run, printed as its markdown rows.

    bench/readme_table.py BUILD_DIR [--full] [--log FILE]

First the instruction counts (callgrind; other work on the machine does not move them, so they
run side by side), then the timed figures one after another (`quarvel-bench startup frames tour
window`, three timed batches and tour rounds each, or the bench's full seven and ten with
--full), which want a quiet machine. Every line the bench printed goes to the log; the table,
headed by when, on what and under which load it ran, goes to standard output.
"""

import argparse
import concurrent.futures
import datetime
import os
import re
import subprocess
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
SIZE = "1920x1080"
SIZES = ("1920x1080", "800x480")
# The screens counted frame by frame, with the goal each has (None: the bare loop is the reference).
COUNTED_SCENES = (
    ("first-view", "first view drawn whole", 26e6),
    ("title", "title", None),
    ("title-changed", "title after its picture changed (steady state)", 120e6),
    ("closeup", "close-up open, the bar's glow zooming (drawn only where it changed)", None),
)
TIMED_SCENES = (("title", "title"), ("title-changed", "title after a change"), ("closeup", "close-up"),
                ("first-view", "first view drawn whole"))
OPENING_VIEW = "9"
WINDOW_RENDERERS = (("software", "software"), ("opengl", "OpenGL"))
START_PHASES = (("main", "until main"), ("window", "window"), ("library", "library"), ("sound", "sound"),
                ("session", "session"), ("drawn", "first frame drawn"), ("presented", "presented"))
FIGURE = re.compile(r"^(\S+): ([-0-9.e+]+) (.*?)((?:, ratio [-0-9.e+]+ vs [^,\s]+)*)$")
RATIO = re.compile(r", ratio ([-0-9.e+]+) vs ([^,\s]+)")
COUNT = re.compile(r"^callgrind\.(\S+): (\d+) instructions", re.M)


def run(command, log):
    """What the command printed, each line copied to the log as it comes."""
    env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
    lines = []
    with subprocess.Popen(command, env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True) as child:
        for line in child.stdout:
            lines.append(line)
            log.write(line)
            log.flush()
    return "".join(lines)


def count(build, log):
    """Instructions a frame of each counted scene and of its bare loop, and per close-up opening, side by side."""
    jobs = []
    for scene, _, _ in COUNTED_SCENES:
        jobs.append([str(HERE / "callgrind_frame.sh"), build, scene, SIZE])
        jobs.append([str(HERE / "callgrind_frame.sh"), build, scene, SIZE, "--bare"])
    jobs.append([str(HERE / "callgrind_opening.sh"), build, OPENING_VIEW, SIZE])
    with concurrent.futures.ThreadPoolExecutor(max_workers=6) as pool:
        return "".join(pool.map(lambda command: run(command, log), jobs))


def counts(text):
    """callgrind line name -> instructions."""
    return {name: int(n) for name, n in COUNT.findall(text)}


def figures(text):
    """name -> (value, unit, {reference: ratio}) of every figure line."""
    out = {}
    for line in text.splitlines():
        m = FIGURE.match(line)
        if m:
            out[m.group(1)] = (float(m.group(2)), m.group(3), {r: float(v) for v, r in RATIO.findall(m.group(4))})
    return out


def load():
    return os.getloadavg()[0]


class Table:
    def __init__(self, measured, counted):
        self.f = measured
        self.c = counted
        self.rows = []

    def v(self, name, digits=3):
        """The figure to `digits` significant digits, a whole number as it stands."""
        got = self.f.get(name)
        if not got:
            return "n/a"
        return f"{got[0]:.0f}" if abs(got[0]) >= 10 ** digits else f"{got[0]:.{digits}g}"

    def ratio(self, name, reference):
        got = self.f.get(name)
        return f"{got[2][reference]:.2f}" if got and reference in got[2] else "n/a"

    def row(self, figure, value, reference):
        self.rows.append(f"| {figure} | {value} | {reference} |")

    def mega(self, key):
        return f"{self.c[key] / 1e6:.1f} M" if key in self.c else "n/a"

    def instructions(self):
        for scene, label, goal in COUNTED_SCENES:
            bare = f"bare SDL loop drawing the same frames whole {self.mega(f'{scene}.bare-sdl-loop.{SIZE}')}"
            reference = f"goal {goal / 1e6:.0f} M; {bare}" if goal else bare
            self.row(f"{label}, {SIZE}, instructions a frame", self.mega(f"{scene}.{SIZE}"), reference)
        self.row(f"close-up opening, view frame {OPENING_VIEW}, {SIZE}, drawing thread's instructions an opening",
                 self.mega(f"close-up-opening.view-{OPENING_VIEW}.{SIZE}"), "the count behind the wall-clock opening below")

    def startup(self):
        self.row("start to first frame, dummy driver", f"{self.v('startup.exec-to-first-frame')} ms", "goal 300 ms")
        name = "startup.exec-to-first-present.window"
        phases = ", ".join(f"{label} {self.v(name + '.until-' + key, 2)}" for key, label in START_PHASES)
        self.row("start to first present, real window", f"{self.v(name)} ms: {phases}", "goal 300 ms")

    def waits(self):
        self.row(f"close-up opening, {SIZE}, costliest frame / median",
                 f"{self.v('close-up-opening.worst.' + SIZE)} ms / {self.v('close-up-opening.median.' + SIZE)} ms",
                 "goal 33 ms")
        kinds = [f"{self.v(f'view-change.{k}.median.{SIZE}')} ms (costliest {self.v(f'view-change.{k}.worst.{SIZE}')})"
                 for k in ("first-visit", "revisit")]
        self.row(f"view change, {SIZE}, first visit / revisit, median", " / ".join(kinds), "the black cover's 200 ms fade")
        self.row("costliest frame of a street-picture change, " + " / ".join(SIZES),
                 " / ".join(f"{self.v('frame.title.street-change.worst.' + s)} ms" for s in SIZES), "goal 33 ms")

    def frames(self):
        for size in SIZES:
            sprite = f"ref.testsprite2-1024.frame.{size}"
            for scene, label in TIMED_SCENES:
                name = f"frame.{scene}.{size}"
                value = f"{self.v(name, 2)} ms; {self.v(name + '.per-pixel', 2)} ns a pixel written"
                reference = (f"bare SDL loop {self.v(f'ref.bare-sdl-loop.{scene}.{size}', 2)} ms "
                             f"({self.ratio(name, 'bare-sdl-loop')})")
                if sprite in self.f:
                    reference += (f"; testsprite2 {self.v(sprite, 2)} ms, {self.v(f'ref.testsprite2-1024.per-pixel.{size}', 2)}"
                                  f" ns a pixel ({self.ratio(name + '.per-pixel', 'testsprite2-1024.per-pixel')} a pixel)")
                else:
                    reference += "; testsprite2 not installed"
                self.row(f"frame, {label}, {size}", value, reference)

    def memory(self):
        growth = next((k for k in self.f if k.startswith("memory.tour.growth-rounds-")), None)
        self.row(f"memory, tour at {SIZE}, peak (the bench's own copies left out)",
                 f"{self.v('memory.tour.peak-rss.' + SIZE)} MB, growth after round 2 {self.v(growth, 2) if growth else 'n/a'} MB",
                 "goal 150 MB")
        self.row("still screens: pictures / unchanged texts made again after their first frame",
                 f"{self.v('still.pictures-rasterized-after-first-frame')} / "
                 f"{self.v('still.unchanged-texts-laid-out-after-first-frame')}", "none")

    def windows(self):
        for key, label in WINDOW_RENDERERS:
            at = f"{key}.{SIZE}"
            title = f"window.title.{at}"
            self.row(f"title with snow in a window, {label}",
                     f"{self.v(title + '.presents')} presents/s of {self.frames_made(title)} frames made "
                     f"({self.ratio(title + '.presents', 'frames-made')}), {self.v(title + '.cpu')} % of a core",
                     f"bare SDL loop presenting the same frames: {self.v(f'ref.bare-sdl-loop.{title}.presents')}/s, "
                     f"{self.v(f'ref.bare-sdl-loop.{title}.cpu')} % ({self.ratio(title + '.cpu', 'bare-sdl-loop')})")
        for scene, label, goal in (("still-view", "still view", "goal 2 %"), ("paused", "paused game", "goal 1 %")):
            parts = [f"{self.v(f'window.{scene}.{k}.{SIZE}.cpu')} % ({self.v(f'window.{scene}.{k}.{SIZE}.presents', 2)} presents/s)"
                     for k, _ in WINDOW_RENDERERS]
            self.row(f"{label} in a window, " + " / ".join(name for _, name in WINDOW_RENDERERS), " / ".join(parts), goal)

    def frames_made(self, name):
        got = self.f.get(name + ".presents")
        ratio = got[2].get("frames-made") if got else None
        return f"{got[0] / ratio:.3g}" if got and ratio else "n/a"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build", help="a release build folder holding quarvel-bench")
    parser.add_argument("--full", action="store_true", help="the bench's full batches and tour rounds (twice as long)")
    parser.add_argument("--log", default=None, help="where every line the bench printed goes")
    parser.add_argument("--from-log", default=None, help="print the table of an earlier run's log, running nothing")
    args = parser.parse_args()
    if args.from_log:
        text = Path(args.from_log).read_text(encoding="utf-8")
        print_table(Table(figures(text), counts(text)), f"the run logged in {args.from_log}")
        return
    build = str(Path(args.build).resolve())
    bench = Path(build) / "quarvel-bench"
    if not bench.exists():
        sys.exit(f"no quarvel-bench in {build}: build it with Google Benchmark installed")
    log_path = Path(args.log) if args.log else Path(build) / "readme_table.log"
    commit = subprocess.run(["git", "-C", str(HERE), "rev-parse", "--short", "HEAD"], capture_output=True, text=True,
                            check=False).stdout.strip()
    start = datetime.datetime.now(datetime.timezone.utc)
    loads = [load()]
    with open(log_path, "w", encoding="utf-8") as log:
        counted = counts(count(build, log))
        loads.append(load())
        groups = ["startup", "frames", "tour", "window"]
        measured = figures(run([str(bench)] + ([] if args.full else ["--quick"]) + groups, log))
    loads.append(load())
    end = datetime.datetime.now(datetime.timezone.utc)
    print_table(Table(measured, counted),
                f"one `bench/readme_table.py{' --full' if args.full else ''}` run, release build of {commit}, "
                f"{start:%H:%M}-{end:%H:%M} UTC {end:%b %d}, load {min(loads):.1f}-{max(loads):.1f} on {os.cpu_count()} "
                f"cores (every line of it in {log_path})")


def print_table(table, source):
    for part in (table.instructions, table.startup, table.waits, table.frames, table.memory, table.windows):
        part()
    print(f"Figures of {source}.\n")
    print("| figure | value | reference |\n|---|---|---|")
    print("\n".join(table.rows))


if __name__ == "__main__":
    main()
