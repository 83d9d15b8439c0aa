"""Stage 25 pictures: the farm meadow set for a picnic, the peach trees, the grape vine, the rock
by the drain pipe, the cow, the hay bale, the picnic blanket, and the items stick, ball, grapes,
peach and the full basket."""

from kit import *  # noqa: F401,F403
import cats  # noqa: E402

D = "assets/stages/st25/"
PEACH = "#f7a48b"
PEACH_D = "#e9806a"
GRAPE = "#9a72c8"
ROCK = "#b9b2aa"
HAY = "#f2cf6b"
BLANKET = "#e8675a"
BALL = "#e8675a"


# ---------------------------------------------------------------- items

def peach(x, y, s=1.0):
    d = "M0,-30 C24,-30 36,-10 34,8 C32,28 16,36 0,34 C-16,36 -32,28 -34,8 C-36,-10 -24,-30 0,-30 Z"
    o = [shaded(d, PEACH, 0, 2, sw=4, hi=path("M-20,-12 Q-18,-22 -8,-24", stroke=light(PEACH, 0.6), sw=4)),
         path("M2,-28 Q-4,0 2,30", stroke=PEACH_D, sw=3),
         group(A.leaf(0, 0, 0.5, -30), -14, -32), path("M2,-28 Q4,-38 10,-42", stroke=WOOD_D, sw=4)]
    return group(o, x, y, s)


def grapes(x, y, s=1.0):
    o = [path("M0,-40 Q4,-50 12,-54", stroke=WOOD_D, sw=5), group(A.leaf(0, 0, 0.6, 20), 18, -44)]
    for gx, gy in ((-18, -24), (0, -26), (18, -24), (-10, -8), (10, -8), (-18, 8), (0, 8), (18, 8), (-8, 24),
                   (10, 24), (0, 38)):
        o.append(circle(gx, gy, 11, fill=GRAPE, stroke=OUT, sw=3) + circle(gx - 3, gy - 4, 3, fill=light(GRAPE, 0.5),
                                                                      stroke=None))
    return group(o, x, y, s)


def item73():
    """A long forked stick."""
    o = [ellipse(50, 88, 34, 5, fill=shade(PAPER, 0.12), stroke=None)]
    d = "M16,86 L70,20 M52,42 L76,36"
    o.append(path(d, stroke=OUT, sw=14) + path(d, stroke=WOOD, sw=8))
    o.append(path("M22,74 L40,52", stroke=light(WOOD, 0.4), sw=3))
    o.append(group(A.leaf(0, 0, 0.45, 40), 74, 18))
    return document(100, 100, o)


def item74():
    """A red rubber ball."""
    o = [ellipse(50, 88, 30, 5, fill=shade(PAPER, 0.12), stroke=None)]
    o.append(shaded_ellipse(50, 52, 32, 32, BALL, sw=4))
    o.append(path("M22,40 Q50,56 78,40", stroke=WHITE, sw=6) + path("M22,40 Q50,56 78,40", stroke=SUN, sw=3))
    return document(100, 100, o)


def item75():
    return document(100, 100, [ellipse(50, 92, 28, 5, fill=shade(PAPER, 0.12), stroke=None), grapes(50, 52, 0.95)])


def item76():
    return document(100, 100, [ellipse(50, 90, 30, 5, fill=shade(PAPER, 0.12), stroke=None), peach(50, 54, 1.05),
                               A.sparkle(84, 22, 6)])


def basket_body(full=True):
    o = []
    if full:
        o.append(peach(-18, -22, 0.6) + grapes(14, -26, 0.55) + peach(30, -14, 0.5)
                 + group(A.fish(0, 0, 0.45, fill="#6fb0dc"), -30, -10, 1.0, -20))
    o.append(path("M-40,-6 C-40,-50 40,-50 40,-6", stroke=OUT, sw=9) + path("M-40,-6 C-40,-50 40,-50 40,-6",
                                                                             stroke=WOOD, sw=4))
    body = "M-44,-8 L44,-8 L36,30 Q34,36 26,36 L-26,36 Q-34,36 -36,30 Z"
    o.append(shaded(body, "#e0a962", 0, 14, sw=4))
    for y in (4, 18):
        o.append(line(-38, y, 38, y, stroke=shade("#e0a962", 0.25), sw=3))
    o.append(rect(-48, -12, 96, 10, 5, fill=light("#e0a962", 0.2), stroke=OUT, sw=3.5))
    return "".join(o)


def item77():
    """The picnic basket, full to the brim."""
    return document(100, 100, [ellipse(50, 90, 36, 5, fill=shade(PAPER, 0.12), stroke=None),
                               group(basket_body(), 50, 54), A.sparkle(88, 18, 7), A.sparkle(12, 26, 5)])


