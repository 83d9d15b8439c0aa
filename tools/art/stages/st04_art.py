"""Stage 4 pictures: the zoo with the gorilla and the keeper's crate, the fruit cart, the penguin
pool's ice block, the fern and the items (bananas, honey jar, balloon)."""

import math

from kit import *  # noqa: F401,F403

D = "assets/stages/st04/"
FUR = "#5d5560"
FACE = "#b9a49a"
PATHC = "#e9d2a8"
ICE = "#bfe6f7"
HONEY = "#f2a93b"
BANANA = "#f6d24a"


# ---------------------------------------------------------------- background

def background():
    W, H = SCENE_W, SCENE_H
    o = [vgrad("sky", 0, 640, [(0, "#bfe7d9"), (100, "#fff3dc")]),
         rect(0, 0, W, 700, 0, fill="url(#sky)", stroke=None)]
    for cx, cy, s in ((140, 140, 0.9), (900, 110, 1.0), (1500, 170, 0.8)):
        o.append(cloud(cx, cy, s))
    # jungle trees behind the enclosures
    # the outer two stand whole inside the first and the last view
    for x, s in ((110, 1.1), (330, 0.9), (620, 1.2), (1000, 1.0), (1320, 1.1), (1680, 0.9), (1860, 1.1)):
        o.append(far_tree(x, 660, s))
    # the lawn and the sandy zoo path
    o.append(vgrad("lawn", 640, H, [(0, "#b9dd98"), (100, "#9fcd7e")]))
    o.append(rect(0, 640, W, H - 640, 0, fill="url(#lawn)", stroke=None))
    o.append(line(0, 642, W, 642, stroke="#8cbf6c", sw=5))
    o.append(path(run_off("M0,860 Q500,820 985,850 Q1470,880 1970,840 L1970,1288 L0,1288 Z"), fill=PATHC,
                  stroke=shade(PATHC, 0.2), sw=5))
    for x, y in ((120, 1000), (520, 1180), (880, 1050), (1240, 1200), (1600, 1010), (1880, 1170)):
        o.append(ellipse(x, y, 26, 10, fill=shade(PATHC, 0.1), stroke=None))
    # view 1: a zoo gate arch with a paw sign and bunting
    o.append(rect(40, 260, 40, 400, 8, fill=WOOD, stroke=OUT, sw=6) + rect(520, 260, 40, 400, 8, fill=WOOD,
                                                                         stroke=OUT, sw=6))
    o.append(path("M20,270 Q300,160 580,270 L580,320 Q300,220 20,320 Z", fill=LEAF, stroke=OUT, sw=6))
    o.append(circle(300, 230, 44, fill=CREAM, stroke=OUT, sw=5) + A.paw_print(300, 232, 1.4, shade(CARD, 0.1)))
    for i in range(8):
        x = 70 + i * 62
        y = 330 + 18 * math.sin(i / 7 * math.pi)
        o.append(path("M%d,%d L%d,%d L%d,%d Z" % (x, y, x + 40, y, x + 20, y + 34),
                      fill=(CORAL, SUN, SKY)[i % 3], stroke=OUT, sw=3))
    # view 2: the gorilla's enclosure: a rock and a rope swing behind
    o.append(path("M700,650 Q760,500 900,520 Q1000,420 1120,500 Q1250,480 1300,650 Z", fill="#c7b8a3",
                  stroke=OUT, sw=6))
    o.append(path("M760,600 Q820,540 880,560", stroke=light("#c7b8a3", 0.4), sw=5))
    o.append(line(1180, 200, 1180, 450, stroke="#a7794a", sw=8) + line(1260, 200, 1260, 450, stroke="#a7794a", sw=8)
             + rect(1160, 440, 120, 20, 6, fill=WOOD, stroke=OUT, sw=4))
    o.append(line(1150, 200, 1290, 200, stroke=WOOD_D, sw=12))
    # view 3: the penguin pool with two penguins
    o.append(ellipse(1760, 700, 200, 50, fill=SKY, stroke=OUT, sw=6) + ellipse(1740, 694, 150, 30,
                                                                               fill=light(SKY, 0.35), stroke=None))
    for px, s, flip in ((1620, 1.0, False), (1900, 0.85, True)):
        peng = [ellipse(0, -50, 34, 52, fill="#3f3b45", stroke=OUT, sw=5), ellipse(4, -44, 22, 40, fill=WHITE,
                                                                                  stroke=None),
                circle(-6, -78, 4, fill=OUT, stroke=None), circle(10, -78, 4, fill=OUT, stroke=None),
                path("M0,-70 L14,-64 L0,-60 Z", fill="#f2a25e", stroke=OUT, sw=2.5),
                path("M-14,0 L-2,0 L-8,8 Z M4,0 L16,0 L10,8 Z", fill="#f2a25e", stroke=OUT, sw=2.5)]
        o.append(group(peng, px, 660, s, 0, flip))
    return document(W, H, o)


