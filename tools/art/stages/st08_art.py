"""Stage 8 pictures: the witch's garden at dusk, the pond, the witch cat at her cauldron, the
toadstool, the basket, the cupboard and the stage's items (three nets, fish, beetle, candy, cucumber)."""

from kit import *  # noqa: F401,F403

D = "assets/stages/st08/"
I = "assets/items/"
DUSK = ("#c9b6e4", "#ffe6cf")
LAWN = "#a9cf8c"
PLUM = "#7a5a9e"
PLUM_L = light(PLUM, 0.35)
WATER = "#7ec3e0"
TOAD = "#e8675a"
CUKE = "#6fae4f"
NET_PINK, NET_MINT, NET_SUN = "#f28c8c", "#7cc6a4", "#f6c85f"


# ---------------------------------------------------------------- background

def star_dot(x, y, r=6):
    return A.sparkle(x, y, r, fill="#fff6d8")


def background():
    W, H = SCENE_W, SCENE_H
    gy = 700
    o = [vgrad("sky", 0, gy, [(0, DUSK[0]), (100, DUSK[1])]),
         vgrad("lawn", gy, H, [(0, LAWN), (100, shade(LAWN, 0.12))]),
         rect(0, 0, W, gy + 40, 0, fill="url(#sky)", stroke=None)]
    # a big pale moon and a few early stars
    o.append(circle(1480, 170, 78, fill=light(SUN, 0.55), stroke=None, opacity=0.6))
    o.append(circle(1480, 170, 58, fill="#fff1c4", stroke=shade(SUN, 0.25), sw=4))
    o.append(circle(1460, 156, 10, fill=shade("#fff1c4", 0.08), stroke=None)
             + circle(1498, 188, 7, fill=shade("#fff1c4", 0.08), stroke=None))
    for sx, sy, r in ((120, 90, 7), (420, 150, 5), (700, 70, 8), (980, 160, 6), (1220, 90, 7), (1760, 110, 8),
                      (1900, 230, 5), (300, 260, 5), (840, 280, 4)):
        o.append(star_dot(sx, sy, r))
    for cx, cy, s in ((260, 200, 0.9), (1080, 250, 0.8), (1800, 330, 0.7)):
        o.append(cloud(cx, cy, s))
    # far hills, purple in the dusk
    o.append(path(run_off("M0,610 C200,520 420,540 640,600 C860,650 1040,520 1280,560 C1500,600 1720,500 1970,580 "
                          "L1970,720 L0,720 Z"), fill="#cdbfe0", stroke=shade("#cdbfe0", 0.15), sw=4))
    # a low stone wall along the back of the garden
    for x in range(run_on(-20, 84), W + RUN_ON, 84):
        o.append(rect(x, gy - 60, 80, 44, 16, fill="#d8cfc4", stroke=shade("#d8cfc4", 0.35), sw=4))
        o.append(rect(x + 40, gy - 100, 80, 44, 16, fill="#e2dacf", stroke=shade("#d8cfc4", 0.35), sw=4))
    # view 1: a crooked little cottage wall behind the cat, with a round window
    cot = [rect(30, 300, 400, 420, 16, fill="#f1d7b0", stroke=OUT, sw=6),
           path("M0,320 L230,150 L460,320 Z", fill=PLUM, stroke=OUT, sw=6),
           path("M40,316 L230,178 L420,316", stroke=PLUM_L, sw=5),
           circle(150, 430, 54, fill=light(SUN, 0.35), stroke=OUT, sw=6),
           line(150, 376, 150, 484, stroke=OUT, sw=4), line(96, 430, 204, 430, stroke=OUT, sw=4),
           rect(300, 480, 100, 240, 40, fill=WOOD, stroke=OUT, sw=6),
           circle(320, 610, 6, fill=SUN, stroke=OUT, sw=3)]
    for i in range(5):
        cot.append(line(44, 360 + 70 * i, 280, 360 + 70 * i, stroke=shade("#f1d7b0", 0.12), sw=3))
    o.append("".join(cot))
    # lawn
    o.append(path(run_off("M0,%d Q500,%d 985,%d Q1470,%d 1970,%d L1970,%d L0,%d Z"
                          % (gy, gy - 14, gy, gy + 14, gy, H + 8, H + 8)), fill="url(#lawn)", stroke=shade(LAWN, 0.2),
                  sw=5))
    for i, (tx, ty) in enumerate(((90, 760), (560, 780), (700, 990), (880, 770), (1300, 980), (1330, 780),
                                  (1440, 990), (1780, 990), (1930, 960), (40, 990), (1070, 1000))):
        o.append(tuft(tx, ty, 1.0 + (i % 3) * 0.2, c=shade(LAWN, 0.15)))
    # the stool under the cucumber
    o.append(path("M448,632 L440,740 M552,632 L560,740 M500,632 L500,740", stroke=OUT, sw=12))
    o.append(path("M448,632 L440,740 M552,632 L560,740 M500,632 L500,740", stroke=WOOD_D, sw=6))
    o.append(line(446, 690, 554, 690, stroke=OUT, sw=10) + line(446, 690, 554, 690, stroke=WOOD_D, sw=5))
    o.append(rect(430, 610, 140, 24, 10, fill=WOOD, stroke=OUT, sw=5))
    o.append(ellipse(500, 744, 80, 10, fill=shade(LAWN, 0.2), stroke=None))
    # view 2: reeds and stepping stones round the pond
    for rx, ry, hgt in ((730, 870, 130), (752, 880, 100), (1232, 860, 140), (1250, 872, 110)):
        o.append(path("M%d,%d Q%d,%d %d,%d" % (rx, ry, rx - 6, ry - hgt / 2, rx + 4, ry - hgt),
                      stroke=shade(LEAF, 0.25), sw=5))
        o.append(ellipse(rx + 4, ry - hgt + 14, 8, 22, fill="#9a6a44", stroke=OUT, sw=3))
    for sx, sy in ((780, 1000), (880, 1010), (1100, 1008), (1200, 995)):
        o.append(ellipse(sx, sy, 40, 14, fill="#e7dccb", stroke=shade("#e7dccb", 0.3), sw=4))
    # view 3: a herb bed and hanging lanterns
    o.append(line(1380, 200, 1960, 230, stroke=OUT, sw=3))
    for lx, c in ((1450, SUN), (1620, PINK), (1800, "#b9a4e6")):
        ly = 205 + (lx - 1380) * 30 / 580
        o.append(line(lx, ly, lx, ly + 26, stroke=OUT, sw=3))
        o.append(ellipse(lx, ly + 50, 22, 28, fill=c, stroke=OUT, sw=4)
                 + ellipse(lx - 7, ly + 42, 5, 8, fill=light(c, 0.5), stroke=None))
    for fx, c in ((1300, PINK), (1340, "#b9a4e6"), (1950, SUN)):
        o.append(flower(fx, 706, 1.1, c))
    return document(W, H, o)


