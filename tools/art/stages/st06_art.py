"""Stage 6 pictures: the shopping street with the pet shop, its shutter, button and sign, the
shop window dark and lit, the neighbour's kennel, and the two foods."""

from kit import *  # noqa: F401,F403

D = "assets/stages/st06/"
BRICK = "#e59a78"
WALLC = "#f7dcc0"
PAVE = "#d9cbb8"
SHOPC = "#7cc6a4"
STEEL = "#b7c2cc"


def background():
    W, H = SCENE_W, SCENE_H
    o = [vgrad("sky", 0, 600, [(0, "#b8dcf0"), (100, "#fff1dc")]),
         rect(0, 0, W, 700, 0, fill="url(#sky)", stroke=None)]
    for cx, cy, s in ((160, 130, 0.9), (780, 90, 0.7), (1500, 140, 1.0)):
        o.append(cloud(cx, cy, s))
    # view 1: a house wall with a round window and flower boxes
    # (the wall runs on past the left edge, the eave's line with it)
    o.append(rect(-RUN_ON, 250, 650 + RUN_ON, 560, 0, fill=WALLC, stroke=OUT, sw=6))
    o.append(path("M%d,260 L-20,260 L320,150 L670,260 Z" % -RUN_ON, fill=CORAL, stroke=OUT, sw=6))
    o.append(circle(320, 360, 60, fill=light(SKY, 0.3), stroke=OUT, sw=6) + line(260, 360, 380, 360, stroke=OUT, sw=4)
             + line(320, 300, 320, 420, stroke=OUT, sw=4))
    for x in (60, 470):
        o.append(rect(x, 430, 110, 110, 10, fill=light(SKY, 0.3), stroke=OUT, sw=5)
                 + rect(x - 10, 540, 130, 30, 8, fill=WOOD, stroke=OUT, sw=5))
        for k in range(3):
            o.append(flower(x + 20 + k * 35, 532, 0.8, (PINK, SUN, CORAL)[k], stem=False))
    # view 2: the pet shop facade (the window opening is left for the shop clip)
    o.append(rect(660, 280, 680, 530, 0, fill=SHOPC, stroke=OUT, sw=6))
    for y in range(300, 800, 40):
        o.append(line(666, y, 1334, y, stroke=shade(SHOPC, 0.1), sw=3))
    o.append(rect(800, 585, 400, 190, 12, fill=WOOD, stroke=OUT, sw=6))
    o.append(rect(820, 600, 360, 160, 4, fill="#3d3442", stroke=None))
    o.append(rect(1230, 560, 90, 250, 10, fill=WOOD_D, stroke=OUT, sw=5) + circle(1246, 690, 6, fill=SUN,
                                                                               stroke=OUT, sw=3))
    o.append(rect(650, 260, 700, 30, 10, fill=shade(SHOPC, 0.2), stroke=OUT, sw=6))
    # view 3: a garden with the neighbour's kennel and the dog asleep
    # posts clear of the scene's edge (the last one runs off it), rails from the shop's wall
    o.append(fence(1370, W + RUN_ON, 780, 170, rails_from=1340))
    o.append(far_tree(1850, 640, 1.1))  # whole inside the last view
    ken = [path("M1520,640 L1640,540 L1760,640 Z", fill=CORAL, stroke=OUT, sw=6),
           rect(1530, 630, 220, 170, 8, fill=WOOD, stroke=OUT, sw=6),
           path("M1600,800 L1600,720 Q1640,670 1680,720 L1680,800 Z", fill="#3d3442", stroke=OUT, sw=5),
           rect(1610, 600, 60, 26, 6, fill=CREAM, stroke=OUT, sw=4)]
    o.append("".join(ken))
    o.append(A.paw_print(1640, 613, 0.6, shade(CARD, 0.1)))
    dog = [ellipse(1470, 790, 70, 36, fill="#c98b55", stroke=OUT, sw=5),
           circle(1420, 770, 34, fill="#c98b55", stroke=OUT, sw=5),
           path("M1396,752 Q1380,790 1394,800 Q1404,780 1404,758 Z", fill=shade("#c98b55", 0.3), stroke=OUT, sw=4),
           path("M1410,770 Q1416,776 1422,770 M1428,770 Q1434,776 1440,770", stroke=OUT, sw=3),
           ellipse(1402, 786, 8, 6, fill=OUT, stroke=None)]
    o.append("".join(dog) + A.zzz(1440, 700, 0.9))
    o.append(A.bowl(1560, 840, 0.6))
    # the pavement
    o.append(rect(0, 800, W, H - 800, 0, fill=PAVE, stroke=None))
    o.append(line(0, 806, W, 806, stroke=OUT, sw=6))
    for x in range(160, W, 160):
        o.append(line(x, 806, x - 60, H, stroke=shade(PAVE, 0.12), sw=4))
    o.append(line(0, 1000, W, 1000, stroke=shade(PAVE, 0.12), sw=4))
    # a street lamp and a bench in view 1
    o.append(rect(560, 430, 16, 380, 6, fill="#55606e", stroke=OUT, sw=4) + path("M536,430 L600,430 L588,392 "
                                                                                "L548,392 Z", fill=SUN, stroke=OUT,
                                                                                sw=5))
    return document(W, H, o)


