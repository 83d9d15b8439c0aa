#!/usr/bin/env python3
"""Checks the stage backdrops' outer edges: the left edge of a stage's first view and the right
edge of its last are the scene's own edges, and nothing there may look like a seam or a cut.

Seams: drawn as the game draws it, the outermost columns of a backdrop (OUTER) must not be darker
than the columns just inside them (INNER) by more than SEAM_DARKER over SEAM_ROWS rows or more in a
run. An outline stroked along x = 0 or x = the scene's width shows as such a dark line: a ground or
wall shape whose side sits on the edge (kit.run_off or kit.bleed takes those sides out past it), a
post or a pipe that ends on it, a joint or grout line drawn on it.

Cuts: drawn again on a canvas wider by MARGIN at each side, whatever goes on past an edge either
stops within BLEED_ZONE of it (a ground or wall taken out past it, with its outline) or runs on to
the canvas's end (a floor, a rail, a fence, a row of stones or trees drawn on past the edge: kit.run_on
and RUN_ON). A piece that stops in between is an object the edge cuts off: a tree, a flower, a lamp or
a pipe, to be moved into the view. Lines running off (a string, a wave, a board joint: at most LINE px
thick) may stop anywhere.
    python3 tools/art/check_edges.py [SOURCE_ROOT]
It draws with the game's own renderer (render.py)."""

import glob
import os
import re
import struct
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from render import svg2png  # noqa: E402

OUTER = (0, 1)            # the outermost columns, counted from the edge
INNER = (4, 5, 6, 7)      # the columns just inside them
SEAM_DARKER = 6.0         # luminance (0-255) the outer columns may be darker by
SEAM_ROWS = 12            # rows in a run that make a seam (a crossing outline or a dot makes fewer)
MARGIN = 100              # the wider canvas's extra width at each side
BLEED_ZONE = 12           # how far past an edge a shape bled out by 8 px and its outline reach
SOLID = 32                # alpha that counts as drawn
LINE = 12                 # a piece at most this thick across its rows or its columns is a line


class Bmp:
    """A 32-bit BMP as SDL writes it, read a column at a time."""

    def __init__(self, p):
        with open(p, "rb") as f:
            self.b = f.read()
        self.off, = struct.unpack_from("<I", self.b, 10)
        self.w, h, _, bpp = struct.unpack_from("<iiHH", self.b, 18)
        assert bpp == 32, "want a 32-bit BMP"
        self.h, self.up = abs(h), h > 0
        masks = struct.unpack_from("<IIII", self.b, 54)
        self.shifts = [(m & -m).bit_length() - 1 for m in masks]

    def column(self, x):
        """[(r, g, b, a)] from the top row down."""
        out = []
        for y in range(self.h):
            row = self.h - 1 - y if self.up else y
            v, = struct.unpack_from("<I", self.b, self.off + (row * self.w + x) * 4)
            out.append(tuple((v >> s) & 0xff for s in self.shifts))
        return out


def lum(p):
    return 0.2126 * p[0] + 0.7152 * p[1] + 0.0722 * p[2]


def runs(flags):
    """(first, last) of each run of true flags."""
    out, start = [], None
    for i, f in enumerate(list(flags) + [False]):
        if f and start is None:
            start = i
        elif not f and start is not None:
            out.append((start, i - 1))
            start = None
    return out


def seams(bmp):
    problems = []
    for side, at in (("left", lambda d: d), ("right", lambda d: bmp.w - 1 - d)):
        outer = [bmp.column(at(d)) for d in OUTER]
        inner = [bmp.column(at(d)) for d in INNER]
        darker = [sum(lum(c[y]) for c in inner) / len(inner) - sum(lum(c[y]) for c in outer) / len(outer)
                  for y in range(bmp.h)]
        for a, b in runs(d > SEAM_DARKER for d in darker):
            if b - a + 1 >= SEAM_ROWS:
                problems.append("a seam at the %s edge, rows %d-%d (up to %.0f darker)"
                                % (side, a, b, max(darker[a:b + 1])))
    return problems


def cuts(bmp):
    """Pieces drawn past an edge that stop between BLEED_ZONE and the wide canvas's end."""
    problems = []
    w = bmp.w - 2 * MARGIN
    for side, at in (("left", lambda d: MARGIN - 1 - d), ("right", lambda d: MARGIN + w + d)):
        # drawn[d][y]: is something drawn d + 1 px past the edge
        drawn = [[p[3] >= SOLID for p in bmp.column(at(d))] for d in range(MARGIN)]
        seen = [[False] * bmp.h for _ in range(MARGIN)]
        for d0 in range(BLEED_ZONE, MARGIN):
            for y0 in range(bmp.h):
                if not drawn[d0][y0] or seen[d0][y0]:
                    continue
                # one connected piece beyond the bleed zone
                stack, ys, reach, across, down = [(d0, y0)], [], 0, {}, {}
                seen[d0][y0] = True
                while stack:
                    d, y = stack.pop()
                    ys.append(y)
                    reach = max(reach, d + 1)
                    across[y] = across.get(y, 0) + 1
                    down[d] = down.get(d, 0) + 1
                    for dd, yy in ((d + 1, y), (d - 1, y), (d, y + 1), (d, y - 1)):
                        if BLEED_ZONE <= dd < MARGIN and 0 <= yy < bmp.h and drawn[dd][yy] and not seen[dd][yy]:
                            seen[dd][yy] = True
                            stack.append((dd, yy))
                # a line: flat (few rows in any column), or slanting away (few columns in any row over
                # more than LINE columns; a stub just past the zone is the end of something broad)
                line = (max(down.values()) <= LINE
                        or max(across.values()) <= LINE < reach - BLEED_ZONE)
                if reach < MARGIN and not line:
                    problems.append("cut by the %s edge: something in rows %d-%d stops %d px past it"
                                    % (side, min(ys), max(ys), reach))
    return problems


def widened(svg_text):
    m = re.match(r'<svg [^>]*viewBox="0 0 (\d+) (\d+)" width="\d+" height="\d+"', svg_text)
    assert m, "a backdrop starts with its viewBox, width and height"
    w, h = int(m.group(1)), int(m.group(2))
    head = '<svg xmlns="http://www.w3.org/2000/svg" viewBox="%d 0 %d %d" width="%d" height="%d"' % (
        -MARGIN, w + 2 * MARGIN, h, w + 2 * MARGIN, h)
    return head + svg_text[m.end():]


def main(argv):
    src = os.path.abspath(argv[0]) if argv else os.path.normpath(os.path.join(HERE, "..", ".."))
    exe = svg2png()
    backdrops = sorted(glob.glob(os.path.join(src, "assets", "stages", "*", "bg.svg")))
    problems = []
    with tempfile.TemporaryDirectory(prefix="boxcats-edges-") as tmp:
        for svg in backdrops:
            name = os.path.relpath(svg, src).replace(os.sep, "/")
            plain, wide_svg, wide = (os.path.join(tmp, n) for n in ("plain.bmp", "wide.svg", "wide.bmp"))
            subprocess.check_call([exe, svg, plain])
            with open(svg, encoding="utf-8") as f, open(wide_svg, "w", encoding="utf-8") as g:
                g.write(widened(f.read()))
            subprocess.check_call([exe, wide_svg, wide])
            problems += ["%s: %s" % (name, p) for p in seams(Bmp(plain)) + cuts(Bmp(wide))]
    for p in problems:
        print(p)
    print("check_edges: %d backdrops, %d problems" % (len(backdrops), len(problems)))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
