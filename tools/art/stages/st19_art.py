"""Stage 19 pictures: the forest clearing, the pulley post with its fish basket and yarn spool,
the squirrel, the parrot, the tree; items 30 (acorn), 31 (walnut), 32 (fish on a leaf)."""

from kit import *  # noqa: F401,F403
import st13_art as S13

D = "assets/stages/st19/"
MOSS = "#9fcf7e"
PINE = "#5f9e6e"
YARN = "#e8675a"
SQUIRREL = "#d0804a"
PARROT = "#58b86a"


def pine(x, y, s=1.0, c=PINE):
    o = [rect(-12, -60, 24, 60, 5, fill=WOOD_D, stroke=OUT, sw=4)]
    for k, (w, h) in enumerate(((110, 120), (90, 110), (64, 100))):
        top = -60 - k * 70
        o.append(path("M%d,%d L0,%d L%d,%d Z" % (-w, top, top - h, w, top), fill=shade(c, 0.06 * k), stroke=OUT,
                      sw=4))
    return group(o, x, y, s)


def mushroom(x, y, s=1.0, cap=CORAL):
    return group([rect(-8, -24, 16, 24, 6, fill=CREAM, stroke=OUT, sw=3),
                  path("M-26,-22 C-26,-50 26,-50 26,-22 Z", fill=cap, stroke=OUT, sw=3.5),
                  circle(-10, -34, 4, fill=WHITE, stroke=None), circle(8, -30, 3, fill=WHITE, stroke=None)], x, y, s)


def background():
    W, H = SCENE_W, SCENE_H
    gy = 700
    o = [vgrad("sky", 0, gy, [(0, "#cde9e0"), (100, "#fff4e0")]),
         rect(0, 0, W, gy + 20, 0, fill="url(#sky)", stroke=None)]
    for cx, cy, s in ((380, 140, 0.8), (1200, 110, 1.0), (1780, 200, 0.7)):
        o.append(cloud(cx, cy, s))
    # two rows of pines
    for i, x in enumerate(range(-40, W + 80, 120)):
        o.append(pine(x, gy - 40, 1.0 + (i % 3) * 0.15, c="#86bf8e"))
    for i, x in enumerate(range(20, W + 80, 170)):
        o.append(pine(x, gy + 10, 1.2 + (i % 2) * 0.2))
    o.append(vgrad("moss", gy, H, [(0, "#b6dc96"), (100, MOSS)]))
    o.append(path(run_off("M0,%d Q500,%d 985,%d Q1470,%d 1970,%d L1970,%d L0,%d Z"
                          % (gy, gy - 18, gy, gy + 18, gy, H + 8, H + 8)), fill="url(#moss)", stroke="#86b868", sw=5))
    # a log cabin corner in view 1, its logs running on past the edge
    for k in range(6):
        o.append(rect(-RUN_ON, 250 + k * 70, 160 + RUN_ON, 66, 30, fill=WOOD if k % 2 else shade(WOOD, 0.08),
                      stroke=OUT, sw=5))
    o.append(rect(30, 330, 90, 110, 10, fill=light(SKY, 0.4), stroke=OUT, sw=5))
    o.append(line(75, 330, 75, 440, stroke=OUT, sw=4) + line(30, 385, 120, 385, stroke=OUT, sw=4))
    # path of stepping stones and mushrooms
    for i, sx in enumerate(range(300, W, 190)):
        o.append(ellipse(sx, 1010 - (i % 2) * 16, 50, 16, fill="#d9d2c2", stroke=shade("#d9d2c2", 0.3), sw=4))
    for mx, my, s in ((700, 800, 0.9), (1320, 760, 1.0), (1940, 820, 0.8), (380, 780, 0.7)):  # whole in their views
        o.append(mushroom(mx, my, s))
    for tx, ty in ((90, 780), (560, 990), (980, 780), (1250, 980), (1620, 770), (1900, 990)):
        o.append(tuft(tx, ty, 1.1))
    return document(W, H, o)


def pulley():
    """240 x 800 post with an arm and a pulley wheel; foot at the bottom centre."""
    W, H = 240, 800
    o = [ellipse(120, 790, 100, 10, fill=shade(MOSS, 0.2), stroke=None),
         rect(100, 40, 36, 755, 10, fill=WOOD, stroke=OUT, sw=6),
         path("M112,80 L112,770", stroke=light(WOOD, 0.3), sw=4),
         rect(20, 30, 200, 28, 10, fill=WOOD_D, stroke=OUT, sw=5),
         circle(40, 62, 18, fill=METAL, stroke=OUT, sw=5), circle(40, 62, 5, fill=OUT, stroke=None),
         path("M22,62 L22,90", stroke=YARN, sw=4),
         path("M58,62 C110,70 150,500 150,700", stroke=YARN, sw=4)]
    return document(W, H, o)