# ---------------------------------------------------------------- pond

def pond():
    """The pond, 460 x 190; its middle at (230, 110)."""
    o = [ellipse(230, 112, 222, 72, fill="#d8cfc4", stroke=OUT, sw=6),
         ellipse(230, 110, 200, 60, fill=WATER, stroke=shade(WATER, 0.3), sw=4),
         path("M60,112 Q120,150 230,154 Q340,150 400,112 Q340,140 230,142 Q120,140 60,112 Z",
              fill=shade(WATER, 0.15), stroke=None),
         path("M110,90 Q150,76 200,78", stroke=light(WATER, 0.55), sw=5),
         path("M270,128 Q300,120 330,124", stroke=light(WATER, 0.45), sw=4)]
    for px, py in ((28, 100), (60, 150), (140, 176), (330, 178), (410, 150), (440, 104), (300, 46), (140, 48)):
        o.append(ellipse(px, py, 20, 12, fill="#e7dccb", stroke=shade("#e7dccb", 0.35), sw=4))
    return document(460, 190, o)


def pond_net():
    """The net set in the water: a pole on the bank and the net's hoop under the surface. 320 x 170,
    placed with its (160, 120) on the pond's middle."""
    o = [path("M30,10 L170,120", stroke=OUT, sw=12), path("M30,10 L170,120", stroke=WOOD, sw=6),
         ellipse(200, 124, 70, 22, fill=shade(WATER, 0.08), stroke=OUT, sw=5)]
    for k in range(-3, 4):
        o.append(line(200 + k * 16, 106, 200 + k * 14, 142, stroke=light(WATER, 0.45), sw=3))
    o.append(path("M134,124 Q200,112 266,124", stroke=light(WATER, 0.5), sw=3))
    o.append(ellipse(200, 124, 70, 22, stroke=NET_PINK, sw=5))
    o.append(A.exclaim(270, 56, 0.8, fill=SUN))
    return document(320, 170, o)


