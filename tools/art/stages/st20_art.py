"""Stage 20 pictures: a beach camp with a pier, the smiling sun, the driftwood bonfire, the beach bag
and bucket, the fishing float and splash, the sandcastle, and items 40-45 (rod, reel, fishing rod,
magnifying glass, raw fish, grilled fish)."""

from kit import *  # noqa: F401,F403

D = "assets/stages/st20/"
SAND = "#f3d9a4"
SEA = "#6fbfd8"
FIRE = "#f6a13a"
ROD = "#b07b52"


def background():
    W, H = SCENE_W, SCENE_H
    hz = 560
    o = [vgrad("sky", 0, hz, [(0, "#9fd8f0"), (100, "#fff1dc")]),
         vgrad("sea", hz, H, [(0, "#8fd0e4"), (100, SEA)]),
         vgrad("sand", 700, H, [(0, SAND), (100, shade(SAND, 0.08))]),
         rect(0, 0, W, hz + 10, 0, fill="url(#sky)", stroke=None)]
    for cx, cy, s in ((180, 160, 1.0), (640, 110, 0.7), (1350, 200, 0.9), (1800, 120, 0.8)):
        o.append(cloud(cx, cy, s))
    o.append(rect(0, hz, W, H - hz, 0, fill="url(#sea)", stroke=None))
    o.append(line(0, hz, W, hz, stroke=shade(SEA, 0.2), sw=4))
    for x in range(40, W, 160):
        o.append(path("M%d,%d q20,-10 40,0" % (x, hz + 40 + (x % 3) * 30), stroke=WHITE, sw=4))
    # a sailing boat far away
    o.append(path("M460,540 L540,540 L528,556 L472,556 Z", fill=CORAL, stroke=OUT, sw=3))
    o.append(path("M500,536 L500,488 L530,536 Z", fill=WHITE, stroke=OUT, sw=3))
    # the shore: sand over the left two views, the sea on the right of view 3
    o.append(path(bleed("M0,700 C400,680 900,690 1300,720 C1420,740 1480,860 1500,%d L0,%d Z" % (H + 8, H + 8)), fill="url(#sand)",
                  stroke=shade(SAND, 0.25), sw=5))
    o.append(path("M1300,720 C1420,740 1480,860 1500,1280", stroke=WHITE, sw=8))
    for i, (sx, sy) in enumerate(((120, 1000), (420, 780), (760, 1010), (1100, 800), (1240, 1000), (620, 860))):
        o.append(A.star(sx, sy, 10, fill="#f7a8a0", sw=3) if i % 2 else
                 ellipse(sx, sy, 16, 10, fill=WHITE, stroke=shade(SAND, 0.4), sw=3))
    # view 1: a striped umbrella over the cat's spot
    o.append(line(470, 330, 470, 720, stroke=OUT, sw=8) + line(470, 330, 470, 720, stroke=WHITE, sw=4))
    umb = "M140,360 Q470,170 800,360 Z"
    o.append(path(umb, fill=CORAL, stroke=OUT, sw=6))
    o.append(path("M250,360 Q330,230 470,225 Q400,260 360,360 Z", fill=WHITE, stroke=None))
    o.append(path("M580,360 Q610,260 470,225 Q640,240 690,360 Z", fill=WHITE, stroke=None))
    o.append(path(umb, fill="none", stroke=OUT, sw=6))
    # view 3: the pier running out over the water
    o.append(rect(1420, 780, 420, 36, 6, fill=WOOD, stroke=OUT, sw=6))
    for x in range(1430, 1840, 40):
        o.append(line(x, 782, x, 814, stroke=shade(WOOD, 0.25), sw=3))
    for x in (1460, 1600, 1760):
        o.append(rect(x, 816, 22, 120, 5, fill=WOOD_D, stroke=OUT, sw=4))
    o.append(rect(1820, 720, 24, 100, 5, fill=WOOD_D, stroke=OUT, sw=4))
    o.append(circle(1832, 716, 12, fill=CORAL, stroke=OUT, sw=4))
    return document(W, H, o)


def bag():
    """A beach bag, 200 x 130, its foot at (100, 120)."""
    o = [ellipse(100, 124, 92, 9, fill=shade(SAND, 0.2), stroke=None),
         path("M50,30 Q100,-14 150,30", stroke=OUT, sw=10), path("M50,30 Q100,-14 150,30", stroke=SKY, sw=5),
         shaded("M16,30 L184,30 L168,120 L32,120 Z", SKY, 100, 75, sw=6)]
    for y in (56, 86):
        o.append(line(24, y, 176, y, stroke=WHITE, sw=8))
    o.append(A.star(100, 72, 14, fill=SUN, sw=3))
    return document(200, 130, o)


def bucket():
    o = [ellipse(70, 114, 60, 7, fill=shade(SAND, 0.2), stroke=None),
         path("M22,30 Q70,-20 118,30", stroke=OUT, sw=5),
         shaded("M16,30 L124,30 L110,112 L30,112 Z", SUN, 70, 70, sw=6),
         rect(10, 22, 120, 16, 7, fill=light(SUN, 0.2), stroke=OUT, sw=5),
         A.star(70, 74, 12, fill=CORAL, sw=3)]
    return document(140, 120, o)


