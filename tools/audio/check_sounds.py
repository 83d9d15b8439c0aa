#!/usr/bin/env python3
"""Checks that the committed sounds are exactly what their generators make: regenerates every
effect and the music into a temporary folder and compares byte for byte. Every file under
assets/sounds/ must come from a generator. Never writes into the source tree.
    python3 tools/audio/check_sounds.py [SOURCE_ROOT]
Byte for byte holds for the same sox and libvorbis (the Debian release CI runs on)."""

import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))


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
    with tempfile.TemporaryDirectory(prefix="boxcats-sounds-") as tmp:
        r = subprocess.run([sys.executable, os.path.join(src, "tools", "audio", "make_sounds.py"), "--out", tmp],
                           env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        if r.returncode != 0:
            print(r.stdout, end="")
            print("check_sounds: the generators failed")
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
        committed = {"assets/sounds/" + p for p in files_under(os.path.join(src, "assets", "sounds"))}
        for rel in sorted(committed - made):
            problems.append("no generator makes: " + rel)
    for p in problems:
        print(p)
    print("check_sounds: %d generated files, %d problems" % (len(made), len(problems)))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
