"""Stage 3 pictures: the kitchen, the conveyor rail with its plates, the coin box and the props."""

from kit import *  # noqa: F401,F403

D = "assets/stages/st03/"
WALL = "#fbe3c4"
TILE = "#f3d3ab"
FLOOR = "#d7a574"
COUNTER = "#e98f6f"


def background():
    W, H = SCENE_W, SCENE_H
    o = [rect(0, 0, W, H, 0, fill=WALL, stroke=None)]
    # wallpaper stripes and a dado rail
    for x in range(0, W, 70):  # a stripe the right edge crosses runs on past it
        o.append(rect(x, 0, 30 if x + 30 <= W else W + RUN_ON - x, 640, 0, fill=light(WALL, 0.35), stroke=None))
    o.append(vgrad("floor", 700, H, [(0, FLOOR), (100, shade(FLOOR, 0.15))]))
    o.append(rect(0, 700, W, H - 700, 0, fill="url(#floor)", stroke=None))
    for x in range(-40, W, 150):
        o.append(line(x, 700, x - 90, H, stroke=shade(FLOOR, 0.12), sw=4))
    o.append(rect(-RUN_ON, 640, W + 2 * RUN_ON, 64, 0, fill=WOOD, stroke=OUT, sw=6))
    o.append(line(0, 660, W, 660, stroke=light(WOOD, 0.3), sw=4))
    # view 1: a window with curtains and a cat picture frame
    o.append(rect(90, 140, 300, 300, 18, fill=light(SKY, 0.2), stroke=OUT, sw=6))
    o.append(path("M110,420 C160,330 260,300 370,330 L370,420 Z", fill="#bfe3a8", stroke=None))
    o.append(cloud(200, 220, 0.6))
    o.append(line(240, 140, 240, 440, stroke=OUT, sw=6) + line(90, 290, 390, 290, stroke=OUT, sw=6))
    o.append(path("M70,120 L150,120 Q120,300 160,470 L70,470 Z", fill=CORAL, stroke=OUT, sw=5))
    o.append(path("M410,120 L330,120 Q360,300 320,470 L410,470 Z", fill=CORAL, stroke=OUT, sw=5))
    o.append(rect(50, 104, 380, 22, 10, fill=WOOD, stroke=OUT, sw=5))
    o.append(rect(470, 200, 140, 170, 12, fill=CARD_L, stroke=OUT, sw=6))
    o.append(rect(490, 220, 100, 130, 6, fill=light(PINK, 0.4), stroke=OUT, sw=4))
    o.append(A.cat_svg(A.Cat(coat="grey", pattern="tabby", eye="amber", expression="happy"), "head",
                       540, 292, 0.48))
    # view 2: the counter under the rail, a shelf with jars
    # the counter and its cupboards end above the item row
    o.append(rect(640, 820, 690, 160, 14, fill=COUNTER, stroke=OUT, sw=6))
    o.append(rect(640, 810, 690, 40, 12, fill=light(COUNTER, 0.3), stroke=OUT, sw=6))
    for x in (700, 920, 1140):
        o.append(rect(x, 866, 180, 98, 12, fill=shade(COUNTER, 0.1), stroke=OUT, sw=5))
        o.append(rect(x + 70, 882, 40, 12, 6, fill=METAL, stroke=OUT, sw=3))
    o.append(rect(700, 250, 200, 20, 6, fill=WOOD, stroke=OUT, sw=5))
    for i, (jx, c) in enumerate(((720, SUN), (780, LEAF), (840, PINK))):
        o.append(rect(jx, 180, 46, 70, 12, fill=c, stroke=OUT, sw=4))
        o.append(rect(jx - 2, 168, 50, 16, 5, fill=WOOD, stroke=OUT, sw=4))
    # a round clock
    o.append(circle(1230, 230, 56, fill=CREAM, stroke=OUT, sw=6) + line(1230, 230, 1230, 196, stroke=OUT, sw=5)
             + line(1230, 230, 1254, 242, stroke=OUT, sw=5))
    # view 3: a rug, a side table under the coin, a little shelf with a fish bowl
    # the rug lies wholly above the item row
    o.append(ellipse(1640, 926, 290, 56, fill=light(SKY, 0.1), stroke=OUT, sw=5))
    o.append(ellipse(1640, 926, 232, 40, fill=light(SKY, 0.4), stroke=None))
    tbl = [rect(1380, 730, 220, 26, 10, fill=WOOD, stroke=OUT, sw=5),
           rect(1400, 756, 22, 180, 6, fill=WOOD_D, stroke=OUT, sw=4),
           rect(1558, 756, 22, 180, 6, fill=WOOD_D, stroke=OUT, sw=4)]
    o.append("".join(tbl))
    o.append(rect(1680, 300, 240, 20, 6, fill=WOOD, stroke=OUT, sw=5))
    o.append(circle(1800, 250, 52, fill=light(SKY, 0.3), stroke=OUT, sw=5))
    o.append(group(A.fish(0, 0, 0.6, fill="#f2a04e"), 1796, 256))
    return document(W, H, o)


