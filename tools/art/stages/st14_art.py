"""Stage 14 pictures: the snowy back yard, the block of ice with the fish, the soup stove, the
snowman, the birdhouse and its bird, the fairy lights, the porch and the stage's items (the
thawed fish and the bucket of hot water)."""

from kit import *  # noqa: F401,F403

D = "assets/stages/st14/"
I = "assets/items/"
SNOW = "#f8fbff"
SNOW_D = "#d6e4f0"
ICE = "#bfe6f5"
HOUSE = "#e9a77e"
STEAM = "#ffffff"


def snow_mound(cx, cy, rx, ry):
    return (ellipse(cx, cy, rx, ry, fill=SNOW, stroke=SNOW_D, sw=4)
            + path("M%f,%f q%f,%f %f,0" % (cx - rx * 0.6, cy - ry * 0.3, rx * 0.3, -ry * 0.4, rx * 0.6),
                   stroke=WHITE, sw=4))


def pine(x, y, s=1.0):
    o = [rect(-12, -40, 24, 40, 5, fill=WOOD, stroke=OUT, sw=4)]
    for i, (w, yy) in enumerate(((90, -40), (72, -100), (52, -150))):
        o.append(path("M%d,%d L0,%d L%d,%d Z" % (-w, yy, yy - 90, w, yy), fill="#6fae7f", stroke=OUT, sw=5))
        o.append(path("M%d,%d Q0,%d %d,%d" % (-w + 10, yy - 6, yy - 26, w - 10, yy - 6), stroke=SNOW, sw=10))
    return group(o, x, y, s)


def background():
    W, H = SCENE_W, SCENE_H
    gy = 720
    o = [vgrad("sky", 0, gy, [(0, "#b9d6ef"), (100, "#eef4fb")]),
         vgrad("snow", gy, H, [(0, SNOW), (100, "#e4eef7")]),
         rect(0, 0, W, gy + 40, 0, fill="url(#sky)", stroke=None)]
    for cx, cy, s in ((560, 150, 0.9), (1100, 110, 1.1), (1700, 200, 0.8)):
        o.append(cloud(cx, cy, s))
    for i in range(40):
        x, y = (i * 193) % W, 40 + (i * 97) % 620
        o.append(circle(x, y, 4 + i % 3, fill=WHITE, stroke=None, opacity=0.9))
    # far snowy hills and pines
    o.append(path(run_off("M0,640 C300,560 520,600 760,630 C1000,660 1200,560 1500,600 C1700,630 1850,580 1970,600 "
                          "L1970,740 L0,740 Z"), fill="#e8f0f8", stroke=SNOW_D, sw=4))
    for px, s in ((700, 0.8), (1300, 0.9), (1390, 0.7), (1960, 0.8)):
        o.append(pine(px, 660, s))
    # view 1: the cottage with its eaves (the fairy lights hang there)
    o.append(rect(20, 320, 500, 420, 12, fill=HOUSE, stroke=OUT, sw=6))
    for i in range(6):
        o.append(line(34, 360 + 64 * i, 506, 360 + 64 * i, stroke=shade(HOUSE, 0.12), sw=3))
    o.append(path("M-10,330 L270,150 L560,330 Z", fill="#8e6fb5", stroke=OUT, sw=6))
    o.append(path("M-14,332 Q30,300 80,318 Q150,296 220,316 Q300,294 370,316 Q440,296 500,318 Q540,306 566,332 "
                  "L270,170 Z", fill=SNOW, stroke=SNOW_D, sw=4))
    o.append(rect(80, 430, 130, 120, 12, fill="#ffe6a8", stroke=OUT, sw=6))
    o.append(line(145, 430, 145, 550, stroke=OUT, sw=4) + line(80, 490, 210, 490, stroke=OUT, sw=4))
    o.append(rect(70, 546, 150, 16, 6, fill=SNOW, stroke=SNOW_D, sw=3))
    o.append(rect(380, 200, 60, 90, 6, fill="#b7725a", stroke=OUT, sw=5) + rect(372, 190, 76, 18, 6, fill=SNOW,
                                                                                stroke=SNOW_D, sw=3))
    # the snowy ground
    o.append(path(run_off("M0,%d Q500,%d 985,%d Q1470,%d 1970,%d L1970,%d L0,%d Z"
                          % (gy, gy - 14, gy, gy + 14, gy, H + 8, H + 8)), fill="url(#snow)", stroke=SNOW_D, sw=5))
    # the drifts lie whole in their views
    for mx, my, rx in ((80, 980, 90), (700, 760, 70), (1270, 990, 100), (1912, 780, 50), (1620, 1000, 60)):
        o.append(snow_mound(mx, my, rx, rx * 0.25))
    # view 2: a fence post holding the birdhouse, a tree trunk for the branch
    o.append(rect(788, 430, 24, 300, 6, fill=WOOD, stroke=OUT, sw=5))
    o.append(rect(1200, 240, 60, 490, 14, fill=WOOD, stroke=OUT, sw=6))
    o.append(path("M1210,300 Q1220,360 1212,420", stroke=WOOD_D, sw=4))
    o.append(ellipse(1230, 236, 44, 16, fill=SNOW, stroke=SNOW_D, sw=4))
    # footprints across the snow
    for i, (fx, fy) in enumerate(((660, 1000), (720, 980), (780, 1004), (840, 984), (1120, 1000), (1180, 984))):
        o.append(A.paw_print(fx, fy, 0.5, SNOW_D))
    # view 3: the cabin's wall behind the porch, running on past the scene's edge
    cw = W + RUN_ON - 1330
    o.append(rect(1330, 400, cw, 340, 0, fill="#c98b55", stroke=OUT, sw=6))
    for i in range(5):
        o.append(rect(1330, 400 + 68 * i, cw, 68, 30, fill=light("#c98b55", 0.05 * (i % 2)), stroke=OUT, sw=4))
    o.append(rect(1560, 470, 140, 120, 10, fill="#ffe6a8", stroke=OUT, sw=6))
    o.append(line(1630, 470, 1630, 590, stroke=OUT, sw=4) + line(1560, 530, 1700, 530, stroke=OUT, sw=4))
    o.append(path("M1310,404 Q1640,380 1990,404 L1990,370 L1310,370 Z", fill=SNOW, stroke=SNOW_D, sw=4))
    return document(W, H, o)


