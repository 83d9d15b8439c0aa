"""Stage 5 pictures: a lemon grove above the sea, the lemon tree with its picnic bundle, the ladder,
the melon, the pinwheel, and the items 68 (rice ball) and 69 (ladder)."""

from kit import *  # noqa: F401,F403
import cats  # noqa: E402

D = "assets/stages/st05/"
LEMON = "#f7d94c"
CROWN = "#6fb35a"
TRUNK = "#a8734a"
SEA = "#7cc3e0"
MELON = "#6cae52"


def lemon_shape(x, y, s=1.0, rotate=0):
    d = "M-30,0 C-30,-18 -14,-24 0,-24 C14,-24 30,-18 30,0 C30,18 14,24 0,24 C-14,24 -30,18 -30,0 Z"
    o = [path("M-30,0 L-37,-3 L-35,5 Z", fill=LEMON, sw=3), path("M30,0 L37,-3 L35,5 Z", fill=LEMON, sw=3),
         shaded(d, LEMON, 0, 0, sw=4, hi=path("M-16,-12 Q-8,-18 4,-17", stroke=light(LEMON, 0.6), sw=4))]
    return group(o, x, y, s, rotate)


def small_lemon_tree(x, y, s=1.0):
    o = [rect(-12, -110, 24, 110, 8, fill=TRUNK, stroke=shade(TRUNK, 0.3), sw=4),
         path(blob(0, -160, 95, 75, 9, 0.14, 0.4), fill="#9fd07e", stroke="#82b765", sw=4)]
    for lx, ly in ((-40, -170), (30, -140), (10, -200), (-10, -120), (55, -185)):
        o.append(ellipse(lx, ly, 11, 8, fill=LEMON, stroke=shade(LEMON, 0.35), sw=3))
    return group(o, x, y, s)