# ---------------------------------------------------------------- props

def tree(picked):
    """A peach tree: 380 x 580, foot at (190, 560). The big peach hangs at (250, 230)."""
    o = [ellipse(190, 562, 130, 14, fill=shade(GRASS, 0.22), stroke=None)]
    trunk = "M170,560 C176,470 168,380 140,300 L176,292 C188,330 194,360 194,380 C202,350 220,320 246,292 " \
            "L272,306 C232,360 218,450 222,560 Z"
    o.append(shaded(trunk, WOOD, 196, 430, sw=6, k=0.9))
    crown = blob(190, 200, 175, 150, 10, 0.13, 0.3)
    o.append(shaded(crown, "#8fcb72", 190, 200, sw=6, k=0.94, dx=-8, dy=-10))
    for x, y in ((100, 140), (230, 100)):
        o.append(path("M%d,%d q20,-16 44,-8" % (x, y), stroke=light("#8fcb72", 0.35), sw=5))
    for x, y, s in ((90, 210, 0.55), (160, 130, 0.5), (300, 160, 0.55), (140, 280, 0.5), (300, 270, 0.45),
                    (200, 220, 0.45)):
        o.append(peach(x, y, s))
    # blossom
    for x, y in ((60, 150), (330, 220), (230, 60)):
        o.append(flower(x, y, 0.6, petal="#fbd0dc", stem=False))
    if not picked:
        o.append(peach(250, 230, 0.8))
    return document(380, 580, o)


def vine(picked):
    """The grape vine on its trellis: 280 x 420, foot at (140, 400)."""
    o = [ellipse(140, 404, 120, 12, fill=shade(GRASS, 0.22), stroke=None)]
    for x in (30, 250):
        o.append(rect(x - 8, 40, 16, 362, 5, fill=WOOD, stroke=OUT, sw=5))
    o.append(rect(10, 36, 260, 18, 6, fill=WOOD, stroke=OUT, sw=5))
    for y in (130, 240):
        o.append(line(30, y, 250, y, stroke=WOOD_D, sw=4))
    o.append(path("M140,400 C120,320 170,260 140,200 C110,140 170,100 150,50", stroke=OUT, sw=14)
             + path("M140,400 C120,320 170,260 140,200 C110,140 170,100 150,50", stroke="#8d6a3f", sw=8))
    for x, y, r in ((60, 60, -20), (110, 50, 10), (190, 56, 30), (230, 70, -10), (80, 130, 40), (200, 130, -30),
                    (120, 190, 20), (180, 240, 50), (90, 250, -40)):
        o.append(group(A.leaf(0, 0, 1.0, r), x, y))
    if picked:
        o.append(path("M150,70 Q154,100 150,120", stroke=WOOD_D, sw=4))
    return document(280, 420, o)


def rock(moved):
    """The rock: 240 x 150, foot at (120, 130); moved, it sits to the right of the dip."""
    o = []
    if moved:
        o.append(ellipse(90, 128, 80, 14, fill=shade(GRASS, 0.35), stroke=None))
        o.append(group(path(blob(0, 0, 70, 46, 8, 0.08, 0.5), fill=ROCK, stroke=OUT, sw=6)
                       + path("M-40,-16 q20,-14 40,-8", stroke=light(ROCK, 0.5), sw=5), 180, 96, 0.75, 20))
    else:
        o.append(ellipse(120, 130, 104, 14, fill=shade(GRASS, 0.22), stroke=None))
        d = blob(120, 82, 100, 54, 8, 0.08, 0.5)
        o.append(shaded(d, ROCK, 120, 82, sw=6, hi=path("M60,64 q24,-18 52,-10", stroke=light(ROCK, 0.5), sw=5)))
        o.append(path("M150,100 q14,-6 24,4", stroke=shade(ROCK, 0.25), sw=3))
        o.append(tuft(20, 132, 0.8) + tuft(220, 134, 0.9))
    return document(240, 150, o)


