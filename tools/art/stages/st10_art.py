"""Stage 10 pictures: the snowy yard, two snowy pines, the snowman, the hot-drinks machine."""

import math

from kit import *  # noqa: F401,F403

D = "assets/stages/st10/"
SNOW = "#fbfdff"
SNOW_S = "#d5e6f2"
PINE = "#4f9e6a"
ICE = "#bfe6f7"
MACH = "#5b8fc9"


def snow_blob(cx, cy, rx, ry, phase=0.0):
    return path(blob(cx, cy, rx, ry, 8, 0.12, phase), fill=SNOW, stroke=mix(SNOW_S, OUT, 0.35), sw=4)


def background():
    W, H = SCENE_W, SCENE_H
    o = [vgrad("sky", 0, 700, [(0, "#bcd9ef"), (100, "#f3f0f6")]),
         rect(0, 0, W, 720, 0, fill="url(#sky)", stroke=None)]
    # falling snow flakes
    for i in range(60):
        x = (i * 337) % W
        y = (i * 151) % 640 + 20
        o.append(circle(x, y, 4 + i % 3, fill=WHITE, stroke=None, opacity=0.9))
    # far snowy hills and pines
    o.append(path(bleed("M0,600 C260,480 520,520 760,590 C1000,500 1300,470 1560,560 C1760,510 1900,520 1970,560 "
                        "L1970,720 L0,720 Z"), fill="#e6f0f8", stroke=SNOW_S, sw=4))
    for x, s in ((120, 0.6), (700, 0.5), (1330, 0.55), (1500, 0.45), (1880, 0.6)):
        o.append(group(path("M0,-150 L60,0 L-60,0 Z", fill=light(PINE, 0.35), stroke=mix(PINE, WHITE, 0.3), sw=4)
                       + path("M0,-150 L22,-96 Q0,-86 -22,-96 Z", fill=WHITE, stroke=None), x, 640, s))
    # a little cabin in view 1
    cab = [rect(40, 420, 230, 230, 8, fill="#c98b55", stroke=OUT, sw=6),
           path("M20,430 L155,320 L290,430 Z", fill=CORAL, stroke=OUT, sw=6),
           path("M14,434 Q155,300 296,434 Q250,420 200,432 Q150,410 100,432 Q60,418 14,434 Z", fill=SNOW,
                stroke=mix(SNOW_S, OUT, 0.35), sw=4),
           rect(80, 480, 80, 70, 8, fill=SUN, stroke=OUT, sw=5), line(120, 480, 120, 550, stroke=OUT, sw=4),
           line(80, 515, 160, 515, stroke=OUT, sw=4), rect(190, 520, 56, 130, 6, fill=WOOD_D, stroke=OUT, sw=5)]
    for i in range(5):
        cab.append(line(44, 440 + 42 * i, 266, 440 + 42 * i, stroke=shade("#c98b55", 0.15), sw=3))
    o.append("".join(cab))
    # the snowy ground
    o.append(vgrad("snow", 660, H, [(0, "#ffffff"), (100, "#e3eef7")]))
    o.append(path(bleed("M0,680 Q400,650 860,684 Q1300,714 1970,676 L1970,%d L0,%d Z" % (H + 8, H + 8)), fill="url(#snow)",
                  stroke=SNOW_S, sw=5))
    for x, y in ((120, 1200), (420, 900), (760, 1180), (1030, 1010), (1300, 1190), (1480, 980), (1800, 1180)):
        o.append(path("M%d,%d q30,-14 60,0" % (x, y), stroke=SNOW_S, sw=4))
    # view 1: the snowman (his left arm is the stick giver). Drawn at 0.8 about his foot, so that his
    # hat stays below the view arrows; the strokes are widened to match.
    k = 0.8
    sm = [ellipse(600, 960, 110, 16, fill=SNOW_S, stroke=None),
          shaded_ellipse(600, 880, 92, 84, SNOW, sw=6 / k, hi=False),
          shaded_ellipse(600, 746, 66, 60, SNOW, sw=6 / k, hi=False),
          shaded_ellipse(600, 640, 50, 46, SNOW, sw=6 / k, hi=False),
          path("M660,740 L730,690 M706,706 L716,680 M706,706 L732,712", stroke="#8a5a34", sw=7 / k),
          path("M552,690 Q600,714 648,690 L650,676 Q600,698 550,676 Z", fill=CORAL, stroke=OUT, sw=4 / k),
          path("M630,690 L650,740 L628,742 L618,694 Z", fill=CORAL, stroke=OUT, sw=4 / k),
          rect(560, 560, 80, 46, 8, fill=OUT, stroke=OUT, sw=4 / k), rect(548, 600, 104, 12, 5, fill=OUT, sw=6 / k),
          rect(560, 590, 80, 10, 0, fill=CORAL, stroke=None),
          circle(584, 632, 6, fill=OUT, stroke=None), circle(616, 632, 6, fill=OUT, stroke=None),
          path("M598,644 L628,654 L598,656 Z", fill="#f2a25e", stroke=OUT, sw=3 / k),
          path("M582,662 Q600,672 618,662", stroke=OUT, sw=3 / k)]
    for y in (730, 760, 860):
        sm.append(circle(600, y, 7, fill=OUT, stroke=None))
    o.append('<g transform="translate(575 960) scale(%s) translate(-600 -960)">%s</g>' % (k, "".join(sm)))
    # view 3: a bench under snow and a sled
    o.append(rect(1800, 840, 140, 20, 6, fill=WOOD, stroke=OUT, sw=5) + rect(1810, 860, 16, 70, 4, fill=WOOD_D,
                                                                           stroke=OUT, sw=4)
             + rect(1914, 860, 16, 70, 4, fill=WOOD_D, stroke=OUT, sw=4) + snow_blob(1870, 836, 76, 14))
    o.append(path("M1340,990 L1520,990 Q1560,990 1560,960", stroke=OUT, sw=6)
             + rect(1350, 940, 170, 30, 10, fill=CORAL, stroke=OUT, sw=5)
             + line(1370, 970, 1370, 990, stroke=OUT, sw=5) + line(1500, 970, 1500, 990, stroke=OUT, sw=5))
    return document(W, H, o)


