"""Shared drawing helpers for the stage pictures, on top of tools/art/catart.py."""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))

import catart as A  # noqa: E402,F401
import outdir  # noqa: E402
from catart import (OUT, PALETTE as P, WHITE, circle, document, ellipse, group, light, line,  # noqa: E402,F401
                    mix, path, polygon, polyline, rect, shade)

CREAM, PAPER, CARD = P["cream"], P["paper"], P["card"]
CARD_L, CARD_S = P["card_light"], P["card_shade"]
CORAL, PINK, LEAF, SKY, SUN = P["coral"], P["pink"], P["leaf"], P["sky"], P["sun"]
WOOD = "#c98b55"
WOOD_D = shade(WOOD, 0.3)
GRASS = "#a8d38a"
GRASS_D = "#8cc06c"
METAL = "#c9d3dc"


def shaded(d, base, cx, cy, sw=6, k=0.93, dx=-3.0, dy=-4.0, hi=None):
    """Flat fill, a darker crescent at the lower right, an optional highlight and the outline.
    (cx, cy) is the middle of the shape: the lighter copy shrinks towards it."""
    out = [path(d, fill=shade(base, 0.2), stroke=None)]
    t = "translate(%s %s) scale(%s) translate(%s %s)" % (cx + dx, cy + dy, k, -cx, -cy)
    out.append('<g transform="%s">%s</g>' % (t, path(d, fill=base, stroke=None)))
    if hi:
        out.append(hi)
    out.append(path(d, stroke=OUT, sw=sw))
    return "".join(out)


def shaded_ellipse(cx, cy, rx, ry, base, sw=6, hi=True):
    out = [ellipse(cx, cy, rx, ry, fill=shade(base, 0.2), stroke=None),
           ellipse(cx - rx * 0.06, cy - ry * 0.08, rx * 0.92, ry * 0.9, fill=base, stroke=None)]
    if hi:
        out.append(ellipse(cx - rx * 0.45, cy - ry * 0.45, rx * 0.2, ry * 0.13, fill=light(base, 0.45),
                           stroke=None, transform="rotate(-30 %s %s)" % (cx - rx * 0.45, cy - ry * 0.45)))
    out.append(ellipse(cx, cy, rx, ry, stroke=OUT, sw=sw))
    return "".join(out)


def blob(cx, cy, rx, ry, bumps=9, amp=0.18, phase=0.0):
    """A closed cloud/bush outline made of round bumps, as path data."""
    import math
    pts = []
    for i in range(bumps):
        a = phase + 2 * math.pi * i / bumps
        pts.append((cx + rx * math.cos(a), cy + ry * math.sin(a)))
    d = "M%.1f,%.1f" % pts[0]
    for i in range(bumps):
        p0, p1 = pts[i], pts[(i + 1) % bumps]
        mx, my = (p0[0] + p1[0]) / 2, (p0[1] + p1[1]) / 2
        ox, oy = mx - cx, my - cy
        c = 1 + amp * 2.2
        d += " Q%.1f,%.1f %.1f,%.1f" % (cx + ox * c, cy + oy * c, p1[0], p1[1])
    return d + " Z"


def rrect(x, y, w, h, r):
    return ("M%s,%s L%s,%s Q%s,%s %s,%s L%s,%s Q%s,%s %s,%s L%s,%s Q%s,%s %s,%s L%s,%s Q%s,%s %s,%s Z"
            % (x + r, y, x + w - r, y, x + w, y, x + w, y + r, x + w, y + h - r, x + w, y + h, x + w - r, y + h,
               x + r, y + h, x, y + h, x, y + h - r, x, y + r, x, y, x + r, y))


def write(rel, text):
    p = outdir.target(rel)
    with open(p, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)
    return rel


# ---------------------------------------------------------------- scene pieces

SCENE_W, SCENE_H = 1970, 1280


def bleed(d, by=8):
    """Path data of a shape that runs to the scene's side edges, moved out past them: an outline
    stroked along x = 0 or x = SCENE_W would show as a darker seam at the first and last view's edge."""
    import re

    def out(m):
        x = float(m.group(2))
        if x <= 0:
            x -= by
        elif x >= SCENE_W:
            x += by
        return "%s%s,%s" % (m.group(1), ("%g" % x), m.group(3))
    return re.sub(r"(^|[ MLCQTS])(-?\d+(?:\.\d+)?),(-?\d+(?:\.\d+)?)", out, d)


