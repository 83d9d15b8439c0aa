"""Stage 11 pictures: the fishing pier by the sea, the barrel in its states, the splash, the
rowing boat, the gull and the stage's items (bucket of sea water, bait tin, fish, pepper)."""

from kit import *  # noqa: F401,F403

D = "assets/stages/st11/"
I = "assets/items/"
SEA = "#79c0de"
SEA_D = shade(SEA, 0.15)
PLANK = "#d7a56e"
BARREL = "#c98b55"
HOOP = "#8f9aa6"
WATER = "#8fd0ea"
BOAT = "#6fa8dc"


def waves(x0, x1, y, c, amp=10, step=60, sw=4):
    d = "M%d,%d" % (x0, y)
    x = x0
    while x < x1:
        d += " q%d,%d %d,0" % (step / 2, -amp, step)
        x += step
    return path(d, stroke=c, sw=sw)


def background():
    W, H = SCENE_W, SCENE_H
    o = [vgrad("sky", 0, 420, [(0, "#a9dcf2"), (100, "#fff1dc")]),
         vgrad("sea", 380, H, [(0, light(SEA, 0.15)), (100, SEA_D)]),
         rect(0, 0, W, 440, 0, fill="url(#sky)", stroke=None),
         rect(0, 380, W, H - 380, 0, fill="url(#sea)", stroke=None)]
    o.append(circle(300, 150, 60, fill=light(SUN, 0.4), stroke=None) + circle(300, 150, 44, fill=SUN,
                                                                                  stroke=shade(SUN, 0.3), sw=4))
    for cx, cy, s in ((700, 120, 0.9), (1150, 200, 1.1), (1720, 110, 0.8)):
        o.append(cloud(cx, cy, s))
    # a far island with a lighthouse
    o.append(path("M1040,392 Q1120,330 1220,340 Q1300,350 1360,392 Z", fill="#b9dd98", stroke=shade("#b9dd98", 0.3),
                  sw=4))
    o.append(path("M1180,344 L1188,280 L1212,280 L1220,344 Z", fill=WHITE, stroke=OUT, sw=4)
             + rect(1186, 300, 28, 12, 0, fill=CORAL, stroke=None) + rect(1184, 266, 32, 16, 5, fill=SUN, stroke=OUT, sw=4)
             + path("M1180,268 L1200,250 L1220,268 Z", fill=CORAL, stroke=OUT, sw=4))
    for yy, c in ((430, light(SEA, 0.45)), (500, light(SEA, 0.35)), (580, light(SEA, 0.3))):
        o.append(waves(-20, W, yy, c, 8, 80, 4))
    # the pier: planks over views 1 and 2, ending in view 3
    pier_end = 1400
    o.append(rect(-10, 690, pier_end + 10, 600, 0, fill=PLANK, stroke=None))
    o.append(line(-10, 690, pier_end, 690, stroke=OUT, sw=6))
    for y in range(760, H, 90):
        o.append(line(-10, y, pier_end, y, stroke=shade(PLANK, 0.2), sw=4))
    for i, y in enumerate(range(690, H, 90)):
        for x in range(60 + (i % 2) * 150, pier_end, 300):
            o.append(line(x, y + 6, x, y + 84, stroke=shade(PLANK, 0.2), sw=4))
            o.append(circle(x + 14, y + 20, 3, fill=shade(PLANK, 0.35), stroke=None))
    o.append(rect(pier_end - 6, 690, 30, 600, 6, fill=shade(PLANK, 0.15), stroke=OUT, sw=6))
    # posts and a rope rail along the back edge
    for px in range(40, pier_end, 260):
        o.append(rect(px, 600, 30, 100, 8, fill=WOOD, stroke=OUT, sw=5))
        o.append(ellipse(px + 15, 600, 15, 6, fill=light(WOOD, 0.3), stroke=OUT, sw=4))
    d = "M55,620"
    for px in range(295, pier_end, 260):
        d += " Q%d,650 %d,620" % (px - 115, px)
    o.append(path(d, stroke=OUT, sw=8) + path(d, stroke="#e8d2a6", sw=4))
    # view 3: the water in front, a post to tie the boat to
    for yy in range(760, H, 90):
        o.append(waves(pier_end + 30, W + 40, yy, light(SEA, 0.3), 10, 70, 4))
    o.append(rect(pier_end + 40, 640, 40, 260, 8, fill=WOOD, stroke=OUT, sw=5))
    o.append(ellipse(pier_end + 60, 900, 40, 10, fill=light(SEA, 0.35), stroke=None))
    # view 1: a stack of crates under the bait tin
    for cx, cy, w, h in ((450, 580, 150, 110), (580, 580, 120, 110), (515, 690, 150, 0)):
        if h:
            o.append(rect(cx, cy, w, h, 10, fill=CARD, stroke=OUT, sw=5))
            o.append(line(cx + 10, cy + 36, cx + w - 10, cy + 36, stroke=CARD_S, sw=4)
                     + line(cx + 10, cy + 74, cx + w - 10, cy + 74, stroke=CARD_S, sw=4))
    o.append(rect(470, 500, 200, 82, 10, fill=CARD_L, stroke=OUT, sw=5))
    o.append(A.fish(570, 541, 0.8, fill=light(SKY, 0.2)))
    o.append(ellipse(560, 696, 130, 10, fill=shade(PLANK, 0.25), stroke=None))
    # a life ring on a post in view 1
    o.append(circle(100, 470, 56, fill=CORAL, stroke=OUT, sw=6) + circle(100, 470, 26, fill="url(#sky)", stroke=OUT,
                                                                         sw=5))
    for a in (45, 135, 225, 315):
        o.append(group(rect(-10, -58, 20, 32, 4, fill=WHITE, stroke=OUT, sw=3), 100, 470, 1.0, a))
    # view 2: the fish stall with its striped awning behind the barrel
    o.append(rect(770, 330, 430, 370, 12, fill="#f3dcb8", stroke=OUT, sw=6))
    for i in range(6):
        c = CORAL if i % 2 == 0 else WHITE
        o.append(path("M%d,260 L%d,260 L%d,340 Q%d,368 %d,340 Z" % (745 + i * 80, 825 + i * 80, 825 + i * 80,
                                                                    785 + i * 80, 745 + i * 80), fill=c, stroke=OUT,
                      sw=5))
    o.append(rect(740, 236, 490, 30, 10, fill=shade(CORAL, 0.1), stroke=OUT, sw=5))
    o.append(rect(1120, 470, 130, 20, 6, fill=WOOD, stroke=OUT, sw=5))  # the ledge the pepper stood on
    o.append(rect(800, 520, 180, 40, 8, fill=WOOD, stroke=OUT, sw=5))
    for fx in (840, 900, 950):
        o.append(A.fish(fx, 500, 0.7, fill=light(SKY, 0.3), rotate=90))
    o.append(path("M790,380 L960,380", stroke=OUT, sw=3))
    return document(W, H, o)


