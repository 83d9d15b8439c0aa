"""Stage 16 pictures: the lakeside campsite, the tent and lantern, the camp stove with its pan,
the leaf pile and the dug hole, the backpack, the shovel; items 28 (pepper shaker), 34 (candle),
35 (lit candle), 53 (grilled fish), 54 (shovel)."""

from kit import *  # noqa: F401,F403

D = "assets/stages/st16/"
TENT = "#f2a04e"
LAKE = "#8ecae6"
DIRT = "#b88455"
FLAME = "#f6c945"
FLAME_O = "#f2884e"


def background():
    W, H = SCENE_W, SCENE_H
    gy = 720
    o = [vgrad("sky", 0, gy, [(0, "#a9d8ee"), (100, "#fff4e0")]),
         rect(0, 0, W, gy + 20, 0, fill="url(#sky)", stroke=None)]
    for cx, cy, s in ((500, 150, 0.9), (1250, 120, 0.8), (1800, 220, 1.0)):
        o.append(cloud(cx, cy, s))
    # mountains and the lake
    o.append(path(run_off("M0,560 L220,330 L380,470 L600,280 L860,540 L1100,300 L1340,520 L1560,320 L1800,500 "
                          "L1970,380 L1970,640 L0,640 Z"), fill="#b9c9d8", stroke="#98abbd", sw=5))
    for px, py in ((600, 280), (1100, 300), (1560, 320)):
        o.append(path("M%d,%d L%d,%d L%d,%d L%d,%d Z" % (px - 60, py + 60, px, py, px + 60, py + 60, px, py + 40),
                      fill=WHITE, stroke="#98abbd", sw=4))
    o.append(rect(0, 600, W, 80, 0, fill=LAKE, stroke=None))
    for x in range(60, W, 240):
        o.append(path("M%d,630 q20,-10 40,0 q20,10 40,0" % x, stroke=light(LAKE, 0.5), sw=4))
    o.append(vgrad("grass", 660, H, [(0, "#b9dd98"), (100, "#9fcd7e")]))
    o.append(path(run_off("M0,670 Q500,650 985,670 Q1470,690 1970,670 L1970,%d L0,%d Z" % (H + 8, H + 8)),
                  fill="url(#grass)", stroke="#8cbf6c", sw=5))
    # the tent behind the cat, with the lantern pole
    o.append(path("M20,760 L200,380 L380,760 Z", fill=TENT, stroke=OUT, sw=6))
    o.append(path("M200,380 L300,760 L380,760 Z", fill=shade(TENT, 0.15), stroke=OUT, sw=6))
    o.append(path("M200,380 L150,760 L250,760 Z", fill=shade(TENT, 0.45), stroke=OUT, sw=5))
    o.append(rect(514, 280, 12, 480, 5, fill=WOOD, stroke=OUT, sw=4) + rect(470, 280, 70, 12, 5, fill=WOOD,
                                                                          stroke=OUT, sw=4))
    # a log bench, trees and reeds
    for tx, s in ((700, 1.1), (1380, 1.0), (1850, 1.2)):  # the last one whole in the last view
        o.append(far_tree(tx, 700, s))
    o.append(rect(1150, 930, 170, 44, 22, fill=WOOD, stroke=OUT, sw=5) + circle(1300, 952, 16, fill=light(WOOD, 0.3),
                                                                              stroke=OUT, sw=4))
    for rx in (1660, 1700, 1900):
        o.append(path("M%d,700 Q%d,620 %d,580" % (rx, rx - 6, rx + 4), stroke=shade(LEAF, 0.2), sw=5))
        o.append(ellipse(rx + 4, 590, 7, 18, fill=WOOD_D, stroke=OUT, sw=3))
    for tx, ty in ((90, 800), (520, 990), (880, 780), (1250, 1000), (1450, 790), (1880, 1000)):
        o.append(tuft(tx, ty, 1.1))
    for fx, fy, c in ((420, 820, PINK), (1100, 780, SUN), (1700, 800, WHITE)):
        o.append(flower(fx, fy, 0.8, c))
    return document(W, H, o)


