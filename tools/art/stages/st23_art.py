"""Stage 23 pictures: a little sushi bar, the chef asleep and awake, the service bell, the cooler,
the spice shelf, the fish tank, the shop curtain, and the items 28 (pepper) and 63 (bib)."""

from kit import *  # noqa: F401,F403

D = "assets/stages/st23/"
WALL = "#f6e2c2"
COUNTER = "#d9a066"
NOREN = "#3f6e8c"
COOLER = "#8ecae6"


def background():
    W, H = SCENE_W, SCENE_H
    gy = 760
    o = [rect(0, 0, W, H, 0, fill=WALL, stroke=None)]
    # wooden slats on the wall, a beam and paper lanterns
    for x in range(0, W, 48):
        o.append(line(x, 120, x, gy, stroke=light(WALL, 0.4), sw=6))
    o.append(rect(-RUN_ON, 100, W + 2 * RUN_ON, 40, 8, fill=WOOD, stroke=OUT, sw=6))
    for lx in (560, 1340, 1600):
        o.append(line(lx, 140, lx, 200, stroke=OUT, sw=4))
        o.append(ellipse(lx, 250, 44, 54, fill=CORAL, stroke=OUT, sw=5) + ellipse(lx - 14, 236, 12, 20,
                                                                                  fill=light(CORAL, 0.45),
                                                                                  stroke=None)
                 + rect(lx - 26, 192, 52, 12, 4, fill=OUT, stroke=None) + rect(lx - 26, 298, 52, 12, 4, fill=OUT,
                                                                              stroke=None))
    # fish picture boards instead of a written menu
    for i, bx in enumerate((760, 880, 1000, 1120)):
        o.append(rect(bx, 220, 100, 130, 8, fill=CREAM, stroke=OUT, sw=5))
        o.append(A.fish(bx + 50, 270, 0.9, fill=(CORAL, SKY, SUN, PINK)[i]))
        o.append(circle(bx + 50, 320, 10, fill=(SUN, CORAL, LEAF, SKY)[i], stroke=OUT, sw=3))
    # floor
    o.append(vgrad("floor", gy, H, [(0, "#c9a27a"), (100, "#b58c63")]))
    o.append(rect(0, gy, W, H - gy, 0, fill="url(#floor)", stroke=None))
    for x in range(-100, W, 140):
        o.append(line(x, gy, x - 80, H, stroke=shade("#c9a27a", 0.15), sw=4))
    # view 1: a cushion and a window with bamboo
    o.append(rect(60, 360, 220, 240, 14, fill=light(SKY, 0.35), stroke=OUT, sw=6))
    for bx in (110, 190, 240):
        o.append(rect(bx, 380, 16, 220, 6, fill=LEAF, stroke=shade(LEAF, 0.3), sw=3))
    o.append(line(170, 360, 170, 600, stroke=OUT, sw=5))
    o.append(ellipse(520, 900, 90, 26, fill=PINK, stroke=OUT, sw=5))
    # view 2: the counter the chef stands behind
    o.append(rect(700, 800, 560, 60, 12, fill=light(COUNTER, 0.2), stroke=OUT, sw=6))
    o.append(rect(720, 860, 520, 170, 10, fill=COUNTER, stroke=OUT, sw=6))
    for x in (800, 980, 1160):
        o.append(rect(x - 50, 890, 100, 110, 8, fill=shade(COUNTER, 0.12), stroke=shade(COUNTER, 0.35), sw=4))
    # view 3: the wall behind the shelf
    o.append(rect(1380, 560, 200, 16, 6, fill=WOOD, stroke=OUT, sw=4))
    o.append(rect(1400, 500, 36, 60, 8, fill=SKY, stroke=OUT, sw=4) + rect(1450, 510, 60, 50, 10, fill=CREAM,
                                                                          stroke=OUT, sw=4))
    return document(W, H, o)


