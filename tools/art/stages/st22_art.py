"""Stage 22 pictures: the orchard on washing day, the wash tub, the apple tree, the squirrels of the
old oak, and the items soap, apple and fish snack."""

from kit import *  # noqa: F401,F403
import cats  # noqa: E402

D = "assets/stages/st22/"
FUR = "#c9773f"
BELLY = "#f6dcb4"
APPLE = "#e8574f"
SOAP = "#f4a6c8"
BARK = "#a8714a"
OAK = "#8fc46e"


# ---------------------------------------------------------------- items

def apple_body(x=50, y=54, s=1.0):
    o = [path("M0,-30 C-30,-44 -46,-12 -40,10 C-34,34 -14,42 0,34 C14,42 34,34 40,10 C46,-12 30,-44 0,-30 Z",
              fill=shade(APPLE, 0.18), stroke=None),
         path("M0,-28 C-26,-40 -42,-12 -36,8 C-30,28 -14,34 0,28 C14,34 28,24 34,6 C40,-14 26,-38 0,-28 Z",
              fill=APPLE, stroke=None),
         path("M-24,-16 Q-28,-2 -22,10", stroke=light(APPLE, 0.55), sw=5),
         path("M0,-30 C-30,-44 -46,-12 -40,10 C-34,34 -14,42 0,34 C14,42 34,34 40,10 C46,-12 30,-44 0,-30 Z",
              stroke=OUT, sw=4),
         path("M0,-28 Q2,-42 8,-48", stroke=WOOD_D, sw=5),
         group(A.leaf(0, 0, 0.5, 30), 20, -40)]
    return group(o, x, y, s)


def item60():
    """A bottle of bubble soap with a pump top, bubbles round it."""
    o = [ellipse(50, 90, 30, 5, fill=shade(PAPER, 0.12), stroke=None)]
    o.append(rect(42, 10, 16, 16, 4, fill=METAL, stroke=OUT, sw=3.5))
    o.append(path("M50,12 L70,12 L72,18", stroke=OUT, sw=4))
    o.append(rect(38, 24, 24, 12, 4, fill=light(SOAP, 0.3), stroke=OUT, sw=3.5))
    body = "M28,44 Q28,34 40,34 L60,34 Q72,34 72,44 L72,80 Q72,88 62,88 L38,88 Q28,88 28,80 Z"
    o.append(shaded(body, SOAP, 50, 62, sw=4, hi=path("M35,46 L35,76", stroke=light(SOAP, 0.55), sw=4)))
    o.append(rect(38, 54, 24, 20, 6, fill=WHITE, stroke=shade(SOAP, 0.3), sw=2.5))
    o.append(circle(50, 64, 6, fill=light(SKY, 0.3), stroke=shade(SKY, 0.3), sw=2))
    for bx, by, r in ((82, 30, 8), (88, 52, 5), (16, 40, 6), (20, 22, 4)):
        o.append(circle(bx, by, r, fill=light(SKY, 0.6), stroke=mix(SKY, OUT, 0.3), sw=2.5)
                 + circle(bx - r * 0.35, by - r * 0.35, r * 0.25, fill=WHITE, stroke=None))
    return document(100, 100, o)


def item61():
    """A shiny red apple."""
    return document(100, 100, [ellipse(50, 90, 30, 5, fill=shade(PAPER, 0.12), stroke=None), apple_body(),
                               A.sparkle(82, 22, 6)])


def item62():
    """A packet of fish snacks, torn open at the top, a little fish treat peeking out."""
    o = [ellipse(50, 90, 32, 5, fill=shade(PAPER, 0.12), stroke=None)]
    o.append(group(A.fish(0, 0, 0.55, fill="#f2a04e"), 56, 22, 1.0, -30))
    body = "M22,30 L32,26 L42,32 L52,26 L62,32 L72,26 L78,30 L80,82 Q80,88 74,88 L26,88 Q20,88 20,82 Z"
    o.append(shaded(body, SKY, 50, 58, sw=4, hi=path("M28,40 L28,78", stroke=light(SKY, 0.5), sw=4)))
    o.append(group(A.fish(0, 0, 0.7, fill="#f6c945"), 50, 62))
    o.append(A.sparkle(86, 44, 6))
    return document(100, 100, o)


