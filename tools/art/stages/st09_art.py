"""Stage 9 pictures: a summer festival at dusk with lanterns, the fish-cake stall, the lemonade
press, the cash box, and the items 10 (key), 11 (lemon), 12/13 (fish-cake halves), 14 (fish cake)."""

from kit import *  # noqa: F401,F403

D = "assets/stages/st09/"
LEMON = "#f7d94c"
CAKE = "#e0a458"
NIGHT = "#5b5a8e"
AWNING = "#e8675a"
BRASS = "#f0c24f"


def lantern(x, y, c, s=1.0):
    o = [line(0, -36, 0, -28, stroke=OUT, sw=4),
         rect(-16, -30, 32, 8, 3, fill=OUT, stroke=None),
         ellipse(0, 0, 26, 30, fill=light(c, 0.1), stroke=OUT, sw=4),
         ellipse(-8, -8, 8, 12, fill=light(c, 0.55), stroke=None),
         path("M-24,-8 Q0,-2 24,-8 M-25,8 Q0,14 25,8", stroke=shade(c, 0.3), sw=3),
         rect(-12, 28, 24, 8, 3, fill=OUT, stroke=None)]
    return group(o, x, y, s)


def background():
    W, H = SCENE_W, SCENE_H
    gy = 720
    o = [vgrad("sky", 0, gy, [(0, NIGHT), (55, "#c88aa8"), (100, "#ffc9a0")]),
         vgrad("ground", gy, H, [(0, "#e9cfa6"), (100, "#d6b386")]),
         rect(0, 0, W, gy + 20, 0, fill="url(#sky)", stroke=None)]
    for sx, sy, r in ((120, 80, 6), (380, 150, 4), (640, 60, 5), (900, 130, 6), (1240, 70, 4), (1500, 140, 6),
                      (1760, 60, 5), (1900, 180, 4), (1100, 200, 3), (260, 260, 3)):
        o.append(A.sparkle(sx, sy, r, fill="#fff3c4"))
    o.append(circle(1620, 230, 46, fill="#fff3c4", stroke=shade("#fff3c4", 0.25), sw=4))
    o.append(circle(1640, 220, 40, fill=mix(NIGHT, "#c88aa8", 0.45), stroke=None))
    # far roofs and trees
    for x in range(run_on(-40, 260), W, 260):  # the skyline runs on past the left edge
        o.append(path("M%d,%d L%d,%d L%d,%d L%d,%d Z" % (x, gy - 120, x + 90, gy - 190, x + 180, gy - 120, x + 180,
                                                          gy), fill=mix(NIGHT, "#c88aa8", 0.5), stroke=None))
        if x + 215 + 60 < W:  # the last view ends on a roof, not on a sliver of tree
            o.append(path(blob(x + 215, gy - 110, 45, 55, 7, 0.15), fill=mix(NIGHT, LEAF, 0.35), stroke=None))
    # ground
    o.append(rect(0, gy, W, H - gy, 0, fill="url(#ground)", stroke=None))
    o.append(line(0, gy, W, gy, stroke=shade("#e9cfa6", 0.3), sw=5))
    for i, (px, py) in enumerate(((150, 1000), (420, 780), (760, 1000), (1060, 790), (1320, 1000), (1640, 780),
                                  (1880, 1000))):
        o.append(ellipse(px, py, 30 + 6 * (i % 2), 10, fill=shade("#e9cfa6", 0.12), stroke=None))
    # a string of lanterns over all three views
    o.append(path("M-20,300 Q330,380 660,300 Q990,380 1320,300 Q1650,380 1990,300", stroke=OUT, sw=4))
    cols = (AWNING, SUN, PINK, "#f29b56")
    for i, x in enumerate(range(60, W, 130)):
        t = ((x + 20) % 660) / 660.0
        y = 300 + 80 * 4 * t * (1 - t) * 0.5 + 40
        o.append(lantern(x, y, cols[i % 4], 0.9))
    # view 2: a low table under the press; view 3: a crate for the lemon and a counter under the box
    o.append(rect(740, 920, 300, 26, 10, fill=WOOD, stroke=OUT, sw=5))
    o.append(rect(760, 946, 20, 60, 6, fill=WOOD_D, stroke=OUT, sw=4) + rect(1000, 946, 20, 60, 6, fill=WOOD_D,
                                                                               stroke=OUT, sw=4))
    crate = [rect(1370, 840, 200, 150, 10, fill=WOOD, stroke=OUT, sw=6)]
    for y in (880, 930):
        crate.append(line(1376, y, 1564, y, stroke=shade(WOOD, 0.3), sw=4))
    crate.append(ellipse(1470, 990, 110, 10, fill=shade("#e9cfa6", 0.2), stroke=None))
    for lx in (1405, 1440, 1500, 1535):
        crate.append(ellipse(lx, 838, 20, 14, fill=LEMON, stroke=OUT, sw=3))
    o.append("".join(crate))
    o.append(rect(1610, 930, 280, 30, 10, fill=WOOD, stroke=OUT, sw=5))
    o.append(rect(1630, 960, 240, 60, 8, fill=shade(WOOD, 0.15), stroke=OUT, sw=5))
    # a paper sign with a fish in view 1 and a goldfish tub in view 3
    o.append(rect(420, 420, 120, 150, 10, fill=CREAM, stroke=OUT, sw=5) + A.fish(480, 495, 1.0, fill=CAKE))
    # the tub is sunk in the ground behind the cash box, seen flat from the front, with its rim's shadow
    ty = gy + 55
    o.append(ellipse(1841, ty + 4, 124, 27, fill=shade("#e9cfa6", 0.2), stroke=None))
    o.append(ellipse(1840, ty, 115, 23, fill=SKY, stroke=OUT, sw=5))
    o.append(path("M1750,%d Q1790,%d 1840,%d" % (ty - 9, ty - 16, ty - 17), stroke=light(SKY, 0.5), sw=4))
    for fx, flip in ((1826, False), (1892, True)):
        o.append(group(A.fish(0, 0, 1.0, fill=AWNING), fx, ty - 3, 0.4, flip=flip))
    return document(W, H, o)