def ripple():
    return document(140, 50, [ellipse(70, 25, 60, 16, stroke=WHITE, sw=4),
                              ellipse(70, 25, 34, 9, stroke=light(WATER, 0.6), sw=3)])


def fish_jump():
    return document(80, 80, [group(A.fish(0, 0, 1.0, fill="#f2a04e"), 40, 40, 1.0, -30),
                             A.drop(14, 62, 0.5), A.drop(66, 66, 0.4)])


def lily():
    o = [path("M45,20 m-40,0 a40,16 0 1,0 80,0 a40,16 0 1,0 -80,0 Z", fill="#8cc06c", stroke=OUT, sw=4),
         path("M45,20 L85,14", stroke=OUT, sw=4),
         circle(30, 14, 8, fill=PINK, stroke=OUT, sw=3) + circle(30, 14, 3, fill=SUN, stroke=None)]
    return document(90, 40, o)


# ---------------------------------------------------------------- the witch

def cauldron(glow=None):
    """Cauldron on three stubby legs; its rim middle at (170, 300) of the witch picture."""
    o = []
    if glow:
        o.append(ellipse(170, 292, 150, 36, fill=light(glow, 0.3), stroke=None, opacity=0.55))
    o.append(path("M96,400 L84,418 M244,400 L256,418 M170,404 L170,420", stroke=OUT, sw=12))
    body = "M60,300 L280,300 Q300,380 230,404 L110,404 Q40,380 60,300 Z"
    o.append(shaded(body, "#5b5566", 170, 352, sw=6, hi=path("M82,326 Q86,360 106,384", stroke="#8a8496", sw=5)))
    o.append(ellipse(170, 300, 116, 22, fill="#443f4d", stroke=OUT, sw=6))
    brew = glow or "#9fd88a"
    o.append(ellipse(170, 300, 100, 14, fill=brew, stroke=None))
    o.append(ellipse(140, 296, 30, 5, fill=light(brew, 0.5), stroke=None))
    # a few flames under it
    for fx in (120, 170, 220):
        o.append(path("M%d,420 Q%d,400 %d,388 Q%d,402 %d,420 Z" % (fx - 14, fx - 12, fx, fx + 12, fx + 14),
                      fill="#f6a64a", stroke=OUT, sw=3))
    return "".join(o)


def witch(state):
    """The witch cat behind her cauldron, 340 x 420, foot at (170, 400). state 1 waits, 2 brews, 3 done."""
    expr = {1: "hopeful", 2: "happy", 3: "happy"}[state]
    cat = A.Cat(coat="black", pattern="tuxedo", eye="amber", expression=expr)
    arms = {1: "down", 2: "up", 3: "wave"}[state]
    o = [ellipse(170, 412, 150, 12, fill=shade(LAWN, 0.25), stroke=None)]
    # a broom leaning behind her
    o.append(path("M290,80 L250,380", stroke=OUT, sw=12) + path("M290,80 L250,380", stroke=WOOD, sw=6))
    o.append(path("M236,360 L268,364 L278,412 L222,408 Z", fill=SUN, stroke=OUT, sw=5))
    o.append(A.cat_svg(cat, "sit", 170, 130, 0.82, arms=arms))
    # the hat
    hat = [ellipse(0, 0, 92, 18, fill=PLUM, stroke=OUT, sw=6),
           path("M-52,-4 Q-36,-70 -10,-110 Q20,-150 56,-140 Q18,-120 30,-70 Q38,-30 52,-4 Z", fill=PLUM,
                stroke=OUT, sw=6),
           path("M-48,-12 Q0,-2 48,-12 L46,-28 Q0,-18 -44,-28 Z", fill=SUN, stroke=OUT, sw=4),
           A.star(8, -60, 12, fill=SUN)]
    o.append(group(hat, 170, 78, 1.0, -6))
    o.append(cauldron(glow={1: None, 2: "#c7a6f0", 3: "#f6c85f"}[state]))
    if state == 1:
        o.append(A.question(300, 70, 0.9))
    if state == 3:
        o.append(A.heart(300, 60, 0.9) + A.sparkle(40, 140, 12))
    return document(340, 420, o)


def bubble():
    return document(50, 50, [circle(25, 25, 18, fill=light("#c7a6f0", 0.3), stroke=OUT, sw=4),
                             circle(19, 19, 5, fill=WHITE, stroke=None)])