def sign():
    W, H = 430, 215
    o = [rect(10, 10, 410, 130, 22, fill=CREAM, stroke=OUT, sw=6),
         rect(24, 24, 382, 102, 14, fill="none", stroke=shade(CREAM, 0.2), sw=4),
         A.paw_print(110, 76, 2.0, CORAL), group(A.fish(0, 0, 1.3, fill=SKY), 215, 76),
         path("M290,66 Q282,56 292,52 Q300,50 302,60 L338,60 Q340,50 348,52 Q358,56 350,66 Q358,76 348,80 Q340,82 "
              "338,72 L302,72 Q300,82 292,80 Q282,76 290,66 Z", fill="#f3dcb8", stroke=OUT, sw=4)]
    for i in range(8):
        x = 5 + i * 52.5
        o.append(path("M%.1f,140 L%.1f,140 L%.1f,190 Q%.1f,210 %.1f,190 Z" % (x, x + 52.5, x + 52.5, x + 26, x),
                      fill=CORAL if i % 2 == 0 else CREAM, stroke=OUT, sw=4))
    o.append(rect(0, 134, 430, 16, 6, fill=shade(CORAL, 0.2), stroke=OUT, sw=4))
    return document(W, H, o)


def shutter():
    W, H = 370, 165
    o = [rect(4, 0, 362, 160, 6, fill=STEEL, stroke=OUT, sw=5)]
    for y in range(16, 160, 18):
        o.append(line(8, y, 362, y, stroke=shade(STEEL, 0.25), sw=3) + line(8, y + 3, 362, y + 3,
                                                                            stroke=light(STEEL, 0.4), sw=2))
    o.append(rect(4, 140, 362, 22, 6, fill=shade(STEEL, 0.15), stroke=OUT, sw=5))
    o.append(rect(160, 146, 50, 10, 5, fill=OUT, stroke=None))
    return document(W, H, o)


def button():
    W, H = 110, 150
    o = [ellipse(55, 146, 40, 5, fill=shade(PAVE, 0.2), stroke=None),
         rect(45, 70, 20, 76, 5, fill="#55606e", stroke=OUT, sw=4),
         rect(10, 10, 90, 70, 16, fill=SUN, stroke=OUT, sw=5),
         circle(55, 44, 24, fill=shade(CORAL, 0.3), stroke=OUT, sw=4),
         circle(55, 40, 22, fill=CORAL, stroke=OUT, sw=4),
         path("M44,32 Q50,26 58,26", stroke=light(CORAL, 0.5), sw=4),
         path("M55,50 L55,32 M47,39 L55,30 L63,39", stroke=CREAM, sw=4)]
    return document(W, H, o)


def window(lit):
    W, H = 360, 160
    o = []
    if not lit:
        o.append(rect(0, 0, W, H, 0, fill="#3d3442", stroke=None))
        return document(W, H, o)
    o.append(rect(0, 0, W, H, 0, fill="#fbe6b8", stroke=None))
    o.append(path("M180,0 L180,20", stroke=OUT, sw=3) + path("M160,20 L200,20 L190,34 L170,34 Z", fill=SUN,
                                                                 stroke=OUT, sw=3))
    o.append(A.cat_svg(A.Cat(coat="grey", pattern="tuxedo", eye="amber", expression="happy"), "head", 180, 92, 0.34))
    for x in (30, 320):
        o.append(rect(x - 14, 40, 28, 40, 6, fill=(SKY if x < 100 else PINK), stroke=OUT, sw=3))
    o.append(rect(0, 128, W, 32, 0, fill=WOOD, stroke=OUT, sw=4))
    o.append(line(0, 132, W, 132, stroke=light(WOOD, 0.3), sw=3))
    return document(W, H, o)


def item71():
    c = SHOPC
    o = [ellipse(50, 92, 30, 5, fill=shade(PAPER, 0.12), stroke=None),
         path("M26,14 L74,14 L82,84 Q50,92 18,84 Z", fill=c, stroke=OUT, sw=4),
         path("M62,18 L74,16 L80,82 L66,86 Z", fill=shade(c, 0.15), stroke=None),
         path("M26,14 L74,14 L82,84 Q50,92 18,84 Z", stroke=OUT, sw=4),
         path("M26,14 L74,14 L72,24 L28,24 Z", fill=CREAM, stroke=OUT, sw=3),
         circle(50, 52, 18, fill=CREAM, stroke=OUT, sw=3),
         A.cat_svg(A.Cat(coat="orange", pattern="tabby", eye="green", expression="happy"), "head", 50, 54, 0.11),
         group(A.fish(0, 0, 0.4, fill=SKY), 50, 78), path("M30,30 L28,70", stroke=light(c, 0.5), sw=4)]
    return document(100, 100, o)


def item72():
    c = "#f2a25e"
    o = [ellipse(50, 92, 30, 5, fill=shade(PAPER, 0.12), stroke=None),
         path("M24,20 L76,20 L80,86 Q50,92 20,86 Z", fill=c, stroke=OUT, sw=4),
         path("M24,20 L76,20 L80,86 Q50,92 20,86 Z", stroke=OUT, sw=4),
         path("M24,20 Q30,10 36,20 Q42,10 50,20 Q58,10 64,20 Q70,10 76,20", fill=c, stroke=OUT, sw=3),
         path("M34,54 Q28,46 36,42 Q42,40 44,48 L58,48 Q60,40 66,42 Q74,46 68,54 Q74,62 66,66 Q60,68 58,60 L44,60 "
              "Q42,68 36,66 Q28,62 34,54 Z", fill=CREAM, stroke=OUT, sw=3),
         path("M28,28 L26,78", stroke=light(c, 0.5), sw=4)]
    return document(100, 100, o)


def pictures():
    return {D + "bg.svg": background(), D + "sign.svg": sign(), D + "shutter.svg": shutter(),
            D + "button.svg": button(), D + "window_dark.svg": window(False), D + "window_lit.svg": window(True),
            "assets/items/item71.svg": item71(), "assets/items/item72.svg": item72()}