def stall():
    """The fish-cake stall: a little counter with a striped awning; 260 x 270, foot at (130, 260)."""
    o = [ellipse(130, 262, 120, 10, fill=shade("#e9cfa6", 0.25), stroke=None),
         rect(40, 20, 12, 160, 4, fill=WOOD_D, stroke=OUT, sw=4), rect(208, 20, 12, 160, 4, fill=WOOD_D, stroke=OUT,
                                                                        sw=4)]
    for i in range(5):
        c = AWNING if i % 2 == 0 else WHITE
        o.append(path("M%d,10 L%d,10 L%d,56 Q%d,70 %d,56 Z" % (20 + i * 44, 64 + i * 44, 64 + i * 44, 42 + i * 44,
                                                              20 + i * 44), fill=c, stroke=OUT, sw=4))
    o.append(rect(16, 140, 228, 120, 12, fill=CARD, stroke=OUT, sw=6))
    o.append(rect(30, 156, 200, 20, 6, fill=CARD_L, stroke=None))
    o.append(group(A.fish(0, 0, 1.4, fill=CAKE), 130, 210))
    o.append(ellipse(130, 138, 80, 14, fill=WHITE, stroke=OUT, sw=4))  # the plate
    return document(260, 270, o)


def press(open_):
    """The lemonade press on the table: 300 x 340, foot at (150, 330)."""
    body = "M70,330 L70,120 Q70,90 100,90 L200,90 Q230,90 230,120 L230,330 Z"
    o = [shaded(body, "#8ecae6", 150, 210, sw=6, hi=path("M86,300 L86,130", stroke=light(SKY, 0.5), sw=5))]
    o.append(path("M96,90 L96,60 Q150,30 204,60 L204,90 Z", fill=SUN, stroke=OUT, sw=5))  # the hopper
    o.append(ellipse(150, 60, 50, 10, fill=shade(SUN, 0.3), stroke=OUT, sw=4))
    o.append(circle(220, 45, 12, fill=METAL, stroke=OUT, sw=4))  # lever pivot
    o.append(rect(112, 140, 76, 60, 8, fill=light(SKY, 0.5), stroke=OUT, sw=4))  # window
    o.append(group(A.fish(0, 0, 0.5, fill=LEMON), 150, 170))
    # the glass under the spout
    o.append(rect(138, 210, 24, 14, 4, fill=METAL, stroke=OUT, sw=3))
    o.append(path("M122,236 L178,236 L172,296 L128,296 Z", fill=light(SKY, 0.7), stroke=OUT, sw=4))
    o.append(path("M126,262 L174,262 L172,296 L128,296 Z", fill=light(LEMON, 0.2), stroke=None))
    o.append(path("M122,236 L178,236 L172,296 L128,296 Z", fill="none", stroke=OUT, sw=4))
    # the drawer
    if open_:
        o.append(rect(50, 296, 200, 40, 8, fill=shade("#8ecae6", 0.3), stroke=OUT, sw=5))
        o.append(rect(60, 262, 180, 40, 8, fill=WOOD, stroke=OUT, sw=5))
        o.append(A.sparkle(260, 240, 10) + A.sparkle(40, 250, 7))
    else:
        o.append(rect(90, 302, 120, 26, 6, fill=WOOD, stroke=OUT, sw=5))
        o.append(circle(150, 315, 5, fill=OUT, stroke=None))
    return document(300, 340, o)


