#!/usr/bin/env python3
"""Writes album/cat_table.inc, the album's names and profile lines of the 24 cats, from cats.py,
so the game and the pictures read one table. Deterministic; run from anywhere:
    python3 tools/art/make_cat_table.py [--out DIR]"""

import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import cats as K  # noqa: E402
import outdir  # noqa: E402


def c_string(s):
    # JSON's escapes are C's for the printable ASCII the lines use
    assert all(32 <= ord(ch) < 127 for ch in s), s
    return json.dumps(s)


def main():
    rows = ["// Made by tools/art/make_cat_table.py from tools/art/cats.py: edit the table there.",
            "// The album cats in order, cat 1 first: {name, profile line}."]
    for n in range(1, K.COUNT + 1):
        rows.append("{%s, %s}," % (c_string(K.name(n)), c_string(K.line(n))))
    with open(outdir.target("album", "cat_table.inc"), "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(rows) + "\n")


if __name__ == "__main__":
    main()