def sun_pic():
    o = []
    for a in range(0, 360, 30):
        o.append(group(path("M-10,-62 L0,-84 L10,-62 Z", fill=SUN, stroke=OUT, sw=4), 90, 90, 1.0, a))
    o.append(shaded_ellipse(90, 90, 56, 56, SUN, sw=6))
    o.append(path("M68,84 Q74,78 80,84", stroke=OUT, sw=4) + path("M100,84 Q106,78 112,84", stroke=OUT, sw=4))
    o.append(path("M74,104 Q90,118 106,104", stroke=OUT, sw=4))
    o.append(circle(64, 100, 8, fill=light(CORAL, 0.3), stroke=None) + circle(116, 100, 8, fill=light(CORAL, 0.3),
                                                                             stroke=None))
    return document(180, 180, o)


def wood():
    """Driftwood in a ring of stones, 240 x 90, its middle at (120, 70)."""
    o = []
    for k, (x, y) in enumerate(((30, 70), (70, 82), (120, 86), (170, 82), (210, 70))):
        o.append(ellipse(x, y, 24, 14, fill="#c8c2b8" if k % 2 else "#d8d2c8", stroke=OUT, sw=4))
    o.append(group(rect(-70, -10, 140, 20, 10, fill="#c9a27a", stroke=OUT, sw=5), 120, 56, 1.0, 18))
    o.append(group(rect(-70, -10, 140, 20, 10, fill="#b98f66", stroke=OUT, sw=5), 120, 56, 1.0, -18))
    o.append(group(rect(-50, -9, 100, 18, 9, fill="#d2ad85", stroke=OUT, sw=5), 120, 44, 1.0, 0))
    return document(240, 90, o)


def flames():
    """Flames, 180 x 190, their foot at (90, 170)."""
    outer = "M90,10 C120,60 160,80 150,130 C146,160 120,176 90,176 C60,176 34,160 30,130 C24,96 60,84 70,40 " \
            "C80,70 90,60 90,10 Z"
    inner = "M92,70 C108,100 124,110 120,140 C118,158 104,166 90,166 C76,166 62,158 62,140 C62,118 82,110 92,70 Z"
    o = [path(outer, fill=FIRE, stroke=OUT, sw=5), path(inner, fill=SUN, stroke=None),
         ellipse(90, 150, 16, 12, fill=light(SUN, 0.5), stroke=None)]
    return document(180, 190, o)


def smoke():
    return document(120, 120, [path(blob(60, 70, 40, 30, 7, 0.25), fill="#e8e4ee", stroke="#b8b2c4", sw=3),
                               path(blob(70, 34, 24, 18, 6, 0.25), fill="#eeeaf2", stroke="#b8b2c4", sw=3)])


def beam():
    return document(60, 620, [rect(22, 0, 16, 620, 8, fill="#fff6b0", stroke=None, opacity=0.8),
                              rect(27, 0, 6, 620, 3, fill=WHITE, stroke=None)])


def float_pic():
    o = [line(20, 0, 20, 14, stroke=OUT, sw=3),
         ellipse(20, 34, 14, 18, fill=WHITE, stroke=OUT, sw=4),
         path("M6,30 Q20,8 34,30 Z", fill=CORAL, stroke=OUT, sw=4)]
    return document(40, 60, o)


def splash():
    o = []
    for a in (-60, -30, 0, 30, 60):
        o.append(group(path("M-8,0 Q0,-50 8,0 Z", fill=light(SEA, 0.4), stroke=shade(SEA, 0.3), sw=3), 90, 80, 1.0,
                       a))
    o.append(ellipse(90, 84, 70, 12, fill=light(SEA, 0.3), stroke=shade(SEA, 0.3), sw=3))
    return document(180, 100, o)


def ripples():
    return document(220, 60, [ellipse(110, 30, 100, 20, fill="none", stroke=WHITE, sw=4),
                              ellipse(110, 30, 60, 12, fill="none", stroke=WHITE, sw=4),
                              float_body(110, 18)])


def float_body(x, y):
    return group([ellipse(0, 8, 10, 12, fill=WHITE, stroke=OUT, sw=3), path("M-10,6 Q0,-10 10,6 Z", fill=CORAL,
                                                                            stroke=OUT, sw=3)], x, y)