def cow(startled):
    """A black-and-white cow, side on: 300 x 220, hooves at (150, 200)."""
    W = "#ffffff"
    o = [ellipse(150, 204, 130, 12, fill=shade(GRASS, 0.22), stroke=None)]
    for x in (70, 100, 200, 230):
        o.append(rect(x - 11, 130, 22, 72, 8, fill=W, stroke=OUT, sw=5) + rect(x - 11, 186, 22, 16, 5, fill=OUT,
                                                                             stroke=None))
    body = "M50,80 C50,50 80,40 120,40 L210,40 C250,40 262,60 262,90 C262,130 240,146 210,146 L90,146 C60,146 50,120 50,80 Z"
    o.append(shaded(body, W, 156, 92, sw=6))
    for cx, cy, rx, ry in ((110, 70, 30, 20), (190, 110, 34, 22), (230, 64, 20, 14)):
        o.append(path(blob(cx, cy, rx, ry, 7, 0.1), fill="#4a3f3a", stroke=None))
    o.append(ellipse(150, 150, 26, 12, fill=PINK, stroke=OUT, sw=4))
    # tail
    o.append(path("M260,70 C284,90 286,120 276,140", stroke=OUT, sw=5) + circle(276, 146, 8, fill="#4a3f3a", stroke=OUT, sw=3))
    # head
    o.append(ellipse(36, 40, 16, 9, fill=W, stroke=OUT, sw=4) + ellipse(96, 40, 16, 9, fill=W, stroke=OUT, sw=4))
    o.append(path("M48,28 Q44,12 52,6 M82,28 Q86,12 78,6", stroke=OUT, sw=7)
             + path("M48,28 Q44,12 52,6 M82,28 Q86,12 78,6", stroke=HAY, sw=3))
    head = "M40,40 C40,20 90,20 90,40 L92,90 C92,112 38,112 38,90 Z"
    o.append(shaded(head, W, 65, 66, sw=6))
    o.append(ellipse(65, 98, 26, 16, fill=PINK, stroke=OUT, sw=5))
    o.append(circle(56, 98, 3.5, fill=OUT, stroke=None) + circle(74, 98, 3.5, fill=OUT, stroke=None))
    if startled:
        o.append(circle(54, 58, 8, fill=WHITE, stroke=OUT, sw=3) + circle(54, 58, 3, fill=OUT, stroke=None))
        o.append(circle(78, 58, 8, fill=WHITE, stroke=OUT, sw=3) + circle(78, 58, 3, fill=OUT, stroke=None))
        o.append(A.exclaim(120, 10, 0.9))
    else:
        o.append(path("M48,60 Q54,54 60,60 M72,60 Q78,54 84,60", stroke=OUT, sw=4))
    o.append(rect(56, 114, 18, 14, 4, fill=SUN, stroke=OUT, sw=3))
    return document(300, 220, o)


def hay(spread):
    if spread:
        o = [ellipse(130, 84, 124, 14, fill=shade(GRASS, 0.22), stroke=None),
             path("M10,84 C30,50 80,40 130,44 C190,40 240,56 252,84 Z", fill=HAY, stroke=OUT, sw=5)]
        for x in range(30, 240, 22):
            o.append(path("M%d,80 L%d,56" % (x, x + 8), stroke=shade(HAY, 0.3), sw=3))
        return document(260, 100, o)
    o = [ellipse(110, 132, 100, 12, fill=shade(GRASS, 0.22), stroke=None)]
    body = "M20,30 Q20,14 36,14 L184,14 Q200,14 200,30 L200,118 Q200,132 184,132 L36,132 Q20,132 20,118 Z"
    o.append(shaded(body, HAY, 110, 72, sw=6))
    for y in (40, 70, 100):
        o.append(path("M30,%d q40,-8 80,0 t80,0" % y, stroke=shade(HAY, 0.25), sw=3))
    o.append(rect(60, 12, 14, 122, 4, fill="#d8534a", stroke=OUT, sw=3) + rect(146, 12, 14, 122, 4, fill="#d8534a",
                                                                             stroke=OUT, sw=3))
    for x in (30, 90, 180):
        o.append(path("M%d,14 L%d,2" % (x, x - 6), stroke=shade(HAY, 0.3), sw=3))
    return document(220, 150, o)


def straw():
    return document(60, 40, path("M6,30 L54,10 M10,20 L46,26", stroke=shade(HAY, 0.2), sw=5))


def picnic(state):
    """The picnic blanket: 300 x 140, its middle front at (150, 110). state: empty, basket, feast."""
    o = [ellipse(150, 116, 146, 20, fill=shade(GRASS, 0.22), stroke=None)]
    d = "M30,40 L270,40 L296,118 L4,118 Z"
    o.append(path(d, fill=BLANKET, stroke=OUT, sw=6))
    for x in (90, 150, 210):
        o.append(path("M%d,40 L%d,118" % (x, 150 + (x - 150) * 1.25), stroke=WHITE, sw=8))
    o.append(path("M18,78 L282,78", stroke=WHITE, sw=8))
    o.append(path(d, stroke=OUT, sw=6))
    o.append(ellipse(70, 70, 24, 8, fill=WHITE, stroke=OUT, sw=4) + ellipse(230, 70, 24, 8, fill=WHITE, stroke=OUT, sw=4))
    if state == "basket":
        o.append(group(basket_body(), 150, 50, 1.1))
    if state == "feast":
        o.append(group(basket_body(False), 110, 52, 0.9))
        o.append(peach(70, 60, 0.45) + peach(230, 60, 0.45) + grapes(185, 58, 0.45))
        o.append(group(A.fish(0, 0, 0.7, fill="#6fb0dc"), 150, 92))
        o.append(A.heart(40, 24, 0.8, rotate=-12) + A.heart(262, 20, 0.8, rotate=12))
    return document(300, 140, o)