def magic():
    o = []
    for i in range(6):
        o.append(group(A.star(0, -80, 14, fill=SUN if i % 2 else light("#c7a6f0", 0.2)), 110, 110, 1.0, i * 60))
    for i in range(6):
        o.append(group(A.sparkle(0, -52, 8, fill=WHITE), 110, 110, 1.0, i * 60 + 30))
    return document(220, 220, o)


def steam():
    return document(80, 60, A.steam(40, 56, 1.0, color="#e8f5df"))


def sparkles():
    return document(120, 120, [A.sparkle(30, 40, 14), A.sparkle(86, 30, 10), A.sparkle(70, 90, 12),
                               A.star(26, 92, 8, fill=SUN)])


# ---------------------------------------------------------------- toadstool

def toadstool(glow):
    """A fat red toadstool, foot at (w/2, h - 10)."""
    W, H = (160, 160) if not glow else (220, 200)
    cx, fy = W / 2, H - 10
    s = 1.0 if not glow else 1.3
    o = []
    if glow:
        o.append(ellipse(cx, fy - 90, 104, 86, fill=light(SUN, 0.5), stroke=None, opacity=0.6))
    o.append(ellipse(cx, fy, 60 * s, 9 * s, fill=shade(LAWN, 0.25), stroke=None))
    stem = "M%f,%f Q%f,%f %f,%f L%f,%f Q%f,%f %f,%f Z" % (
        cx - 26 * s, fy, cx - 30 * s, fy - 40 * s, cx - 20 * s, fy - 66 * s, cx + 20 * s, fy - 66 * s,
        cx + 30 * s, fy - 40 * s, cx + 26 * s, fy)
    o.append(shaded(stem, "#fff2dc", cx, fy - 33 * s, sw=5))
    cap_c = TOAD if not glow else "#b98be8"
    cap = "M%f,%f Q%f,%f %f,%f Q%f,%f %f,%f Q%f,%f %f,%f Z" % (
        cx - 74 * s, fy - 60 * s, cx - 70 * s, fy - 140 * s, cx, fy - 142 * s, cx + 70 * s, fy - 140 * s,
        cx + 74 * s, fy - 60 * s, cx, fy - 48 * s, cx - 74 * s, fy - 60 * s)
    o.append(shaded(cap, cap_c, cx, fy - 96 * s, sw=6))
    for dx, dy, r in ((-40, -92, 12), (6, -120, 10), (36, -84, 14), (-8, -74, 8)):
        o.append(circle(cx + dx * s, fy + dy * s, r * s, fill=WHITE if not glow else light(SUN, 0.3),
                        stroke=None))
    # a tiny sleepy face on the stem
    o.append(path("M%f,%f q5,4 10,0 M%f,%f q5,4 10,0" % (cx - 14 * s, fy - 36 * s, cx + 4 * s, fy - 36 * s),
                  stroke=OUT, sw=3))
    if glow:
        o.append(path("M%f,%f q6,8 12,0" % (cx - 6 * s, fy - 24 * s), stroke=OUT, sw=3))
    return document(W, H, o)


# ---------------------------------------------------------------- basket and cupboard

BASK = "#d9a066"


def basket_body(o, W=200, foot=170):
    body = "M24,%d L176,%d L164,%d Q100,%d 36,%d Z" % (foot - 110, foot - 110, foot - 4, foot + 4, foot - 4)
    o.append(shaded(body, BASK, 100, foot - 56, sw=6))
    for k in range(4):
        y = foot - 92 + 24 * k
        o.append(path("M%d,%d Q100,%d %d,%d" % (30 + k * 3, y, y + 8, 170 - k * 3, y), stroke=shade(BASK, 0.25),
                      sw=4))
    for x in (60, 100, 140):
        o.append(line(x, foot - 108, x - (x - 100) * 0.1, foot - 4, stroke=shade(BASK, 0.18), sw=3))


