"""Stage 7 pictures: a toy workshop in the attic, the workbench, the gear panel, the toy chest with
its jack-in-the-box, and the items 36 (cat treats) and 70 (crank handle)."""

import math

from kit import *  # noqa: F401,F403

D = "assets/stages/st07/"
WALL = "#f3dcc0"
BEAM = "#b98358"
FLOOR = "#d39f6c"
CHEST = "#7fb7d9"
BRASS = "#f0c24f"


def background():
    W, H = SCENE_W, SCENE_H
    gy = 760
    o = [rect(0, 0, W, H, 0, fill=WALL, stroke=None)]
    # sloping roof beams and planks
    for x in range(0, W, 120):
        o.append(line(x, 0, x, gy, stroke=light(WALL, 0.3), sw=8))
    o.append(path(run_off("M0,-8 L0,160 L985,20 L1970,160 L1970,-8 Z"), fill=BEAM, stroke=OUT, sw=6))
    o.append(path("M0,160 L985,20 L1970,160", stroke=light(BEAM, 0.3), sw=6))
    for x in (330, 985, 1640):
        o.append(rect(x - 16, 40, 32, gy - 40, 8, fill=BEAM, stroke=OUT, sw=5))
    # floor
    o.append(vgrad("floor", gy, H, [(0, FLOOR), (100, shade(FLOOR, 0.15))]))
    o.append(rect(0, gy, W, H - gy, 0, fill="url(#floor)", stroke=None))
    for y in (830, 920, 1030, 1160):
        o.append(line(0, y, W, y, stroke=shade(FLOOR, 0.18), sw=4))
    o.append(rect(-RUN_ON, gy - 20, W + 2 * RUN_ON, 26, 6, fill=WOOD, stroke=OUT, sw=5))
    # view 1: a round window with stars
    o.append(circle(160, 330, 100, fill="#5b5a8e", stroke=OUT, sw=8))
    o.append(line(60, 330, 260, 330, stroke=OUT, sw=6) + line(160, 230, 160, 430, stroke=OUT, sw=6))
    for sx, sy in ((110, 280), (210, 290), (120, 380), (200, 390)):
        o.append(A.sparkle(sx, sy, 8, fill="#fff3c4"))
    # bunting across the views
    o.append(path("M0,200 Q500,300 985,210 Q1470,300 1970,200", stroke=OUT, sw=4))
    cols = (CORAL, SUN, LEAF, SKY, PINK)
    for i, x in enumerate(range(40, W, 90)):
        t = (x % 985) / 985.0
        y = 200 + 360 * t * (1 - t) * 0.95 + (10 if x > 985 else 0)
        o.append(polygon([(x - 22, y), (x + 22, y), (x, y + 42)], fill=cols[i % 5], stroke=OUT, sw=4))
    # view 2: a shelf with toys beside the panel
    o.append(rect(1110, 330, 140, 16, 5, fill=WOOD, stroke=OUT, sw=4))
    for bx, c in ((1120, LEAF), (1160, SKY)):
        o.append(rect(bx, 292, 36, 38, 6, fill=c, stroke=OUT, sw=4))
    o.append(circle(1225, 304, 24, fill=PINK, stroke=OUT, sw=4))  # a ball
    # view 3: a rug under the chest, a rocking horse at the far end
    o.append(ellipse(1060, 990, 240, 50, fill=light(CORAL, 0.3), stroke=OUT, sw=5))
    o.append(ellipse(1060, 990, 190, 36, fill=light(CORAL, 0.55), stroke=None))
    # the rod from the gear panel down to the chest's catch
    o.append(path("M1000,600 L1000,700 Q1000,720 1020,720 L1180,720 L1180,790", stroke=OUT, sw=14)
             + path("M1000,600 L1000,700 Q1000,720 1020,720 L1180,720 L1180,790", stroke=METAL, sw=7))
    # view 1: a rug, a ball of wool and a toy drum
    o.append(ellipse(300, 990, 260, 46, fill=light(SKY, 0.3), stroke=OUT, sw=5))
    o.append(circle(500, 880, 34, fill=PINK, stroke=OUT, sw=5) + path("M474,866 Q500,850 526,870 M470,888 Q500,872 "
                                                                      "530,892", stroke=shade(PINK, 0.3), sw=3))
    o.append(rect(560, 840, 50, 60, 8, fill=CORAL, stroke=OUT, sw=5) + ellipse(585, 840, 25, 8, fill=CREAM,
                                                                              stroke=OUT, sw=4))
    blocks = []
    for i, (bx, by, c) in enumerate(((1840, 740, CORAL), (1900, 740, SKY), (1870, 680, SUN), (1800, 740, LEAF))):
        blocks.append(rect(bx - 28, by - 56, 56, 56, 8, fill=c, stroke=OUT, sw=5)
                      + rect(bx - 16, by - 44, 32, 32, 5, fill=light(c, 0.35), stroke=None))
    o.append("".join(blocks))
    return document(W, H, o)


