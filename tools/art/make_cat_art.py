#!/usr/bin/env python3
"""Writes the cat pictures: the stage cat boxes (assets/common/catbox_*.svg) and the failure
pictures (assets/fail/failNN.svg). Output is deterministic; run from anywhere:
    python3 tools/art/make_cat_art.py [--out DIR]
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import catart as A  # noqa: E402
import failscenes  # noqa: E402
import outdir  # noqa: E402


def stage_cat(**kw):
    """The default stage cat: orange tabby, green eyes."""
    args = dict(coat="orange", pattern="tabby", eye="green")
    args.update(kw)
    return A.Cat(**args)


def catbox_picture(cat, extra_back="", extra_front="", empty=False):
    rim_x, rim_y, k = 150, 196, 0.92
    body = [A.ground_shadow(150, 290, 120, 10)]
    body.append(extra_back)
    body.append(A.catbox(cat, rim_x, rim_y, k, empty=empty))
    body.append(extra_front)
    return A.document(300, 300, body)


def stage_pictures():
    out = {}
    out["catbox_idle.svg"] = catbox_picture(
        stage_cat(expression="hopeful", look=(0.0, -0.7)),
        extra_front=A.sparkle(54, 58, 11) + A.sparkle(250, 44, 8))
    happy = stage_cat(expression="eating", extras=("blush",))
    fish = A.group(A.fish(0, 0, 0.5, rotate=12), 150 + 30, 196 + (-62 + 31) * 0.92)
    out["catbox_happy.svg"] = catbox_picture(
        happy,
        extra_front=fish + A.heart(50, 70, 1.0, rotate=-16) + A.heart(254, 52, 1.2, rotate=14)
        + A.heart(236, 110, 0.7, rotate=24))
    out["catbox_sad.svg"] = catbox_picture(
        stage_cat(expression="sad", extras=("tear", "gloom")))
    out["catbox_surprised.svg"] = catbox_picture(
        stage_cat(expression="surprised", extras=("exclaim",)),
        extra_front=A.motion_lines(40, 80, 26, 3, 12, 200, A.OUT, 3.5)
        + A.motion_lines(262, 80, 26, 3, 12, -20, A.OUT, 3.5))
    hairs = (A.path("M0,0 Q8,-10 18,-6", stroke=A.COATS["orange"], sw=3)
             + A.path("M26,-16 Q32,-26 42,-22", stroke=A.COATS["orange"], sw=3))
    out["catbox_empty.svg"] = catbox_picture(None, empty=True, extra_front=A.group(hairs, 170, 150))
    return out


def write(rel, text):
    p = outdir.target(rel)
    with open(p, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)
    return p


def main():
    written = []
    for name, svg in stage_pictures().items():
        written.append(write(os.path.join("assets", "common", name), svg))
    for n, (desc, svg) in sorted(failscenes.scenes().items()):
        written.append(write(os.path.join("assets", "fail", "fail%02d.svg" % n), svg))
    index = ["# Failure pictures", "",
             "Frames 2..25 of the failure board; file `assets/fail/failNN.svg` (600 x 520).", ""]
    for n, (desc, svg) in sorted(failscenes.scenes().items()):
        index.append("- %02d: %s" % (n, desc))
    written.append(write(os.path.join("docs", "failure-pictures.md"), "\n".join(index) + "\n"))
    for p in written:
        print(os.path.relpath(p, outdir.root()))


if __name__ == "__main__":
    main()