# ---------------------------------------------------------------- gorilla

def gorilla(mood):
    """Sitting gorilla, 340 x 390, bottom centre at (170, 380)."""
    o = [ellipse(170, 380, 150, 14, fill=shade(PATHC, 0.15), stroke=None)]
    body = "M60,380 C20,300 50,170 170,160 C290,170 320,300 280,380 Z"
    o.append(shaded(body, FUR, 170, 270, sw=6))
    o.append(path("M110,370 C100,300 130,240 170,240 C210,240 240,300 230,370 Z", fill=light(FUR, 0.25), stroke=None))
    # head
    o.append(shaded("M100,150 C100,80 130,50 170,50 C210,50 240,80 240,150 C240,190 210,200 170,200 C130,200 100,"
                    "190 100,150 Z", FUR, 170, 130, sw=6))
    o.append(path("M120,150 C120,118 140,108 170,108 C200,108 220,118 220,150 C220,178 200,190 170,190 C140,190 120,"
                  "178 120,150 Z", fill=FACE, stroke=OUT, sw=4))
    o.append(path("M124,106 Q170,86 216,106", stroke=OUT, sw=8))
    eyes = {"sit": ("M136,122 L158,128", "M204,122 L182,128"), "angry": ("M134,116 L160,128", "M206,116 L180,128"),
            "eat": ("M138,124 Q148,116 158,124", "M182,124 Q192,116 202,124")}[mood]
    o.append(circle(148, 134, 6, fill=OUT, stroke=None) + circle(192, 134, 6, fill=OUT, stroke=None)
             if mood != "eat" else "")
    o.append(path(eyes[0], stroke=OUT, sw=5) + path(eyes[1], stroke=OUT, sw=5))
    o.append(ellipse(160, 156, 5, 4, fill=OUT, stroke=None) + ellipse(180, 156, 5, 4, fill=OUT, stroke=None))
    if mood == "angry":
        o.append(path("M146,176 Q170,160 194,176 Q170,186 146,176 Z", fill="#8a3b3b", stroke=OUT, sw=4))
        o.append(A.vein(236, 70, 1.2) + A.exclaim(290, 80, 1.2))
    elif mood == "eat":
        o.append(path("M150,174 Q170,188 190,174", stroke=OUT, sw=4))
        o.append(A.heart(250, 70, 0.9))
    else:
        o.append(path("M152,178 L188,178", stroke=OUT, sw=4))
    # ears
    o.append(circle(98, 132, 14, fill=FACE, stroke=OUT, sw=4) + circle(242, 132, 14, fill=FACE, stroke=OUT, sw=4))
    # arms
    if mood == "sit":
        o.append(path("M70,280 C110,250 220,250 270,280 C270,310 230,320 170,316 C110,320 70,310 70,280 Z", fill=FUR,
                      stroke=OUT, sw=6))
        o.append(path("M110,290 Q170,300 230,290", stroke=light(FUR, 0.3), sw=4))
    elif mood == "angry":
        for s in (-1, 1):
            o.append(path("M%d,230 C%d,170 %d,120 %d,90" % (170 + s * 100, 170 + s * 140, 170 + s * 150,
                                                             170 + s * 130), stroke=OUT, sw=40))
            o.append(path("M%d,230 C%d,170 %d,120 %d,90" % (170 + s * 100, 170 + s * 140, 170 + s * 150,
                                                             170 + s * 130), stroke=FUR, sw=28))
            o.append(circle(170 + s * 130, 84, 22, fill=FACE, stroke=OUT, sw=5))
    else:
        o.append(path("M80,250 C120,230 150,200 170,180", stroke=OUT, sw=38) + path("M80,250 C120,230 150,200 170,180",
                                                                                    stroke=FUR, sw=26))
        o.append(group(banana_bunch(single=True), 186, 170, 0.8, -30))
        o.append(path("M260,250 C280,300 260,330 230,340", stroke=OUT, sw=38) + path("M260,250 C280,300 260,330 230,"
                                                                                     "340", stroke=FUR, sw=26))
    o.append(ellipse(110, 372, 36, 14, fill=shade(FUR, 0.2), stroke=OUT, sw=5)
             + ellipse(230, 372, 36, 14, fill=shade(FUR, 0.2), stroke=OUT, sw=5))
    return document(340, 390, o)