def bench():
    """The workbench, 280 x 210, foot at (140, 200)."""
    o = [ellipse(140, 202, 130, 10, fill=shade(FLOOR, 0.25), stroke=None),
         rect(30, 40, 18, 160, 6, fill=WOOD_D, stroke=OUT, sw=5), rect(232, 40, 18, 160, 6, fill=WOOD_D, stroke=OUT,
                                                                         sw=5),
         rect(10, 20, 260, 30, 10, fill=WOOD, stroke=OUT, sw=6),
         line(24, 30, 256, 30, stroke=light(WOOD, 0.35), sw=4),
         rect(40, 120, 200, 16, 6, fill=WOOD, stroke=OUT, sw=4)]
    # a hammer and toy blocks on the shelf
    o.append(rect(60, 98, 30, 22, 5, fill=SUN, stroke=OUT, sw=4) + rect(96, 98, 30, 22, 5, fill=LEAF, stroke=OUT,
                                                                      sw=4))
    o.append(rect(150, 104, 70, 10, 4, fill=WOOD, stroke=OUT, sw=3) + rect(200, 92, 20, 28, 4, fill=METAL,
                                                                           stroke=OUT, sw=3))
    return document(280, 210, o)


def gear(r, teeth, c):
    pts = []
    for i in range(teeth * 2):
        a = math.pi * i / teeth
        rr = r if i % 2 == 0 else r * 0.8
        for da in (-0.18, 0.18):
            pts.append((r + 4 + rr * math.cos(a + da * math.pi / teeth), r + 4 + rr * math.sin(a + da * math.pi / teeth)))
    s = 2 * r + 8
    o = [polygon(pts, fill=c, stroke=OUT, sw=5), circle(r + 4, r + 4, r * 0.45, fill=shade(c, 0.2), stroke=OUT, sw=4),
         circle(r + 4, r + 4, r * 0.15, fill=OUT, stroke=None)]
    return document(s, s, o)


def panel():
    """The gear panel on the wall, 320 x 340, centred; the crank socket at (200, 240)."""
    o = [rect(8, 8, 304, 324, 24, fill=WOOD, stroke=OUT, sw=6),
         rect(26, 26, 268, 288, 16, fill=light(WOOD, 0.3), stroke=shade(WOOD, 0.3), sw=4)]
    for sx, sy in ((36, 36), (284, 36), (36, 304), (284, 304)):
        o.append(circle(sx, sy, 6, fill=METAL, stroke=OUT, sw=3))
    o.append(circle(65, 45, 22, fill="#b9b1a6", stroke=OUT, sw=4))  # the catch lamp, off
    o.append(circle(200, 240, 26, fill=OUT, stroke=BRASS, sw=6))  # the socket
    o.append(path("M160,300 L290,300", stroke=shade(WOOD, 0.3), sw=4))
    return document(320, 340, o)


def lamp_on():
    return document(50, 50, [circle(25, 25, 20, fill=LEAF, stroke=OUT, sw=4),
                             path("M15,18 Q20,12 28,12", stroke=WHITE, sw=3)])


def chest(closed=True):
    """The toy chest, 340 x 250 (closed) with its lid and keyhole; foot at (170, 240)."""
    o = [ellipse(170, 242, 160, 10, fill=shade(light(CORAL, 0.3), 0.25), stroke=None)]
    body = "M14,90 L326,90 L326,224 Q326,240 310,240 L30,240 Q14,240 14,224 Z"
    o.append(shaded(body, CHEST, 170, 165, sw=6))
    for x in (70, 270):
        o.append(rect(x - 10, 90, 20, 150, 4, fill=BRASS, stroke=OUT, sw=4))
    o.append(A.paw_print(170, 200, 1.0, light(CHEST, 0.4)))
    if closed:
        o.append(path("M10,92 Q10,40 60,40 L280,40 Q330,40 330,92 Z", fill=light(CHEST, 0.15), stroke=OUT, sw=6))
        o.append(rect(140, 80, 60, 56, 10, fill=BRASS, stroke=OUT, sw=5))
        o.append(circle(170, 100, 8, fill=OUT, stroke=None) + rect(166, 104, 8, 18, 3, fill=OUT, stroke=None))
    return "".join(o)