# ---------------------------------------------------------------- props

def squirrel(mood="idle"):
    """A squirrel sitting up, its bushy tail curled behind; 120 x 120, feet at (60, 110)."""
    o = [ellipse(60, 112, 34, 6, fill=shade(WOOD_D, 0.2), stroke=None, opacity=0.5)]
    tail = "M70,100 C110,96 118,56 100,30 C88,10 62,12 66,34 C80,34 92,50 84,70 C80,84 70,90 70,100 Z"
    o.append(shaded(tail, light(FUR, 0.1), 90, 58, sw=5,
                    hi=path("M74,24 Q86,18 96,28", stroke=light(FUR, 0.5), sw=4)))
    o.append(path("M80,44 Q90,56 84,74", stroke=shade(FUR, 0.25), sw=3))
    body = "M40,108 C24,104 24,66 44,58 C62,52 74,70 72,92 C70,106 56,110 40,108 Z"
    o.append(shaded(body, FUR, 48, 84, sw=5))
    o.append(path("M38,100 C32,88 36,72 48,70 C58,74 60,92 52,102 Z", fill=BELLY, stroke=None))
    # head
    o.append(path("M30,30 L26,10 L42,22 Z", fill=FUR, stroke=OUT, sw=4, stroke_linejoin="round"))
    o.append(path("M56,24 L64,6 L68,28 Z", fill=FUR, stroke=OUT, sw=4, stroke_linejoin="round"))
    o.append(shaded_ellipse(46, 42, 24, 21, FUR, sw=5, hi=False))
    o.append(ellipse(40, 50, 12, 9, fill=BELLY, stroke=None))
    if mood == "fright":
        o.append(circle(38, 38, 6, fill=WHITE, stroke=OUT, sw=3) + circle(38, 38, 2.5, fill=OUT, stroke=None))
        o.append(circle(54, 38, 6, fill=WHITE, stroke=OUT, sw=3) + circle(54, 38, 2.5, fill=OUT, stroke=None))
        o.append(ellipse(45, 54, 4, 5, fill=OUT, stroke=None))
        o.append(A.exclaim(12, 14, 0.7))
        o.append(A.drop(74, 30, 0.5))
    elif mood == "happy":
        o.append(path("M32,40 Q38,33 44,40", stroke=OUT, sw=3.5) + path("M48,40 Q54,33 60,40", stroke=OUT, sw=3.5))
        o.append(path("M40,50 Q45,56 50,50", stroke=OUT, sw=3))
        o.append(circle(30, 48, 4, fill=PINK, stroke=None) + circle(60, 48, 4, fill=PINK, stroke=None))
        o.append(A.heart(100, 12, 0.6, rotate=14))
    else:
        o.append(circle(38, 39, 5, fill=OUT, stroke=None) + circle(36.5, 37, 1.8, fill=WHITE, stroke=None))
        o.append(circle(54, 39, 5, fill=OUT, stroke=None) + circle(52.5, 37, 1.8, fill=WHITE, stroke=None))
        o.append(path("M41,50 Q45,54 49,50", stroke=OUT, sw=3))
    o.append(ellipse(45, 46, 3.5, 2.5, fill=NOSE, stroke=None))
    # little paws held up to the chest
    o.append(ellipse(38, 70, 7, 5, fill=light(FUR, 0.15), stroke=OUT, sw=3)
             + ellipse(54, 70, 7, 5, fill=light(FUR, 0.15), stroke=OUT, sw=3))
    return document(120, 120, o)


NOSE = "#e98a8a"


def bubble():
    return document(60, 60, [circle(30, 30, 24, fill=light(SKY, 0.72), stroke=mix(SKY, OUT, 0.3), sw=3),
                             path("M16,22 Q20,13 29,12", stroke=WHITE, sw=4),
                             circle(39, 39, 3, fill=WHITE, stroke=None)])