def ice():
    """The block of ice with the fish frozen in it, 260 x 240, foot at (130, 230)."""
    o = [ellipse(130, 232, 120, 12, fill=SNOW_D, stroke=None)]
    body = "M26,228 L18,60 Q20,30 50,28 L214,22 Q242,24 242,54 L236,226 Z"
    o.append(path(body, fill=ICE, stroke=OUT, sw=6))
    o.append(group(A.fish(0, 0, 2.2, fill="#f29e8e"), 128, 138, 1.0, -12))
    o.append(path(body, fill=ICE, stroke=None, opacity=0.45))
    o.append(path("M40,60 L40,150 M56,50 L56,80", stroke=WHITE, sw=8))
    o.append(path("M190,180 L220,150 M200,200 L226,176", stroke=WHITE, sw=5))
    o.append(path("M18,60 Q130,40 242,54", stroke=SNOW, sw=12))
    o.append(path(body, stroke=OUT, sw=6))
    return document(260, 240, o)


def puddle():
    return document(280, 70, [ellipse(140, 50, 130, 18, fill=light(ICE, 0.2), stroke=OUT, sw=4),
                              path("M70,46 Q100,40 130,44", stroke=WHITE, sw=4),
                              ellipse(230, 40, 20, 10, fill=ICE, stroke=OUT, sw=3),
                              ellipse(40, 42, 14, 8, fill=ICE, stroke=OUT, sw=3)])


def melt_steam():
    return document(220, 120, [A.steam(60, 110, 1.4, color=STEAM), A.steam(150, 114, 1.2, color=STEAM),
                               A.sparkle(110, 30, 12, fill=WHITE)])


