#!/usr/bin/env python3
"""Writes the pictures of the tutorial, stages 1 and 3 and their items. Deterministic; run from anywhere:
    python3 tools/art/stages/make_stage_art.py [--out DIR]
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import items  # noqa: E402
from kit import write  # noqa: E402

MODULES = [items]
STAGES = (
    "tutorial_art",
    "st01_art",
    "st02_art",
    "st03_art",
    "st04_art",
    "st05_art",
    "st06_art",
    "st07_art",
    "st08_art",
    "st09_art",
    "st10_art",
    "st11_art",
    "st12_art",
    "st13_art",
    "st14_art",
    "st15_art",
    "st16_art",
    "st17_art",
    "st18_art",
    "st19_art",
    "st20_art",
    "st21_art",
    "st22_art",
    "st23_art",
    "st24_art",
    "st25_art",
    "ending_art",
)
MODULES += [__import__(name) for name in STAGES]


def main():
    for m in MODULES:
        for rel, svg in m.pictures().items():
            print(write(rel, svg))


if __name__ == "__main__":
    main()
