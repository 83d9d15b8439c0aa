#!/usr/bin/env python3
"""Writes the pictures of the tutorial, stages 1 and 3 and their items. Deterministic; run from anywhere:
    python3 stages/art/make_stage_art.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import items  # noqa: E402
from kit import write  # noqa: E402

MODULES = [items]
for name in ("tutorial_art", "st01_art", "st02_art", "st03_art", "st04_art", "st06_art", "st10_art"):
    try:
        MODULES.append(__import__(name))
    except ModuleNotFoundError:
        pass


def main():
    for m in MODULES:
        for rel, svg in m.pictures().items():
            print(write(rel, svg))


if __name__ == "__main__":
    main()
