#!/usr/bin/env python3
"""Writes the main timeline `Ads`, assets/library/ads.json: its fourteen screens and what lies
on each, in display order (a later child lies above an earlier one). The views' layers come from
views.py and the bar, the caption and the examine panel from inventory.py; everything else is
placed here. Run from the repository root:

    python3 tools/art/main_timeline.py

The file keeps one child a line, so that a change reads as one line. Edit this script, not its
output.
"""

import json

import inventory
import views
from palette import LIBRARY

LOADER, TITLE, INSTRUCTIONS = 1, 2, 3
FIRST_VIEW = 4
LAST_VIEW = FIRST_VIEW + len(views.VIEWS) - 1
FINAL = LAST_VIEW + 1
LABELS = {"loader": LOADER, "playpage": TITLE, "instrcutionpage": INSTRUCTIONS,
          **{v.label: FIRST_VIEW + k for k, v in enumerate(views.VIEWS)}, "finalpages": FINAL}
IN_VIEWS = (FIRST_VIEW, LAST_VIEW)
ALWAYS = (LOADER, FINAL)


def on(frames, child):
    """`child` on one frame, or on a (first, last) span of them."""
    first, last = frames if isinstance(frames, tuple) else (frames, frames)
    return child | {"from": first, "to": last}


def children():
    return [
        on(LOADER, {"name": "loader_mc", "clip": "Symbol1copy173_1", "x": 0, "y": 0}),
        on(TITLE, {"clip": "TitleBackdrop"}),
        on(TITLE, {"name": "play_btn", "clip": "PlayButton", "x": 400, "y": 360}),
        on(TITLE, {"name": "loadbtn", "clip": "ContinueButton", "x": 400, "y": 428}),
        on(INSTRUCTIONS, {"clip": "InstructionBackdrop"}),
        on(INSTRUCTIONS, {"name": "next_btn", "clip": "NextButton", "x": 400, "y": 438}),
        *[on(LABELS[v.label], {"name": "layer", "clip": v.cls}) for v in views.VIEWS],
        on(IN_VIEWS, {"name": "Left_btn", "clip": "ArrowLeft", "x": 32, "y": 230}),
        on(IN_VIEWS, {"name": "Right_btn", "clip": "ArrowRight", "x": 768, "y": 230}),
        on(IN_VIEWS, {"name": "Up_btn", "clip": "ArrowUp", "x": 400, "y": 30}),
        on(IN_VIEWS, {"name": "Down_btn", "clip": "ArrowDown", "x": 400, "y": 370}),
        # The bar and the panel lie above the views and their arrows, below the popups and covers.
        *[on(IN_VIEWS, c) for c in inventory.MAIN_TIMELINE_CHILDREN],
        on(FINAL, {"clip": "FinalBackdrop"}),
        on(FINAL, {"name": "total_txt", "text": {"font": "DejaVuSans-Bold", "size": 56, "color": "#f6c560",
                                                  "width": 226, "height": 68, "align": "center", "value": "0"},
                   "x": 287, "y": 270}),
        on(FINAL, {"name": "again_btn", "clip": "AgainButton", "x": 400, "y": 412}),
        on((TITLE, INSTRUCTIONS), {"name": "rateBtn", "clip": "RateButton", "x": 752, "y": 48}),
        on(FINAL, {"name": "rateBtn", "clip": "RateButton", "x": 752, "y": 48}),
        on(TITLE, {"name": "quit_link", "clip": "Symbol1copy41_13", "x": 64, "y": 34}),
        on(TITLE, {"name": "privacy_link", "clip": "Symbol1copy19_61", "x": 70, "y": 454}),
        on(TITLE, {"name": "sounds_link", "clip": "Symbol69copy2_760", "x": 190, "y": 454}),
        on(TITLE, {"name": "games_link", "clip": "hodwdcan_755", "x": 730, "y": 454}),
        on(IN_VIEWS, {"name": "tmt", "clip": "ClockDisplay", "x": 6, "y": 6, "mouseEnabled": False,
                      "mouseChildren": False}),
        on(IN_VIEWS, {"name": "mute_btn", "clip": "SoundButton", "x": 700, "y": 26}),
        on(IN_VIEWS, {"name": "walk_btn", "clip": "HintButton", "x": 752, "y": 26}),
        on(IN_VIEWS, {"name": "mute_bg", "clip": "Symbol199copy2_280", "x": 0, "y": -650}),
        on(IN_VIEWS, {"name": "watch_vid", "clip": "Symbol2copy50_293", "x": 0, "y": 0, "visible": False}),
        on(IN_VIEWS, {"name": "network_check", "clip": "Symbol6copy2_298"}),
        on(TITLE, {"name": "newgamepop", "clip": "NewGamePopup", "x": 0, "y": 0, "visible": False}),
        on(ALWAYS, {"name": "popUp", "clip": "NetworkPopup", "x": 0, "y": 0, "visible": False}),
        on(ALWAYS, {"name": "backpop", "clip": "morebg_7_9", "x": 0, "y": -410}),
        on(IN_VIEWS, {"name": "BlackTween", "clip": "BlackTweenCover", "x": 0, "y": 0}),
        on(ALWAYS, {"name": "BlackTween1", "clip": "waedsads_53", "x": 0, "y": 0}),
    ]


def main():
    ads = {"frames": FINAL, "labels": LABELS}
    lines = ["{", ' "classes": {', '  "Ads": {']
    lines += [f'   "{key}": {json.dumps(value)},' for key, value in ads.items()]
    lines.append('   "children": [')
    lines.append(",\n".join("    " + json.dumps(c) for c in children()))
    lines += ["   ]", "  }", " }", "}"]
    (LIBRARY / "ads.json").write_text("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