def lantern():
    """120 x 160: hangs from its ring at the top."""
    o = [path("M60,0 L60,20", stroke=OUT, sw=4), circle(60, 8, 7, fill="none", stroke=OUT, sw=3),
         rect(30, 22, 60, 14, 6, fill="#6d7f8c", stroke=OUT, sw=4),
         rect(34, 36, 52, 80, 12, fill=light(SUN, 0.55), stroke=OUT, sw=5),
         path("M60,60 C48,76 50,96 60,100 C70,96 72,76 60,60 Z", fill=FLAME_O, stroke=OUT, sw=3),
         path("M60,74 C54,84 56,94 60,96 C64,94 66,84 60,74 Z", fill=FLAME, stroke=None),
         rect(26, 114, 68, 16, 6, fill="#6d7f8c", stroke=OUT, sw=4)]
    return document(120, 160, o)


def lantern_glow():
    return document(180, 160, [ellipse(90, 50, 80, 70, fill=light(SUN, 0.6), stroke=None, opacity=0.35)])


def stove():
    """260 x 150: a two-burner camp stove case, its top at y 40."""
    c = "#5f9e6e"
    o = [ellipse(130, 142, 120, 8, fill=shade("#9fcd7e", 0.25), stroke=None),
         rect(20, 40, 220, 96, 14, fill=c, stroke=OUT, sw=6),
         rect(20, 40, 220, 22, 10, fill=shade(c, 0.3), stroke=OUT, sw=5),
         circle(70, 100, 12, fill=METAL, stroke=OUT, sw=4), circle(190, 100, 12, fill=METAL, stroke=OUT, sw=4),
         line(70, 100, 76, 92, stroke=OUT, sw=3), line(190, 100, 196, 92, stroke=OUT, sw=3),
         path("M40,40 L40,14 M220,40 L220,14", stroke=OUT, sw=6),
         path("M40,14 L100,14 M160,14 L220,14", stroke=OUT, sw=6)]
    return document(260, 150, o)


def flame():
    o = []
    for fx in (40, 70, 100):
        o.append(path("M%d,66 C%d,40 %d,30 %d,6 C%d,30 %d,40 %d,66 Z" % (fx - 14, fx - 16, fx - 4, fx, fx + 4,
                                                                    fx + 16, fx + 14),
                      fill=FLAME_O, stroke=OUT, sw=3))
        o.append(path("M%d,64 C%d,48 %d,40 %d,28 C%d,40 %d,48 %d,64 Z" % (fx - 7, fx - 8, fx - 2, fx, fx + 2, fx + 8,
                                                                     fx + 7), fill=FLAME, stroke=None))
    return document(140, 70, o)


def pan(contents):
    """220 x 80: a frying pan with its handle to the right."""
    o = [rect(150, 36, 70, 14, 7, fill=WOOD_D, stroke=OUT, sw=4),
         path("M10,30 L160,30 Q156,74 85,74 Q14,74 10,30 Z", fill="#6d7f8c", stroke=OUT, sw=5),
         ellipse(85, 30, 76, 12, fill=shade("#6d7f8c", 0.35), stroke=OUT, sw=4)]
    if contents == "raw":
        o.append(A.fish(85, 26, 1.0, fill="#9fc7e0"))
    elif contents == "fish":
        o.append(A.fish(85, 26, 1.0, fill="#c99a5e"))
        o.append(path("M70,18 L76,34 M86,16 L92,34 M102,18 L106,32", stroke=shade("#8a5a34", 0.2), sw=3))
        for px, py in ((60, 22), (98, 28), (112, 20), (76, 30)):
            o.append(circle(px, py, 2, fill=OUT, stroke=None))
    return document(220, 80, o)


def sizzle():
    return document(80, 60, [A.steam(40, 54, 1.0, color="#ffffff")])