def pine(snow):
    """A pine with 4 tiers; `snow` of them (from the top) still carry their snow. Foot at (200, 640)."""
    o = [ellipse(200, 640, 120, 16, fill=SNOW_S, stroke=None),
         rect(178, 540, 44, 100, 8, fill="#9a6a3f", stroke=OUT, sw=5)]
    tiers = [(560, 190, 150), (440, 160, 140), (330, 130, 130), (230, 95, 120)]
    for i, (base, hw, h) in enumerate(tiers):
        d = "M200,%d L%d,%d Q200,%d %d,%d Z" % (base - h - 40, 200 + hw, base, base + 24, 200 - hw, base)
        o.append(shaded(d, PINE, 200, base - h / 2, sw=6))
        o.append(path("M%d,%d Q200,%d %d,%d" % (200 - hw * 0.6, base - 6, base + 6, 200 + hw * 0.6, base - 6),
                      stroke=shade(PINE, 0.25), sw=4))
    for i, (base, hw, h) in enumerate(reversed(tiers)):
        if i < snow:
            b2, w2 = base, hw
            d = ("M200,%d C%d,%d %d,%d %d,%d Q%d,%d %d,%d Q200,%d %d,%d Q%d,%d %d,%d C%d,%d %d,%d 200,%d Z"
                 % (b2 - h - 42, 200 + w2 * 0.3, b2 - h - 10, 200 + w2 * 0.7, b2 - h * 0.45, 200 + w2 * 0.82,
                    b2 - h * 0.3, 200 + w2 * 0.55, b2 - h * 0.18, 200 + w2 * 0.3, b2 - h * 0.3, b2 - h * 0.16,
                    200 - w2 * 0.3, b2 - h * 0.3, 200 - w2 * 0.55, b2 - h * 0.18, 200 - w2 * 0.82, b2 - h * 0.3,
                    200 - w2 * 0.7, b2 - h * 0.45, 200 - w2 * 0.3, b2 - h - 10, b2 - h - 42))
            o.append(path(d, fill=SNOW, stroke=mix(SNOW_S, OUT, 0.35), sw=4))
    if snow == 0:
        o.append(A.star(200, 60, 22, fill=SUN, sw=4))
    return document(400, 670, o)


def snow_clump():
    return document(80, 60, snow_blob(40, 30, 32, 20, 0.4))


