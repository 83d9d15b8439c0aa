"""Stage 15 pictures: the autumn shrine yard, the maple green and red, the sparrows; item 58
(grilled fish on a skewer)."""

from kit import *  # noqa: F401,F403

D = "assets/stages/st15/"
GRAVEL = "#eadcc4"
TORII = "#e0564a"
STONE = "#c9c4b8"
SPARROW = "#b98a5e"
MAPLE_G = "#9ccc6a"
MAPLE_R = "#e8674a"


def lantern(x, y, s=1.0):
    o = [rect(-22, -40, 44, 40, 6, fill=STONE, stroke=OUT, sw=5),
         rect(-10, -110, 20, 70, 4, fill=STONE, stroke=OUT, sw=5),
         rect(-34, -170, 68, 60, 10, fill=STONE, stroke=OUT, sw=5),
         rect(-18, -156, 36, 32, 6, fill=light(SUN, 0.3), stroke=OUT, sw=4),
         path("M-50,-168 L0,-206 L50,-168 Z", fill=shade(STONE, 0.1), stroke=OUT, sw=5)]
    return group(o, x, y, s)


def torii(x, y):
    o = [rect(x - 180, y - 420, 34, 420, 8, fill=TORII, stroke=OUT, sw=6),
         rect(x + 146, y - 420, 34, 420, 8, fill=TORII, stroke=OUT, sw=6),
         rect(x - 200, y - 360, 400, 30, 8, fill=TORII, stroke=OUT, sw=6),
         path("M%d,%d Q%d,%d %d,%d L%d,%d Q%d,%d %d,%d Z" % (x - 250, y - 440, x, y - 420, x + 250, y - 440,
                                                        x + 240, y - 470, x, y - 452, x - 240, y - 470),
              fill=OUT, stroke=OUT, sw=4),
         rect(x - 14, y - 430, 28, 70, 4, fill=TORII, stroke=OUT, sw=4)]
    return "".join(o)