def steam():
    return document(60, 50, A.steam(30, 46, 0.9, color=STEAM))


def slosh():
    soup = "#f0a04e"
    o = [path("M170,40 Q120,10 70,26 Q30,40 12,70 Q40,56 60,62 Q90,76 120,60 Q150,48 170,60 Z",
              fill=soup, stroke=OUT, sw=5),
         circle(40, 40, 8, fill=soup, stroke=OUT, sw=3), circle(22, 24, 6, fill=soup, stroke=OUT, sw=3),
         path("M90,38 Q110,32 130,36", stroke=light(soup, 0.5), sw=4)]
    return document(180, 90, o)


def stove():
    """The little stove with a pot of soup, 220 x 270, foot at (110, 260)."""
    o = [ellipse(110, 262, 100, 10, fill=SNOW_D, stroke=None)]
    o.append(path("M40,260 L50,214 M180,260 L170,214", stroke=OUT, sw=10))
    body = "M30,130 L190,130 L180,220 Q110,232 40,220 Z"
    o.append(shaded(body, "#5b5566", 110, 176, sw=6))
    o.append(rect(84, 170, 52, 34, 10, fill="#f6a64a", stroke=OUT, sw=4))
    o.append(path("M100,200 Q110,176 120,200", fill=SUN, stroke=None))
    o.append(rect(20, 118, 180, 18, 8, fill="#443f4d", stroke=OUT, sw=5))
    pot = "M46,116 L174,116 L166,44 L54,44 Z"
    o.append(shaded(pot, CORAL, 110, 80, sw=6, hi=path("M62,56 L64,100", stroke=light(CORAL, 0.45), sw=5)))
    o.append(path("M54,60 L30,60 M166,60 L190,60", stroke=OUT, sw=8))
    o.append(ellipse(110, 44, 60, 12, fill="#f0a04e", stroke=OUT, sw=5))
    o.append(ellipse(94, 42, 16, 4, fill=light("#f0a04e", 0.5), stroke=None))
    o.append(A.paw_print(110, 88, 0.7, light(CORAL, 0.35)))
    return document(220, 270, o)


def snowman():
    """The snowman, 180 x 270, foot at (90, 260); head top at y 24 (the hat is drawn apart)."""
    o = [ellipse(90, 262, 80, 10, fill=SNOW_D, stroke=None)]
    o.append(shaded_ellipse(90, 196, 74, 64, SNOW, sw=6))
    o.append(shaded_ellipse(90, 86, 56, 54, SNOW, sw=6))
    o.append(path("M40,122 Q90,146 140,122 L146,140 Q90,166 34,140 Z", fill=CORAL, stroke=OUT, sw=5))
    o.append(path("M120,140 L134,190 L112,188 Z", fill=CORAL, stroke=OUT, sw=5))
    o.append(circle(72, 76, 6, fill=OUT, stroke=None) + circle(108, 76, 6, fill=OUT, stroke=None))
    o.append(path("M88,90 L122,98 L88,100 Z", fill="#f6a64a", stroke=OUT, sw=3))
    o.append(path("M70,110 Q90,120 110,110", stroke=OUT, sw=4))
    for by in (180, 212):
        o.append(circle(90, by, 6, fill=OUT, stroke=None))
    o.append(path("M30,180 L0,150 M10,160 L2,170 M150,180 L178,146 M170,156 L178,164", stroke=WOOD_D, sw=5))
    o.append(ellipse(60, 100, 7, 4, fill=PINK, stroke=None) + ellipse(120, 100, 7, 4, fill=PINK, stroke=None))
    return document(180, 270, o)


def hat():
    """A bucket hat, 90 x 50, its brim bottom at (45, 40)."""
    return document(90, 50, [path("M22,40 L28,8 L62,8 L68,40 Z", fill=SKY, stroke=OUT, sw=5),
                             rect(14, 34, 62, 10, 5, fill=shade(SKY, 0.15), stroke=OUT, sw=4),
                             path("M34,14 L32,32", stroke=light(SKY, 0.5), sw=4)])


