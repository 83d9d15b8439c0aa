#!/usr/bin/env python3
"""Checks that every album cat tells apart from every other by its coat alone, at the size a
390-point-wide phone shows the album's small entry (one pixel a point).

Each cat is drawn as the entry draws it (head and front paws over the box rim, the entry's scale)
but with one face for all: the same expression and the same eye colour, so only the coat differs.
The two pictures are compared pixel by pixel where both cats are: the measure is the share of
those pixels whose colours differ by at least SEEN_DELTA_E in CIELAB with lightness counted at half
weight (as the CMC 2:1 acceptability measure does: a lighter or darker coat of the same hue, grey
against silver or white against silver, reads as the same cat at a glance; another hue does not). Two cats pass when
that share reaches MIN_SHARE. A tabby's thin stripes in its own shade blend away at this size and
count for little; a patch, a white blaze or a coat of another colour count for a lot.
    python3 tools/art/check_cats.py [--table]
It draws with the game's own renderer (render.py); --table prints every pair."""

import os
import struct
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import catart as A  # noqa: E402
import cats as K  # noqa: E402
from render import svg2png  # noqa: E402

SEEN_DELTA_E = 15.0
L_WEIGHT = 0.5
MIN_SHARE = 0.15
ENTRY_W, ENTRY_H, ENTRY_SCALE = 200, 160, 0.48   # the album entry card and its cat (make_album_art)
PHONE_PX = round(ENTRY_W * 390 / 720)            # the card's width on a 390-point-wide phone


def coat_only(n):
    looks = K.looks(n)
    looks["eye"] = "green"
    cat = A.Cat(expression="neutral", no_extras=True, **looks)
    return A.document(ENTRY_W, ENTRY_H, [A.cat_svg(cat, "box", 100, 94, ENTRY_SCALE)])


def read_bmp(p):
    """(width, height, rows of (r, g, b, a)) of a 32-bit BMP as SDL writes it."""
    with open(p, "rb") as f:
        b = f.read()
    off, = struct.unpack_from("<I", b, 10)
    w, h, _, bpp = struct.unpack_from("<iiHH", b, 18)
    assert bpp == 32, "want a 32-bit BMP"
    masks = struct.unpack_from("<IIII", b, 54)
    shifts = [(m & -m).bit_length() - 1 for m in masks]
    rows = []
    for y in range(abs(h)):
        row = []
        for x in range(w):
            v, = struct.unpack_from("<I", b, off + (y * w + x) * 4)
            row.append(tuple((v >> s) & 0xff for s in shifts))
        rows.append(row)
    if h > 0:
        rows.reverse()
    return w, abs(h), rows


def lab(rgb):
    def lin(c):
        c /= 255.0
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = (lin(c) for c in rgb)
    x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047
    y = 0.2126 * r + 0.7152 * g + 0.0722 * b
    z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883

    def f(t):
        return t ** (1 / 3) if t > 0.008856 else 7.787 * t + 16 / 116
    fx, fy, fz = f(x), f(y), f(z)
    return L_WEIGHT * (116 * fy - 16), 500 * (fx - fy), 200 * (fy - fz)


def render_all(svg2png):
    pics = {}
    with tempfile.TemporaryDirectory(prefix="boxcats-cats-") as tmp:
        for n in range(1, K.COUNT + 1):
            svg, bmp = os.path.join(tmp, "%d.svg" % n), os.path.join(tmp, "%d.bmp" % n)
            with open(svg, "w") as f:
                f.write(coat_only(n))
            subprocess.check_call([svg2png, svg, bmp, str(PHONE_PX)])
            w, h, rows = read_bmp(bmp)
            pics[n] = [[(lab(p[:3]) if p[3] >= 128 else None) for p in row] for row in rows]
    return pics


def share_apart(a, b):
    """The share of the pixels where both cats are whose colours differ by SEEN_DELTA_E or more."""
    seen, count = 0, 0
    for ra, rb in zip(a, b):
        for pa, pb in zip(ra, rb):
            if pa is None or pb is None:
                continue
            count += 1
            if sum((u - v) ** 2 for u, v in zip(pa, pb)) >= SEEN_DELTA_E ** 2:
                seen += 1
    return seen / count


def main(argv):
    pics = render_all(svg2png())
    pairs = sorted(((share_apart(pics[i], pics[j]), i, j) for i in range(1, K.COUNT + 1)
                    for j in range(i + 1, K.COUNT + 1)))
    if "--table" in argv:
        for d, i, j in pairs:
            print("%5.1f %%  %s / %s" % (100 * d, K.name(i), K.name(j)))
    close = [(d, i, j) for d, i, j in pairs if d < MIN_SHARE]
    for d, i, j in close:
        print("too alike at phone size: %s and %s (%.1f %% of the coat differs, want %.0f %%)"
              % (K.name(i), K.name(j), 100 * d, 100 * MIN_SHARE))
    d, i, j = pairs[0]
    print("check_cats: %d pairs; the closest, %s and %s, differ on %.1f %% of the coat (at least %.0f %%)"
          % (len(pairs), K.name(i), K.name(j), 100 * d, 100 * MIN_SHARE))
    return 1 if close else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