def basket(part):
    """The lidded basket, 200 x 180, foot at (100, 170). part: closed, back (open, behind the net),
    front (the open basket's front, drawn over the net)."""
    o = []
    if part in ("closed", "back"):
        o.append(ellipse(100, 174, 86, 9, fill=shade(LAWN, 0.25), stroke=None))
    if part == "closed":
        basket_body(o)
        o.append(path("M16,62 Q100,30 184,62 L180,74 Q100,52 20,74 Z", fill=light(BASK, 0.2), stroke=OUT, sw=5))
        o.append(path("M70,42 Q100,8 130,42", stroke=OUT, sw=10) + path("M70,42 Q100,8 130,42", stroke=BASK, sw=4))
        o.append(A.paw_print(100, 110, 0.7, light(BASK, 0.35)))
    elif part == "back":
        o.append(ellipse(100, 60, 76, 16, fill=shade(BASK, 0.5), stroke=OUT, sw=5))
        # the lid, tipped back
        o.append(group(path("M-84,0 Q0,-30 84,0 L80,12 Q0,-10 -80,12 Z", fill=light(BASK, 0.2), stroke=OUT, sw=5),
                       150, 36, 1.0, 30))
    else:
        body = "M24,60 L176,60 L164,166 Q100,174 36,166 Z"
        o.append(shaded(body, BASK, 100, 114, sw=6))
        for k in range(4):
            y = 78 + 24 * k
            o.append(path("M%d,%d Q100,%d %d,%d" % (30 + k * 3, y, y + 8, 170 - k * 3, y),
                          stroke=shade(BASK, 0.25), sw=4))
        o.append(path("M24,60 Q100,76 176,60", stroke=OUT, sw=6))
        o.append(A.paw_print(100, 124, 0.7, light(BASK, 0.35)))
    return document(200, 180, o)


CUP = "#9c7ac2"


def cupboard(open_):
    """A tall painted cupboard, 230 x 380, foot at (115, 370). Shelves at y 130 and 330 (the net
    at 120, the jar standing on 330)."""
    o = [ellipse(115, 372, 108, 10, fill=shade(LAWN, 0.25), stroke=None),
         rect(14, 20, 202, 350, 16, fill=CUP, stroke=OUT, sw=6),
         path("M6,30 Q115,-6 224,30 L224,40 L6,40 Z", fill=light(CUP, 0.2), stroke=OUT, sw=6),
         A.star(115, 18, 10, fill=SUN)]
    if not open_:
        for x in (28, 119):
            o.append(rect(x, 52, 83, 304, 10, fill=light(CUP, 0.12), stroke=OUT, sw=5))
            o.append(path("M%d,%d L%d,%d" % (x + 12, 70, x + 12, 330), stroke=light(CUP, 0.4), sw=4))
            o.append(A.star(x + 42, 130, 12, fill=light(SUN, 0.25)))
            o.append(A.heart(x + 42, 250, 0.5, fill=light(PINK, 0.1)))
        o.append(circle(104, 210, 7, fill=SUN, stroke=OUT, sw=3) + circle(134, 210, 7, fill=SUN, stroke=OUT, sw=3))
    else:
        o.append(rect(28, 52, 174, 304, 8, fill=shade(CUP, 0.45), stroke=OUT, sw=5))
        o.append(rect(28, 170, 174, 12, 4, fill=light(CUP, 0.1), stroke=OUT, sw=4))
        o.append(rect(28, 330, 174, 12, 4, fill=light(CUP, 0.1), stroke=OUT, sw=4))
        # a row of little potion bottles beside the jar
        for bx, c in ((62, "#7cc6a4"), (172, CORAL)):
            o.append(rect(bx - 14, 290, 28, 40, 10, fill=c, stroke=OUT, sw=4)
                     + rect(bx - 6, 278, 12, 14, 3, fill=WOOD, stroke=OUT, sw=3))
        for bx, c in ((56, SUN), (170, "#b9a4e6")):
            o.append(rect(bx - 16, 130, 32, 40, 10, fill=c, stroke=OUT, sw=4)
                     + rect(bx - 7, 118, 14, 14, 3, fill=WOOD, stroke=OUT, sw=3))
        o.append(path("M28,52 L2,40 L2,370 L28,356 Z", fill=light(CUP, 0.12), stroke=OUT, sw=5))
        o.append(path("M202,52 L228,40 L228,370 L202,356 Z", fill=light(CUP, 0.12), stroke=OUT, sw=5))
    return document(230, 380, o)


