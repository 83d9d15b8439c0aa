"""Stage 17 pictures: the witch's herb garden at dusk, the soft soil, the rain-grown plant, the witch
and her porch, the bush, the flower crate and the three items (seed pouch, fish, bottled rain)."""

from kit import *  # noqa: F401,F403

D = "assets/stages/st17/"
DUSK = ("#c9b6e6", "#fde6cf")
SOIL = "#a8774e"
CLOAK = "#8a6cc4"
HAT = "#5e4a94"
SKIN = "#f6d2b4"
RAIN = "#9fb6d6"


def star_dot(x, y, r=6):
    return A.star(x, y, r, fill="#fff2b0", sw=2.5)


def background():
    W, H = SCENE_W, SCENE_H
    gy = 700
    o = [vgrad("sky", 0, gy, [(0, DUSK[0]), (100, DUSK[1])]),
         vgrad("grass", gy, H, [(0, "#b4d59a"), (100, "#94c27c")]),
         rect(0, 0, W, gy + 40, 0, fill="url(#sky)", stroke=None)]
    # a pale moon and the first stars
    o.append(circle(380, 170, 70, fill=light("#fff2b0", 0.4), stroke=None))
    o.append(circle(380, 170, 52, fill="#fff2b0", stroke=shade("#fff2b0", 0.3), sw=4))
    o.append(circle(362, 158, 10, fill=shade("#fff2b0", 0.08), stroke=None))
    o.append(circle(396, 190, 7, fill=shade("#fff2b0", 0.08), stroke=None))
    for sx, sy, r in ((120, 90, 7), (600, 140, 6), (860, 80, 8), (1090, 170, 6), (1380, 70, 7), (1700, 130, 8),
                      (1900, 60, 6), (240, 300, 5), (980, 280, 5), (1560, 260, 5)):
        o.append(star_dot(sx, sy, r))
    # hills
    o.append(path(run_off("M0,610 C220,520 420,540 640,600 C860,520 1080,520 1300,600 C1520,520 1760,540 1970,590 "
                          "L1970,740 L0,740 Z"), fill="#b9a9d9", stroke="#a594c9", sw=4))
    # a low stone wall along the garden
    for x in range(run_on(-20, 90), W + RUN_ON, 90):
        o.append(rect(x, gy - 70, 86, 44, 16, fill="#d8cfc4", stroke=shade("#d8cfc4", 0.35), sw=4))
        o.append(rect(x + 44, gy - 34, 86, 44, 16, fill="#cfc5b8", stroke=shade("#d8cfc4", 0.35), sw=4))
    # lawn
    o.append(path(run_off("M0,%d Q500,%d 985,%d Q1470,%d 1970,%d L1970,%d L0,%d Z"
                          % (gy, gy - 16, gy, gy + 16, gy, H + 8, H + 8)), fill="url(#grass)", stroke="#86b46c", sw=5))
    for i, (tx, ty) in enumerate(((90, 760), (700, 820), (880, 1000), (1180, 990), (1330, 800), (1520, 1000),
                                  (1930, 960), (300, 1010), (1060, 760), (620, 1000))):
        o.append(tuft(tx, ty, 1.0 + (i % 3) * 0.2, c="#7fb468"))
    # view 1: lavender bed behind the cat, a lantern on a post
    for lx in range(40, 470, 46):
        o.append(path("M%d,740 Q%d,690 %d,660" % (lx, lx - 6, lx + 4), stroke=shade(LEAF, 0.2), sw=4))
        for k in range(4):
            o.append(ellipse(lx + 4 - k, 666 + k * 12, 7, 6, fill="#a58ae0", stroke=shade("#a58ae0", 0.35), sw=2.5))
    o.append(rect(590, 380, 14, 320, 5, fill=WOOD_D, stroke=OUT, sw=4))
    o.append(path("M560,380 L634,380 L624,310 L570,310 Z", fill="#ffe7a0", stroke=OUT, sw=5))
    o.append(path("M566,310 L628,310 L597,282 Z", fill=HAT, stroke=OUT, sw=5))
    o.append(circle(597, 346, 14, fill="#ffd45e", stroke=None))
    # view 2: herb pots along the wall and stepping stones
    for px, c in ((760, "#e8896a"), (1180, "#e8896a")):
        o.append(path("M%d,700 L%d,700 L%d,640 L%d,640 Z" % (px - 40, px + 40, px + 50, px - 50), fill=c,
                      stroke=OUT, sw=5))
        o.append(path(blob(px, 610, 56, 40, 7, 0.2), fill=LEAF, stroke=shade(LEAF, 0.35), sw=4))
    for sx, sy in ((760, 1010), (900, 1040), (1070, 1030), (1210, 1005)):
        o.append(ellipse(sx, sy, 44, 16, fill="#e7dccb", stroke=shade("#e7dccb", 0.3), sw=4))
    # view 3: the witch's cottage with its porch
    cot = [rect(1400, 400, 420, 330, 12, fill="#f2d7b0", stroke=OUT, sw=6),
           path("M1370,420 L1610,230 L1850,420 Z", fill=HAT, stroke=OUT, sw=6),
           path("M1410,412 L1610,254 L1810,412", stroke=light(HAT, 0.3), sw=5),
           rect(1700, 270, 50, 90, 6, fill="#b98f6b", stroke=OUT, sw=5),
           rect(1440, 470, 110, 100, 10, fill="#ffe7a0", stroke=OUT, sw=5),
           line(1495, 470, 1495, 570, stroke=OUT, sw=4), line(1440, 520, 1550, 520, stroke=OUT, sw=4),
           path("M1660,730 L1660,560 Q1710,510 1760,560 L1760,730 Z", fill=WOOD, stroke=OUT, sw=5),
           circle(1742, 650, 6, fill=SUN, stroke=OUT, sw=3),
           rect(1380, 700, 460, 34, 8, fill=WOOD_D, stroke=OUT, sw=5)]
    for i in range(6):
        cot.append(line(1412, 600 + 18 * i, 1640, 600 + 18 * i, stroke=shade("#f2d7b0", 0.12), sw=3))
    o.extend(cot)
    o.append(circle(1806, 270, 18, fill="#c9d3dc", stroke=None, opacity=0.7))
    o.append(circle(1826, 230, 24, fill="#c9d3dc", stroke=None, opacity=0.5))
    return document(W, H, o)


