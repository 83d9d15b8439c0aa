#!/usr/bin/env python3
"""Checks that the committed pictures are exactly what their generators make: regenerates every
picture (and the album's table of cats, the browser's icons) into a temporary folder and compares
byte for byte. Every SVG under assets/ and every icon under tools/web/icons/ must come from a
generator, except the hand-made test fixtures below. Never writes into the source tree.
    python3 tools/art/check_art.py [SOURCE_ROOT]"""

import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))

# Hand-drawn fixtures for the renderer's own tests; no generator owns them.
HAND_MADE = {
    "assets/test/rounded_box.svg",
    "assets/test/star.svg",
}


def files_under(top):
    found = set()
    for d, dirs, names in os.walk(top):
        dirs[:] = [x for x in dirs if x != "__pycache__"]
        for n in names:
            found.add(os.path.relpath(os.path.join(d, n), top).replace(os.sep, "/"))
    return found


def main(argv):
    src = os.path.abspath(argv[0]) if argv else os.path.normpath(os.path.join(HERE, "..", ".."))
    env = dict(os.environ, PYTHONDONTWRITEBYTECODE="1")
    env.pop("BOXCATS_ART_OUT", None)
    with tempfile.TemporaryDirectory(prefix="boxcats-art-") as tmp:
        r = subprocess.run([sys.executable, os.path.join(src, "tools", "art", "make_art.py"), "--out", tmp], env=env)
        if r.returncode != 0:
            print("check_art: the generators failed")
            return 1
        made = files_under(tmp)
        problems = []
        for rel in sorted(made):
            mine = os.path.join(src, rel)
            if not os.path.isfile(mine):
                problems.append("generated but not committed: " + rel)
                continue
            with open(os.path.join(tmp, rel), "rb") as a, open(mine, "rb") as b:
                if a.read() != b.read():
                    problems.append("differs from its generator: " + rel)
        committed = {"assets/" + p for p in files_under(os.path.join(src, "assets")) if p.endswith(".svg")}
        committed |= {"tools/web/icons/" + p for p in files_under(os.path.join(src, "tools", "web", "icons"))}
        for rel in sorted(committed - made - HAND_MADE):
            problems.append("no generator makes: " + rel)
    for p in problems:
        print(p)
    print("check_art: %d generated files, %d problems" % (len(made), len(problems)))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