def lever():
    """The press lever, 140 x 40, pivot at (20, 20)."""
    return document(140, 40, [line(20, 20, 122, 20, stroke=OUT, sw=16), line(20, 20, 122, 20, stroke=METAL, sw=8),
                              circle(124, 20, 14, fill=AWNING, stroke=OUT, sw=4)])


def juice():
    return document(24, 60, [path("M12,0 Q18,30 12,58 Q6,30 12,0 Z", fill=LEMON, stroke=shade(LEMON, 0.35), sw=3)])


def cashbox(open_):
    """The cash box on the counter: 260 x 210, foot at (130, 200)."""
    base = "#e07a5f"
    o = [ellipse(130, 202, 110, 8, fill=shade("#e9cfa6", 0.25), stroke=None)]
    if open_:
        o.append(path("M36,96 L224,96 L240,24 L52,24 Z", fill=shade(base, 0.15), stroke=OUT, sw=6))
        o.append(rect(30, 96, 200, 104, 14, fill=base, stroke=OUT, sw=6))
        o.append(rect(44, 90, 172, 24, 6, fill=shade(base, 0.4), stroke=OUT, sw=4))
        o.append(A.sparkle(230, 40, 10) + A.sparkle(30, 60, 7))
    else:
        o.append(shaded("M30,90 L230,90 L230,186 Q230,200 216,200 L44,200 Q30,200 30,186 Z", base, 130, 145, sw=6))
        o.append(path("M30,90 Q30,50 70,50 L190,50 Q230,50 230,90 Z", fill=light(base, 0.15), stroke=OUT, sw=6))
    o.append(rect(108, 104, 44, 44, 8, fill=BRASS, stroke=OUT, sw=4))
    o.append(circle(130, 120, 6, fill=OUT, stroke=None) + rect(127, 122, 6, 14, 2, fill=OUT, stroke=None))
    return document(260, 210, o)


def key_body():
    o = [circle(30, 50, 18, fill=BRASS, stroke=OUT, sw=4), circle(30, 50, 7, fill=CREAM, stroke=OUT, sw=3),
         rect(46, 44, 40, 12, 4, fill=BRASS, stroke=OUT, sw=4),
         rect(66, 56, 8, 12, 2, fill=BRASS, stroke=OUT, sw=3), rect(78, 56, 8, 16, 2, fill=BRASS, stroke=OUT, sw=3),
         path("M22,40 Q28,34 36,36", stroke=light(BRASS, 0.6), sw=3)]
    return "".join(o)


