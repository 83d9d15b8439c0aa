"""Stage 2 pictures: the beach with two palms, the drinks machine, the sand bucket and the items."""

import math

from kit import *  # noqa: F401,F403

D = "assets/stages/st02/"
SAND = "#f3d9a4"
SAND_D = "#e2c081"
SEA = "#7cc3e0"
TRUNK = "#c79259"
FROND = "#6fbf5e"
COCO = "#9a6a3f"
MACH = "#e8675a"


# ---------------------------------------------------------------- background

def background():
    W, H = SCENE_W, SCENE_H
    o = [vgrad("sky", 0, 480, [(0, "#a9dcf2"), (100, "#fff1dc")]),
         rect(0, 0, W, 500, 0, fill="url(#sky)", stroke=None)]
    o.append(circle(360, 150, 70, fill=light(SUN, 0.4), stroke=None))
    o.append(circle(360, 150, 52, fill=SUN, stroke=shade(SUN, 0.3), sw=4))
    for cx, cy, s in ((120, 110, 0.9), (820, 160, 1.1), (1280, 90, 0.8), (1760, 180, 1.0)):
        o.append(cloud(cx, cy, s))
    # the sea with a soft horizon, waves and a sail boat
    o.append(vgrad("sea", 470, 640, [(0, shade(SEA, 0.12)), (100, light(SEA, 0.25))]))
    o.append(rect(0, 470, W, 190, 0, fill="url(#sea)", stroke=None))
    o.append(line(0, 470, W, 470, stroke=shade(SEA, 0.3), sw=4))
    for i in range(16):
        x = 40 + i * 125
        y = 520 + (i % 3) * 36
        o.append(path("M%d,%d q14,-10 28,0 q14,10 28,0" % (x, y), stroke=light(SEA, 0.55), sw=4))
    boat = [path("M1050,452 L1150,452 L1136,470 L1064,470 Z", fill=CORAL, stroke=OUT, sw=4),
            line(1100, 452, 1100, 370, stroke=OUT, sw=4),
            path("M1104,376 L1104,446 L1150,446 Z", fill=WHITE, stroke=OUT, sw=4),
            path("M1096,384 L1096,446 L1058,446 Z", fill=light(SUN, 0.4), stroke=OUT, sw=4)]
    o.append("".join(boat))
    # sand with a wet edge
    o.append(vgrad("sand", 620, H, [(0, SAND), (100, shade(SAND, 0.08))]))
    o.append(path("M0,640 Q300,610 620,636 Q980,664 1340,630 Q1660,604 1970,636 L1970,%d L0,%d Z" % (H, H),
                  fill="url(#sand)", stroke=None))
    o.append(path("M0,640 Q300,610 620,636 Q980,664 1340,630 Q1660,604 1970,636", stroke=light(SEA, 0.5), sw=10))
    o.append(path("M0,640 Q300,610 620,636 Q980,664 1340,630 Q1660,604 1970,636", stroke=SAND_D, sw=4))
    # sand ripples, shells and a starfish
    for i, (x, y) in enumerate(((80, 900), (460, 1170), (700, 760), (980, 1180), (1330, 1000), (1560, 1180),
                                (1880, 980), (300, 1200), (1200, 760))):
        o.append(path("M%d,%d q20,-8 40,0" % (x, y), stroke=SAND_D, sw=4))
    o.append(A.star(70, 1050, 26, fill="#f2a25e", rotate=12, sw=4))
    o.append(A.star(1900, 1150, 22, fill=PINK, rotate=-8, sw=4))
    for x, y, c in ((560, 1210, PINK), (1450, 860, "#fbe7d0"), (1780, 1210, "#f9d3c1")):
        o.append(path("M%d,%d q-22,0 -22,-18 q0,-18 22,-26 q22,8 22,26 q0,18 -22,18 Z" % (x, y, ), fill=c,
                      stroke=OUT, sw=4))
        o.append(path("M%d,%d l0,-36 M%d,%d l-10,-30 M%d,%d l10,-30" % (x, y, x, y, x, y), stroke=shade(c, 0.3),
                      sw=2.5))
    # view 1: a striped beach umbrella behind the cat
    o.append(line(470, 760, 440, 330, stroke=OUT, sw=12) + line(470, 760, 440, 330, stroke=CREAM, sw=5))
    dome = "M250,420 Q260,270 440,250 Q620,270 630,420 Q592,398 556,420 Q518,398 480,420 Q440,398 402,420 " \
           "Q364,398 326,420 Q288,398 250,420 Z"
    o.append(path(dome, fill=CORAL, stroke=None))
    for x0, x1 in ((326, 402), (480, 556)):
        o.append(path("M440,250 L%d,420 Q%d,398 %d,420 Z" % (x0, (x0 + x1) // 2, x1), fill=CREAM, stroke=None))
    o.append(path(dome, stroke=OUT, sw=6))
    o.append(circle(440, 246, 10, fill=SUN, stroke=OUT, sw=4))
    # the towel lies wholly above the item row
    o.append(path("M60,900 L300,866 L350,930 L110,972 Z", fill=light(SKY, 0.2), stroke=OUT, sw=5))
    for k in range(1, 4):
        o.append(line(60 + 60 * k, 900 - 8.5 * k, 110 + 60 * k, 972 - 10.5 * k, stroke=WHITE, sw=8))
    # view 3: a boardwalk with a lamp and a life ring behind the machine
    o.append(rect(1380, 860, 560, 40, 10, fill=WOOD, stroke=OUT, sw=5))
    for x in range(1400, 1940, 70):
        o.append(line(x, 866, x, 894, stroke=WOOD_D, sw=4))
    for x in (1400, 1900):
        o.append(rect(x, 880, 24, 90, 6, fill=WOOD_D, stroke=OUT, sw=4))
    o.append(rect(1860, 430, 16, 440, 6, fill="#6d8aa6", stroke=OUT, sw=4))
    o.append(circle(1868, 420, 26, fill=light(SUN, 0.3), stroke=OUT, sw=5))
    o.append(circle(1450, 700, 60, fill=CORAL, stroke=OUT, sw=6) + circle(1450, 700, 30, fill=light(SEA, 0.2),
                                                                       stroke=OUT, sw=5))
    for a in (45, 135, 225, 315):
        o.append(group(rect(-8, -62, 16, 30, 3, fill=WHITE, stroke=OUT, sw=3), 1450, 700, 1.0, a))
    o.append(rect(1440, 620, 20, 18, 4, fill=WOOD, stroke=OUT, sw=3))
    return document(W, H, o)


# ---------------------------------------------------------------- palms

def frond(x, y, ang, ln, c=FROND):
    d = ("M0,0 C%.0f,-18 %.0f,-26 %.0f,-6 C%.0f,-4 %.0f,10 0,0 Z"
         % (ln * 0.3, ln * 0.75, ln, ln * 0.8, ln * 0.35))
    ribs = "".join(line(ln * t, -8 - 6 * t, ln * t + 14, 4, stroke=shade(c, 0.25), sw=3)
                   for t in (0.3, 0.5, 0.7))
    return group(path(d, fill=c, stroke=OUT, sw=5) + ribs + path("M4,-2 Q%.0f,-14 %.0f,-8" % (ln * 0.5, ln * 0.9),
                                                                  stroke=shade(c, 0.3), sw=3), x, y, 1.0, ang)


def coconut(x, y, s=1.0):
    return group(shaded_ellipse(0, 0, 30, 28, COCO, sw=5) + circle(-8, -6, 3.5, fill=OUT, stroke=None)
                 + circle(4, -10, 3.5, fill=OUT, stroke=None) + circle(-2, 2, 3.5, fill=OUT, stroke=None), x, y, s)


def nest(x, y, s=1.0, coin=True):
    o = []
    if coin:
        o.append(group(coin_body(), 0, -34, 0.55))
    o.append(path("M-80,-20 Q0,30 80,-20 Q70,20 0,24 Q-70,20 -80,-20 Z", fill="#c89b5e", stroke=OUT, sw=5))
    for i in range(7):
        xx = -66 + i * 22
        o.append(path("M%d,-10 q10,14 22,4" % xx, stroke=shade("#c89b5e", 0.3), sw=3))
    o.append(path("M-78,-18 Q0,4 78,-18", stroke=OUT, sw=5))
    return group(o, x, y, s)


def clam(x, y, s=1.0, open_=False):
    c = "#f6c2b4"
    o = []
    if open_:
        o.append(path("M-50,0 Q-46,-64 0,-70 Q46,-64 50,0 Z", fill=light(c, 0.15), stroke=OUT, sw=5))
        for a in (-40, -20, 0, 20, 40):
            o.append(group(line(0, -6, 0, -56, stroke=shade(c, 0.2), sw=3), 0, 0, 1.0, a))
        o.append(ellipse(0, 4, 38, 10, fill=shade(c, 0.25), stroke=None))
        o.append(circle(0, -6, 14, fill=WHITE, stroke=OUT, sw=4) + circle(-4, -10, 4, fill=light(SKY, 0.6), stroke=None))
        o.append(A.sparkle(26, -40, 9))
    o.append(path("M-50,0 Q-46,34 0,36 Q46,34 50,0 Z", fill=c, stroke=OUT, sw=5))
    if not open_:
        o.append(path("M-50,0 Q-46,-40 0,-44 Q46,-40 50,0 Z", fill=c, stroke=OUT, sw=5))
        for a in (-40, -20, 0, 20, 40):
            o.append(group(line(0, -4, 0, -34, stroke=shade(c, 0.2), sw=3), 0, 0, 1.0, a))
    return group(o, x, y, s)


def fish_bag(x, y, s=1.0):
    c = "#f6c945"
    o = [path("M-36,-40 L36,-40 L42,40 Q0,48 -42,40 Z", fill=c, stroke=OUT, sw=4),
         path("M22,-34 L28,36 Q36,38 38,36 L34,-36 Z", fill=shade(c, 0.15), stroke=None),
         path("M-36,-40 L36,-40 L42,40 Q0,48 -42,40 Z", stroke=OUT, sw=4),
         rect(-40, -52, 80, 16, 6, fill=CORAL, stroke=OUT, sw=4),
         A.fish(0, 4, 0.8, fill="#f3a062"),
         path("M-26,-28 L-28,26", stroke=light(c, 0.5), sw=4)]
    return group(o, x, y, s)


PALM_OBJ = {  # where the hanging things sit, foot at (0, 0)
    "palm1": [("coconut", -60, -420), ("nest", 70, -440)],
    "palm2": [("clam", -60, -430), ("bag", 60, -420)],
}
FX, FY = 260, 750  # the foot in the palm picture (520 x 780)


def palm(name, state):
    lean = -1 if name == "palm1" else 1
    o = [ellipse(FX, FY, 110, 16, fill=shade(SAND, 0.12), stroke=None)]
    # the trunk: stacked rings up a gentle curve
    pts = []
    for i in range(11):
        t = i / 10
        pts.append((FX + lean * 30 * math.sin(t * 1.6), FY - 480 * t))
    for i, (x, y) in enumerate(pts[:-1]):
        w = 34 - 10 * i / 11
        nx, ny = pts[i + 1]
        o.append(path("M%.0f,%.0f L%.0f,%.0f L%.0f,%.0f L%.0f,%.0f Z" % (x - w, y, x + w, y, nx + w - 3, ny - 4,
                                                                     nx - w + 3, ny - 4),
                      fill=TRUNK if i % 2 == 0 else shade(TRUNK, 0.08), stroke=OUT, sw=5))
        o.append(path("M%.0f,%.0f q%.0f,6 %.0f,0" % (x - w + 6, y - 12, w, 2 * w - 12), stroke=shade(TRUNK, 0.3),
                      sw=3))
    cx, cy = pts[-1]
    back = [frond(cx, cy, a, 190, shade(FROND, 0.12)) for a in (-160, -20, -95)]
    o.extend(back)
    for a in (-200, -150, -60, 10, -120, 30, -210):
        o.append(frond(cx, cy, a, 210 if a not in (30, -210) else 170))
    o.append(circle(cx, cy, 18, fill=shade(TRUNK, 0.1), stroke=OUT, sw=5))
    objs = PALM_OBJ[name]
    hanging = []
    keep = {1: 2, 3: 1, 5: 0}[state]
    # the first object falls at the first beat, the second at the second
    shown = objs[2 - keep:] if keep else []
    for kind, x, y in shown:
        X, Y = FX + x, FY + y
        if kind == "coconut":
            hanging.append(coconut(X - 30, Y + 6, 0.8) + coconut(X, Y, 1.0))
        elif kind == "nest":
            hanging.append(nest(X, Y + 10, 0.9))
        elif kind == "clam":
            hanging.append(clam(X, Y, 0.9))
        elif kind == "bag":
            hanging.append(line(X, Y - 44, X + 10, Y - 70, stroke=OUT, sw=4) + fish_bag(X, Y, 0.9))
    o.extend(hanging)
    return document(520, 780, o)


# ---------------------------------------------------------------- props

def stick_body():
    c = "#b98a5c"
    d = "M-6,60 C-10,20 -2,-20 -6,-60 L6,-62 C10,-20 4,20 8,60 Z"
    o = [path(d, fill=c, stroke=OUT, sw=4),
         path("M2,-10 C10,-18 18,-22 24,-34 L30,-30 C24,-16 14,-10 4,-2 Z", fill=c, stroke=OUT, sw=4),
         path("M-2,-50 C0,-20 -4,10 0,50", stroke=light(c, 0.4), sw=3),
         path("M2,20 q-4,6 0,12", stroke=shade(c, 0.3), sw=3)]
    return "".join(o)


def stick():
    return document(80, 170, group(stick_body(), 40, 90, 1.1, 8))


def bucket():
    c = "#6fa8dc"
    o = [ellipse(80, 112, 70, 8, fill=shade(SAND, 0.15), stroke=None),
         path("M24,40 L136,40 L124,108 Q80,116 36,108 Z", fill=c, stroke=OUT, sw=5),
         path("M112,46 L130,44 L120,104 L104,108 Z", fill=shade(c, 0.15), stroke=None),
         path("M24,40 L136,40 L124,108 Q80,116 36,108 Z", stroke=OUT, sw=5),
         ellipse(80, 40, 56, 12, fill=SAND_D, stroke=OUT, sw=5),
         path("M30,44 Q80,-6 130,44", stroke=OUT, sw=4),
         A.star(80, 76, 14, fill=SUN, sw=3), path("M40,56 L46,96", stroke=light(c, 0.45), sw=4)]
    return document(160, 120, o)


def nest_pic():
    return document(180, 70, nest(90, 40, 1.0, coin=False))


def nest_full_pic():
    return document(180, 110, nest(90, 80, 1.0, coin=True))


def clam_pic(open_):
    if open_:
        return document(140, 120, clam(70, 82, 1.0, True))
    return document(110, 90, clam(55, 46, 1.0, False))


def machine(state):
    W, H = 240, 430
    c = MACH
    o = [ellipse(120, 420, 116, 10, fill=shade(SAND, 0.15), stroke=None)]
    body = rrect(14, 14, 212, 400, 22)
    o.append(shaded(body, c, 120, 214, sw=6))
    o.append(rect(30, 36, 130, 200, 12, fill=light(SKY, 0.35), stroke=OUT, sw=5))
    colors = (SUN, LEAF, SKY, PINK)
    for r in range(3):
        for k in range(3):
            cx, cy = 54 + k * 42, 70 + r * 62
            cc = colors[(r + k) % 4]
            o.append(rect(cx - 14, cy - 24, 28, 44, 8, fill=cc, stroke=OUT, sw=3.5))
            o.append(rect(cx - 14, cy - 6, 28, 12, 0, fill=light(cc, 0.5), stroke=None))
            o.append(rect(cx - 14, cy - 24, 28, 44, 8, stroke=OUT, sw=3.5))
        o.append(rect(34, 96 + r * 62, 122, 6, 3, fill=shade(SKY, 0.2), stroke=None))
    o.append(path("M40,50 L60,50 L44,120", stroke=WHITE, sw=5, opacity=0.7))
    # the side panel: buttons, coin slot with a paw sign
    for i in range(4):
        lit = state == 2 and i == 1
        o.append(rect(176, 50 + i * 34, 34, 22, 7, fill=SUN if lit else light(c, 0.45), stroke=OUT, sw=3.5))
    o.append(rect(176, 200, 34, 50, 8, fill=shade(c, 0.25), stroke=OUT, sw=4))
    o.append(rect(190, 208, 6, 30, 3, fill=OUT, stroke=None))
    o.append(A.paw_print(193, 280, 0.7, light(c, 0.5)))
    # the tray
    o.append(rect(40, 300, 160, 70, 14, fill=shade(c, 0.4), stroke=OUT, sw=5))
    if state == 2:
        o.append(group(can_body(), 120, 334, 0.55, 90))
        o.append(A.sparkle(196, 300, 12) + A.sparkle(40, 40, 9))
    if state == 3:
        o.append(path("M150,40 l-16,40 l20,8 l-18,44", stroke=OUT, sw=5))
        o.append(path("M226,160 q-24,20 0,40", stroke=shade(c, 0.4), sw=6))
        o.append(A.star(40, 30, 14, fill=SUN))
    return document(W, H, o)


def can_small():
    return document(50, 70, group(can_body(), 25, 35, 0.6))


def bang():
    pts = []
    for i in range(16):
        a = 2 * math.pi * i / 16
        r = 74 if i % 2 == 0 else 42
        pts.append((80 + r * math.cos(a), 80 + r * math.sin(a)))
    o = [polygon(pts, fill=SUN, stroke=OUT, sw=5),
         polygon([(80 + (x - 80) * 0.55, 80 + (y - 80) * 0.55) for x, y in pts], fill=light(SUN, 0.5), stroke=None)]
    return document(160, 160, o)


# ---------------------------------------------------------------- items

def can_body():
    """A tall can of cat milk, centred on (0, 0), about 60 x 92."""
    c = "#8ecae6"
    body = "M-28,-38 L28,-38 L28,38 Q0,46 -28,38 Z"
    o = [path(body, fill=WHITE, stroke=OUT, sw=4),
         path("M-28,-20 L28,-20 L28,22 Q0,28 -28,22 Z", fill=c, stroke=None),
         path("M14,-36 L28,-38 L28,38 Q22,41 14,42 Z", fill=shade(WHITE, 0.1), stroke=None),
         A.cat_svg(A.Cat(coat="white", pattern="plain", eye="blue", expression="happy"), "head", 0, 6, 0.16),
         path(body, stroke=OUT, sw=4),
         ellipse(0, -38, 28, 8, fill=METAL, stroke=OUT, sw=4),
         path("M-8,-40 Q0,-46 8,-40", stroke=OUT, sw=3),
         path("M-20,-28 L-20,30", stroke=light(c, 0.6), sw=4)]
    return group(o)


def item17():
    o = [ellipse(50, 90, 30, 5, fill=shade(PAPER, 0.12), stroke=None), group(can_body(), 50, 48, 0.95),
         A.sparkle(84, 18, 7)]
    return document(100, 100, o)


def coin_body():
    g = "#e9edf2"
    o = [ellipse(4, 4, 36, 36, fill=shade(g, 0.35), stroke=OUT, sw=4),
         shaded_ellipse(0, 0, 36, 36, g, sw=4, hi=False),
         ellipse(0, 0, 26, 26, fill=light(g, 0.3), stroke=shade(g, 0.35), sw=3)]
    # a scallop shell stamp
    o.append(path("M-14,8 Q-16,-14 0,-18 Q16,-14 14,8 Q0,14 -14,8 Z", fill=shade(g, 0.12), stroke=shade(g, 0.45),
                  sw=2.5))
    for a in (-30, 0, 30):
        o.append(group(line(0, 6, 0, -14, stroke=shade(g, 0.45), sw=2.5), 0, 0, 1.0, a))
    o.append(path("M-22,-16 Q-16,-26 -6,-28", stroke=WHITE, sw=4))
    return "".join(o)


def item18():
    o = [ellipse(50, 90, 30, 5, fill=shade(PAPER, 0.12), stroke=None), group(coin_body(), 48, 50),
         A.sparkle(84, 18, 7)]
    return document(100, 100, o)


def item19():
    o = [ellipse(50, 90, 34, 5, fill=shade(PAPER, 0.12), stroke=None), group(stick_body(), 50, 48, 0.62, 40)]
    return document(100, 100, o)


def item22():
    o = [ellipse(50, 90, 30, 5, fill=shade(PAPER, 0.12), stroke=None), coconut(50, 54, 1.25),
         A.drop(80, 24, 0.7)]
    return document(100, 100, o)


def item23():
    o = [ellipse(50, 92, 32, 5, fill=shade(PAPER, 0.12), stroke=None), fish_bag(50, 52, 0.85),
         A.sparkle(86, 16, 7)]
    return document(100, 100, o)


def pictures():
    out = {D + "bg.svg": background(), D + "stick.svg": stick(), D + "bucket.svg": bucket(),
           D + "nest.svg": nest_pic(), D + "nest_full.svg": nest_full_pic(), D + "clam.svg": clam_pic(False),
           D + "clam_open.svg": clam_pic(True), D + "can_small.svg": can_small(), D + "bang.svg": bang(),
           "assets/items/item17.svg": item17(), "assets/items/item18.svg": item18(),
           "assets/items/item19.svg": item19(), "assets/items/item22.svg": item22(),
           "assets/items/item23.svg": item23()}
    for name in ("palm1", "palm2"):
        for s in (1, 3, 5):
            out[D + "%s_%d.svg" % (name, s)] = palm(name, s)
    for s in (1, 2, 3):
        out[D + "machine_%d.svg" % s] = machine(s)
    return out