def barrel(state):
    """The barrel, 300 x 340, foot at (150, 330). state: empty, water, bait."""
    o = [ellipse(150, 332, 130, 14, fill=shade(PLANK, 0.25), stroke=None)]
    body = "M40,40 Q20,180 44,322 Q150,340 256,322 Q280,180 260,40 Z"
    o.append(shaded(body, BARREL, 150, 180, sw=6, hi=path("M64,80 Q52,180 66,290", stroke=light(BARREL, 0.4), sw=6)))
    for x in (95, 150, 205):
        o.append(path("M%d,46 Q%d,180 %d,326" % (x, x + (x - 150) * 0.25, x), stroke=shade(BARREL, 0.25), sw=4))
    for y, k in ((90, 0.94), (270, 0.96)):
        o.append(path("M%f,%d Q150,%d %f,%d" % (150 - 120 / k, y, y + 18, 150 + 120 / k, y), stroke=OUT, sw=14))
        o.append(path("M%f,%d Q150,%d %f,%d" % (150 - 120 / k, y, y + 18, 150 + 120 / k, y), stroke=HOOP, sw=7))
    o.append(ellipse(150, 40, 110, 28, fill=shade(BARREL, 0.45), stroke=OUT, sw=6))
    if state in ("water", "bait"):
        o.append(ellipse(150, 46, 96, 20, fill=WATER, stroke=None))
        o.append(path("M90,44 Q120,36 150,40", stroke=WHITE, sw=4))
    if state == "bait":
        for bx, by in ((120, 50), (170, 44), (190, 54)):
            o.append(path("M%d,%d q6,-8 12,0 q6,8 12,0" % (bx, by), stroke="#e98a8a", sw=4))
        o.append(A.exclaim(250, 10, 0.8, fill=SUN))
    o.append(ellipse(150, 40, 110, 28, stroke=OUT, sw=6))
    o.append(A.paw_print(150, 190, 0.9, light(BARREL, 0.3)))
    return document(300, 340, o)


def fin():
    return document(80, 40, [path("M10,36 Q34,30 40,4 Q52,24 70,36 Z", fill="#5d7f99", stroke=OUT, sw=4),
                             waves(0, 80, 36, WHITE, 5, 20, 3)])


def splash():
    o = []
    for i, (x, h) in enumerate(((50, 80), (100, 130), (170, 150), (240, 130), (290, 80))):
        o.append(path("M%d,150 Q%d,%d %d,%d Q%d,%d %d,150 Z" % (x - 30, x - 24, 150 - h * 0.6, x, 150 - h,
                                                               x + 24, 150 - h * 0.6, x + 30),
                      fill=light(WATER, 0.25), stroke=OUT, sw=5))
    o.append(ellipse(170, 150, 150, 14, fill=light(WATER, 0.1), stroke=OUT, sw=5))
    return document(340, 160, o)


def drop():
    return document(28, 40, A.drop(14, 22, 1.1, fill=light(WATER, 0.2)))