def rail():
    """A conveyor rail on legs; belt plates drawn as segments. 620 x 140, belt top at y=70."""
    W, H = 620, 140
    o = [rect(10, 70, 600, 40, 20, fill="#c2cad3", stroke=OUT, sw=6)]
    for x in range(40, 600, 44):
        o.append(line(x, 78, x, 102, stroke=shade(METAL, 0.25), sw=4))
    o.append(rect(10, 60, 600, 18, 9, fill=light(METAL, 0.2), stroke=OUT, sw=5))
    for x in (40, 580):
        o.append(circle(x, 90, 16, fill=shade(METAL, 0.15), stroke=OUT, sw=4) + circle(x, 90, 5, fill=OUT, stroke=None))
    return document(W, H, o)


def plate():
    return document(180, 60, [ellipse(90, 34, 84, 20, fill=WHITE, stroke=OUT, sw=5),
                              ellipse(90, 30, 58, 11, fill=light(SKY, 0.55), stroke=None),
                              ellipse(90, 44, 60, 8, fill=shade(WHITE, 0.08), stroke=None)])


def soup():
    """Plate with a steaming bowl of red soup; plate at the bottom (y 100..140)."""
    o = [ellipse(90, 120, 84, 20, fill=WHITE, stroke=OUT, sw=5),
         ellipse(90, 116, 58, 11, fill=light(SKY, 0.55), stroke=None),
         path("M30,70 L150,70 Q146,118 90,118 Q34,118 30,70 Z", fill=SKY, stroke=OUT, sw=5),
         ellipse(90, 70, 60, 14, fill="#e05a3c", stroke=OUT, sw=5),
         ellipse(74, 67, 14, 4, fill="#f08a6a", stroke=None),
         path("M46,86 Q60,100 82,104", stroke=light(SKY, 0.5), sw=4),
         A.paw_print(112, 94, 0.5, light(SKY, 0.4))]
    return document(180, 140, o)


def steam():
    return document(80, 90, A.steam(40, 80, 1.2, color="#ffffff"))


def coinbox(state):
    W, H = 180, 240
    lamp = {1: "#b9b1a6", 2: SUN, 3: LEAF}[state]
    o = [rect(20, 20, 140, 200, 22, fill="#7fb7d9", stroke=OUT, sw=6),
         rect(20, 20, 140, 200, 22, fill="none", stroke=OUT, sw=6),
         path("M128,28 L152,28 Q152,28 152,50 L152,206 Q152,212 140,212 L128,212 Z", fill=shade("#7fb7d9", 0.15),
              stroke=None),
         rect(20, 20, 140, 200, 22, fill="none", stroke=OUT, sw=6),
         circle(90, 70, 26, fill=lamp, stroke=OUT, sw=5),
         path("M78,58 Q84,52 92,52", stroke=WHITE, sw=4),
         rect(60, 120, 60, 14, 7, fill=OUT, stroke=None),
         A.paw_print(90, 180, 0.9, light("#7fb7d9", 0.4))]
    if state == 1:
        o.append(path("M68,104 L90,112 L112,104", stroke=SUN, sw=5))
    if state >= 2:
        for a in (-50, -20, 20, 50):
            o.append(group(line(0, -34, 0, -46, stroke=SUN if state == 2 else LEAF, sw=5), 90, 70, 1.0, a))
    if state == 2:
        o.append(A.sparkle(140, 128, 10))
    if state == 3:
        o.append(path("M78,70 L88,80 L104,60", stroke=WHITE, sw=6))
    return document(W, H, o)


