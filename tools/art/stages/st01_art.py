"""Stage 1 pictures: the garden with the fish tree, the mushroom grass, the tool crate and props."""

from kit import *  # noqa: F401,F403
import items

D = "assets/stages/st01/"
TRUNK = "#b07b52"
CROWN = "#7cbf62"


def background():
    back = "".join(far_tree(x, 640, s) for x, s in ((150, 0.9), (760, 1.1), (1380, 1.0), (1760, 1.2)))
    front = ""
    for fx, fy, c in ((40, 700, SUN), (90, 712, PINK), (1300, 706, PINK), (1930, 700, "#b9a4e6")):
        front += flower(fx, fy, 1.1, c)
    # a path of pebbles through the middle view
    for sx, sy in ((720, 1000), (820, 980), (1160, 985), (1260, 1005)):
        front += ellipse(sx, sy, 40, 15, fill="#e7dccb", stroke=shade("#e7dccb", 0.3), sw=4)
    # a garden shed in view 3, behind the crate
    shed = [rect(1360, 470, 300, 250, 10, fill="#e8b67e", stroke=OUT, sw=6),
            path("M1340,480 L1510,360 L1680,480 Z", fill=CORAL, stroke=OUT, sw=6),
            path("M1380,478 L1510,384 L1640,478", stroke=light(CORAL, 0.35), sw=5),
            rect(1560, 560, 70, 160, 8, fill=WOOD, stroke=OUT, sw=5),
            circle(1575, 640, 5, fill=OUT, stroke=None),
            rect(1400, 540, 110, 80, 8, fill=light(SKY, 0.3), stroke=OUT, sw=5),
            line(1455, 540, 1455, 620, stroke=OUT, sw=4), line(1400, 580, 1510, 580, stroke=OUT, sw=4)]
    for i in range(6):
        shed.append(line(1372, 500 + 36 * i, 1552, 500 + 36 * i, stroke=shade("#e8b67e", 0.15), sw=3))
    back += "".join(shed)
    return garden_bg(back, front, sky=("#c6e6f2", "#fff1dc"))


def soil(wet):
    c = "#a8774e" if not wet else "#7d5436"
    o = [ellipse(0, 0, 130, 40, fill=c, stroke=OUT, sw=5),
         ellipse(-10, -6, 110, 28, fill=light(c, 0.15) if not wet else shade(c, 0.1), stroke=None)]
    if wet:
        o.append(ellipse(30, 4, 50, 12, fill=light(SKY, 0.2), stroke=None, opacity=0.7))
        o.append(ellipse(-60, 8, 24, 6, fill=light(SKY, 0.2), stroke=None, opacity=0.7))
    else:
        for d in ("M-70,-6 l14,8 l10,-6", "M40,-10 l12,10 l14,-4", "M-10,12 l10,-6 l12,6"):
            o.append(path(d, stroke=shade(c, 0.3), sw=3))
    return "".join(o)


def sprout_pic():
    """Tree frame 1: a dry patch of soil with a drooping sprout. Foot at (150, 150)."""
    o = [group(soil(False), 150, 150),
         path("M150,146 Q146,110 156,84", stroke=shade(LEAF, 0.25), sw=6),
         group(A.leaf(0, 0, 0.8, -60, fill=light(LEAF, 0.1)), 134, 96),
         group(A.leaf(0, 0, 0.7, 80, fill=light(LEAF, 0.1)), 176, 92)]
    # a thirsty droop: sweat drop
    o.append(A.drop(196, 58, 0.8, fill=light(SKY, 0.4)))
    return document(300, 200, o)


def soil_wet_pic():
    return document(300, 200, group(soil(True), 150, 150))