def soil_pic(sown):
    """The soft soil patch, 340 x 140, its middle at (170, 90)."""
    c = SOIL
    o = [ellipse(170, 96, 160, 40, fill=shade("#94c27c", 0.15), stroke=None),
         ellipse(170, 90, 150, 42, fill=c, stroke=OUT, sw=5),
         ellipse(160, 82, 124, 28, fill=light(c, 0.15), stroke=None)]
    if sown:
        for x in (90, 140, 190, 240):
            o.append(path("M%d,86 q12,-10 24,0" % (x - 12), stroke=shade(c, 0.35), sw=4))
            o.append(circle(x, 80, 4, fill="#f3e2b0", stroke=shade(c, 0.4), sw=2))
    else:
        for d in ("M90,84 l14,8 l10,-6", "M200,80 l12,10 l14,-4", "M150,96 l10,-6 l12,6"):
            o.append(path(d, stroke=shade(c, 0.3), sw=3))
        # a little wooden label
        o.append(rect(262, 18, 10, 70, 3, fill=WOOD, stroke=OUT, sw=3))
        o.append(rect(236, 10, 62, 34, 6, fill=light(WOOD, 0.35), stroke=OUT, sw=4))
        o.append(A.leaf(267, 27, 0.45, 90))
    return document(340, 140, o)


def seed():
    return document(24, 24, [ellipse(12, 12, 7, 9, fill="#f3e2b0", stroke=OUT, sw=2.5)])


def dust():
    return document(80, 60, [path(blob(40, 32, 30, 20, 7, 0.22), fill=light(SOIL, 0.45), stroke=shade(SOIL, 0.1),
                                  sw=3)])


