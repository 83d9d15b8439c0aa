#!/usr/bin/env python3
"""Writes the web app's home-screen icons into tools/web/icons/: the happy cat in its box, from the
game's own art kit, drawn by the game's own SVG renderer (tools/art/render.py). Deterministic; run
from anywhere:  python3 tools/web/make_icons.py [--out DIR]   (tools/art/make_art.py runs it too, and
the art check compares its output with the committed icons byte for byte)
  icon-192.png, icon-512.png   rounded cream tile with the cat filling most of it
  icon-maskable-512.png        full-bleed cream, the cat inside the central safe circle (radius 40 %)
  apple-touch-icon.png         180 px full-bleed cream (iOS rounds the corners itself)
  favicon.png                  64 px tile, the browser tab's icon"""

import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "tools", "art"))

import catart as A  # noqa: E402
import outdir  # noqa: E402
from render import svg2png  # noqa: E402

P = A.PALETTE
SIZE = 512
# The cat in its box spans about x -150..150 and y -160..124 around the middle of the box's rim.
ART_MID_Y = -18


def cat(scale):
    happy = A.Cat(coat="orange", pattern="tabby", eye="green", expression="happy")
    rim_y = SIZE / 2 - ART_MID_Y * scale
    o = [A.ground_shadow(SIZE / 2, rim_y + 124 * scale, 150 * scale, 16 * scale, fill=P["paper"])]
    o.append(A.catbox(happy, SIZE / 2, rim_y, scale))
    o.append(A.sparkle(SIZE / 2 - 150 * scale, rim_y - 140 * scale, 14 * scale))
    o.append(A.heart(SIZE / 2 + 148 * scale, rim_y - 122 * scale, 0.8 * scale, rotate=12))
    return "".join(o)


def tile():
    o = [A.rect(16, 16, SIZE - 32, SIZE - 32, 104, fill=P["cream"], sw=10)]
    o.append(cat(1.22))
    return A.document(SIZE, SIZE, o)


def maskable():
    # Launchers cut anything outside the circle of radius 0.4 * size; keep the whole cat inside it.
    return A.document(SIZE, SIZE, cat(0.96), background=P["cream"])


def full_bleed():
    return A.document(SIZE, SIZE, cat(1.2), background=P["cream"])


def main():
    out = os.path.dirname(outdir.target("tools", "web", "icons", "icon-512.png"))
    exe = svg2png()
    with tempfile.TemporaryDirectory() as tmp:
        for name, text, sizes in (("icon", tile(), {64: "favicon", 192: "icon-192", 512: "icon-512"}),
                                  ("maskable", maskable(), {512: "icon-maskable-512"}),
                                  ("touch", full_bleed(), {180: "apple-touch-icon"})):
            src = os.path.join(tmp, name + ".svg")
            with open(src, "w") as f:
                f.write(text)
            for w, png in sizes.items():
                subprocess.check_call([exe, src, os.path.join(out, png + ".png"), str(w)])


if __name__ == "__main__":
    main()