def crate():
    o = [ellipse(150, 152, 140, 10, fill=shade(PATHC, 0.15), stroke=None),
         rect(10, 20, 280, 130, 10, fill=CARD, stroke=OUT, sw=6)]
    for y in (60, 100):
        o.append(line(16, y, 284, y, stroke=CARD_S, sw=4))
    o.append(line(20, 30, 280, 140, stroke=CARD_S, sw=8) + line(20, 140, 280, 30, stroke=CARD_S, sw=8))
    o.append(rect(10, 20, 280, 130, 10, fill="none", stroke=OUT, sw=6))
    o.append(rect(2, 8, 296, 22, 8, fill=CARD_L, stroke=OUT, sw=5))
    return document(300, 160, o)


def bucket(fish):
    o = [ellipse(60, 124, 50, 6, fill=shade(PATHC, 0.15), stroke=None)]
    if fish:
        o.append(group(A.fish(0, 0, 1.0, fill="#6fb0dc"), 56, 42, 1.0, -70))
    o.append(path("M14,56 L106,56 L96,122 Q60,128 24,122 Z", fill=METAL, stroke=OUT, sw=5))
    o.append(path("M86,60 L100,60 L92,118 L80,122 Z", fill=shade(METAL, 0.15), stroke=None))
    o.append(path("M14,56 L106,56 L96,122 Q60,128 24,122 Z", stroke=OUT, sw=5))
    o.append(ellipse(60, 56, 46, 10, fill=light(SKY, 0.2), stroke=OUT, sw=5))
    o.append(path("M20,60 Q60,20 100,60", stroke=OUT, sw=4))
    o.append(path("M26,70 L32,112", stroke=WHITE, sw=4))
    return document(120, 130, o)


def bowl_food():
    return document(120, 70, A.bowl(60, 36, 0.9, food="#c98b55"))


def bee():
    o = [ellipse(18, 10, 9, 7, fill=WHITE, stroke=OUT, sw=2.5, opacity=0.9),
         ellipse(27, 9, 8, 6, fill=WHITE, stroke=OUT, sw=2.5, opacity=0.9),
         ellipse(20, 22, 14, 10, fill=SUN, stroke=OUT, sw=3),
         line(17, 13, 15, 31, stroke=OUT, sw=3), line(24, 13, 23, 31, stroke=OUT, sw=3),
         circle(33, 21, 2, fill=OUT, stroke=None)]
    return document(40, 36, o)


# ---------------------------------------------------------------- props

def banana_bunch(single=False):
    o = []
    n = 1 if single else 3
    for i in range(n):
        a = (i - (n - 1) / 2) * 22
        d = "M0,0 C-6,-26 -2,-54 16,-70 L22,-66 C10,-50 8,-26 14,0 Z"
        o.append(group(path(d, fill=BANANA, stroke=OUT, sw=4)
                       + path("M6,-6 C2,-26 6,-48 18,-64", stroke=shade(BANANA, 0.25), sw=3), 0, 0, 1.0, a))
    o.append(rect(-8, -4, 22, 12, 4, fill="#8a6a3a", stroke=OUT, sw=3))
    return "".join(o)


