"""The finale's pictures: the sunset picnic meadow, the 24 album cats sitting happy and eating,
the fish platter, the cards, confetti, and the finale panel's sunburst and guest faces."""

import math

from kit import *  # noqa: F401,F403
import make_album_art as album  # noqa: E402

D = "assets/ending/"
BLANKET = "#e8675a"


def cat_picture(n, eating):
    """Album cat n sitting, 160 x 200, its seat (bottom middle) at (80, 190)."""
    expr = "eating" if eating else "happy"
    cat = album.cat_of(n, expr)
    o = [ellipse(80, 190, 56, 9, fill=shade(BLANKET, 0.25), stroke=None, opacity=0.6)]
    o.append(A.cat_svg(cat, "sit", 80, 96, 0.44, arms="tummy" if eating else "down"))
    if eating:
        o.append(A.bowl(80, 170, 0.55, fill=(CORAL, SKY, SUN, LEAF)[n % 4], food="#f2a04e"))
        o.append(A.heart(130, 40, 0.55, rotate=12))
    return document(160, 200, o)


def face(n):
    cat = album.cat_of(n, "happy")
    return document(120, 120, [circle(60, 60, 56, fill=light(SUN, 0.6), stroke=OUT, sw=5),
                               A.cat_svg(cat, "head", 60, 66, 0.5)])


def background():
    W, H = 720, 1280
    o = [vgrad("sky", 0, 700, [(0, "#f9c9a0"), (60, "#fde3c2"), (100, "#fff4e0")]),
         rect(0, 0, W, 720, 0, fill="url(#sky)", stroke=None)]
    o.append(circle(560, 560, 120, fill=light(SUN, 0.45), stroke=None))
    o.append(circle(560, 560, 86, fill=SUN, stroke=shade(SUN, 0.2), sw=4))
    for cx, cy, s in ((140, 120, 1.0), (520, 200, 0.8), (330, 420, 0.6)):
        o.append(cloud(cx, cy, s))
    o.append(path("M0,620 C160,540 320,560 420,600 C540,560 640,560 720,600 L720,720 L0,720 Z", fill="#d6ecbc",
                  stroke="#b7d79a", sw=4))
    o.append(far_tree(80, 680, 1.2) + far_tree(660, 690, 0.9))
    o.append(vgrad("grass", 660, H, [(0, "#b9dd98"), (100, "#9fcd7e")]))
    o.append(path("M0,660 Q360,640 720,660 L720,1280 L0,1280 Z", fill="url(#grass)", stroke="#8cbf6c", sw=5))
    # the big picnic blanket
    d = "M110,800 L610,800 L720,1240 L0,1240 Z"
    o.append(path(d, fill=BLANKET, stroke=OUT, sw=6))
    for x in (230, 360, 490):
        o.append(path("M%d,800 L%d,1240" % (x, 360 + (x - 360) * 2.4), stroke=WHITE, sw=14))
    for y in (900, 1040, 1170):
        o.append(line(0, y, 720, y, stroke=WHITE, sw=12))
    o.append(path(d, stroke=OUT, sw=6))
    # bunting between two poles
    o.append(rect(14, 180, 14, 500, 5, fill=WOOD, stroke=OUT, sw=4) + rect(692, 180, 14, 500, 5, fill=WOOD, stroke=OUT,
                                                                            sw=4))
    o.append(path("M21,190 Q360,300 699,190", stroke=OUT, sw=4))
    for i in range(11):
        t = (i + 0.5) / 11
        x = 21 + 678 * t
        y = 190 + 110 * 4 * t * (1 - t)
        c = (CORAL, SUN, SKY, LEAF)[i % 4]
        o.append(polygon([(x - 22, y - 2), (x + 22, y - 2), (x, y + 40)], fill=c, stroke=OUT, sw=3))
    for tx, ty in ((60, 760), (660, 740), (300, 700)):
        o.append(tuft(tx, ty, 1.1))
    return document(W, H, o)


def platter():
    """A huge platter with a whole roast fish: 340 x 180, middle at (170, 110)."""
    o = [ellipse(170, 130, 164, 40, fill=shade(BLANKET, 0.3), stroke=None),
         ellipse(170, 116, 160, 44, fill=WHITE, stroke=OUT, sw=6),
         ellipse(170, 112, 126, 30, fill=light(SKY, 0.55), stroke=None)]
    o.append(group(A.fish(0, 0, 3.0, fill="#f2a04e"), 164, 92))
    o.append(group(A.leaf(0, 0, 1.0, 20), 60, 110) + group(A.leaf(0, 0, 1.0, -30), 280, 112))
    o.append(A.steam(140, 30, 0.8, color="#ffffff") + A.steam(210, 24, 0.8, color="#ffffff"))
    return document(340, 180, o)


def dust():
    o = []
    for x, r in ((50, 30), (120, 40), (220, 46), (320, 40), (390, 30)):
        o.append(A.puff(x, 60, r))
    return document(440, 100, o)


def confetti():
    o = []
    cols = (CORAL, SUN, SKY, LEAF, PINK)
    for i in range(7):
        a = i * 2 * math.pi / 7
        x, y = 40 + 26 * math.cos(a), 40 + 26 * math.sin(a)
        o.append(group(rect(-6, -3, 12, 6, 2, fill=cols[i % 5], stroke=OUT, sw=1.5), x, y, 1.0, i * 40))
    o.append(A.star(40, 40, 9, fill=SUN, sw=2))
    return document(80, 80, o)


def card(w, h, accent):
    o = [rect(10, 16, w - 20, h - 20, 36, fill=shade(PAPER, 0.12), stroke=None),
         rect(6, 6, w - 20, h - 20, 36, fill=CREAM, stroke=OUT, sw=6),
         rect(24, 24, w - 56, h - 56, 26, stroke=accent, sw=4)]
    o.append(A.heart(50, 50, 0.8, rotate=-14) + A.heart(w - 64, 50, 0.8, rotate=14))
    o.append(A.paw_print(60, h - 60, 0.8, light(accent, 0.2)) + A.paw_print(w - 74, h - 60, 0.8, light(accent, 0.2)))
    return document(w, h, o)


def burst():
    o = []
    for i in range(16):
        o.append(group(polygon([(-26, 0), (26, 0), (0, -400)], fill=light(SUN, 0.45), stroke=None), 400, 400, 1.0,
                       i * 22.5))
    o.append(circle(400, 400, 120, fill=light(SUN, 0.6), stroke=None))
    return document(800, 800, o)


def cream():
    return document(720, 1280, [rect(0, 0, 720, 1280, 0, fill=CREAM, stroke=None)])


def pictures():
    out = {D + "bg.svg": background(), D + "platter.svg": platter(), D + "dust.svg": dust(),
           D + "confetti.svg": confetti(), D + "card.svg": card(600, 340, CORAL),
           D + "finale_card.svg": card(560, 300, LEAF), D + "burst.svg": burst(), D + "cream.svg": cream()}
    for n in range(1, 25):
        out[D + "cat%02d.svg" % n] = cat_picture(n, False)
        out[D + "cat%02d_eat.svg" % n] = cat_picture(n, True)
    for n in (2, 5, 9, 14, 19, 24):
        out[D + "face%02d.svg" % n] = face(n)
    return out