def basket(rope=False, empty=False):
    W, H = 140, 110
    c = "#d9a45e"
    o = []
    if rope:
        o.append(path("M70,0 L70,30", stroke=YARN, sw=4))
    o.append(path("M30,34 C30,0 110,0 110,34", stroke=OUT, sw=8) + path("M30,34 C30,0 110,0 110,34", stroke=c,
                                                                        sw=4))
    if not empty:
        o.append(group(A.fish(0, 0, 0.8, fill="#6fb0dc"), 56, 38, 1.0, -20))
        o.append(group(A.fish(0, 0, 0.7, fill="#f2a04e"), 86, 40, 1.0, 15, flip=True))
    o.append(path("M12,40 L128,40 L116,100 L24,100 Z", fill=c, stroke=OUT, sw=5))
    for y in (56, 72, 88):
        o.append(line(18, y, 122, y, stroke=shade(c, 0.25), sw=3))
    return document(W, H, o)


def basket_rope():
    # the hanging basket (160 x 130): yarn from the top, basket below
    return document(160, 130, [path("M80,0 L80,34", stroke=YARN, sw=4),
                               group(basket_body(), 10, 26)])


def basket_body():
    c = "#d9a45e"
    return (path("M30,34 C30,0 110,0 110,34", stroke=OUT, sw=8) + path("M30,34 C30,0 110,0 110,34", stroke=c, sw=4)
            + group(A.fish(0, 0, 0.8, fill="#6fb0dc"), 56, 38, 1.0, -20)
            + path("M12,40 L128,40 L116,100 L24,100 Z", fill=c, stroke=OUT, sw=5)
            + line(18, 60, 122, 60, stroke=shade(c, 0.25), sw=3) + line(18, 80, 122, 80, stroke=shade(c, 0.25), sw=3))


def spool(empty=False):
    W, H = 140, 110
    o = [ellipse(70, 104, 60, 7, fill=shade(MOSS, 0.2), stroke=None),
         rect(30, 20, 80, 84, 8, fill=WOOD, stroke=OUT, sw=5)]
    if not empty:
        o.append(rect(36, 32, 68, 60, 20, fill=YARN, stroke=OUT, sw=4))
        for y in (44, 56, 68, 80):
            o.append(path("M40,%d Q70,%d 100,%d" % (y, y - 6, y), stroke=light(YARN, 0.35), sw=3))
    else:
        o.append(rect(56, 32, 28, 60, 6, fill=shade(WOOD, 0.2), stroke=OUT, sw=4))
    o.append(rect(22, 12, 96, 14, 6, fill=WOOD_D, stroke=OUT, sw=4))
    o.append(rect(22, 94, 96, 14, 6, fill=WOOD_D, stroke=OUT, sw=4))
    return document(W, H, o)


def yarn_ball():
    o = [circle(40, 40, 30, fill=YARN, stroke=OUT, sw=5),
         path("M18,28 Q40,44 62,28", stroke=light(YARN, 0.35), sw=3),
         path("M16,46 Q40,62 64,46", stroke=light(YARN, 0.35), sw=3),
         path("M34,12 Q48,40 34,68", stroke=shade(YARN, 0.2), sw=3)]
    return document(80, 80, o)


def yarn_tangle():
    import math
    o = []
    for k in range(7):
        a = k * 0.9
        d = "M%d,%d C%d,%d %d,%d %d,%d" % (40 + k * 30, 200 - k * 10, 20 + 40 * math.cos(a), 40, 280 - 30 * math.sin(a),
                                          30 + k * 12, 260 - k * 20, 210 - k * 14)
        o.append(path(d, stroke=YARN, sw=5))
    return document(300, 240, o)


def stump():
    return document(240, 160, [ellipse(120, 150, 110, 10, fill=shade(MOSS, 0.2), stroke=None),
                               path("M30,40 L210,40 L200,150 L40,150 Z", fill=WOOD, stroke=OUT, sw=6),
                               ellipse(120, 40, 90, 20, fill=light(WOOD, 0.35), stroke=OUT, sw=6),
                               ellipse(120, 40, 50, 10, stroke=shade(WOOD, 0.2), sw=3),
                               ellipse(120, 110, 30, 26, fill=shade(WOOD, 0.5), stroke=OUT, sw=4),
                               path("M200,120 C230,110 236,140 220,150", fill=MOSS, stroke=OUT, sw=4)])