def leaves():
    o = [ellipse(140, 136, 130, 12, fill=shade("#9fcd7e", 0.25), stroke=None)]
    cols = ("#e8895a", "#f0b24e", "#d9704a", "#c98b55")
    import random
    rnd = random.Random(16)
    o.append(path(blob(140, 100, 120, 40, 9, 0.1), fill="#d9a45e", stroke=OUT, sw=5))
    for i in range(22):
        lx, ly = rnd.uniform(40, 240), rnd.uniform(66, 126)
        o.append(A.leaf(lx, ly, 0.7, rnd.uniform(0, 360), fill=cols[i % 4]))
    return document(280, 150, o)


def spot():
    o = [ellipse(140, 112, 120, 26, fill=DIRT, stroke=OUT, sw=5),
         path("M110,96 L170,126 M170,96 L110,126", stroke=CORAL, sw=8),
         A.leaf(30, 120, 0.6, 40, fill="#e8895a"), A.leaf(250, 116, 0.6, -30, fill="#f0b24e")]
    return document(280, 150, o)


def hole():
    o = [ellipse(140, 112, 120, 28, fill=DIRT, stroke=OUT, sw=5),
         ellipse(140, 110, 80, 18, fill=shade(DIRT, 0.55), stroke=OUT, sw=4),
         path(blob(44, 96, 34, 18, 7, 0.15), fill=light(DIRT, 0.1), stroke=OUT, sw=4),
         path(blob(236, 100, 30, 16, 7, 0.15), fill=light(DIRT, 0.1), stroke=OUT, sw=4)]
    return document(280, 150, o)


def dirt():
    return document(50, 40, [path(blob(25, 20, 18, 12, 6, 0.2), fill=DIRT, stroke=OUT, sw=3)])


def tin_open():
    c = "#c9a05a"
    o = [rect(20, 30, 80, 44, 8, fill=c, stroke=OUT, sw=5),
         path("M20,30 L30,6 L110,10 L100,30 Z", fill=light(c, 0.2), stroke=OUT, sw=4),
         rect(28, 40, 64, 8, 3, fill=shade(c, 0.3), stroke=None)]
    return document(120, 80, o)


def backpack(open_=False):
    c = "#6fa8dc"
    o = [ellipse(90, 172, 76, 8, fill=shade("#9fcd7e", 0.25), stroke=None),
         path("M30,60 C30,30 150,30 150,60 L156,160 Q156,170 146,170 L34,170 Q24,170 24,160 Z", fill=c, stroke=OUT,
              sw=6),
         rect(50, 110, 80, 44, 10, fill=shade(c, 0.12), stroke=OUT, sw=4),
         line(90, 110, 90, 154, stroke=shade(c, 0.3), sw=3)]
    if open_:
        o.append(ellipse(90, 56, 58, 14, fill=shade(c, 0.5), stroke=OUT, sw=5))
        o.append(path("M34,56 C20,90 40,110 60,100 L60,60 Z", fill=light(c, 0.2), stroke=OUT, sw=4))
    else:
        o.append(path("M36,60 C40,30 140,30 144,60 L144,96 Q90,110 36,96 Z", fill=light(c, 0.15), stroke=OUT, sw=5))
        o.append(rect(82, 88, 16, 20, 4, fill=SUN, stroke=OUT, sw=3))
    o.append(path("M60,34 C60,10 120,10 120,34", stroke=OUT, sw=8) + path("M60,34 C60,10 120,10 120,34",
                                                                          stroke=shade(c, 0.2), sw=4))
    return document(180, 180, o)


def shovel_body():
    return (rect(-6, -80, 12, 90, 5, fill=WOOD, stroke=OUT, sw=4)
            + rect(-18, -96, 36, 16, 7, fill=WOOD_D, stroke=OUT, sw=4)
            + path("M-24,8 L24,8 L22,40 Q0,62 -22,40 Z", fill=METAL, stroke=OUT, sw=4)
            + path("M-14,16 L-14,36", stroke=WHITE, sw=3))


def shovel_stuck():
    o = [ellipse(60, 170, 50, 8, fill=shade("#9fcd7e", 0.25), stroke=None),
         group(shovel_body(), 60, 110, 1.3, 8),
         path(blob(60, 166, 40, 10, 7, 0.2), fill=DIRT, stroke=OUT, sw=4)]
    return document(120, 180, o)