def jar(part):
    """A glass jar, 100 x 110, foot at (50, 110). back: the glass and lid; front: the shine over the beetle."""
    o = []
    if part == "back":
        o.append(rect(14, 30, 72, 78, 18, fill=light(SKY, 0.55), stroke=OUT, sw=5))
        o.append(rect(20, 16, 60, 18, 6, fill=CORAL, stroke=OUT, sw=4))
    else:
        o.append(path("M26,44 L26,84", stroke=WHITE, sw=6, opacity=0.8))
        o.append(path("M36,40 L36,50", stroke=WHITE, sw=4, opacity=0.8))
    return document(100, 110, o)


def beetle_body():
    """A round green beetle facing up, centred at (30, 30) in a 60 x 60 box."""
    sh = "#3f8f6a"
    o = [path("M22,12 Q16,2 10,4 M38,12 Q44,2 50,4", stroke=OUT, sw=3)]
    for dy in (26, 36, 46):
        o.append(path("M14,%d L4,%d M46,%d L56,%d" % (dy, dy + 4, dy, dy + 4), stroke=OUT, sw=3))
    o.append(ellipse(30, 16, 11, 8, fill=OUT, stroke=None))
    o.append(shaded_ellipse(30, 36, 18, 20, sh, sw=4))
    o.append(line(30, 18, 30, 56, stroke=OUT, sw=3))
    o.append(circle(25, 13, 2.5, fill=WHITE, stroke=None) + circle(35, 13, 2.5, fill=WHITE, stroke=None))
    return "".join(o)


def beetle():
    return document(60, 60, beetle_body())


def handnet():
    """The hand net leaning on the fence, 120 x 210, foot at (60, 200)."""
    o = [ellipse(60, 202, 40, 7, fill=shade(LAWN, 0.25), stroke=None),
         path("M58,200 L64,80", stroke=OUT, sw=12), path("M58,200 L64,80", stroke=WOOD, sw=6)]
    o.append(net_hoop(64, 48, 46, 40, NET_PINK))
    return document(120, 210, o)


def net_hoop(cx, cy, rx, ry, c):
    o = [path("M%f,%f Q%f,%f %f,%f Q%f,%f %f,%f Z" % (cx - rx, cy, cx - rx * 0.4, cy + ry * 2.0, cx,
                                                     cy + ry * 1.8, cx + rx * 0.4, cy + ry * 2.0, cx + rx, cy),
              fill=WHITE, stroke=OUT, sw=4, opacity=0.9)]
    for k in range(-2, 3):
        o.append(line(cx + k * rx * 0.38, cy, cx + k * rx * 0.12, cy + ry * 1.7, stroke=shade(WHITE, 0.25), sw=2.5))
    for k in (0.6, 1.15):
        o.append(path("M%f,%f Q%f,%f %f,%f" % (cx - rx * (1 - k * 0.35), cy + ry * k, cx, cy + ry * (k + 0.2),
                                               cx + rx * (1 - k * 0.35), cy + ry * k),
                      stroke=shade(WHITE, 0.25), sw=2.5))
    o.append(ellipse(cx, cy, rx, ry * 0.42, stroke=OUT, sw=9) + ellipse(cx, cy, rx, ry * 0.42, stroke=c, sw=5))
    return "".join(o)


# ---------------------------------------------------------------- items

def shadow():
    return ellipse(50, 90, 32, 5, fill=shade(PAPER, 0.12), stroke=None)


def item1():
    """The pink hand net."""
    o = [shadow(), path("M22,86 L52,44", stroke=OUT, sw=10), path("M22,86 L52,44", stroke=WOOD, sw=5),
         group(net_hoop(0, 0, 26, 22, NET_PINK), 62, 24, 1.0, 30)]
    return document(100, 100, o)


def item4():
    """A folded green fishing net with cork floats."""
    o = [shadow()]
    body = "M14,70 Q12,40 34,30 Q50,22 66,30 Q88,40 86,70 Q50,86 14,70 Z"
    o.append(shaded(body, NET_MINT, 50, 56, sw=4))
    for k in range(5):
        o.append(path("M%d,34 Q%d,60 %d,78" % (24 + k * 13, 20 + k * 14, 22 + k * 14), stroke=shade(NET_MINT, 0.3),
                      sw=2.5))
    o.append(path("M18,54 Q50,44 82,54", stroke=shade(NET_MINT, 0.3), sw=2.5))
    for fx, fy in ((26, 36), (50, 28), (74, 36)):
        o.append(ellipse(fx, fy, 9, 6, fill=SUN, stroke=OUT, sw=3))
    return document(100, 100, o)