def background():
    W, H = SCENE_W, SCENE_H
    gy = 700
    o = [vgrad("sky", 0, gy, [(0, "#f7d9b0"), (100, "#fff4e0")]),
         rect(0, 0, W, gy + 20, 0, fill="url(#sky)", stroke=None)]
    for cx, cy, s in ((700, 150, 0.8), (1500, 120, 1.0)):
        o.append(cloud(cx, cy, s))
    # hills with autumn woods
    o.append(path(run_off("M0,560 C300,470 600,520 900,480 C1200,440 1500,520 1970,460 L1970,720 L0,720 Z"),
                  fill="#e9b77a", stroke="#d39b5e", sw=4))
    x0 = run_on(40, 110)  # the woods run on past both edges
    for i, x in enumerate(range(x0, W + RUN_ON, 110), (x0 - 40) // 110):
        c = ("#e8895a", "#f0b24e", "#d9704a")[i % 3]
        o.append(path(blob(x, 560 - (i % 4) * 14, 60, 46, 7, 0.14, i * 0.4), fill=c, stroke=shade(c, 0.25), sw=4))
    # the shrine hall in view 3
    hx = 1640
    o.append(rect(hx - 230, 360, 460, 340, 8, fill="#f3e3c4", stroke=OUT, sw=6))
    for k in range(5):
        o.append(rect(hx - 230 + k * 92, 360, 18, 340, 4, fill=TORII, stroke=OUT, sw=4))
    o.append(path("M%d,380 Q%d,250 %d,230 L%d,230 Q%d,250 %d,380 Z" % (hx - 300, hx - 200, hx - 150, hx + 150,
                                                                   hx + 200, hx + 300),
                  fill="#7a6a5a", stroke=OUT, sw=6))
    o.append(rect(hx - 70, 520, 140, 70, 8, fill=WOOD, stroke=OUT, sw=5))
    for k in range(4):
        o.append(line(hx - 60 + k * 40, 530, hx - 60 + k * 40, 580, stroke=OUT, sw=3))
    o.append(path("M%d,380 L%d,520" % (hx, hx), stroke=CORAL, sw=6))
    o.append(circle(hx, 400, 22, fill=SUN, stroke=OUT, sw=5))
    # gravel
    o.append(vgrad("grav", gy, H, [(0, GRAVEL), (100, shade(GRAVEL, 0.08))]))
    o.append(rect(0, gy, W, H - gy, 0, fill="url(#grav)", stroke=None))
    o.append(line(0, gy, W, gy, stroke=shade(GRAVEL, 0.3), sw=5))
    import random
    rnd = random.Random(15)
    for _ in range(140):
        gx, gy2 = rnd.uniform(0, W), rnd.uniform(gy + 20, H)
        o.append(circle(gx, gy2, rnd.uniform(2, 4), fill=shade(GRAVEL, 0.15), stroke=None))
    # stepping stones
    for sx in (120, 320, 520, 720, 920, 1120, 1320, 1520, 1720, 1890):  # the last one whole in the last view
        o.append(ellipse(sx, 1000, 70, 18, fill=STONE, stroke=shade(STONE, 0.3), sw=4))
    # the torii over the cat, lanterns
    o.append(torii(300, 720))
    for lx in (580, 1300, 1910):  # the last one whole in the last view
        o.append(lantern(lx, 760, 1.0))
    # fallen leaves on the gravel
    for _ in range(40):
        lx, ly = rnd.uniform(0, W), rnd.uniform(740, 1000)
        o.append(group(maple_leaf(rnd.choice(("#e8674a", "#f0b24e", "#d9704a"))), lx, ly, 0.6, rnd.uniform(0, 360)))
    return document(W, H, o)


def maple_leaf(c):
    d = ("M0,-20 L6,-8 L18,-12 L12,0 L22,6 L8,8 L10,20 L0,12 L-10,20 L-8,8 L-22,6 L-12,0 L-18,-12 L-6,-8 Z")
    return path(d, fill=c, stroke=shade(c, 0.35), sw=2.5)


def maple(red=False):
    W, H = 600, 720
    c = MAPLE_R if red else MAPLE_G
    o = [ellipse(300, 706, 200, 16, fill=shade(GRAVEL, 0.18), stroke=None),
         path("M264,710 C270,600 276,480 262,360 L338,360 C324,480 330,600 336,710 Z", fill=WOOD, stroke=OUT, sw=6),
         path("M290,440 C250,400 200,380 160,300", stroke=OUT, sw=20),
         path("M290,440 C250,400 200,380 160,300", stroke=WOOD, sw=10),
         path("M310,420 C350,390 400,380 430,300", stroke=OUT, sw=20),
         path("M310,420 C350,390 400,380 430,300", stroke=WOOD, sw=10)]
    for cx, cy, rx, ry, ph in ((300, 200, 230, 150, 0.2), (160, 280, 120, 90, 1.0), (450, 270, 120, 90, 2.0)):
        o.append(shaded(blob(cx, cy, rx, ry, 10, 0.13, ph), c if cy < 250 else shade(c, 0.06), cx, cy, sw=6,
                        dx=-6, dy=-8))
    for bx, by in ((200, 160), (360, 130), (420, 230), (120, 260), (300, 260)):
        o.append(path("M%d,%d q20,-16 42,-6" % (bx, by), stroke=light(c, 0.35), sw=5))
    if red:
        for bx, by, cc in ((150, 200, SUN), (380, 180, SUN), (260, 120, "#f0b24e"), (480, 300, SUN)):
            o.append(group(maple_leaf(cc), bx, by, 1.2, bx))
    return document(W, H, o)


def glow():
    return document(640, 740, [ellipse(320, 320, 300, 260, fill=light(SUN, 0.5), stroke=None, opacity=0.5),
                               ellipse(320, 320, 220, 190, fill=light(SUN, 0.6), stroke=None, opacity=0.5)])


def leaf_red():
    return document(40, 40, [group(maple_leaf(MAPLE_R), 20, 20, 0.9)])


def sparrow_shape(fly=False):
    c = SPARROW
    o = [path("M-30,6 L-48,-2 L-44,16 Z", fill=shade(c, 0.25), stroke=OUT, sw=3.5)]
    if fly:
        o.append(path("M-4,-4 C-16,-40 -42,-46 -56,-36 C-38,-22 -24,-10 -12,0 Z", fill=shade(c, 0.15), stroke=OUT,
                      sw=3.5))
    o.append(shaded("M-36,8 C-32,-14 8,-20 24,-4 C30,10 20,26 -4,26 C-22,26 -34,20 -36,8 Z", c, -4, 4, sw=4))
    o.append(path("M-20,14 C-8,22 10,22 18,12", fill=CREAM, stroke=None))
    o.append(circle(18, -10, 15, fill=c, stroke=OUT, sw=4))
    o.append(path("M8,-22 C14,-28 26,-26 30,-18", stroke=shade(c, 0.4), sw=5))
    o.append(ellipse(22, -2, 6, 4, fill=OUT, stroke=None))
    o.append(circle(22, -12, 3.2, fill=OUT, stroke=None) + circle(23, -13, 1.2, fill=WHITE, stroke=None))
    o.append(path("M32,-10 L42,-7 L32,-4 Z", fill=SUN, stroke=OUT, sw=2.5))
    if fly:
        o.append(path("M-2,-4 C6,-40 28,-54 46,-48 C32,-28 18,-12 4,2 Z", fill=light(c, 0.2), stroke=OUT, sw=3.5))
    else:
        o.append(path("M-28,4 C-14,-4 4,0 10,10 C-2,16 -16,16 -28,4 Z", fill=shade(c, 0.12), stroke=OUT, sw=3))
        o.append(line(-8, 26, -10, 34, stroke=OUT, sw=3) + line(4, 26, 4, 34, stroke=OUT, sw=3))
    return "".join(o)


def sparrow():
    return document(80, 60, [group(sparrow_shape(), 42, 24, 0.9)])


def sparrow_fly():
    return document(80, 60, [group(sparrow_shape(True), 42, 34, 0.8)])


def feather():
    return document(30, 30, [path("M6,26 C4,14 14,4 26,4 C24,16 16,24 6,26 Z", fill=light(SPARROW, 0.3),
                                  stroke=OUT, sw=2.5), line(6, 26, 20, 10, stroke=shade(SPARROW, 0.3), sw=2)])


def string():
    return document(20, 80, [line(10, 0, 10, 80, stroke=OUT, sw=4)])


def item58():
    """A grilled autumn fish on a bamboo skewer."""
    f = "#9aa7b8"
    o = [ellipse(50, 90, 34, 5, fill=shade(PAPER, 0.12), stroke=None),
         path("M14,84 L86,20", stroke=OUT, sw=8), path("M14,84 L86,20", stroke="#e6c98a", sw=4),
         group([path("M-34,0 C-22,-16 16,-18 30,0 C16,18 -22,16 -34,0 Z", fill=f, stroke=OUT, sw=4),
                path("M28,0 L44,-12 L42,0 L44,12 Z", fill=shade(f, 0.2), stroke=OUT, sw=4),
                path("M-10,-12 L-4,12 M2,-13 L8,11 M14,-11 L18,9", stroke=shade("#8a5a34", 0.1), sw=3.5),
                circle(-22, -3, 3, fill=OUT, stroke=None),
                path("M-30,2 Q-20,10 -6,8", stroke=light(f, 0.4), sw=3)], 50, 52, 1.0, -40),
         A.steam(74, 40, 0.5, color="#ffffff"), A.sparkle(20, 22, 7)]
    return document(100, 100, o)


def pictures():
    return {D + "bg.svg": background(), D + "maple.svg": maple(), D + "maple_red.svg": maple(True),
            D + "glow.svg": glow(), D + "leaf_red.svg": leaf_red(), D + "sparrow.svg": sparrow(),
            D + "sparrow_fly.svg": sparrow_fly(), D + "feather.svg": feather(), D + "string.svg": string(),
            "assets/items/item58.svg": item58()}