def raincloud():
    """A small rain cloud, 220 x 140."""
    d = blob(110, 64, 86, 42, 8, 0.22, 0.4)
    o = [shaded(d, RAIN, 110, 64, sw=5, hi=path("M52,54 Q70,36 96,40", stroke=light(RAIN, 0.5), sw=5)),
         circle(86, 72, 5, fill=OUT, stroke=None), circle(130, 72, 5, fill=OUT, stroke=None),
         path("M100,86 Q108,92 116,86", stroke=OUT, sw=4)]
    return document(220, 140, o)


def plant():
    """The rain-grown plant, 260 x 440, its foot at (130, 430). The fish hangs at (130, 50)."""
    st = shade(LEAF, 0.15)
    o = [path("M130,430 C120,340 146,260 124,170 C116,130 128,100 130,90", stroke=OUT, sw=14),
         path("M130,430 C120,340 146,260 124,170 C116,130 128,100 130,90", stroke=st, sw=8)]
    for (x, y, r, s) in ((112, 360, -50, 1.6), (146, 300, 50, 1.5), (110, 230, -40, 1.4), (146, 170, 40, 1.2)):
        o.append(A.leaf(x + (-26 if r < 0 else 26), y, s, r + (0 if r < 0 else 0), fill=light(LEAF, 0.05)))
    # a curled stem the fish hangs from, with a flower cup
    o.append(path("M130,92 Q150,70 130,58", stroke=st, sw=6))
    for i in range(5):
        o.append(group(ellipse(0, -16, 10, 16, fill="#f4a6c8", stroke=OUT, sw=3), 130, 118, 0.9, -60 + 30 * i))
    o.append(circle(130, 118, 9, fill=SUN, stroke=OUT, sw=3))
    return document(260, 440, o)


def witch(awake):
    """The witch on her bench, 320 x 400, feet at (160, 380)."""
    o = [ellipse(160, 384, 130, 14, fill=shade("#94c27c", 0.2), stroke=None),
         # bench
         rect(30, 300, 260, 24, 8, fill=WOOD, stroke=OUT, sw=5),
         rect(46, 324, 18, 60, 5, fill=WOOD_D, stroke=OUT, sw=4),
         rect(256, 324, 18, 60, 5, fill=WOOD_D, stroke=OUT, sw=4)]
    # cloak
    body = "M160,150 C100,160 84,230 92,306 L228,306 C236,230 220,160 160,150 Z"
    o.append(shaded(body, CLOAK, 160, 230, sw=6, hi=path("M112,220 Q110,260 114,290", stroke=light(CLOAK, 0.4),
                                                             sw=5)))
    o.append(rect(112, 300, 30, 18, 8, fill=HAT, stroke=OUT, sw=4) + rect(178, 300, 30, 18, 8, fill=HAT, stroke=OUT,
                                                                              sw=4))
    # face
    o.append(circle(160, 140, 46, fill=SKIN, stroke=OUT, sw=6))
    o.append(circle(132, 154, 9, fill=light(PINK, 0.2), stroke=None) + circle(188, 154, 9, fill=light(PINK, 0.2),
                                                                              stroke=None))
    # hair
    o.append(path("M114,132 Q110,180 96,196 Q120,190 128,164 Z", fill="#f0eef4", stroke=OUT, sw=4))
    o.append(path("M206,132 Q210,180 224,196 Q200,190 192,164 Z", fill="#f0eef4", stroke=OUT, sw=4))
    if awake:
        o.append(circle(144, 138, 6, fill=OUT, stroke=None) + circle(176, 138, 6, fill=OUT, stroke=None))
        o.append(circle(146, 136, 2, fill=WHITE, stroke=None) + circle(178, 136, 2, fill=WHITE, stroke=None))
        o.append(path("M146,160 Q160,172 174,160", stroke=OUT, sw=4))
        # the arm held out to the right, palm up
        o.append(path("M204,200 Q260,200 300,170", stroke=OUT, sw=22))
        o.append(path("M204,200 Q260,200 300,170", stroke=CLOAK, sw=14))
        o.append(ellipse(304, 166, 16, 11, fill=SKIN, stroke=OUT, sw=4))
        o.append(path("M120,210 Q140,250 170,250", stroke=shade(CLOAK, 0.3), sw=5))
    else:
        o.append(path("M136,140 Q144,146 152,140", stroke=OUT, sw=4) + path("M168,140 Q176,146 184,140", stroke=OUT,
                                                                           sw=4))
        o.append(ellipse(160, 164, 6, 4, fill=shade(SKIN, 0.25), stroke=OUT, sw=3))
        o.append(path("M118,240 Q160,266 202,240", stroke=shade(CLOAK, 0.3), sw=5))
        o.append(ellipse(160, 250, 28, 16, fill=SKIN, stroke=OUT, sw=4))
    # the big pointed hat, tilted on the sleeping head
    tilt = 0 if awake else -10
    hat = [ellipse(0, 0, 86, 18, fill=HAT, stroke=OUT, sw=6),
           path("M-50,-4 C-40,-60 -10,-120 30,-150 C14,-110 40,-50 50,-4 Z", fill=HAT, stroke=OUT, sw=6),
           path("M-46,-14 Q0,-2 46,-14 L44,-30 Q0,-18 -44,-30 Z", fill=SUN, stroke=OUT, sw=4),
           A.star(10, -70, 9, fill="#fff2b0", sw=2.5)]
    o.append(group(hat, 160, 100, 1.0, tilt))
    return document(320, 400, o)