def item10():
    return document(100, 100, [ellipse(50, 86, 34, 5, fill=shade(PAPER, 0.12), stroke=None),
                               group(key_body(), 50, 50, 1.0, -20) if False else key_body(),
                               A.sparkle(80, 22, 7)])


def item11():
    d = "M16,52 C16,30 34,22 50,22 C66,22 84,30 84,52 C84,74 66,82 50,82 C34,82 16,74 16,52 Z"
    o = [ellipse(50, 90, 32, 5, fill=shade(PAPER, 0.12), stroke=None),
         path("M16,52 L8,48 L10,58 Z", fill=LEMON, sw=3), path("M84,52 L92,48 L90,58 Z", fill=LEMON, sw=3),
         shaded(d, LEMON, 50, 52, sw=4, hi=path("M30,38 Q40,30 52,30", stroke=light(LEMON, 0.6), sw=4)),
         A.leaf(60, 20, 0.5, 60, fill=LEAF)]
    return document(100, 100, o)


def cake_whole():
    body = "M12,50 C22,26 62,24 76,46 L92,32 Q96,50 92,68 L76,56 C62,78 22,76 12,50 Z"
    o = [shaded(body, CAKE, 50, 50, sw=4, hi=path("M24,40 Q34,32 46,32", stroke=light(CAKE, 0.5), sw=4))]
    o.append(circle(26, 46, 4, fill=OUT, stroke=None))
    for sx, sy in ((46, 44), (58, 52), (46, 58), (60, 40)):
        o.append(path("M%d,%d q6,-6 12,0" % (sx, sy), stroke=shade(CAKE, 0.35), sw=3))
    return "".join(o)


def item12():
    """The head half."""
    body = "M16,50 C26,28 50,26 58,30 L52,40 L60,48 L52,58 L58,70 C50,74 26,72 16,50 Z"
    o = [ellipse(44, 86, 30, 5, fill=shade(PAPER, 0.12), stroke=None),
         shaded(body, CAKE, 38, 50, sw=4, hi=path("M26,42 Q34,34 44,34", stroke=light(CAKE, 0.5), sw=4)),
         circle(30, 46, 4, fill=OUT, stroke=None), path("M56,32 L50,40 L58,48 L50,58 L56,68",
                                                         stroke="#f3d08e", sw=4)]
    return document(100, 100, o)


def item13():
    """The tail half."""
    body = "M42,30 C56,28 66,36 72,46 L90,32 Q94,50 90,68 L72,56 C66,66 56,72 42,70 L48,58 L40,48 L48,40 Z"
    o = [ellipse(62, 86, 30, 5, fill=shade(PAPER, 0.12), stroke=None),
         shaded(body, CAKE, 62, 50, sw=4, hi=path("M50,36 Q58,32 64,36", stroke=light(CAKE, 0.5), sw=4)),
         path("M44,32 L50,40 L42,48 L50,58 L44,68", stroke="#f3d08e", sw=4),
         path("M56,48 q6,-6 12,0", stroke=shade(CAKE, 0.35), sw=3)]
    return document(100, 100, o)


def item14():
    return document(100, 100, [ellipse(50, 86, 36, 5, fill=shade(PAPER, 0.12), stroke=None), cake_whole(),
                               A.sparkle(84, 20, 7) + A.sparkle(16, 22, 5)])


def pictures():
    return {
        D + "bg.svg": background(),
        D + "stall.svg": stall(),
        D + "press.svg": press(False),
        D + "press_open.svg": press(True),
        D + "lever.svg": lever(),
        D + "juice.svg": juice(),
        D + "cashbox.svg": cashbox(False),
        D + "cashbox_open.svg": cashbox(True),
        "assets/items/item10.svg": item10(),
        "assets/items/item11.svg": item11(),
        "assets/items/item12.svg": item12(),
        "assets/items/item13.svg": item13(),
        "assets/items/item14.svg": item14(),
    }