# ---------------------------------------------------------------- items

def shadow():
    return ellipse(50, 90, 30, 5, fill=shade(PAPER, 0.12), stroke=None)


def item28():
    """A pepper shaker."""
    c = "#f3e3c4"
    o = [shadow(), path("M30,44 C30,30 70,30 70,44 L74,80 Q74,86 68,86 L32,86 Q26,86 26,80 Z", fill=c, stroke=OUT, sw=4),
         path("M34,30 C36,12 64,12 66,30 Z", fill=METAL, stroke=OUT, sw=4),
         circle(44, 22, 2, fill=OUT, stroke=None), circle(52, 19, 2, fill=OUT, stroke=None),
         circle(58, 24, 2, fill=OUT, stroke=None),
         rect(34, 52, 32, 22, 5, fill=OUT, stroke=None),
         circle(50, 63, 6, fill=c, stroke=None),
         path("M34,40 L34,76", stroke=WHITE, sw=3)]
    for px, py in ((76, 14), (84, 22), (70, 8)):
        o.append(circle(px, py, 2.5, fill=shade(OUT, 0.1), stroke=None))
    return document(100, 100, o)


def candle_body(lit):
    c = "#f7e3c0"
    o = [ellipse(0, 34, 26, 8, fill=SKY, stroke=OUT, sw=4),
         rect(-13, -18, 26, 50, 6, fill=c, stroke=OUT, sw=4),
         path("M-6,-12 L-6,24", stroke=WHITE, sw=3),
         line(0, -18, 0, -28, stroke=OUT, sw=3)]
    if lit:
        o.append(ellipse(0, -40, 24, 26, fill=light(SUN, 0.6), stroke=None, opacity=0.6))
        o.append(path("M0,-58 C-10,-44 -10,-34 0,-28 C10,-34 10,-44 0,-58 Z", fill=FLAME_O, stroke=OUT, sw=3))
        o.append(path("M0,-48 C-4,-40 -4,-34 0,-31 C4,-34 4,-40 0,-48 Z", fill=FLAME, stroke=None))
    return "".join(o)


def item34():
    return document(100, 100, [shadow(), group(candle_body(False), 50, 52)])


def item35():
    return document(100, 100, [shadow(), group(candle_body(True), 50, 58, 0.95), A.sparkle(80, 24, 6)])


def item53():
    """The grilled, peppered fish on a plate."""
    o = [shadow(), ellipse(50, 62, 42, 16, fill=WHITE, stroke=OUT, sw=4),
         ellipse(50, 60, 32, 10, fill=light(SKY, 0.55), stroke=None),
         A.fish(48, 54, 0.9, fill="#c99a5e"),
         path("M38,46 L42,62 M50,44 L54,62 M60,46 L62,60", stroke=shade("#8a5a34", 0.2), sw=3),
         A.steam(50, 34, 0.5, color="#ffffff"), A.sparkle(86, 22, 7)]
    return document(100, 100, o)


def item54():
    return document(100, 100, [shadow(), group(shovel_body(), 50, 56, 0.75, 30)])


def pictures():
    return {D + "bg.svg": background(), D + "lantern.svg": lantern(), D + "lantern_glow.svg": lantern_glow(),
            D + "stove.svg": stove(), D + "flame.svg": flame(), D + "pan_raw.svg": pan("raw"),
            D + "pan_fish.svg": pan("fish"), D + "pan_empty.svg": pan(""), D + "sizzle.svg": sizzle(),
            D + "leaves.svg": leaves(), D + "spot.svg": spot(), D + "hole.svg": hole(), D + "dirt.svg": dirt(),
            D + "tin_open.svg": tin_open(), D + "backpack.svg": backpack(), D + "backpack_open.svg": backpack(True),
            D + "shovel_stuck.svg": shovel_stuck(),
            "assets/items/item28.svg": item28(), "assets/items/item34.svg": item34(),
            "assets/items/item35.svg": item35(), "assets/items/item53.svg": item53(),
            "assets/items/item54.svg": item54()}