def zzz():
    return document(80, 80, A.zzz(40, 40, 1.0, color=HAT))


def bush_pic(rustle):
    c = "#6fae5c"
    o = [ellipse(120, 200, 110, 12, fill=shade("#94c27c", 0.2), stroke=None)]
    if rustle:
        o.append(group(bush(120, 120, 100, 76, c, berries=((80, 100), (150, 130), (120, 80))), 0, 0, 1.0, 4))
        o.append(A.motion_lines(20, 90, 26, 3, 14, 90, color=OUT, sw=4))
        o.append(A.motion_lines(222, 90, 26, 3, 14, 90, color=OUT, sw=4))
        o.append(A.leaf(40, 40, 0.6, -40, fill=light(c, 0.1)) + A.leaf(200, 30, 0.5, 50, fill=light(c, 0.1)))
    else:
        o.append(bush(120, 124, 100, 76, c, berries=((80, 104), (150, 134), (120, 84))))
    return document(240, 210, o)


def crate():
    """A wooden flower crate, 200 x 140, the middle of its top at (100, 130 - 120)."""
    o = [ellipse(100, 132, 96, 10, fill=shade("#94c27c", 0.2), stroke=None)]
    for k, c in enumerate(("#f4a6a6", SUN, "#a58ae0")):
        cx = 44 + 56 * k
        o.append(path("M%d,44 Q%d,20 %d,8" % (cx, cx - 4, cx + 6), stroke=shade(LEAF, 0.2), sw=4))
        o.append(flower(cx + 6, 12, 0.9, c, stem=False))
    o.append(rect(8, 40, 184, 90, 10, fill=WOOD, stroke=OUT, sw=6))
    o.append(line(10, 72, 190, 72, stroke=shade(WOOD, 0.25), sw=4) + line(10, 100, 190, 100, stroke=shade(WOOD, 0.25),
                                                                         sw=4))
    o.append(rect(8, 40, 184, 16, 8, fill=light(WOOD, 0.25), stroke=OUT, sw=5))
    return document(200, 140, o)


# ---------------------------------------------------------------- items