def fish_ice():
    o = [path(rrect(8, 10, 104, 80, 18), fill=ICE, stroke=mix(ICE, OUT, 0.5), sw=4),
         group(A.fish(0, 0, 1.2, fill="#6fb0dc"), 60, 50),
         path(rrect(8, 10, 104, 80, 18), fill=light(ICE, 0.4), stroke=None, opacity=0.35),
         path("M22,24 L40,22", stroke=WHITE, sw=5), path("M22,36 L28,36", stroke=WHITE, sw=5),
         path("M60,8 L60,-2", stroke=mix(ICE, OUT, 0.5), sw=4)]
    return document(120, 110, group(o, 0, 10))


def robin():
    c = "#9a6a3f"
    o = [ellipse(36, 34, 24, 20, fill=c, stroke=OUT, sw=4), ellipse(32, 40, 14, 12, fill=CORAL, stroke=None),
         circle(48, 22, 13, fill=c, stroke=OUT, sw=4), circle(51, 20, 3, fill=OUT, stroke=None),
         path("M60,22 L68,25 L60,28 Z", fill=SUN, stroke=OUT, sw=2.5),
         path("M14,30 L2,24 L6,38 Z", fill=shade(c, 0.2), stroke=OUT, sw=3)]
    return document(70, 60, o)


def arm():
    c = "#8a5a34"
    o = [path("M150,70 L30,20", stroke=OUT, sw=12), path("M150,70 L30,20", stroke=c, sw=6),
         path("M62,34 L44,8 M50,28 L18,36 M30,20 L10,6", stroke=OUT, sw=9),
         path("M62,34 L44,8 M50,28 L18,36 M30,20 L10,6", stroke=c, sw=4)]
    return document(160, 90, o)


def machine(state):
    c = MACH
    o = [ellipse(120, 440, 116, 10, fill=SNOW_S, stroke=None)]
    body = rrect(14, 40, 212, 396, 22)
    o.append(shaded(body, c, 120, 238, sw=6))
    o.append(rect(30, 64, 180, 150, 12, fill=light(c, 0.55), stroke=OUT, sw=5))
    # a big steaming cup on the front panel
    o.append(path("M80,110 L160,110 L150,190 Q120,200 90,190 Z", fill=CREAM, stroke=OUT, sw=5))
    o.append(path("M158,124 Q190,130 170,170 L152,166", stroke=OUT, sw=5))
    o.append(rect(80, 130, 80, 22, 0, fill=CORAL, stroke=None))
    o.append(path("M80,110 L160,110 L150,190 Q120,200 90,190 Z", stroke=OUT, sw=5))
    o.append(A.steam(120, 100, 0.7, color=WHITE))
    for i in range(3):
        o.append(rect(40 + i * 56, 236, 44, 24, 8, fill=SUN if state == 3 and i == 1 else light(c, 0.35),
                      stroke=OUT, sw=3.5))
    o.append(rect(176, 280, 30, 50, 8, fill=shade(c, 0.25), stroke=OUT, sw=4))
    o.append(rect(188, 288, 6, 30, 3, fill=OUT, stroke=None))
    o.append(rect(40, 330, 120, 80, 14, fill=shade(c, 0.4), stroke=OUT, sw=5))
    o.append(path("M4,50 Q20,20 70,26 Q120,14 170,26 Q220,20 236,50 Q200,44 170,54 Q120,40 70,54 Q30,44 4,50 Z",
                  fill=SNOW, stroke=mix(SNOW_S, OUT, 0.35), sw=4))
    if state == 3:
        o.append(path("M150,70 l-16,40 l20,8 l-18,44", stroke=OUT, sw=5))
        o.append(A.star(40, 40, 14, fill=SUN) + A.star(210, 70, 11, fill=SUN))
    return document(240, 450, o)


def cup():
    o = [path("M8,10 L42,10 L36,64 Q25,68 14,64 Z", fill=CREAM, stroke=OUT, sw=4),
         rect(9, 24, 32, 12, 0, fill=CORAL, stroke=None), path("M8,10 L42,10 L36,64 Q25,68 14,64 Z", stroke=OUT, sw=4)]
    return document(50, 70, o)


def pictures():
    out = {D + "bg.svg": background(), D + "snow_clump.svg": snow_clump(), D + "fish_ice.svg": fish_ice(),
           D + "robin.svg": robin(), D + "arm.svg": arm(), D + "machine_1.svg": machine(1),
           D + "machine_3.svg": machine(3), D + "cup.svg": cup()}
    for s in range(5):
        out[D + "pine_%d.svg" % s] = pine(s)
    return out