def tree_pic():
    """The grown tree without fruit; foot at (220, 570)."""
    W, H = 440, 600
    o = [ellipse(220, 574, 150, 22, fill=shade(GRASS, 0.18), stroke=None)]
    trunk = "M190,575 Q196,470 188,360 L252,360 Q244,470 252,575 Q222,586 190,575 Z"
    o.append(shaded(trunk, TRUNK, 220, 470, sw=6))
    o.append(path("M206,520 Q214,500 206,470", stroke=shade(TRUNK, 0.3), sw=3))
    o.append(path("M222,380 Q260,330 300,320", stroke=OUT, sw=20) + path("M222,380 Q260,330 300,320", stroke=TRUNK, sw=9))
    crown = blob(220, 220, 200, 170, 11, 0.13, 0.2)
    o.append(shaded(crown, CROWN, 220, 220, sw=6, k=0.94, dx=-8, dy=-10))
    for bx, by in ((120, 150), (300, 170), (200, 290), (110, 270), (330, 270)):
        o.append(path("M%d,%d q16,-14 32,0" % (bx, by), stroke=light(CROWN, 0.35), sw=5))
    for fx, fy in ((150, 90), (290, 100), (360, 210), (80, 200)):
        o.append(flower(fx, fy, 0.7, petal=WHITE, stem=False))
    return document(W, H, o)


def fruit_pic():
    """A fish hanging from a little stem (the tree's fruit); stem top at (50, 0)."""
    o = [path("M50,2 Q48,16 52,26", stroke=shade(LEAF, 0.3), sw=5),
         group(A.leaf(0, 0, 0.6, 50), 64, 12),
         group(group(items.item21_body(), 0, 0, 1.0), 8, 18, 0.85, 0)]
    return document(100, 110, o)


def grass_pic(shake=False):
    """Tall grass with a mushroom cap peeking out."""
    o = [ellipse(110, 200, 100, 14, fill=shade(GRASS, 0.2), stroke=None)]
    o.append(group(mushroom_body(), 150, 150, 0.55))
    for i, (x, h, r) in enumerate(((40, 150, -14), (70, 190, -6), (104, 170, 4), (136, 196, 10), (172, 150, 18),
                                   (56, 120, -24), (158, 124, 26))):
        c = GRASS_D if i % 2 == 0 else "#9bcb78"
        d = "M%d,200 Q%d,%d %d,%d Q%d,%d %d,200 Z" % (x - 14, x - 8, 200 - h * 0.6, x + r, 200 - h,
                                                     x + 8, 200 - h * 0.6, x + 14)
        o.append(path(d, fill=c, stroke=shade(c, 0.35), sw=3.5))
    return document(220, 220, o)


def mushroom_body():
    c = "#b48ae0"
    o = [path("M-22,0 Q-26,46 -18,56 L18,56 Q26,46 22,0 Z", fill="#fff1dc", stroke=OUT, sw=5),
         path("M-70,4 Q-64,-62 0,-64 Q64,-62 70,4 Q0,20 -70,4 Z", fill=c, stroke=OUT, sw=6)]
    for sx, sy, r in ((-34, -26, 10), (10, -44, 9), (38, -14, 8), (-6, -12, 6)):
        o.append(circle(sx, sy, r, fill="#f6e7ff", stroke=None))
    o.append(circle(-9, 30, 3.5, fill=OUT, stroke=None) + circle(9, 30, 3.5, fill=OUT, stroke=None))
    o.append(path("M-6,40 Q0,46 6,40", stroke=OUT, sw=3))
    return "".join(o)


def mushroom_pic():
    return document(160, 140, group(mushroom_body(), 80, 70, 1.0))


def crate(open_):
    """The tool crate; frame 2 shows it open (the can sits inside, drawn by the giver)."""
    W, H = 300, 260
    o = [ellipse(150, 246, 140, 14, fill=shade(GRASS, 0.2), stroke=None)]
    if open_:
        o.append(path("M34,120 L70,40 L250,40 L266,120 Z", fill=shade(WOOD, 0.45), stroke=OUT, sw=6))
        o.append(path("M30,118 L12,40 L48,30 L70,112 Z", fill=light(WOOD, 0.15), stroke=OUT, sw=5))
    return document(W, H, o)