def boat(part):
    """The rowing boat, 460 x 170, waterline middle at (230, 150). back: the inside; front: the side."""
    o = []
    if part == "back":
        o.append(ellipse(230, 150, 220, 16, fill=light(SEA, 0.3), stroke=None))
        o.append(path("M30,70 Q230,40 430,70 L420,90 Q230,66 40,90 Z", fill=shade(BOAT, 0.35), stroke=OUT, sw=5))
        o.append(path("M330,80 L384,8", stroke=OUT, sw=12) + path("M330,80 L384,8", stroke=WOOD, sw=6))
    else:
        side = "M20,70 Q230,100 440,70 Q420,150 340,160 L120,160 Q40,150 20,70 Z"
        o.append(shaded(side, BOAT, 230, 120, sw=6))
        o.append(path("M40,96 Q230,124 420,96", stroke=WHITE, sw=8))
        o.append(path("M20,70 Q230,100 440,70", stroke=OUT, sw=6))
        o.append(circle(110, 128, 10, fill=WHITE, stroke=OUT, sw=3) + circle(350, 128, 10, fill=WHITE, stroke=OUT, sw=3))
        o.append(waves(0, 460, 160, WHITE, 6, 40, 4))
    return document(460, 170, o)


def gull():
    o = [path("M10,30 Q30,8 50,28 Q70,8 90,30 Q70,20 50,36 Q30,20 10,30 Z", fill=WHITE, stroke=OUT, sw=4),
         circle(50, 32, 6, fill=WHITE, stroke=OUT, sw=3), path("M54,32 L62,34 L54,36 Z", fill=SUN, stroke=OUT, sw=2)]
    return document(100, 60, o)


# ---------------------------------------------------------------- items

def shadow():
    return ellipse(50, 90, 32, 5, fill=shade(PAPER, 0.12), stroke=None)


def item25():
    """A tin bucket full of sea water."""
    o = [shadow(), path("M22,34 Q50,0 78,34", stroke=OUT, sw=8), path("M22,34 Q50,0 78,34", stroke=METAL, sw=4)]
    body = "M18,36 L82,36 L74,86 Q50,92 26,86 Z"
    o.append(shaded(body, METAL, 50, 62, sw=4, hi=path("M28,46 L32,78", stroke=WHITE, sw=4)))
    o.append(ellipse(50, 36, 32, 8, fill=WATER, stroke=OUT, sw=4))
    o.append(path("M34,36 Q42,32 50,34", stroke=WHITE, sw=3))
    o.append(A.drop(86, 48, 0.5, fill=light(WATER, 0.2)) + A.drop(12, 56, 0.4, fill=light(WATER, 0.2)))
    return document(100, 100, o)


def item26():
    """A round tin of wriggly bait."""
    t = "#7cc6a4"
    o = [shadow()]
    o.append(path("M16,50 L16,76 Q50,90 84,76 L84,50 Z", fill=t, stroke=OUT, sw=4))
    o.append(path("M70,54 L84,50 L84,76 Q78,80 70,82 Z", fill=shade(t, 0.2), stroke=None))
    o.append(path("M16,50 L16,76 Q50,90 84,76 L84,50", stroke=OUT, sw=4))
    o.append(ellipse(50, 50, 34, 12, fill="#8a5a34", stroke=OUT, sw=4))
    for bx, by in ((30, 46), (50, 52), (58, 42)):
        o.append(path("M%d,%d q5,-8 10,0 q5,8 10,0" % (bx, by), stroke="#f08a8a", sw=4))
    o.append(path("M36,30 q6,-12 14,-4 q8,8 14,-6", stroke="#f08a8a", sw=5))
    o.append(A.fish(50, 70, 0.4, fill=light(t, 0.4)))
    return document(100, 100, o)


def item27():
    """A big striped sea fish."""
    f = "#5d9fc9"
    o = [shadow()]
    body = "M10,50 C22,24 62,22 78,48 C62,74 22,74 10,50 Z"
    o.append(path("M74,48 L96,28 Q90,48 96,68 Z", fill=shade(f, 0.15), sw=4))
    o.append(shaded(body, f, 44, 50, sw=4))
    o.append(path("M12,52 C24,70 60,72 76,50 C60,62 26,64 12,52 Z", fill=light(f, 0.55), stroke=None))
    for x in (38, 50, 62):
        o.append(path("M%d,30 q6,8 0,16" % x, stroke=shade(f, 0.35), sw=3))
    o.append(path(body, stroke=OUT, sw=4))
    o.append(circle(24, 46, 5.5, fill=WHITE, sw=2.5) + circle(25, 46, 2.5, fill=OUT, stroke=None))
    o.append(A.sparkle(84, 16, 7))
    return document(100, 100, o)



def pictures():
    out = {D + "bg.svg": background(), D + "barrel.svg": barrel("empty"), D + "barrel_water.svg": barrel("water"),
           D + "barrel_bait.svg": barrel("bait"), D + "fin.svg": fin(), D + "splash.svg": splash(),
           D + "drop.svg": drop(), D + "boat_back.svg": boat("back"), D + "boat_front.svg": boat("front"),
           D + "gull.svg": gull()}
    # picture 28, the pepper shaker, is shared with stage 16 and drawn there
    for n, f in ((25, item25), (26, item26), (27, item27)):
        out[I + "item%d.svg" % n] = f()
    return out
