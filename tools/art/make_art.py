#!/usr/bin/env python3
"""Regenerates every picture of the game (and docs/failure-pictures.md, the album's table of cats and
the browser's icons) by running each generator.
Deterministic; run from anywhere:
    python3 tools/art/make_art.py [--out DIR]
With --out the files go under DIR (mirroring the repository) instead of into the source tree."""

import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))

GENERATORS = (
    "make_cat_table.py",          # album/cat_table.inc (the album's names and profile lines)
    "make_cat_art.py",            # assets/common/catbox_*.svg, assets/fail/, docs/failure-pictures.md
    "make_album_art.py",          # assets/album/
    "shell/make_shell_art.py",    # assets/shell/
    "stage/make_stage_art.py",    # assets/stage/
    "stages/make_stage_art.py",   # assets/stages/, assets/items/, assets/ending/, assets/pieces/
    "../web/make_icons.py",       # tools/web/icons/ (the browser's home-screen icons)
)


def main(argv):
    for g in GENERATORS:
        r = subprocess.run([sys.executable, os.path.join(HERE, g)] + argv, stdout=subprocess.DEVNULL)
        if r.returncode != 0:
            print("make_art: %s failed (exit %d)" % (g, r.returncode), file=sys.stderr)
            return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