def squirrel(munch=False):
    """160 x 170: sitting squirrel, feet on the bottom edge."""
    c = SQUIRREL
    o = [path("M110,160 C170,150 170,40 120,30 C96,26 96,60 116,62 C140,70 140,130 104,140 Z", fill=light(c, 0.1),
              stroke=OUT, sw=5),
         path("M126,50 C146,70 146,110 118,130", stroke=light(c, 0.45), sw=4)]
    o.append(shaded("M44,166 C36,120 50,92 78,92 C106,92 116,120 108,166 Z", c, 76, 130, sw=5))
    o.append(ellipse(76, 138, 20, 24, fill=CREAM, stroke=None))
    o.append(path("M46,44 L54,14 L66,40 Z", fill=c, stroke=OUT, sw=4) + path("M88,40 L100,14 L106,44 Z", fill=c,
                                                                             stroke=OUT, sw=4))
    o.append(shaded_ellipse(76, 64, 40, 34, c, sw=5))
    o.append(ellipse(76, 76, 22, 14, fill=CREAM, stroke=None))
    o.append(circle(62, 60, 5, fill=OUT, stroke=None) + circle(90, 60, 5, fill=OUT, stroke=None))
    o.append(circle(63, 58, 2, fill=WHITE, stroke=None) + circle(91, 58, 2, fill=WHITE, stroke=None))
    o.append(circle(76, 72, 4, fill=OUT, stroke=None))
    if munch:
        o.append(group(acorn_body(), 76, 104, 0.55))
        o.append(ellipse(56, 80, 8, 6, fill=PINK, stroke=None) + ellipse(96, 80, 8, 6, fill=PINK, stroke=None))
    else:
        o.append(path("M70,82 Q76,86 82,82", stroke=OUT, sw=3))
    o.append(ellipse(60, 112, 9, 12, fill=c, stroke=OUT, sw=3.5) + ellipse(92, 112, 9, 12, fill=c, stroke=OUT,
                                                                        sw=3.5))
    return document(160, 170, o)


def acorn_body():
    return (path("M-26,-4 C-26,30 -10,44 0,46 C10,44 26,30 26,-4 Z", fill="#c98b55", stroke=OUT, sw=5)
            + path("M-16,4 C-16,20 -8,30 -2,34", stroke=light("#c98b55", 0.4), sw=4)
            + path("M-32,-2 C-32,-26 32,-26 32,-2 Z", fill="#8a6a44", stroke=OUT, sw=5)
            + path("M-20,-12 L20,-12 M-24,-4 L24,-4", stroke=shade("#8a6a44", 0.3), sw=3)
            + path("M0,-20 Q4,-32 12,-34", stroke=OUT, sw=5))


def perch():
    W, H = 220, 340
    o = [ellipse(110, 332, 80, 8, fill=shade(MOSS, 0.2), stroke=None),
         rect(100, 150, 20, 182, 6, fill=WOOD, stroke=OUT, sw=5),
         rect(70, 316, 80, 18, 8, fill=WOOD_D, stroke=OUT, sw=4),
         rect(20, 150, 180, 18, 9, fill=WOOD, stroke=OUT, sw=5),
         ellipse(40, 190, 24, 12, fill=light(SKY, 0.4), stroke=OUT, sw=4)]
    return document(W, H, o)


def parrot_shape(happy=False, fly=False):
    c = PARROT
    o = [path("M-10,50 L-24,110 L2,60 L14,112 L12,52 Z", fill="#3d8fd0", stroke=OUT, sw=4)]
    if fly:
        o.append(path("M-10,0 C-60,-50 -90,-30 -100,-10 C-70,-10 -40,10 -20,20 Z", fill=CORAL, stroke=OUT, sw=4))
    o.append(shaded("M-30,20 C-34,-30 -10,-60 16,-60 C44,-60 50,-30 40,0 C34,40 20,60 0,62 C-20,62 -28,44 -30,20 Z",
                    c, 5, 0, sw=5))
    o.append(path("M12,-50 C40,-50 42,-16 30,-10 C20,-26 12,-32 12,-50 Z", fill=light(c, 0.3), stroke=None))
    o.append(path("M28,-34 C50,-36 56,-14 40,-4 C40,-18 34,-24 28,-34 Z", fill=SUN, stroke=OUT, sw=4))
    o.append(circle(14, -34, 9, fill=WHITE, stroke=OUT, sw=3))
    if happy:
        o.append(path("M8,-34 Q14,-42 20,-34", stroke=OUT, sw=3.5))
        o.append(A.heart(-34, -58, 0.6))
    else:
        o.append(circle(15, -34, 4, fill=OUT, stroke=None))
        o.append(path("M4,-48 L22,-46", stroke=OUT, sw=3))
    o.append(path("M-20,0 C-30,30 -10,44 6,40 C-4,30 -8,16 -20,0 Z", fill=CORAL if not fly else shade(c, 0.15),
                  stroke=OUT, sw=4))
    return "".join(o)


def parrot(happy=False):
    # 160 x 180; the parrot's feet sit on the perch bar at the bottom
    return document(160, 240, [group(parrot_shape(happy), 80, 92, 1.15)])