def run_off(d, by=8):
    """Path data of a shape whose sides lie on the scene's side edges, each straight stretch along
    an edge taken out past it (across, along, back), so that its outline shows no seam at the first
    and the last view's edge. Unlike bleed, every curve stays exactly where it was.
    Absolute M, L, C, Q and Z only."""
    import re

    def side(pt):
        return -1 if pt[0] <= 0 else 1 if pt[0] >= SCENE_W else 0

    def out(pt):
        return "%g,%g" % (pt[0] + side(pt) * by, pt[1])

    def fmt(pt):
        return "%g,%g" % pt

    def along(a, b):
        return side(a) != 0 and side(a) == side(b)

    o, start, cur, cmd = [], None, None, None
    for c, x, y in re.findall(r"([A-Za-z])|(-?\d+(?:\.\d+)?),(-?\d+(?:\.\d+)?)", d):
        if c:
            if c not in "MLCQZ":
                raise ValueError("run_off takes absolute M, L, C, Q and Z: " + c)
            cmd, pts = c, []
            if c == "Z":
                if along(cur, start):
                    o.append("L%s L%s" % (out(cur), out(start)))
                o.append("Z")
                cur = start
            continue
        pt = (float(x), float(y))
        pts.append(pt)
        if cmd == "M":
            o.append("M" + fmt(pt))
            start = cur = pt
            cmd, pts = "L", []
        elif cmd == "L":
            o.append("L%s L%s L%s" % (out(cur), out(pt), fmt(pt)) if along(cur, pt) else "L" + fmt(pt))
            cur = pt
        elif len(pts) == {"C": 3, "Q": 2}[cmd]:
            o.append(cmd + " ".join(fmt(q) for q in pts))
            cur, pts = pt, []
    return " ".join(o)


RUN_ON = 120


def run_on(x0, step):
    """The first x of a row of repeated things (fence posts, stones, tiles, logs) that starts at
    x0, moved back by an even number of steps (an alternating row keeps its order) to start
    RUN_ON past the scene's left edge; run the row on to SCENE_W + RUN_ON. A row that stops just
    past an edge would end in a cut-off piece there (tools/art/check_edges.py)."""
    k = 0
    while x0 - k * step > -RUN_ON:
        k += 2
    return x0 - k * step


def vgrad(gid, y1, y2, stops):
    s = "".join('<stop offset="%d%%" stop-color="%s"/>' % (o, c) for o, c in stops)
    return ('<defs><linearGradient id="%s" x1="0" y1="%s" x2="0" y2="%s" gradientUnits="userSpaceOnUse">'
            '%s</linearGradient></defs>' % (gid, y1, y2, s))


def cloud(x, y, s=1.0):
    d = ("M-70,20 C-96,20 -98,-14 -70,-14 C-68,-40 -30,-48 -14,-26 C-4,-52 40,-52 46,-20 "
         "C76,-26 92,12 66,20 Z")
    return group(path(d, fill=WHITE, stroke=mix(SKY, OUT, 0.25), sw=4)
                 + path("M-50,4 Q-30,12 -6,6", stroke=mix(SKY, WHITE, 0.55), sw=4), x, y, s)


def tuft(x, y, s=1.0, c=None):
    c = c or GRASS_D
    d = "M-16,0 Q-14,-16 -20,-26 Q-6,-16 -4,-4 Q-2,-24 4,-32 Q6,-16 6,-4 Q12,-18 22,-22 Q14,-10 14,0 Z"
    return group(path(d, fill=c, stroke=shade(c, 0.3), sw=3), x, y, s)


def flower(x, y, s=1.0, petal=None, stem=True):
    petal = petal or PINK
    o = []
    if stem:
        o.append(path("M0,0 Q-4,26 2,52", stroke=shade(LEAF, 0.2), sw=4))
        o.append(path("M0,30 Q12,22 18,30 Q10,38 0,34 Z", fill=LEAF, stroke=shade(LEAF, 0.35), sw=2.5))
    for i in range(5):
        o.append(group(ellipse(0, -11, 7, 10, fill=petal, stroke=OUT, sw=3), 0, 0, 1.0, i * 72))
    o.append(circle(0, 0, 6, fill=SUN, stroke=OUT, sw=3))
    return group(o, x, y, s)


def fence(x0, x1, y, h=150, c=None, rails_from=None):
    """Picket fence; (y) is the bottom of the posts. The rails start 10 px before the first post,
    or at rails_from."""
    c = c or "#f3dcb8"
    o = []
    r0 = x0 - 10 if rails_from is None else rails_from
    o.append(rect(r0, y - h * 0.72, x1 + 10 - r0, 18, 6, fill=shade(c, 0.12), sw=4))
    o.append(rect(r0, y - h * 0.32, x1 + 10 - r0, 18, 6, fill=shade(c, 0.12), sw=4))
    x = x0
    while x < x1:
        d = "M%d,%d L%d,%d L%d,%d L%d,%d L%d,%d Z" % (x, y, x, y - h + 16, x + 19, y - h, x + 38, y - h + 16,
                                                    x + 38, y)
        o.append(path(d, fill=c, sw=4))
        o.append(path("M%d,%d L%d,%d" % (x + 30, y - h + 22, x + 30, y - 6), stroke=shade(c, 0.14), sw=5))
        x += 58
    return "".join(o)