def item5():
    """A yellow butterfly net on a long handle."""
    o = [shadow(), path("M14,90 L56,40", stroke=OUT, sw=10), path("M14,90 L56,40", stroke="#e3c596", sw=5),
         group(net_hoop(0, 0, 24, 20, NET_SUN), 66, 26, 1.0, 40),
         A.sparkle(20, 22, 7)]
    return document(100, 100, o)


def item7():
    """A plump orange pond fish."""
    f = "#f2a04e"
    o = [shadow()]
    body = "M12,50 C24,26 60,24 74,48 C60,72 24,72 12,50 Z"
    o.append(path("M70,48 L92,30 Q96,48 92,66 Z", fill=shade(f, 0.15), sw=4))
    o.append(shaded(body, f, 44, 50, sw=4, hi=path("M24,42 Q34,34 46,34", stroke=light(f, 0.55), sw=4)))
    o.append(path("M44,32 Q52,20 62,34", fill=light(f, 0.2), sw=3.5))
    o.append(path("M34,38 Q42,50 34,62", stroke=shade(f, 0.35), sw=3))
    o.append(circle(26, 46, 5, fill=WHITE, sw=2.5) + circle(27, 46, 2.5, fill=OUT, stroke=None))
    o.append(A.drop(86, 16, 0.5) + A.drop(14, 20, 0.4))
    return document(100, 100, o)


def item8():
    """The beetle in its jar."""
    o = [shadow(), rect(22, 30, 56, 58, 14, fill=light(SKY, 0.55), stroke=OUT, sw=4),
         group(beetle_body(), 31.4, 41.4, 0.62),
         rect(26, 18, 48, 14, 5, fill=CORAL, stroke=OUT, sw=4),
         path("M30,42 L30,76", stroke=WHITE, sw=4, opacity=0.8)]
    return document(100, 100, o)


def item9():
    """A star candy on a stick, glowing."""
    o = [shadow(), ellipse(50, 44, 34, 34, fill=light(SUN, 0.6), stroke=None, opacity=0.6),
         path("M50,56 L50,92", stroke=OUT, sw=8) + path("M50,56 L50,92", stroke=WHITE, sw=4),
         A.star(50, 42, 30, fill=SUN, sw=4),
         A.star(50, 42, 14, fill="#c7a6f0", sw=3),
         A.sparkle(82, 16, 7) + A.sparkle(18, 22, 6)]
    return document(100, 100, o)


def item79():
    """A cucumber."""
    o = [shadow()]
    body = "M14,70 C10,56 24,44 44,36 C62,28 80,20 88,30 C94,40 80,52 62,62 C44,72 20,84 14,70 Z"
    o.append(shaded(body, CUKE, 50, 52, sw=4, hi=path("M30,56 Q48,42 70,34", stroke=light(CUKE, 0.5), sw=4)))
    for dx, dy in ((30, 66), (50, 56), (68, 46), (40, 50), (60, 40)):
        o.append(circle(dx, dy, 2, fill=shade(CUKE, 0.35), stroke=None))
    o.append(path("M86,28 Q92,18 96,18", stroke=shade(LEAF, 0.3), sw=4))
    o.append(path("M12,72 q-6,6 0,10", stroke=OUT, sw=3))
    return document(100, 100, o)


def pictures():
    out = {D + "bg.svg": background(), D + "pond.svg": pond(), D + "pond_net.svg": pond_net(),
           D + "ripple.svg": ripple(), D + "fish_jump.svg": fish_jump(), D + "lily.svg": lily(),
           D + "witch.svg": witch(1), D + "witch_brew.svg": witch(2), D + "witch_done.svg": witch(3),
           D + "bubble.svg": bubble(), D + "magic.svg": magic(), D + "steam.svg": steam(),
           D + "sparkles.svg": sparkles(), D + "toadstool.svg": toadstool(False),
           D + "toadstool_glow.svg": toadstool(True), D + "basket.svg": basket("closed"),
           D + "basket_back.svg": basket("back"), D + "basket_front.svg": basket("front"),
           D + "cupboard.svg": cupboard(False), D + "cupboard_open.svg": cupboard(True),
           D + "jar_back.svg": jar("back"), D + "jar_front.svg": jar("front"), D + "beetle.svg": beetle(),
           D + "handnet.svg": handnet()}
    for n, f in ((1, item1), (4, item4), (5, item5), (7, item7), (8, item8), (9, item9), (79, item79)):
        out[I + "item%d.svg" % n] = f()
    return out