def parrot_fly():
    return document(140, 120, [group(parrot_shape(True, True), 76, 62, 0.8, 20)])


def small_bird(x, y, s=1.0, fly=False):
    c = SUN
    o = [path("M-30,6 L-44,0 L-42,14 Z", fill=shade(c, 0.2), stroke=OUT, sw=3)]
    if fly:
        o.append(path("M-4,-4 C-14,-34 -36,-40 -48,-32 C-32,-20 -20,-10 -10,0 Z", fill=shade(c, 0.1), stroke=OUT,
                      sw=3))
    o.append(shaded("M-34,8 C-30,-12 8,-18 22,-2 C28,10 18,24 -4,24 C-20,24 -32,18 -34,8 Z", c, -4, 4, sw=3.5))
    o.append(circle(18, -8, 13, fill=c, stroke=OUT, sw=3.5))
    o.append(circle(21, -11, 3, fill=OUT, stroke=None))
    o.append(path("M30,-8 L40,-5 L30,-2 Z", fill=CORAL, stroke=OUT, sw=2.5))
    o.append(ellipse(12, 0, 5, 3, fill=PINK, stroke=None))
    return group(o, x, y, s)


def bird_sit():
    return document(70, 60, [small_bird(32, 34, 0.8)])


def bird_fly():
    return document(90, 70, [small_bird(48, 42, 0.85, fly=True)])


def crate():
    W, H = 200, 140
    c = CARD
    o = [ellipse(100, 132, 90, 8, fill=shade(MOSS, 0.2), stroke=None),
         rect(14, 20, 172, 112, 10, fill=c, stroke=OUT, sw=5)]
    for y in (50, 80, 108):
        o.append(line(20, y, 180, y, stroke=shade(c, 0.25), sw=3))
    o.append(path("M20,26 L180,126 M180,26 L20,126", stroke=shade(c, 0.2), sw=6))
    o.append(rect(14, 20, 172, 112, 10, stroke=OUT, sw=5))
    return document(W, H, o)


def sparkles():
    return document(120, 120, [A.sparkle(30, 40, 14), A.sparkle(86, 30, 10), A.sparkle(70, 86, 12)])


def item30():
    return document(100, 100, [ellipse(50, 90, 28, 5, fill=shade(PAPER, 0.12), stroke=None),
                               group(acorn_body(), 50, 46, 0.95, 10), A.sparkle(82, 20, 6)])


def item31():
    c = "#c8a070"
    o = [ellipse(50, 88, 30, 5, fill=shade(PAPER, 0.12), stroke=None),
         path(blob(50, 52, 30, 32, 10, 0.06), fill=c, stroke=OUT, sw=4),
         path("M50,22 C40,40 60,62 50,84", stroke=shade(c, 0.35), sw=4),
         path("M34,36 Q30,52 36,66 M64,36 Q70,52 64,66", stroke=shade(c, 0.25), sw=3),
         path("M36,30 Q42,24 48,26", stroke=light(c, 0.5), sw=4)]
    return document(100, 100, o)


def item32():
    """Two fish on a big leaf."""
    o = [ellipse(50, 88, 36, 5, fill=shade(PAPER, 0.12), stroke=None),
         path("M6,62 C20,30 80,28 96,58 C78,84 24,86 6,62 Z", fill=LEAF, stroke=OUT, sw=4),
         path("M12,62 L90,58", stroke=shade(LEAF, 0.3), sw=3),
         A.fish(44, 52, 0.7, fill="#6fb0dc"), A.fish(58, 66, 0.6, fill="#f2a04e"),
         A.sparkle(84, 20, 7)]
    return document(100, 100, o)


def pictures():
    return {D + "bg.svg": background(), D + "pulley.svg": pulley(), D + "basket.svg": basket(),
            D + "basket_empty.svg": basket(empty=True), D + "basket_rope.svg": basket_rope(),
            D + "spool.svg": spool(), D + "spool_empty.svg": spool(True), D + "yarn_ball.svg": yarn_ball(),
            D + "yarn_tangle.svg": yarn_tangle(), D + "stump.svg": stump(), D + "squirrel.svg": squirrel(),
            D + "squirrel_munch.svg": squirrel(True), D + "perch.svg": perch(), D + "parrot.svg": parrot(),
            D + "parrot_happy.svg": parrot(True), D + "parrot_fly.svg": parrot_fly(), D + "bird_sit.svg": bird_sit(),
            D + "bird_fly.svg": bird_fly(), D + "tree.svg": S13.tree(), D + "crate.svg": crate(),
            D + "sparkles.svg": sparkles(), "assets/items/item30.svg": item30(), "assets/items/item31.svg": item31(),
            "assets/items/item32.svg": item32()}