def bell():
    o = [path("M35,6 L35,16", stroke=OUT, sw=5),
         path("M14,52 C14,20 56,20 56,52 L62,58 L8,58 Z", fill=SUN, stroke=OUT, sw=4),
         path("M22,48 C22,32 30,26 36,26", stroke=light(SUN, 0.6), sw=4),
         circle(35, 62, 6, fill=WOOD, stroke=OUT, sw=3),
         path("M4,20 L10,26 M66,20 L60,26", stroke=SUN, sw=4)]
    return document(70, 70, o)


def pow_pic():
    return document(100, 100, [A.star(50, 50, 36, fill=SUN, sw=4), A.star(50, 50, 16, fill=WHITE, sw=2)])


def cat_dash():
    cat = cats.cat(0, expression="surprised")  # the picnic's own cat
    return document(160, 130, [A.cat_svg(cat, "sit", 86, 50, 0.36, arms="up"),
                               A.motion_lines(40, 70, 26, 3, 12, 180, OUT, 3.5)])


def background():
    back = [far_tree(300, 690, 0.9), far_tree(1500, 690, 1.0)]
    # a red barn in view 2
    barn = [rect(960, 420, 260, 270, 8, fill="#d8534a", stroke=OUT, sw=6),
            polygon([(940, 430), (1090, 320), (1240, 430)], fill="#b8433c", stroke=OUT, sw=6),
            rect(1040, 540, 100, 150, 6, fill=shade("#d8534a", 0.3), stroke=OUT, sw=5),
            path("M1040,540 L1140,690 M1140,540 L1040,690", stroke=WHITE, sw=6),
            circle(1090, 420, 26, fill=WHITE, stroke=OUT, sw=5)]
    back.append("".join(barn))
    front = []
    # the drain pipe under the path in view 3
    # a short length of pipe, its capped end and joint ring whole inside the last view
    front.append(rect(1860, 880, 86, 80, 16, fill=shade(METAL, 0.2), stroke=OUT, sw=6))
    front.append(rect(1906, 872, 22, 96, 6, fill=shade(METAL, 0.1), stroke=OUT, sw=5))
    front.append(ellipse(1860, 920, 26, 40, fill="#5d5550", stroke=OUT, sw=6))
    front.append(path("M1700,1050 Q1800,990 1970,1000", stroke=shade(GRASS, 0.25), sw=8))
    # flowers and bunting
    for fx, fy in ((620, 1000), (980, 1000), (1290, 990), (80, 1000)):
        front.append(flower(fx, fy, 0.9))
    bunt = []
    bunt.append(path("M20,90 Q330,170 640,90", stroke=OUT, sw=4))
    for i in range(9):
        t = (i + 0.5) / 9
        x = 20 + 620 * t
        y = 90 + 80 * 4 * t * (1 - t)
        c = (CORAL, SUN, SKY, LEAF)[i % 4]
        bunt.append(polygon([(x - 20, y - 2), (x + 20, y - 2), (x, y + 36)], fill=c, stroke=OUT, sw=3))
    front.append("".join(bunt))
    return garden_bg("".join(back), "".join(front))


def pictures():
    return {D + "bg.svg": background(), D + "tree.svg": tree(False), D + "tree_picked.svg": tree(True),
            D + "vine.svg": vine(False), D + "vine_picked.svg": vine(True), D + "rock.svg": rock(False),
            D + "rock_moved.svg": rock(True), D + "cow.svg": cow(False), D + "cow_startled.svg": cow(True),
            D + "hay.svg": hay(False), D + "hay_spread.svg": hay(True), D + "straw.svg": straw(),
            D + "picnic.svg": picnic("empty"), D + "picnic_basket.svg": picnic("basket"),
            D + "picnic_feast.svg": picnic("feast"), D + "bell.svg": bell(), D + "pow.svg": pow_pic(),
            D + "cat_dash.svg": cat_dash(),
            "assets/items/item73.svg": item73(), "assets/items/item74.svg": item74(),
            "assets/items/item75.svg": item75(), "assets/items/item76.svg": item76(),
            "assets/items/item77.svg": item77()}