def tub(foam):
    """The wash tub on its little stand; 260 x 150, foot at (130, 120)."""
    o = [ellipse(130, 124, 118, 12, fill=shade(GRASS, 0.22), stroke=None)]
    o.append(rect(50, 92, 16, 32, 4, fill=WOOD_D, stroke=OUT, sw=4) + rect(194, 92, 16, 32, 4, fill=WOOD_D,
                                                                             stroke=OUT, sw=4))
    body = "M24,40 L236,40 L216,104 Q212,112 200,112 L60,112 Q48,112 44,104 Z"
    o.append(shaded(body, METAL, 130, 76, sw=6, hi=path("M44,52 L58,98", stroke=WHITE, sw=5)))
    o.append(path("M34,70 L226,70", stroke=shade(METAL, 0.25), sw=3))
    o.append(ellipse(130, 40, 108, 16, fill=shade(METAL, 0.15), stroke=OUT, sw=6))
    o.append(ellipse(130, 42, 96, 11, fill=light(SKY, 0.2), stroke=None))
    if foam:
        d = blob(130, 26, 104, 26, 11, 0.22, 0.2)
        o.append(path(d, fill=WHITE, stroke=mix(SKY, OUT, 0.3), sw=4))
        for bx, by, r in ((70, 14, 10), (118, 2, 13), (168, 10, 9), (198, 22, 7), (96, 26, 6)):
            o.append(circle(bx, by, r, fill=light(SKY, 0.75), stroke=mix(SKY, OUT, 0.3), sw=2.5))
        o.append(path("M62,28 Q80,20 98,26", stroke=light(SKY, 0.4), sw=3))
    return document(260, 150, o)


def bench():
    """A garden bench; 300 x 140, feet at (150, 110)."""
    o = [ellipse(150, 114, 138, 10, fill=shade(GRASS, 0.22), stroke=None)]
    for x in (40, 244):
        o.append(rect(x, 50, 16, 62, 4, fill=WOOD_D, stroke=OUT, sw=4))
    o.append(rect(16, 30, 268, 26, 8, fill=WOOD, stroke=OUT, sw=6))
    o.append(line(30, 42, 270, 42, stroke=shade(WOOD, 0.2), sw=3))
    o.append(rect(20, 56, 260, 10, 4, fill=shade(WOOD, 0.25), stroke=OUT, sw=4))
    # a folded towel on the left end
    o.append(rect(36, 12, 80, 20, 6, fill=light(SKY, 0.3), stroke=OUT, sw=4))
    o.append(line(44, 22, 108, 22, stroke=SKY, sw=3))
    return document(300, 140, o)


def apple_tree():
    """The apple tree ki1: 520 x 640, foot of the trunk at (260, 620)."""
    o = [ellipse(260, 622, 160, 16, fill=shade(GRASS, 0.22), stroke=None)]
    trunk = "M232,620 C238,520 230,420 200,330 L240,320 C258,380 262,420 262,440 C270,400 290,360 320,320 " \
            "L350,336 C300,400 290,500 296,620 Z"
    o.append(shaded(trunk, BARK, 264, 480, sw=6, k=0.9))
    o.append(path("M254,600 Q250,540 256,480", stroke=shade(BARK, 0.3), sw=3))
    crown = blob(260, 230, 235, 190, 11, 0.13, 0.4)
    o.append(shaded(crown, "#86c265", 260, 230, sw=6, k=0.94, dx=-8, dy=-10))
    for x, y in ((150, 150), (330, 120), (250, 250)):
        o.append(path("M%d,%d q22,-18 46,-8" % (x, y), stroke=light("#86c265", 0.35), sw=5))
    for x, y, s in ((130, 230, 0.55), (210, 140, 0.5), (300, 210, 0.55), (390, 170, 0.5), (360, 300, 0.55),
                    (180, 320, 0.5), (260, 90, 0.45), (440, 260, 0.45), (80, 300, 0.45)):
        o.append(apple_body(x, y, s))
    return document(520, 640, o)


def cat_climb():
    """The stage's cat (album cat 22) scrambling up, paws raised; 140 x 160, middle at (70, 90)."""
    cat = cats.cat(22, expression="surprised")
    return document(140, 160, [A.cat_svg(cat, "sit", 70, 68, 0.42, arms="up"),
                               A.motion_lines(18, 120, 16, 3, 9, 90, OUT, 3)])


def rip():
    """The burst of a packet torn open."""
    o = []
    for i in range(8):
        o.append(group(path("M0,-18 L0,-40", stroke=SUN, sw=6) + path("M0,-18 L0,-40", stroke=OUT, sw=2),
                       50, 50, 1.0, i * 45))
    o.append(A.star(50, 50, 14, fill=SUN))
    return document(100, 100, o)