def cupboard(open_):
    W, H = 220, 290
    o = [ellipse(110, 280, 100, 10, fill=shade(FLOOR, 0.2), stroke=None),
         rect(14, 10, 192, 270, 14, fill=WOOD, stroke=OUT, sw=6),
         rect(14, 10, 192, 30, 12, fill=light(WOOD, 0.2), stroke=OUT, sw=5)]
    if not open_:
        o.append(rect(30, 54, 76, 208, 8, fill=light(WOOD, 0.12), stroke=OUT, sw=5))
        o.append(rect(114, 54, 76, 208, 8, fill=light(WOOD, 0.12), stroke=OUT, sw=5))
        o.append(circle(96, 158, 7, fill=SUN, stroke=OUT, sw=3) + circle(124, 158, 7, fill=SUN, stroke=OUT, sw=3))
    else:
        o.append(rect(30, 54, 160, 208, 6, fill=shade(WOOD, 0.45), stroke=OUT, sw=5))
        o.append(rect(30, 150, 160, 10, 3, fill=WOOD, stroke=OUT, sw=3))
        for cx, c in ((62, PINK), (108, SKY), (154, SUN)):
            o.append(path("M%d,118 L%d,148 L%d,148 L%d,118 Z" % (cx - 18, cx - 14, cx + 14, cx + 18), fill=c,
                          stroke=OUT, sw=4))
        for cx, c in ((70, LEAF), (142, CORAL)):
            o.append(ellipse(cx, 240, 30, 12, fill=c, stroke=OUT, sw=4) + ellipse(cx, 236, 20, 6, fill=light(c, 0.4),
                                                                                stroke=None))
        o.append(path("M30,54 L2,40 L2,276 L30,262 Z", fill=light(WOOD, 0.12), stroke=OUT, sw=5))
        o.append(path("M190,54 L218,40 L218,276 L190,262 Z", fill=light(WOOD, 0.12), stroke=OUT, sw=5))
    return document(W, H, o)


def plant():
    W, H = 220, 290
    o = [ellipse(110, 282, 80, 10, fill=shade(FLOOR, 0.2), stroke=None),
         path("M56,190 L164,190 L150,278 L70,278 Z", fill=CORAL, stroke=OUT, sw=6),
         rect(48, 180, 124, 26, 8, fill=light(CORAL, 0.2), stroke=OUT, sw=5)]
    for ang, ln in ((-50, 120), (-25, 150), (0, 165), (25, 145), (50, 115), (-70, 90), (70, 90)):
        o.append(group(path("M0,0 C-22,-40 -16,-%d 0,-%d C16,-%d 22,-40 0,0 Z" % (ln * 0.8, ln, ln * 0.8),
                            fill=LEAF, stroke=OUT, sw=4)
                       + line(0, -6, 0, -ln + 16, stroke=shade(LEAF, 0.3), sw=3), 110, 184, 1.0, ang))
    return document(W, H, o)


def leaf():
    return document(60, 60, A.leaf(30, 30, 1.0, 30))


def pictures():
    out = {D + "bg.svg": background(), D + "rail.svg": rail(), D + "plate.svg": plate(), D + "soup.svg": soup(),
           D + "steam.svg": steam(), D + "cupboard.svg": cupboard(False), D + "cupboard_open.svg": cupboard(True),
           D + "plant.svg": plant(), D + "leaf.svg": leaf()}
    for s in (1, 2, 3):
        out[D + "coinbox_%d.svg" % s] = coinbox(s)
    return out