def background():
    W, H = SCENE_W, SCENE_H
    gy = 700
    o = [vgrad("sky", 0, 520, [(0, "#ffd9a8"), (100, "#fff1d6")]),
         vgrad("grass", gy, H, [(0, "#c6df8f"), (100, "#a9cf78")]),
         rect(0, 0, W, 560, 0, fill="url(#sky)", stroke=None)]
    o.append(circle(300, 190, 70, fill=light(SUN, 0.4), stroke=None))
    o.append(circle(300, 190, 52, fill=SUN, stroke=shade(SUN, 0.3), sw=4))
    for cx, cy, s in ((700, 140, 0.8), (1150, 220, 1.0), (1700, 130, 0.9)):
        o.append(cloud(cx, cy, s))
    # the sea with a little sail boat and a lighthouse
    o.append(rect(0, 470, W, 140, 0, fill=SEA, stroke=None))
    o.append(line(0, 470, W, 470, stroke=shade(SEA, 0.25), sw=4))
    for wx in range(40, W, 160):
        o.append(path("M%d,%d q16,-10 32,0 q16,10 32,0" % (wx, 510 + (wx // 160 % 2) * 40),
                      stroke=light(SEA, 0.5), sw=4))
    o.append(path("M1290,500 L1370,500 L1355,520 L1305,520 Z", fill=CORAL, stroke=OUT, sw=4)
             + path("M1332,496 L1332,430 L1366,490 Z", fill=WHITE, stroke=OUT, sw=4))
    lh = [rect(1840, 360, 44, 140, 6, fill=WHITE, stroke=OUT, sw=5),
          rect(1840, 400, 44, 24, 0, fill=CORAL, stroke=None), rect(1840, 450, 44, 24, 0, fill=CORAL, stroke=None),
          rect(1840, 360, 44, 140, 6, fill="none", stroke=OUT, sw=5),
          rect(1834, 330, 56, 32, 8, fill=SUN, stroke=OUT, sw=5), path("M1830,332 L1862,306 L1894,332 Z",
                                                                          fill=CORAL, stroke=OUT, sw=5)]
    o.append("".join(lh))
    # the hillside
    o.append(path(run_off("M0,600 C300,560 600,590 900,570 C1200,550 1500,600 1970,560 L1970,%d L0,%d Z"
                          % (gy + 40, gy + 40)),
                  fill="#d9e8a4", stroke="#bcd382", sw=4))
    for x, s in ((120, 0.8), (560, 0.7), (1240, 0.75), (1420, 0.85), (1700, 0.7)):
        o.append(small_lemon_tree(x, 650, s))
    # a low stone wall along the terrace
    for i, x in enumerate(range(run_on(-20, 90), W + RUN_ON, 90)):
        o.append(rect(x, gy - 60 + (i % 2) * 6, 86, 60, 18, fill="#e7dccb", stroke=shade("#e7dccb", 0.35), sw=4))
    o.append(path(run_off("M0,%d Q500,%d 985,%d Q1470,%d 1970,%d L1970,%d L0,%d Z"
                          % (gy, gy - 14, gy, gy + 14, gy, H + 8, H + 8)),
                  fill="url(#grass)", stroke="#94bd66", sw=5))
    for i, (tx, ty) in enumerate(((90, 780), (430, 1000), (700, 820), (880, 990), (1180, 990), (1330, 790),
                                  (1620, 1000), (1900, 780), (300, 1010), (1060, 770))):
        o.append(tuft(tx, ty, 1.0 + (i % 3) * 0.2, c="#8fbf5c"))
    # a picnic blanket in view 1, with a fallen lemon leaf
    o.append(path("M60,880 L470,860 L500,990 L40,1010 Z", fill=light(CORAL, 0.35), stroke=OUT, sw=5))
    for k in range(1, 5):
        o.append(line(60 + k * 82, 878 - k * 4, 40 + k * 92, 1008 - k * 4, stroke=WHITE, sw=6))
    o.append(line(50, 945, 485, 925, stroke=WHITE, sw=6))
    o.append(A.leaf(200, 1000, 0.8, 60, fill=CROWN))
    # a patch of soil under the big tree in view 2
    o.append(ellipse(985, 955, 230, 40, fill="#c99a6b", stroke=shade("#c99a6b", 0.3), sw=4))
    for fx, c in ((760, WHITE), (1210, SUN)):
        o.append(flower(fx, 930, 1.0, c))
    # a wooden shed wall behind the tool rack in view 3
    shed = [rect(1360, 420, 300, 300, 8, fill="#e9c08b", stroke=OUT, sw=6),
            path("M1340,430 L1510,330 L1680,430 Z", fill=LEAF, stroke=OUT, sw=6)]
    for i in range(7):
        shed.append(line(1372, 460 + 36 * i, 1648, 460 + 36 * i, stroke=shade("#e9c08b", 0.15), sw=3))
    o.append("".join(shed))
    for fx, c in ((1700, PINK), (1940, SUN), (1380, WHITE)):
        o.append(flower(fx, 960, 1.0, c))
    return document(W, H, o)


def tree():
    """The big lemon tree, 480 x 660; foot at (240, 640)."""
    o = [ellipse(240, 640, 150, 18, fill=shade("#c99a6b", 0.2), stroke=None)]
    trunk = "M205,640 C215,560 210,470 200,380 L230,380 Q240,330 250,380 L285,380 C272,470 268,560 282,640 Z"
    o.append(shaded(trunk, TRUNK, 242, 520, sw=6, hi=path("M222,600 Q220,500 214,400", stroke=light(TRUNK, 0.35),
                                                          sw=5)))
    o.append(path("M230,420 Q180,380 140,330", stroke=OUT, sw=20) + path("M230,420 Q180,380 140,330", stroke=TRUNK,
                                                                        sw=10))
    o.append(path("M258,400 Q310,370 350,320", stroke=OUT, sw=20) + path("M258,400 Q310,370 350,320", stroke=TRUNK,
                                                                        sw=10))
    crown = blob(240, 230, 220, 175, 11, 0.12, 0.2)
    o.append(shaded(crown, CROWN, 240, 230, sw=6, k=0.94, dx=-8, dy=-10))
    for hx, hy in ((120, 170), (260, 110), (350, 230), (180, 300)):
        o.append(path("M%d,%d q20,-14 42,-6" % (hx, hy), stroke=light(CROWN, 0.35), sw=5))
    for lx, ly, r in ((110, 250, 10), (170, 150, -20), (300, 170, 15), (380, 280, -10), (250, 320, 5),
                      (330, 90, 20), (90, 180, -5), (400, 190, 30)):
        o.append(lemon_shape(lx, ly, 0.62, r))
    return document(480, 660, o)


def bundle():
    """A picnic bundle (a knotted cloth) on a string; hook at (50, 20). 100 x 110."""
    o = [line(50, 0, 50, 34, stroke=OUT, sw=4)]
    body = "M14,60 C14,36 86,36 86,60 C90,92 10,92 14,60 Z"
    o.append(shaded(body, "#6fa8dc", 50, 66, sw=5, hi=path("M26,56 Q32,46 44,46", stroke=light("#6fa8dc", 0.5),
                                                            sw=4)))
    for px, py in ((34, 62), (62, 72), (50, 54), (70, 58)):
        o.append(circle(px, py, 4, fill=WHITE, stroke=None))
    o.append(path("M38,38 Q30,22 42,26 Q50,30 50,38 Q52,28 60,24 Q70,24 62,38 Z", fill="#6fa8dc", stroke=OUT, sw=4))
    return document(100, 110, o)


def ladder(w, h, x0, y0, x1, y1, rungs, sw=6):
    """A wooden ladder from foot (x0, y0) to top (x1, y1), as a fragment."""
    import math
    dx, dy = x1 - x0, y1 - y0
    n = math.hypot(dx, dy)
    px, py = -dy / n * 22, dx / n * 22
    o = []
    for k in range(1, rungs + 1):
        t = k / (rungs + 1)
        cx, cy = x0 + dx * t, y0 + dy * t
        o.append(line(cx - px, cy - py, cx + px, cy + py, stroke=OUT, sw=sw + 6)
                 + line(cx - px, cy - py, cx + px, cy + py, stroke=light(WOOD, 0.15), sw=sw))
    for s in (-1, 1):
        o.append(line(x0 + s * px, y0 + s * py, x1 + s * px, y1 + s * py, stroke=OUT, sw=sw + 8)
                 + line(x0 + s * px, y0 + s * py, x1 + s * px, y1 + s * py, stroke=WOOD, sw=sw + 1))
    return "".join(o)


def ladder_leant():
    """Leaning on the tree: 220 x 480, the clip origin at (230, 470); foot (-175, 0), top (-60, -440)."""
    return document(220, 480, [ellipse(55, 470, 40, 8, fill=shade("#c99a6b", 0.25), stroke=None),
                               ladder(220, 480, 55, 466, 170, 30, 7)])


def ladder_hung():
    """On the rack: 120 x 240."""
    return document(120, 240, [ladder(120, 240, 60, 226, 60, 16, 5)])


def cat_climb():
    """The stage's cat (album cat 5) climbing, seen from behind-ish: 140 x 140, feet at (70, 110)."""
    cat = cats.cat(5, expression="happy")
    return document(140, 140, [A.cat_svg(cat, "sit", 70, 66, 0.5, arms="up")])


def cat_carry():
    """Coming down with the bundle: 140 x 180, feet at (70, 150)."""
    cat = cats.cat(5, expression="happy", extras=("blush",))
    body = A.cat_svg(cat, "sit", 70, 106, 0.5, arms="up")
    bnd = group(line(0, -20, 0, 0, stroke=OUT, sw=4)
                + path("M-34,20 C-34,0 34,0 34,20 C36,46 -36,46 -34,20 Z", fill="#6fa8dc", stroke=OUT, sw=4), 70, 30)
    return document(140, 180, [body, bnd])


def melon(cracked):
    """The melon on its straw ring, 200 x 180; bottom centre (100, 170)."""
    o = [ellipse(100, 170, 90, 12, fill=shade("#c6df8f", 0.2), stroke=None),
         ellipse(100, 160, 80, 16, fill="#f0d27a", stroke=OUT, sw=4)]
    if not cracked:
        d = "M22,100 C22,40 178,40 178,100 C178,160 22,160 22,100 Z"
        o.append(shaded(d, MELON, 100, 100, sw=6))
        for k in range(-3, 4):
            o.append(path("M%d,52 Q%d,100 %d,152" % (100 + k * 22, 100 + k * 30, 100 + k * 22),
                          stroke=shade(MELON, 0.35), sw=5))
        o.append(ellipse(62, 76, 16, 9, fill=light(MELON, 0.5), stroke=None))
        o.append(path("M100,46 Q104,30 116,26", stroke=shade(LEAF, 0.3), sw=5))
    else:
        for s in (-1, 1):
            cx = 100 + s * 46
            half = ("M%d,150 C%d,150 %d,60 %d,60 C%d,60 %d,150 %d,150 Z"
                    % (cx - 44 * s, cx - 44 * s, cx - 10 * s, cx, cx + 40 * s, cx + 46 * s, cx - 44 * s))
            o.append(path(half, fill=MELON, stroke=OUT, sw=6))
        o.append(path("M28,150 C28,100 60,72 100,72 C140,72 172,100 172,150 Z", fill="#f26b5b", stroke=OUT, sw=5))
        o.append(path("M38,150 C40,108 66,84 100,84 C134,84 160,108 162,150", stroke="#f7a398", sw=4))
        for sx, sy in ((70, 120), (100, 104), (130, 122), (86, 136), (116, 138)):
            o.append(ellipse(sx, sy, 4, 6, fill=OUT, stroke=None))
        o.append(A.sparkle(170, 50, 10) + A.sparkle(30, 60, 7))
    return document(200, 180, o)


def lemon_pic():
    return document(68, 60, [lemon_shape(34, 30, 0.9)])


def pinwheel_head():
    """Four petals round a pin, 160 x 160, centred."""
    o = []
    cols = (CORAL, SUN, SKY, LEAF)
    for i, c in enumerate(cols):
        petal = "M0,0 L0,-70 Q46,-64 52,-18 Z"
        o.append(group(path(petal, fill=c, stroke=OUT, sw=5) + path("M6,-14 L8,-58", stroke=light(c, 0.45), sw=4),
                       80, 80, 1.0, i * 90))
    o.append(circle(80, 80, 10, fill=WHITE, stroke=OUT, sw=4))
    return document(160, 160, o)


def whirl():
    o = []
    for a in (0, 120, 240):
        o.append(group(path("M0,-86 A86,86 0 0 1 74,-43", stroke=light(SKY, 0.3), sw=6), 95, 95, 1.0, a))
        o.append(group(path("M0,-70 A70,70 0 0 1 50,-50", stroke=WHITE, sw=5), 95, 95, 1.0, a + 60))
    return document(190, 190, o)


def pinwheel_stick():
    """The stick, 80 x 260; the head's pin at (40, 0)."""
    o = [ellipse(40, 256, 30, 6, fill=shade("#c6df8f", 0.25), stroke=None),
         rect(32, 0, 16, 256, 8, fill="#f3dcb8", stroke=OUT, sw=5),
         line(38, 20, 38, 240, stroke=WHITE, sw=3)]
    return document(80, 260, o)


def rack():
    """A pegboard rack with hooks, a trowel and a watering hat; 300 x 340, bottom centre (150, 330)."""
    o = [ellipse(150, 332, 130, 10, fill=shade("#c6df8f", 0.25), stroke=None),
         rect(40, 200, 14, 130, 5, fill=WOOD_D, stroke=OUT, sw=4), rect(246, 200, 14, 130, 5, fill=WOOD_D,
                                                                          stroke=OUT, sw=4),
         rect(14, 20, 272, 200, 14, fill=CARD_L, stroke=OUT, sw=6)]
    for y in range(44, 210, 30):
        for x in range(36, 280, 30):
            o.append(circle(x, y, 3, fill=shade(CARD_L, 0.35), stroke=None))
    o.append(line(100, 40, 100, 60, stroke=OUT, sw=5))  # the ladder's hook
    # a trowel and a sun hat
    o.append(group(rect(-6, -40, 12, 50, 5, fill=WOOD, stroke=OUT, sw=4)
                   + path("M-18,10 L18,10 L0,54 Z", fill=METAL, stroke=OUT, sw=4), 200, 80))
    o.append(group(ellipse(0, 14, 40, 10, fill="#f0d27a", stroke=OUT, sw=4)
                   + path("M-22,12 Q-22,-14 0,-14 Q22,-14 22,12 Z", fill="#f0d27a", stroke=OUT, sw=4)
                   + path("M-21,4 L21,4", stroke=CORAL, sw=5), 230, 170))
    return document(300, 340, o)


def item68():
    """A rice ball with a strip of seaweed and a bit of fish on top."""
    o = [ellipse(50, 88, 34, 5, fill=shade(PAPER, 0.12), stroke=None)]
    ball = "M50,14 C64,14 90,54 88,70 C86,86 14,86 12,70 C10,54 36,14 50,14 Z"
    o.append(shaded(ball, WHITE, 50, 56, sw=4, hi=path("M34,34 Q40,24 48,22", stroke="#ffffff", sw=4)))
    o.append(path(ball, fill="none", stroke=OUT, sw=4))
    o.append(rect(34, 54, 32, 32, 5, fill="#3f5a4a", stroke=OUT, sw=4))
    o.append(path("M38,24 Q50,16 62,24 Q56,34 44,34 Z", fill="#f49a7a", stroke=OUT, sw=3))
    for gx, gy in ((26, 60), (74, 62), (60, 44), (38, 44)):
        o.append(ellipse(gx, gy, 3, 2, fill=shade(WHITE, 0.12), stroke=None))
    o.append(A.sparkle(84, 22, 7))
    return document(100, 100, o)


def item69():
    """The ladder, leant across the box."""
    return document(100, 100, [ellipse(50, 92, 34, 5, fill=shade(PAPER, 0.12), stroke=None),
                               ladder(100, 100, 30, 88, 72, 10, 4, sw=4)])


def pictures():
    return {
        D + "bg.svg": background(),
        D + "tree.svg": tree(),
        D + "bundle.svg": bundle(),
        D + "ladder_leant.svg": ladder_leant(),
        D + "ladder_hung.svg": ladder_hung(),
        D + "cat_climb.svg": cat_climb(),
        D + "cat_carry.svg": cat_carry(),
        D + "melon.svg": melon(False),
        D + "melon_cracked.svg": melon(True),
        D + "lemon.svg": lemon_pic(),
        D + "pinwheel_head.svg": pinwheel_head(),
        D + "whirl.svg": whirl(),
        D + "pinwheel_stick.svg": pinwheel_stick(),
        D + "rack.svg": rack(),
        "assets/items/item68.svg": item68(),
        "assets/items/item69.svg": item69(),
    }