def crate_front(open_):
    W, H = 300, 260
    o = []
    body = "M30,120 L270,120 L262,238 L38,238 Z"
    o.append(shaded(body, WOOD, 150, 180, sw=6))
    for y in (150, 190):
        o.append(line(40, y, 262, y, stroke=WOOD_D, sw=3))
    o.append(rect(120, 124, 60, 20, 6, fill=METAL, stroke=OUT, sw=4))
    if not open_:
        o.append(path("M22,124 L40,84 L260,84 L278,124 Z", fill=light(WOOD, 0.15), stroke=OUT, sw=6))
        o.append(path("M60,104 L240,104", stroke=WOOD_D, sw=3))
        o.append(A.question(214, 50, 1.0))
    return document(W, H, o)


def leaves(scattered):
    W, H = 260, 180
    cols = ("#e8a04e", "#d9742f", "#f2c14e", "#c9824a")
    o = [ellipse(130, 160, 110, 14, fill=shade(GRASS, 0.2), stroke=None)]
    import random
    rnd = random.Random(7 if scattered else 3)
    if not scattered:
        for i in range(22):
            x = 130 + rnd.uniform(-90, 90) * (1 - i / 40)
            y = 150 - i * 4.2 - rnd.uniform(0, 16)
            o.append(A.leaf(x, y, 0.9, rnd.uniform(0, 360), fill=cols[i % 4]))
    else:
        for i in range(14):
            x = rnd.uniform(20, 240)
            y = 150 - rnd.uniform(0, 110)
            o.append(A.leaf(x, y, 0.8, rnd.uniform(0, 360), fill=cols[i % 4]))
        o.append(group(A.motion_lines(0, 0, 24, 3, 10, -60, OUT, 3), 60, 30))
        o.append(group(A.motion_lines(0, 0, 24, 3, 10, -120, OUT, 3), 200, 30))
    return document(W, H, o)


def shrub(open_):
    W, H = 260, 220
    o = [ellipse(130, 204, 110, 14, fill=shade(GRASS, 0.2), stroke=None),
         bush(130, 128, 110, 80, c="#6fb556", berries=((90, 100), (170, 130)))]
    if open_:
        o.append(path("M10,60 Q0,40 14,22", stroke=OUT, sw=4) + path("M250,60 Q260,40 246,22", stroke=OUT, sw=4))
    return document(W, H, o)


def butterfly():
    o = []
    for s in (-1, 1):
        o.append(path("M0,0 C%d,-34 %d,-30 %d,-6 Z" % (s * 18, s * 44, s * 40), fill=PINK, stroke=OUT, sw=4))
        o.append(path("M0,2 C%d,24 %d,26 %d,8 Z" % (s * 14, s * 34, s * 30), fill=SUN, stroke=OUT, sw=4))
    o.append(ellipse(0, 0, 5, 16, fill=OUT, stroke=None))
    o.append(path("M-2,-14 Q-8,-26 -14,-28 M2,-14 Q8,-26 14,-28", stroke=OUT, sw=3))
    return document(100, 80, group(o, 50, 42))


def wiggle():
    """Motion marks and a question mark, for a tap that does nothing yet."""
    o = [group(A.motion_lines(0, 0, 26, 3, 12, 200, OUT, 4), 40, 90),
         group(A.motion_lines(0, 0, 26, 3, 12, -20, OUT, 4), 200, 90),
         A.question(150, 36, 1.3)]
    return document(240, 140, o)


def sparkles():
    o = [A.sparkle(60, 60, 26), A.sparkle(22, 24, 12), A.sparkle(100, 96, 10)]
    return document(120, 120, o)


def pictures():
    return {D + "bg.svg": background(), D + "sprout.svg": sprout_pic(), D + "soil_wet.svg": soil_wet_pic(),
            D + "tree.svg": tree_pic(), D + "fruit.svg": fruit_pic(), D + "grass.svg": grass_pic(),
            D + "mushroom.svg": mushroom_pic(), D + "crate_back_open.svg": crate(True),
            D + "crate_front.svg": crate_front(False), D + "crate_front_open.svg": crate_front(True),
            D + "leaves.svg": leaves(False), D + "leaves_scattered.svg": leaves(True),
            D + "shrub.svg": shrub(False), D + "shrub_rustle.svg": shrub(True), D + "butterfly.svg": butterfly(),
            D + "wiggle.svg": wiggle(), D + "sparkles.svg": sparkles()}