def background():
    # view 1: a clothesline with washing; view 3: the old oak with its two hollows
    back = []
    back.append(far_tree(560, 690, 0.9) + far_tree(1330, 690, 1.1))
    back.append(line(60, 300, 600, 340, stroke=OUT, sw=4))
    for x, c, w, h in ((110, PINK, 70, 90), (200, WHITE, 90, 70), (320, SUN, 60, 100), (430, light(SKY, 0.2), 80, 80),
                       (530, LEAF, 50, 60)):
        y = 300 + (x - 60) * 40 / 540
        back.append(rect(x, y - 4, w, h, 8, fill=c, stroke=OUT, sw=4))
        back.append(rect(x + 8, y - 10, 10, 14, 3, fill=WOOD, stroke=OUT, sw=3)
                    + rect(x + w - 18, y - 10, 10, 14, 3, fill=WOOD, stroke=OUT, sw=3))
    for x in (60, 600):
        back.append(rect(x - 8, 290, 16, 420, 6, fill=WOOD, stroke=OUT, sw=5))
    front = []
    # the oak
    trunk = ("M1550,985 C1590,880 1600,700 1606,520 C1610,400 1616,300 1622,200 L1712,200 C1712,320 1708,420 "
             "1706,540 C1704,720 1716,880 1760,985 Z")
    branches = ("M1604,720 C1570,690 1540,676 1496,668", "M1704,520 C1730,470 1760,450 1790,446")
    crown = blob(1635, 190, 290, 170, 12, 0.12, 0.1)  # ends inside the last view
    for b in branches:
        front.append(path(b, stroke=OUT, sw=58) + path(b, stroke=BARK, sw=46))
        front.append(path(b, stroke=shade(BARK, 0.2), sw=8, transform="translate(0 12)"))
    front.append(shaded(trunk, BARK, 1656, 600, sw=6, k=0.96))
    front.append(shaded(crown, OAK, 1635, 190, sw=6, k=0.95, dx=-10, dy=-10))
    for x, y in ((1440, 130), (1620, 70), (1820, 150)):
        front.append(path("M%d,%d q26,-20 56,-8" % (x, y), stroke=light(OAK, 0.35), sw=5))
    for y in (780, 860, 920):
        front.append(path("M1620,%d q16,-14 30,0" % y, stroke=shade(BARK, 0.3), sw=3))
    # hollows behind each squirrel, and acorns
    for hx, hy in ((1500, 640), (1770, 420)):
        front.append(ellipse(hx, hy + 28, 46, 26, fill=shade(BARK, 0.55), stroke=OUT, sw=5))
    for ax, ay in ((1390, 960), (1850, 980), (1690, 1000)):
        front.append(group(ellipse(0, 6, 12, 14, fill=WOOD, stroke=OUT, sw=3)
                           + path("M-14,-2 Q0,-16 14,-2 Z", fill=WOOD_D, stroke=OUT, sw=3), ax, ay))
    front.append(ellipse(1650, 990, 160, 18, fill=shade(GRASS, 0.2), stroke=None))
    # fallen apples and flowers in view 2
    for fx, fy in ((760, 1000), (1220, 990)):
        front.append(flower(fx, fy, 0.9))
    # the oak's crown hid the cloud over view 3, and would show a scrap of it now it ends inside the view
    clouds = tuple(c for c in GARDEN_CLOUDS if c[0] < 1800)
    return garden_bg("".join(back), "".join(front), clouds=clouds)


def pictures():
    out = {D + "bg.svg": background(), D + "bench.svg": bench(), D + "apple_tree.svg": apple_tree(),
           D + "tub.svg": tub(False), D + "tub_foam.svg": tub(True), D + "bubble.svg": bubble(),
           D + "squirrel.svg": squirrel(), D + "squirrel_happy.svg": squirrel("happy"),
           D + "squirrel_fright.svg": squirrel("fright"), D + "cat_climb.svg": cat_climb(), D + "rip.svg": rip(),
           "assets/items/item60.svg": item60(), "assets/items/item61.svg": item61(),
           "assets/items/item62.svg": item62()}
    return out