def cart():
    W, H = 300, 260
    o = [ellipse(150, 250, 130, 10, fill=shade(PATHC, 0.15), stroke=None)]
    # awning
    o.append(line(40, 40, 40, 150, stroke=OUT, sw=8) + line(260, 40, 260, 150, stroke=OUT, sw=8))
    for i in range(5):
        o.append(path("M%d,20 L%d,20 L%d,70 Q%d,86 %d,70 Z" % (20 + i * 52, 72 + i * 52, 72 + i * 52, 46 + i * 52,
                                                                 20 + i * 52),
                      fill=CORAL if i % 2 == 0 else CREAM, stroke=OUT, sw=4))
    o.append(rect(14, 10, 272, 18, 8, fill=SUN, stroke=OUT, sw=5))
    # the cart box with fruit heaps (apples, oranges)
    o.append(rect(20, 140, 260, 80, 12, fill=WOOD, stroke=OUT, sw=6))
    for x in (60, 150, 240):
        o.append(line(x - 30, 150, x - 30, 210, stroke=WOOD_D, sw=3))
    for i, (x, c) in enumerate(((170, CORAL), (200, "#f2a25e"), (230, CORAL), (250, "#f2a25e"), (215, CORAL))):
        o.append(circle(x, 132 - (i // 3) * 18, 16, fill=c, stroke=OUT, sw=4))
    o.append(circle(70, 228, 22, fill=shade(METAL, 0.2), stroke=OUT, sw=5) + circle(230, 228, 22, fill=shade(METAL, 0.2),
                                                                               stroke=OUT, sw=5))
    return document(W, H, o)


def fern(rustle):
    W, H = 280, 240
    o = [ellipse(140, 232, 120, 10, fill=shade(PATHC, 0.15), stroke=None)]
    angs = (-160, -135, -110, -90, -70, -45, -20)
    for i, a in enumerate(angs):
        aa = a + (8 if rustle and i % 2 else -6 if rustle else 0)
        ln = 150 if a not in (-160, -20) else 120
        leaf_ = "M0,0 C%d,-22 %d,-22 %d,0 C%d,22 %d,22 0,0 Z" % (ln * 0.3, ln * 0.7, ln, ln * 0.7, ln * 0.3)
        ribs = "".join(line(ln * t, 0, ln * t + 14, -12, stroke=shade(LEAF, 0.3), sw=3) +
                       line(ln * t, 0, ln * t + 14, 12, stroke=shade(LEAF, 0.3), sw=3) for t in (0.25, 0.45, 0.65))
        o.append(group(path(leaf_, fill=LEAF if i % 2 else shade(LEAF, 0.08), stroke=OUT, sw=4) + ribs
                       + line(0, 0, ln, 0, stroke=shade(LEAF, 0.35), sw=3), 140, 226, 1.0, aa))
    if rustle:
        o.append(A.motion_lines(30, 80, 30, 3, 12, -30) + A.motion_lines(230, 60, 30, 3, 12, 210))
    return document(W, H, o)


def frog():
    g = "#7cc76a"
    o = [ellipse(35, 40, 26, 18, fill=g, stroke=OUT, sw=4), circle(22, 20, 10, fill=g, stroke=OUT, sw=4),
         circle(48, 20, 10, fill=g, stroke=OUT, sw=4), circle(22, 20, 4, fill=OUT, stroke=None),
         circle(48, 20, 4, fill=OUT, stroke=None), path("M24,44 Q35,52 46,44", stroke=OUT, sw=3)]
    return document(70, 60, o)


def ice(cracked):
    o = [ellipse(110, 200, 100, 10, fill=shade(PATHC, 0.15), stroke=None),
         path("M20,60 L60,20 L170,14 L204,56 L196,196 L24,198 Z", fill=ICE, stroke=None),
         path("M40,66 L70,36 L150,32", stroke=WHITE, sw=6),
         path("M170,40 L180,170", stroke=light(ICE, 0.5), sw=5)]
    # a fish frozen inside, for charm
    o.append(group(A.fish(0, 0, 1.0, fill=light("#f2a25e", 0.2)), 110, 120, 1.0, 10))
    o.append(path("M20,60 L60,20 L170,14 L204,56 L196,196 L24,198 Z", fill=light(ICE, 0.5), stroke=None, opacity=0.3))
    # the brown line of every big object, over the frosted face
    o.append(path("M20,60 L60,20 L170,14 L204,56 L196,196 L24,198 Z", stroke=OUT, sw=6))
    if cracked:
        o.append(path("M110,14 L96,70 L128,100 L104,150 L120,198", stroke=OUT, sw=4))
        o.append(path("M96,70 L54,90 M128,100 L180,110", stroke=OUT, sw=3))
    return document(220, 210, o)


def frost():
    o = []
    for a in (0, 60, 120):
        o.append(group(line(0, -30, 0, 30, stroke=WHITE, sw=6) + line(-10, -20, 0, -10, stroke=WHITE, sw=4)
                       + line(10, -20, 0, -10, stroke=WHITE, sw=4), 40, 40, 1.0, a))
    for a in (0, 60, 120):
        o.append(group(line(0, -30, 0, 30, stroke=mix(ICE, OUT, 0.4), sw=2), 40, 40, 1.0, a))
    return document(80, 80, o)


def balloon_pic():
    c = CORAL
    o = [path("M55,140 Q45,180 60,210 Q70,228 55,240", stroke=OUT, sw=3),
         rect(44, 206, 22, 30, 4, fill=WOOD, stroke=OUT, sw=3),
         ellipse(55, 70, 46, 58, fill=shade(c, 0.2), stroke=None),
         ellipse(51, 65, 42, 53, fill=c, stroke=None),
         ellipse(36, 46, 10, 16, fill=light(c, 0.5), stroke=None, transform="rotate(-20 36 46)"),
         ellipse(55, 70, 46, 58, stroke=OUT, sw=5),
         path("M48,128 L62,128 L58,138 L52,138 Z", fill=c, stroke=OUT, sw=3),
         A.paw_print(60, 80, 0.9, light(c, 0.3))]
    return document(110, 240, o)


# ---------------------------------------------------------------- items

def item46():
    o = [ellipse(50, 90, 32, 5, fill=shade(PAPER, 0.12), stroke=None), group(banana_bunch(), 46, 82, 0.95, 10)]
    return document(100, 100, o)


def item47():
    o = [ellipse(50, 92, 32, 5, fill=shade(PAPER, 0.12), stroke=None),
         path("M22,40 Q18,90 50,90 Q82,90 78,40 Z", fill=HONEY, stroke=OUT, sw=4),
         path("M62,44 Q70,80 54,86", stroke=shade(HONEY, 0.2), sw=5),
         rect(24, 26, 52, 18, 6, fill=CORAL, stroke=OUT, sw=4),
         path("M24,34 Q30,44 36,36 Q42,46 48,36 Q56,46 62,36 Q70,44 76,34", fill=CORAL, stroke=OUT, sw=3),
         rect(32, 54, 36, 24, 6, fill=CREAM, stroke=OUT, sw=3),
         path("M40,66 L60,66", stroke=HONEY, sw=4), path("M30,48 L30,74", stroke=light(HONEY, 0.5), sw=4),
         path("M76,26 Q88,14 92,26", stroke=OUT, sw=3), A.drop(84, 40, 0.6, fill=HONEY, stroke=shade(HONEY, 0.4))]
    return document(100, 100, o)


def item78():
    return document(100, 100, group(balloon_pic().split("\n")[1], 22, 0, 0.42)
                    + ellipse(50, 96, 20, 3, fill=shade(PAPER, 0.12), stroke=None))


def pictures():
    return {D + "bg.svg": background(), D + "gorilla_sit.svg": gorilla("sit"), D + "gorilla_eat.svg": gorilla("eat"),
            D + "gorilla_angry.svg": gorilla("angry"), D + "crate.svg": crate(), D + "bucket_fish.svg": bucket(True),
            D + "bucket.svg": bucket(False), D + "bowl_food.svg": bowl_food(), D + "bee.svg": bee(),
            D + "cart.svg": cart(), D + "fern.svg": fern(False), D + "fern_rustle.svg": fern(True),
            D + "frog.svg": frog(), D + "ice.svg": ice(False), D + "ice_cracked.svg": ice(True),
            D + "frost.svg": frost(), D + "balloon.svg": balloon_pic(), "assets/items/item46.svg": item46(),
            "assets/items/item47.svg": item47(), "assets/items/item78.svg": item78()}
