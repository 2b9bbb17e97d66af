#!/usr/bin/env python3
"""Writes the page the hint opens, assets/pages/walkthrough.html, from docs/walkthrough.md, so the
game's own help and the maintainers' walkthrough are one text. Run from the repository root:

    python3 tools/pages/walkthrough_page.py

It knows just the markdown that document uses: headings, paragraphs, bullet and numbered lists,
and lines of HTML (the spoiler fold) passed as they stand.
"""

import html
import re
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
SOURCE = ROOT / "docs" / "walkthrough.md"
PAGE = ROOT / "assets" / "pages" / "walkthrough.html"


def inline(text):
    return re.sub(r"`([^`]+)`", r"<code>\1</code>", html.escape(text, quote=False))


def body(lines):
    out, open_list = [], None

    def close_list():
        nonlocal open_list
        if open_list:
            out.append(f"</{open_list}>")
            open_list = None

    for line in lines:
        bullet = re.match(r"- (.*)", line)
        numbered = re.match(r"\d+\. (.*)", line)
        if bullet or numbered:
            kind = "ul" if bullet else "ol"
            if open_list != kind:
                close_list()
                out.append(f"<{kind}>")
                open_list = kind
            out.append(f"<li>{inline((bullet or numbered).group(1))}</li>")
            continue
        close_list()
        if not line.strip():
            continue
        if line.startswith("<"):
            out.append(line)
        elif line.startswith("## "):
            out.append(f"<h2>{inline(line[3:])}</h2>")
        elif line.startswith("# "):
            out.append(f"<h1>{inline(line[2:])}</h1>")
        else:
            out.append(f"<p>{inline(line)}</p>")
    close_list()
    return out


def main():
    lines = SOURCE.read_text().splitlines()
    title = lines[0].lstrip("# ").strip()
    page = ["<!DOCTYPE html>", '<html lang="en"><head><meta charset="utf-8">', f"<title>{html.escape(title)}</title>",
            '<link rel="stylesheet" href="style.css"></head>', "<body>",
            "<!-- Written by tools/pages/walkthrough_page.py from docs/walkthrough.md; edit that, not this. -->"]
    page += body(lines) + ["</body></html>", ""]
    PAGE.write_text("\n".join(page))


if __name__ == "__main__":
    main()