def chef(awake):
    """The chef behind the counter, 340 x 340, his belly at the counter (170, 330)."""
    skin = "#f6d2b0"
    o = [path("M60,340 Q60,200 170,200 Q280,200 280,340 Z", fill=WHITE, stroke=OUT, sw=6),
         path("M150,210 L170,260 L190,210", stroke=shade(WHITE, 0.2), sw=4),
         circle(170, 140, 70, fill=skin, stroke=OUT, sw=6),
         path("M100,120 Q96,40 170,40 Q244,40 240,120 Z", fill=WHITE, stroke=OUT, sw=6),
         rect(100, 96, 140, 28, 8, fill=CORAL, stroke=OUT, sw=5),
         circle(120, 160, 12, fill=light(CORAL, 0.4), stroke=None), circle(220, 160, 12, fill=light(CORAL, 0.4),
                                                                           stroke=None)]
    if awake:
        for ex in (140, 200):
            o.append(circle(ex, 140, 8, fill=OUT, stroke=None) + circle(ex - 3, 137, 3, fill=WHITE, stroke=None))
        o.append(path("M146,176 Q170,196 194,176", stroke=OUT, sw=5))
        o.append(A.exclaim(262, 70, 0.9))
    else:
        for ex in (140, 200):
            o.append(path("M%d,142 Q%d,150 %d,142" % (ex - 12, ex, ex + 12), stroke=OUT, sw=5))
        o.append(ellipse(170, 182, 10, 7, fill=shade(skin, 0.3), stroke=OUT, sw=3))
        o.append(path("M228,168 Q236,186 228,196 Q220,186 228,168 Z", fill=light(SKY, 0.4), stroke=OUT, sw=3))
    o.append(path("M130,190 Q150,200 170,196 Q190,200 210,190", stroke=shade(skin, 0.45), sw=5))  # moustache
    return document(340, 340, o)


def zzz():
    return document(80, 80, A.zzz(40, 40, 1.0))


def puff_pic():
    return document(120, 100, [A.puff(40, 56, 28, fill=WHITE), A.puff(76, 46, 22, fill=WHITE),
                               A.puff(64, 70, 18, fill=WHITE)])


def bell():
    """The service bell, 120 x 120, foot at (60, 110)."""
    o = [ellipse(60, 112, 54, 8, fill=shade(COUNTER, 0.3), stroke=None),
         rect(8, 96, 104, 16, 6, fill=WOOD, stroke=OUT, sw=5),
         path("M14,96 Q14,40 60,40 Q106,40 106,96 Z", fill="#f0c24f", stroke=OUT, sw=5),
         path("M30,80 Q30,54 52,50", stroke=light("#f0c24f", 0.6), sw=5),
         rect(52, 24, 16, 16, 4, fill=METAL, stroke=OUT, sw=4), rect(46, 16, 28, 10, 5, fill=METAL, stroke=OUT, sw=4)]
    return document(120, 120, o)


def plate():
    return document(180, 60, [ellipse(90, 34, 84, 20, fill=WHITE, stroke=OUT, sw=5),
                              ellipse(90, 30, 58, 11, fill=light(SKY, 0.55), stroke=None)])


def bowl_empty():
    o = [ellipse(70, 62, 60, 8, fill=shade(COUNTER, 0.3), stroke=None),
         path("M12,20 L128,20 Q122,64 70,64 Q18,64 12,20 Z", fill=CORAL, stroke=OUT, sw=5),
         ellipse(70, 20, 58, 12, fill=shade(CORAL, 0.45), stroke=OUT, sw=5),
         A.paw_print(70, 44, 0.6, light(CORAL, 0.45))]
    return document(140, 70, o)


def cooler(open_):
    """The cooler box, 280 x 230, foot at (140, 220)."""
    o = [ellipse(140, 222, 130, 10, fill=shade("#c9a27a", 0.25), stroke=None)]
    body = "M20,90 L260,90 L260,206 Q260,220 246,220 L34,220 Q20,220 20,206 Z"
    o.append(shaded(body, COOLER, 140, 155, sw=6))
    o.append(rect(20, 150, 240, 20, 0, fill=WHITE, stroke=None) + path(body, stroke=OUT, sw=6))
    if open_:
        o.append(path("M24,88 L256,88 L236,20 L44,20 Z", fill=light(COOLER, 0.3), stroke=OUT, sw=6))
        o.append(rect(34, 80, 212, 24, 6, fill=light(SKY, 0.6), stroke=OUT, sw=4))
        for ix, iy in ((60, 80), (200, 78), (230, 84)):
            o.append(rect(ix - 12, iy - 12, 24, 22, 5, fill=WHITE, stroke=light(SKY, 0.1), sw=3))
        o.append(A.sparkle(250, 40, 10))
    else:
        o.append(path("M16,92 Q16,60 50,60 L230,60 Q264,60 264,92 Z", fill=light(COOLER, 0.25), stroke=OUT, sw=6))
        o.append(rect(116, 84, 48, 40, 8, fill="#f0c24f", stroke=OUT, sw=4))
        o.append(circle(140, 100, 6, fill=OUT, stroke=None) + rect(137, 102, 6, 12, 2, fill=OUT, stroke=None))
    return document(280, 230, o)