GARDEN_CLOUDS = ((170, 170, 1.1), (760, 120, 0.8), (1120, 230, 1.0), (1850, 300, 0.75), (420, 330, 0.6))


def garden_bg(extra_back="", extra_front="", ground_y=700, sky=("#bfe4f4", "#fff4e0"), clouds=GARDEN_CLOUDS):
    W, H = SCENE_W, SCENE_H
    o = [vgrad("sky", 0, ground_y, [(0, sky[0]), (100, sky[1])]),
         vgrad("grass", ground_y, H, [(0, "#b9dd98"), (100, "#9fcd7e")]),
         rect(0, 0, W, ground_y + 40, 0, fill="url(#sky)", stroke=None)]
    # sun and clouds
    o.append(circle(1620, 170, 62, fill=light(SUN, 0.35), stroke=None))
    o.append(circle(1620, 170, 46, fill=SUN, stroke=shade(SUN, 0.3), sw=4))
    for cx, cy, s in clouds:
        o.append(cloud(cx, cy, s))
    # far hills
    o.append(path(bleed("M0,%d C200,%d 380,%d 600,%d C820,%d 980,%d 1240,%d C1480,%d 1700,%d 1970,%d L1970,%d L0,%d Z"
                        % (ground_y - 90, ground_y - 170, ground_y - 190, ground_y - 110, ground_y - 40,
                           ground_y - 180, ground_y - 130, ground_y - 70, ground_y - 200, ground_y - 110,
                           ground_y + 20, ground_y + 20)), fill="#d6ecbc", stroke="#b7d79a", sw=4))
    o.append(extra_back)
    o.append(fence(run_on(-20, 58), W + RUN_ON, ground_y + 10, 150))
    # lawn
    o.append(path(bleed("M0,%d Q500,%d 985,%d Q1470,%d 1970,%d L1970,%d L0,%d Z"
                        % (ground_y, ground_y - 16, ground_y, ground_y + 16, ground_y, H + 8, H + 8)),
                  fill="url(#grass)", stroke="#8cbf6c", sw=5))
    for i, (tx, ty) in enumerate(((90, 760), (520, 990), (700, 820), (880, 980), (1180, 990), (1330, 800),
                                  (1520, 1000), (1780, 780), (1930, 960), (300, 1010), (1060, 760))):
        o.append(tuft(tx, ty, 1.0 + (i % 3) * 0.2))
    o.append(extra_front)
    return document(W, H, o)


def bush_shape(cx, cy, rx, ry, phase=0.3):
    return blob(cx, cy, rx, ry, 9, 0.16, phase)


def bush(cx, cy, rx, ry, c=None, berries=()):
    c = c or "#7cbf62"
    d = bush_shape(cx, cy, rx, ry)
    o = [shaded(d, c, cx, cy, sw=6, k=0.92, dx=-6, dy=-8)]
    for bx, by, r in ((cx - rx * 0.4, cy - ry * 0.35, 0.22), (cx + rx * 0.3, cy - ry * 0.1, 0.18),
                      (cx - rx * 0.05, cy + ry * 0.35, 0.2)):
        o.append(path("M%.1f,%.1f q%.1f,%.1f %.1f,0" % (bx - rx * r / 2, by, rx * r / 2, -ry * r * 0.6, rx * r),
                      stroke=light(c, 0.35), sw=4))
    for bx, by in berries:
        o.append(circle(bx, by, 9, fill=CORAL, stroke=OUT, sw=3) + circle(bx - 3, by - 3, 2.5, fill=WHITE,
                                                                        stroke=None))
    return "".join(o)


def far_tree(x, y, s=1.0):
    """A round tree behind the fence; (x, y) is the foot of the trunk."""
    c = "#a9d68a"
    o = [rect(-12, -120, 24, 120, 6, fill=WOOD, stroke=shade(WOOD, 0.3), sw=4),
         path(blob(0, -170, 90, 78, 8, 0.14), fill=c, stroke="#8cbf6c", sw=4),
         path("M-50,-190 q20,-16 40,-8", stroke=light(c, 0.4), sw=4)]
    return group(o, x, y, s)