def sandcastle(flat):
    o = [ellipse(90, 150, 84, 10, fill=shade(SAND, 0.25), stroke=None)]
    c = "#ecc27e"
    if flat:
        o.append(path(blob(90, 128, 80, 26, 9, 0.14), fill=c, stroke=OUT, sw=5))
        o.append(group(path("M0,0 L0,-30 L20,-22 L0,-14", fill=CORAL, stroke=OUT, sw=3), 120, 118, 1.0, 40))
        for x in (54, 90, 126):
            o.append(circle(x, 126, 4, fill=shade(c, 0.3), stroke=None))
    else:
        o.append(rect(20, 90, 140, 60, 6, fill=c, stroke=OUT, sw=5))
        for x in (20, 60, 100, 140):
            o.append(rect(x, 78, 20, 16, 2, fill=c, stroke=OUT, sw=4))
        o.append(rect(60, 40, 60, 52, 6, fill=light(c, 0.1), stroke=OUT, sw=5))
        o.append(path("M60,42 L90,8 L120,42 Z", fill=c, stroke=OUT, sw=5))
        o.append(line(90, 8, 90, -2, stroke=OUT, sw=3) + path("M90,-2 L110,4 L90,10", fill=CORAL, stroke=OUT, sw=3))
        o.append(path("M80,150 L80,122 Q90,110 100,122 L100,150 Z", fill=shade(c, 0.35), stroke=OUT, sw=4))
        o.append(A.star(130, 118, 8, fill="#f7a8a0", sw=2.5))
    return document(180, 160, o)


# ---------------------------------------------------------------- items

def shadow():
    return ellipse(50, 90, 32, 5, fill=shade(PAPER, 0.12), stroke=None)


def rod_pole(x0=14, y0=86, x1=86, y1=12):
    return (line(x0, y0, x1, y1, stroke=OUT, sw=10) + line(x0, y0, x1, y1, stroke=ROD, sw=5)
            + line(x0, y0, x0 + 18, y0 - 18, stroke=OUT, sw=12) + line(x0, y0, x0 + 18, y0 - 18, stroke=CORAL, sw=7))


def item40():
    """The bare rod."""
    return document(100, 100, [shadow(), rod_pole(), circle(86, 12, 4, fill=SUN, stroke=OUT, sw=2)])


def reel_body(x, y, s=1.0):
    return group([circle(0, 0, 22, fill=METAL, stroke=OUT, sw=4), circle(0, 0, 12, fill=light(SKY, 0.2), stroke=OUT,
                                                                         sw=3),
                  line(0, 0, 20, 14, stroke=OUT, sw=4), circle(20, 14, 5, fill=CORAL, stroke=OUT, sw=2.5)], x, y, s)


def item41():
    return document(100, 100, [shadow(), reel_body(48, 50, 1.4), A.sparkle(84, 18, 7)])


def item42():
    """The rod with its reel and a line with a float."""
    o = [shadow(), rod_pole(), reel_body(34, 66, 0.75),
         path("M86,12 Q94,40 88,70", stroke=OUT, sw=2), float_body(88, 70)]
    return document(100, 100, o)


def item43():
    """A magnifying glass."""
    o = [shadow(), line(62, 62, 86, 86, stroke=OUT, sw=14), line(62, 62, 86, 86, stroke=WOOD, sw=8),
         circle(42, 42, 28, fill=light(SKY, 0.5), stroke=OUT, sw=7),
         circle(42, 42, 28, fill="none", stroke=SUN, sw=3),
         path("M26,34 Q30,22 42,20", stroke=WHITE, sw=5)]
    return document(100, 100, o)


def fish_body(f, grilled=False):
    o = []
    body = "M12,50 C24,28 60,24 76,48 C60,72 24,72 12,50 Z"
    o.append(path("M72,48 L94,30 Q98,48 94,66 Z", fill=shade(f, 0.15), sw=4))
    o.append(shaded(body, f, 44, 50, sw=4, hi=path("M24,42 Q34,34 46,34", stroke=light(f, 0.5), sw=4)))
    if grilled:
        for x in (34, 46, 58):
            o.append(line(x - 4, 38, x + 4, 62, stroke=shade(f, 0.5), sw=4))
    o.append(circle(26, 46, 5, fill=WHITE, sw=2.5) + circle(27, 46, 2.5, fill=OUT, stroke=None))
    return "".join(o)


def item44():
    return document(100, 100, [shadow(), fish_body("#8fb8d8"), A.drop(86, 76, 0.5)])


def item45():
    o = [shadow(), line(50, 96, 50, 20, stroke=OUT, sw=8), line(50, 96, 50, 20, stroke=WOOD, sw=4),
         fish_body("#e0a060", True), A.steam(50, 24, 0.5, color=WHITE), A.sparkle(86, 20, 7)]
    return document(100, 100, o)


def pictures():
    return {D + "bg.svg": background(), D + "bag.svg": bag(), D + "bucket.svg": bucket(), D + "sun.svg": sun_pic(),
            D + "wood.svg": wood(), D + "flames.svg": flames(), D + "smoke.svg": smoke(), D + "beam.svg": beam(),
            D + "float.svg": float_pic(), D + "splash.svg": splash(), D + "ripples.svg": ripples(),
            D + "sandcastle.svg": sandcastle(False), D + "sandcastle_flat.svg": sandcastle(True),
            "assets/items/item40.svg": item40(), "assets/items/item41.svg": item41(),
            "assets/items/item42.svg": item42(), "assets/items/item43.svg": item43(),
            "assets/items/item44.svg": item44(), "assets/items/item45.svg": item45()}