def shelf():
    return document(300, 80, [rect(10, 40, 280, 20, 6, fill=WOOD, stroke=OUT, sw=5),
                              path("M40,60 L60,78 M260,60 L240,78", stroke=OUT, sw=6)])


def rack():
    """The spice rack, 240 x 80, on the shelf at its bottom (y 60)."""
    o = [rect(10, 10, 220, 50, 8, fill=light(WOOD, 0.2), stroke=OUT, sw=5)]
    for sx, c in ((40, LEAF), (80, CORAL), (200, SUN)):
        o.append(rect(sx - 14, -6, 28, 50, 8, fill=c, stroke=OUT, sw=4) + rect(sx - 14, -14, 28, 12, 4, fill=METAL,
                                                                                stroke=OUT, sw=3))
    return document(240, 80, o)


def tank():
    """The fish tank on its stand, 240 x 190, foot at (120, 180)."""
    o = [ellipse(120, 182, 110, 8, fill=shade("#c9a27a", 0.25), stroke=None),
         rect(30, 140, 180, 40, 8, fill=WOOD, stroke=OUT, sw=5),
         rect(20, 20, 200, 124, 14, fill=light(SKY, 0.45), stroke=OUT, sw=6),
         path("M26,60 Q120,48 214,60 L214,136 L26,136 Z", fill=SKY, stroke=None, opacity=0.6)]
    for fx, fy, c in ((80, 90, CORAL), (150, 110, SUN), (120, 70, "#f29b56")):
        o.append(A.fish(fx, fy, 0.6, fill=c))
    o.append(path("M50,136 Q44,110 56,90 M180,136 Q190,112 178,96", stroke=LEAF, sw=6))
    for bx, by in ((170, 50), (176, 36), (164, 28)):
        o.append(circle(bx, by, 5, fill=WHITE, stroke=shade(SKY, 0.2), sw=2))
    o.append(rect(20, 20, 200, 124, 14, fill="none", stroke=OUT, sw=6))
    return document(240, 190, o)


def curtain():
    """The shop curtain over the doorway, 300 x 230, rod at the top."""
    o = [rect(0, 10, 300, 20, 8, fill=WOOD, stroke=OUT, sw=5)]
    for i in range(3):
        x = 10 + i * 95
        o.append(path("M%d,30 L%d,30 L%d,210 Q%d,222 %d,210 Z" % (x, x + 90, x + 90, x + 45, x), fill=NOREN,
                      stroke=OUT, sw=5))
    o.append(circle(150, 110, 40, fill=WHITE, stroke=None) + A.fish(150, 110, 0.9, fill=CORAL))
    return document(300, 230, o)


def bib_body(s=1.0):
    o = [path("M10,10 Q50,26 90,10 L84,40 Q50,80 16,40 Z", fill=WHITE, stroke=OUT, sw=4),
         path("M10,10 Q50,26 90,10", stroke=CORAL, sw=6),
         A.fish(50, 44, 0.55, fill=SKY)]
    return "".join(o)


def bib_worn():
    return document(120, 80, [group(bib_body(), 10, 0, 1.0)])



def item63():
    return document(100, 100, [ellipse(50, 90, 32, 5, fill=shade(PAPER, 0.12), stroke=None),
                               group(bib_body(), 0, 14, 1.0), A.sparkle(86, 20, 7)])


def pictures():
    return {
        D + "bg.svg": background(),
        D + "chef_sleep.svg": chef(False),
        D + "chef_awake.svg": chef(True),
        D + "zzz.svg": zzz(),
        D + "puff.svg": puff_pic(),
        D + "bell.svg": bell(),
        D + "plate.svg": plate(),
        D + "bowl_empty.svg": bowl_empty(),
        D + "cooler.svg": cooler(False),
        D + "cooler_open.svg": cooler(True),
        D + "shelf.svg": shelf(),
        D + "rack.svg": rack(),
        D + "tank.svg": tank(),
        D + "curtain.svg": curtain(),
        D + "bib_worn.svg": bib_worn(),
        "assets/items/item63.svg": item63(),
    }