def sparkles():
    return document(100, 100, [A.sparkle(26, 34, 12), A.sparkle(72, 26, 9), A.sparkle(58, 76, 11)])


BIRD = "#e8675a"


def bird_body(o, wings_up):
    o.append(ellipse(35, 34, 20, 15, fill=BIRD, stroke=OUT, sw=4))
    o.append(ellipse(33, 40, 12, 7, fill=light(BIRD, 0.5), stroke=None))
    o.append(circle(48, 26, 11, fill=BIRD, stroke=OUT, sw=4))
    o.append(circle(51, 24, 2.5, fill=OUT, stroke=None))
    o.append(path("M58,26 L66,29 L58,31 Z", fill=SUN, stroke=OUT, sw=2))
    o.append(path("M16,32 L4,26 L8,38 Z", fill=shade(BIRD, 0.2), stroke=OUT, sw=3))
    if wings_up:
        o.append(path("M30,30 Q22,6 40,4 Q40,20 38,30 Z", fill=shade(BIRD, 0.15), stroke=OUT, sw=3))
    else:
        o.append(path("M24,34 Q34,48 44,36 Z", fill=shade(BIRD, 0.15), stroke=OUT, sw=3))


def bird_fly():
    o = []
    bird_body(o, True)
    return document(70, 50, o)


def bird():
    """The perched bird, 70 x 60, feet at (35, 60)."""
    o = [path("M30,48 L28,58 M40,48 L42,58", stroke=OUT, sw=3)]
    b = []
    bird_body(b, False)
    o.append(group(b, 0, 10))
    return document(70, 60, o)


def birdhouse(open_):
    """The birdhouse on its post, 160 x 210, foot at (80, 200)."""
    o = [rect(70, 150, 20, 60, 4, fill=WOOD, stroke=OUT, sw=4)]
    o.append(rect(22, 60, 116, 100, 10, fill="#7cc6a4", stroke=OUT, sw=6))
    o.append(path("M10,66 L80,8 L150,66 Z", fill=CORAL, stroke=OUT, sw=6))
    o.append(path("M14,64 Q80,30 146,64 L80,14 Z", fill=SNOW, stroke=SNOW_D, sw=3))
    o.append(rect(50, 150, 60, 10, 4, fill=WOOD, stroke=OUT, sw=4))
    if open_:
        o.append(circle(80, 104, 24, fill=OUT, stroke=OUT, sw=5))
        o.append(group(circle(0, 0, 24, fill=light("#7cc6a4", 0.3), stroke=OUT, sw=5), 38, 104, 1.0))
    else:
        o.append(circle(80, 104, 24, fill=light("#7cc6a4", 0.3), stroke=OUT, sw=5))
        o.append(circle(96, 104, 4, fill=SUN, stroke=OUT, sw=2))
    o.append(A.heart(80, 140, 0.4, fill=PINK))
    return document(160, 210, o)


def branch():
    """The branch, 260 x 80; the bird perches at (150, 50)."""
    o = [path("M250,56 Q160,44 20,40", stroke=OUT, sw=18), path("M250,56 Q160,44 20,40", stroke=WOOD, sw=10),
         path("M100,44 Q80,20 60,16", stroke=OUT, sw=10), path("M100,44 Q80,20 60,16", stroke=WOOD, sw=4),
         path("M30,36 Q120,26 240,46", stroke=SNOW, sw=8)]
    return document(260, 80, o)


BULBS = (SUN, CORAL, "#7cc6a4")


def bulb(k):
    c = BULBS[k]
    return document(32, 40, [rect(11, 2, 10, 10, 3, fill="#5b5566", stroke=OUT, sw=2.5),
                             ellipse(16, 24, 10, 13, fill=c, stroke=OUT, sw=3),
                             ellipse(12, 20, 3, 5, fill=light(c, 0.6), stroke=None)])


def wire():
    pts = [(x + 300, 10 + y) for x, y in ((-300, 0), *[(-250 + 100 * i, 4 + 14 * (i % 2)) for i in range(6)], (300, 0))]
    return document(600, 40, [polyline(pts, stroke=OUT, sw=3)])