def item55():
    """A cloth seed pouch tied with a string, a beetle peeping out."""
    c = "#e9c48a"
    o = [ellipse(50, 90, 32, 5, fill=shade(PAPER, 0.12), stroke=None)]
    body = "M30,40 C14,56 16,86 50,86 C84,86 86,56 70,40 Z"
    o.append(shaded(body, c, 50, 64, sw=4, hi=path("M30,56 Q28,70 34,78", stroke=light(c, 0.5), sw=4)))
    o.append(path("M30,40 L24,24 Q50,32 76,24 L70,40 Z", fill=light(c, 0.15), stroke=OUT, sw=4))
    o.append(path("M30,40 Q50,46 70,40", stroke=CORAL, sw=5))
    o.append(A.leaf(50, 64, 0.55, 20, fill=LEAF))
    for x in (38, 62):
        o.append(ellipse(x, 82, 3, 4, fill="#f3e2b0", stroke=OUT, sw=1.5))
    # beetle on the rim
    o.append(ellipse(72, 28, 9, 7, fill="#4f7d5c", stroke=OUT, sw=2.5) + line(72, 21, 72, 35, stroke=OUT, sw=2))
    o.append(line(78, 24, 86, 18, stroke=OUT, sw=2) + line(80, 28, 88, 26, stroke=OUT, sw=2))
    return document(100, 100, o)


def item56():
    """A pink fish with a leaf on its head: grown on the rain plant."""
    f = "#f29bb0"
    o = [ellipse(50, 86, 34, 5, fill=shade(PAPER, 0.12), stroke=None)]
    body = "M14,52 C26,30 60,26 76,50 C60,74 26,74 14,52 Z"
    o.append(path("M72,50 L94,32 Q98,50 94,68 Z", fill=shade(f, 0.15), sw=4))
    o.append(shaded(body, f, 45, 52, sw=4, hi=path("M26,44 Q36,36 48,36", stroke=light(f, 0.55), sw=4)))
    o.append(path("M36,40 Q44,52 36,64", stroke=shade(f, 0.35), sw=3))
    o.append(circle(28, 48, 5, fill=WHITE, sw=2.5) + circle(29, 48, 2.5, fill=OUT, stroke=None))
    o.append(path("M46,30 Q48,16 56,10", stroke=shade(LEAF, 0.2), sw=3))
    o.append(A.leaf(60, 14, 0.4, 60))
    o.append(A.sparkle(84, 22, 7))
    return document(100, 100, o)


def item57():
    """A little glass bottle holding a rain cloud, corked."""
    g = "#d8ecf6"
    o = [ellipse(50, 92, 28, 5, fill=shade(PAPER, 0.12), stroke=None)]
    body = "M38,30 L62,30 L62,38 C80,46 82,86 50,88 C18,86 20,46 38,38 Z"
    o.append(path(body, fill=g, stroke=None))
    o.append(path(blob(50, 62, 20, 12, 7, 0.2), fill=RAIN, stroke=shade(RAIN, 0.35), sw=2.5))
    for x in (42, 52, 60):
        o.append(A.drop(x, 80, 0.28, fill=light(SKY, 0.2)))
    o.append(path("M30,54 Q28,70 36,80", stroke=WHITE, sw=4))
    o.append(path(body, stroke=OUT, sw=4))
    o.append(rect(39, 14, 22, 18, 5, fill=WOOD, stroke=OUT, sw=4))
    o.append(A.sparkle(80, 22, 7) + A.sparkle(20, 28, 5))
    return document(100, 100, o)


def pictures():
    return {D + "bg.svg": background(), D + "soil.svg": soil_pic(False), D + "soil_sown.svg": soil_pic(True),
            D + "seed.svg": seed(), D + "dust.svg": dust(), D + "raincloud.svg": raincloud(),
            D + "plant.svg": plant(), D + "witch_sleep.svg": witch(False), D + "witch_awake.svg": witch(True),
            D + "zzz.svg": zzz(), D + "bush.svg": bush_pic(False), D + "bush_rustle.svg": bush_pic(True),
            D + "crate.svg": crate(), "assets/items/item55.svg": item55(), "assets/items/item56.svg": item56(),
            "assets/items/item57.svg": item57()}
