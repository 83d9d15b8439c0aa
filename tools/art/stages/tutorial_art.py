"""Tutorial pictures: the garden, the bush, instruction bubbles, the pointing paw and the hint note."""

from kit import *  # noqa: F401,F403

D = "assets/stages/tutorial/"


def background():
    back = "".join(far_tree(x, 640, s) for x, s in ((330, 1.0), (1010, 1.2), (1500, 0.9), (1860, 1.1)))
    # view 1: a flower bed by the fence and a watering spot
    front = ""
    for fx, fy, c in ((60, 700, PINK), (110, 690, SUN), (640, 700, "#b9a4e6"), (590, 712, PINK)):
        front += flower(fx, fy, 1.1, c)
    # view 2: stepping stones leading to the bush
    for sx, sy in ((780, 960), (880, 935), (1100, 940), (1200, 965)):
        front += ellipse(sx, sy, 46, 18, fill="#e7dccb", stroke=shade("#e7dccb", 0.3), sw=4)
    # view 3: a bird bath and flowers
    bb = [ellipse(1610, 900, 120, 18, fill=shade(PAPER, 0.15), stroke=None),
          path("M1580,900 L1590,780 L1630,780 L1640,900 Z", fill="#d9d4cc", sw=5),
          path("M1500,760 Q1610,820 1720,760 Z", fill="#e6e1d9", sw=5),
          ellipse(1610, 760, 110, 18, fill=SKY, sw=5),
          path("M1560,756 Q1590,748 1620,756", stroke=WHITE, sw=4)]
    front += "".join(bb)
    for fx, fy, c in ((1380, 700, SUN), (1440, 712, PINK), (1820, 700, "#b9a4e6"), (1880, 690, SUN)):
        front += flower(fx, fy, 1.1, c)
    return garden_bg(back, front)


def bush_pic(open_):
    W, H = 420, 340
    cx, cy = 210, 190
    o = [ellipse(cx, 318, 180, 20, fill=shade(GRASS, 0.18), stroke=None)]
    if not open_:
        o.append(bush(cx, cy, 170, 130, berries=((130, 140), (280, 170), (220, 250), (300, 110))))
        for lx, ly, r in ((60, 110, -40), (360, 120, 40)):
            o.append(A.leaf(lx, ly, 0.8, r))
        # rustle marks
        o.append(path("M30,60 Q20,40 34,24", stroke=OUT, sw=4) + path("M392,64 Q404,44 390,26", stroke=OUT, sw=4))
    else:
        # two halves pushed apart, a hollow in the middle
        o.append(ellipse(cx, 250, 110, 52, fill=shade("#7cbf62", 0.45), stroke=OUT, sw=5))
        o.append(ellipse(cx, 258, 90, 36, fill=shade("#7cbf62", 0.6), stroke=None))
        o.append(bush(100, 196, 82, 118, berries=((80, 150),)))
        o.append(bush(320, 196, 82, 118, berries=((340, 166),)))
        o.append(A.sparkle(120, 60, 12) + A.sparkle(300, 44, 9) + A.sparkle(214, 110, 8))
    return document(W, H, o)


def bubble():
    W, H = 600, 170
    d = rrect(6, 6, W - 12, H - 20, 48)
    o = [path(rrect(12, 16, W - 12, H - 20, 48), fill=shade(PAPER, 0.25), stroke=None),
         path(d, fill=WHITE, stroke=OUT, sw=6),
         path("M50,24 Q30,30 26,56", stroke=PAPER, sw=6),
         A.paw_print(W - 50, H - 46, 0.7, light(CARD, 0.35))]
    return document(W, H, o)


def pointer():
    """A cat paw pointing down, for 'tap here' and 'drag here'."""
    c = A.COATS["orange"]
    o = []
    arm = "M38,0 L62,0 L64,50 L36,50 Z"
    o.append(path(arm, fill=c, sw=5))
    o.append(path("M46,6 L46,44", stroke=A.COAT_SECONDARY["orange"], sw=4) +
             path("M56,6 L56,44", stroke=A.COAT_SECONDARY["orange"], sw=4))
    o.append(shaded_ellipse(50, 66, 26, 24, c, sw=5))
    for tx in (34, 50, 66):
        o.append(circle(tx, 86, 9, fill=c, stroke=OUT, sw=4))
    for tx in (34, 50, 66):
        o.append(ellipse(tx, 88, 5, 4, fill=PINK, stroke=None))
    o.append(ellipse(50, 68, 12, 9, fill=PINK, stroke=None))
    return document(100, 100, o)


def heart_pic():
    return document(60, 60, A.heart(30, 30, 1.5))


def hint_note():
    W, H = 560, 420
    o = [path(rrect(14, 22, W - 20, H - 24, 40), fill=shade(PAPER, 0.3), stroke=None),
         path(rrect(8, 8, W - 20, H - 24, 40), fill=CREAM, stroke=OUT, sw=6),
         path(rrect(30, 30, W - 64, H - 68, 26), fill=PAPER, stroke=None)]
    # a lamp of an idea, with a paw print
    bulb = [circle(0, 0, 34, fill=light(SUN, 0.3), stroke=OUT, sw=5),
            rect(-16, 30, 32, 20, 5, fill=METAL, stroke=OUT, sw=4),
            path("M-12,-10 Q-10,-22 2,-24", stroke=WHITE, sw=5)]
    o.append(group(bulb, W / 2 - 6, 82))
    for a in (-60, -30, 30, 60, 0):
        o.append(group(line(0, -48, 0, -62, stroke=SUN, sw=5), W / 2 - 6, 82, 1.0, a))
    return document(W, H, o)


def close_btn():
    o = [circle(40, 44, 32, fill="#e3c596", stroke=None),
         circle(40, 40, 32, fill=CORAL, stroke=OUT, sw=6),
         line(28, 28, 52, 52, stroke=CREAM, sw=8), line(52, 28, 28, 52, stroke=CREAM, sw=8)]
    return document(80, 80, o)


def pictures():
    return {D + "bg.svg": background(), D + "bush_closed.svg": bush_pic(False), D + "bush_open.svg": bush_pic(True),
            D + "bubble.svg": bubble(), D + "pointer.svg": pointer(), D + "heart.svg": heart_pic(),
            D + "hint_note.svg": hint_note(), D + "close.svg": close_btn()}