def porch():
    """The porch step with a kettle, 300 x 170, top of the step at y 50; foot (150, 160)."""
    o = [ellipse(150, 132, 140, 10, fill=SNOW_D, stroke=None),
         rect(10, 20, 280, 110, 10, fill=WOOD, stroke=OUT, sw=6),
         line(20, 64, 280, 64, stroke=WOOD_D, sw=4),
         rect(4, 12, 292, 18, 8, fill=SNOW, stroke=SNOW_D, sw=3)]
    # the kettle that heated the water
    o.append(path("M30,20 Q28,-14 60,-16 Q92,-14 90,20 Z", fill=METAL, stroke=OUT, sw=5))
    o.append(path("M86,4 L108,-12", stroke=OUT, sw=7))
    o.append(path("M44,-18 Q60,-36 76,-18", stroke=OUT, sw=5))
    return document(300, 170, [group(o, 0, 30)])


# ---------------------------------------------------------------- items

def shadow():
    return ellipse(50, 90, 32, 5, fill=shade(PAPER, 0.12), stroke=None)


def item52():
    """The thawed fish, still glistening."""
    f = "#f29e8e"
    o = [shadow()]
    body = "M12,50 C24,26 60,24 74,48 C60,72 24,72 12,50 Z"
    o.append(path("M70,48 L92,30 Q96,48 92,66 Z", fill=shade(f, 0.15), sw=4))
    o.append(shaded(body, f, 44, 50, sw=4, hi=path("M24,42 Q34,34 46,34", stroke=light(f, 0.55), sw=4)))
    o.append(path("M34,38 Q42,50 34,62", stroke=shade(f, 0.35), sw=3))
    o.append(circle(26, 46, 5, fill=WHITE, sw=2.5) + circle(27, 46, 2.5, fill=OUT, stroke=None))
    o.append(A.drop(84, 18, 0.45, fill=ICE) + A.sparkle(20, 20, 7, fill=WHITE) + A.sparkle(60, 16, 5))
    return document(100, 100, o)


def item67():
    """A wooden bucket of steaming hot water."""
    o = [shadow(), path("M20,40 Q50,4 80,40", stroke=OUT, sw=7), path("M20,40 Q50,4 80,40", stroke=METAL, sw=3)]
    body = "M16,42 L84,42 L76,88 Q50,94 24,88 Z"
    o.append(shaded(body, WOOD, 50, 66, sw=4))
    for y in (54, 76):
        o.append(path("M%d,%d Q50,%d %d,%d" % (17 + (y - 42) * 0.17, y, y + 5, 83 - (y - 42) * 0.17, y), stroke=OUT,
                      sw=6) + path("M%d,%d Q50,%d %d,%d" % (17 + (y - 42) * 0.17, y, y + 5, 83 - (y - 42) * 0.17, y),
                                   stroke=METAL, sw=3))
    o.append(ellipse(50, 42, 34, 9, fill=light(SKY, 0.3), stroke=OUT, sw=4))
    o.append(A.steam(50, 32, 0.6, color="#b8d8e8"))
    return document(100, 100, o)


def pictures():
    out = {D + "bg.svg": background(), D + "ice.svg": ice(), D + "puddle.svg": puddle(),
           D + "melt_steam.svg": melt_steam(), D + "steam.svg": steam(), D + "slosh.svg": slosh(),
           D + "stove.svg": stove(), D + "snowman.svg": snowman(), D + "hat.svg": hat(),
           D + "sparkles.svg": sparkles(), D + "bird_fly.svg": bird_fly(), D + "bird.svg": bird(),
           D + "birdhouse.svg": birdhouse(False), D + "birdhouse_open.svg": birdhouse(True),
           D + "branch.svg": branch(), D + "wire.svg": wire(), D + "porch.svg": porch()}
    for k in range(3):
        out[D + "bulb_%d.svg" % k] = bulb(k)
    out[I + "item52.svg"] = item52()
    out[I + "item67.svg"] = item67()
    return out