def chest_closed():
    return document(340, 250, chest(True))


def chest_open():
    """The open chest body, 340 x 210 (the lid drawn apart); foot at (170, 200)."""
    o = [group(chest(False), 0, -40), rect(24, 56, 292, 30, 8, fill=shade(CHEST, 0.45), stroke=OUT, sw=5)]
    return document(340, 210, o)


def lid_pic():
    """The lid, 360 x 56; its hinge at (10, 40)."""
    return document(360, 56, [path("M6,46 Q6,4 56,4 L296,4 Q346,4 346,46 Z", fill=light(CHEST, 0.15), stroke=OUT,
                                   sw=6),
                              path("M30,30 Q40,16 70,14", stroke=light(CHEST, 0.5), sw=5)])


def jack():
    """A jack-in-the-box clown head on its spring, 140 x 210; spring foot at (70, 200)."""
    o = []
    for i in range(5):
        y = 196 - i * 22
        o.append(ellipse(70, y, 28, 9, fill="none", stroke=OUT, sw=9) + ellipse(70, y, 28, 9, fill="none",
                                                                                stroke=METAL, sw=4))
    o.append(circle(70, 64, 44, fill=CREAM, stroke=OUT, sw=5))
    o.append(path("M26,40 Q10,20 30,10 Q40,30 40,34 Z", fill=CORAL, stroke=OUT, sw=4)
             + path("M114,40 Q130,20 110,10 Q100,30 100,34 Z", fill=CORAL, stroke=OUT, sw=4))
    o.append(path("M40,26 L70,-20 L100,26 Z", fill=SUN, stroke=OUT, sw=4) + circle(70, -18, 8, fill=CORAL,
                                                                                   stroke=OUT, sw=3))
    for ex in (54, 86):
        o.append(path("M%d,56 l8,8 m0,-8 l-8,8" % (ex - 4, ), stroke=OUT, sw=4))
    o.append(circle(70, 74, 9, fill=CORAL, stroke=OUT, sw=3))
    o.append(path("M48,88 Q70,106 92,88", stroke=OUT, sw=4))
    return document(140, 210, [group(o, 0, 0)])


def sparkle_pic():
    return document(80, 80, [A.sparkle(40, 40, 22, fill=SUN), A.sparkle(66, 16, 8)])


def item36():
    """A bag of cat treats with a fish on it."""
    bag = "M24,30 L76,30 L84,84 Q84,90 76,90 L24,90 Q16,90 16,84 Z"
    o = [ellipse(50, 92, 34, 5, fill=shade(PAPER, 0.12), stroke=None),
         shaded(bag, PINK, 50, 60, sw=4, hi=path("M26,40 L24,78", stroke=light(PINK, 0.5), sw=4)),
         path("M24,30 L30,16 L70,16 L76,30 Z", fill=light(PINK, 0.3), stroke=OUT, sw=4),
         path("M34,16 L36,30 M46,16 L46,30 M58,16 L56,30 M68,16 L66,30", stroke=shade(PINK, 0.3), sw=2.5),
         A.fish(50, 62, 0.6, fill=SKY),
         A.sparkle(86, 22, 7)]
    return document(100, 100, o)


def item70():
    """The crank handle: a bent brass rod with a red knob."""
    o = [ellipse(50, 88, 32, 5, fill=shade(PAPER, 0.12), stroke=None),
         path("M20,74 L48,74 L48,30 L74,30", stroke=OUT, sw=14),
         path("M20,74 L48,74 L48,30 L74,30", stroke=BRASS, sw=7),
         path("M46,68 L46,40", stroke=light(BRASS, 0.6), sw=2.5),
         rect(66, 18, 22, 24, 8, fill=CORAL, stroke=OUT, sw=4),
         rect(10, 66, 16, 16, 4, fill=METAL, stroke=OUT, sw=4)]
    return document(100, 100, o)


def pictures():
    return {
        D + "bg.svg": background(),
        D + "bench.svg": bench(),
        D + "gear_big.svg": gear(76, 10, BRASS),
        D + "gear_small.svg": gear(46, 8, "#d9a066"),
        D + "panel.svg": panel(),
        D + "lamp_on.svg": lamp_on(),
        D + "chest.svg": chest_closed(),
        D + "chest_open.svg": chest_open(),
        D + "lid.svg": lid_pic(),
        D + "jack.svg": jack(),
        D + "sparkle.svg": sparkle_pic(),
        "assets/items/item36.svg": item36(),
        "assets/items/item70.svg": item70(),
    }
