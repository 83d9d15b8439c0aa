#!/usr/bin/env python3
"""Writes the cat pictures: the cat box faces and the failure pictures of the tutorial's and stage
25's cat (assets/common/catbox_*.svg, assets/fail/failNN.svg) and of each album cat N for its stage
(assets/cats/catNN/box_*.svg, assets/cats/catNN/failFF.svg). Output is deterministic; run from anywhere:
    python3 tools/art/make_cat_art.py [--out DIR]
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import catart as A  # noqa: E402
import cats as K  # noqa: E402
import failscenes  # noqa: E402
import outdir  # noqa: E402


def catbox_picture(cat, extra_back="", extra_front="", empty=False):
    rim_x, rim_y, k = 150, 196, 0.92
    body = [A.ground_shadow(150, 290, 120, 10)]
    body.append(extra_back)
    body.append(A.catbox(cat, rim_x, rim_y, k, empty=empty))
    body.append(extra_front)
    return A.document(300, 300, body)


def box_pictures(n):
    """The five cat box faces of cat n (0: the tutorial's and stage 25's cat)."""
    def stage_cat(**kw):
        return K.cat(n, **kw)

    out = {}
    out["idle.svg"] = catbox_picture(
        stage_cat(expression="hopeful", look=(0.0, -0.7)),
        extra_front=A.sparkle(54, 58, 11) + A.sparkle(250, 44, 8))
    happy = stage_cat(expression="eating", extras=("blush",))
    fish = A.group(A.fish(0, 0, 0.5, rotate=12), 150 + 30, 196 + (-62 + 31) * 0.92)
    out["happy.svg"] = catbox_picture(
        happy,
        extra_front=fish + A.heart(50, 70, 1.0, rotate=-16) + A.heart(254, 52, 1.2, rotate=14)
        + A.heart(236, 110, 0.7, rotate=24))
    out["sad.svg"] = catbox_picture(
        stage_cat(expression="sad", extras=("tear", "gloom")))
    out["surprised.svg"] = catbox_picture(
        stage_cat(expression="surprised", extras=("exclaim",)),
        extra_front=A.motion_lines(40, 80, 26, 3, 12, 200, A.OUT, 3.5)
        + A.motion_lines(262, 80, 26, 3, 12, -20, A.OUT, 3.5))
    fur = stage_cat().base
    hairs = (A.path("M0,0 Q8,-10 18,-6", stroke=fur, sw=3)
             + A.path("M26,-16 Q32,-26 42,-22", stroke=fur, sw=3))
    out["empty.svg"] = catbox_picture(None, empty=True, extra_front=A.group(hairs, 170, 150))
    return out


def write(rel, text):
    p = outdir.target(rel)
    with open(p, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)
    return p


def cat_dir(n):
    return os.path.join("assets", "cats", "cat%02d" % n)


def main():
    written = []
    for name, svg in box_pictures(0).items():
        written.append(write(os.path.join("assets", "common", "catbox_" + name), svg))
    generic = failscenes.scenes(0)
    for f, (desc, svg) in sorted(generic.items()):
        written.append(write(os.path.join("assets", "fail", "fail%02d.svg" % f), svg))
    # stage n's own cat: its box faces and the failure pictures its stage can show
    assert sorted(K.FAIL_FRAMES) == list(range(1, K.COUNT + 1))
    for n in range(1, K.COUNT + 1):
        for name, svg in box_pictures(n).items():
            written.append(write(os.path.join(cat_dir(n), "box_" + name), svg))
        frames = K.FAIL_FRAMES[n]
        if frames:
            scenes = failscenes.scenes(n)
            for f in frames:
                written.append(write(os.path.join(cat_dir(n), "fail%02d.svg" % f), scenes[f][1]))
    index = ["# Failure pictures", "",
             "Frames 2..25 of the failure board, 600 x 520. `assets/fail/failNN.svg` shows the tutorial's and",
             "stage 25's cat; stage N (1..24) shows its own cat N in `assets/cats/catNN/failFF.svg`, made only",
             "for the frames that stage can reach (`FAIL_FRAMES` in tools/art/cats.py).", ""]
    for f, (desc, svg) in sorted(generic.items()):
        index.append("- %02d: %s" % (f, desc))
    written.append(write(os.path.join("docs", "failure-pictures.md"), "\n".join(index) + "\n"))
    for p in written:
        print(os.path.relpath(p, outdir.root()))


if __name__ == "__main__":
    main()
