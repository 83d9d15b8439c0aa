"""Stage 18 pictures: a summer night fair at a shrine: paper lanterns, the big paper tiger, the little
puppet theatre with its bell, curtain and cat puppet, and the fish-shaped cake (item 59)."""

from kit import *  # noqa: F401,F403

D = "assets/stages/st18/"
NIGHT = ("#6f6aa8", "#f7c89a")
TIGER = "#f5a544"
TIGER_S = "#6b4a32"
CURTAIN = "#d9534f"
BOOTH = "#e7b36a"


def bunting(x0, x1, y, sag=40):
    o = [path("M%d,%d Q%d,%d %d,%d" % (x0, y, (x0 + x1) / 2, y + sag * 2, x1, y), stroke=OUT, sw=3)]
    n = int((x1 - x0) / 60)
    cols = (CORAL, SUN, LEAF, SKY, PINK)
    for i in range(1, n):
        t = i / n
        px = x0 + (x1 - x0) * t
        py = (1 - t) ** 2 * y + 2 * (1 - t) * t * (y + sag * 2) + t * t * y
        o.append(polygon([(px - 16, py), (px + 16, py), (px, py + 30)], fill=cols[i % 5], stroke=OUT, sw=3))
    return "".join(o)


def background():
    W, H = SCENE_W, SCENE_H
    gy = 720
    o = [vgrad("sky", 0, gy, [(0, NIGHT[0]), (100, NIGHT[1])]),
         vgrad("gnd", gy, H, [(0, "#e3c293"), (100, "#d2ab79")]),
         rect(0, 0, W, gy + 40, 0, fill="url(#sky)", stroke=None)]
    for sx, sy, r in ((90, 80, 6), (300, 150, 5), (700, 70, 7), (1000, 130, 6), (1320, 60, 6), (1500, 150, 5),
                      (1720, 90, 7), (1940, 160, 5)):
        o.append(A.star(sx, sy, r, fill="#fff2b0", sw=2.5))
    # fireworks far away
    for fx, fy, c in ((420, 200, PINK), (1380, 180, SUN)):
        for a in range(0, 360, 30):
            o.append(group(line(0, -22, 0, -46, stroke=c, sw=5), fx, fy, 1.0, a))
        o.append(circle(fx, fy, 8, fill=WHITE, stroke=None))
    # distant trees and the shrine gate in view 2
    o.append(path(run_off("M0,640 C200,580 360,600 560,640 C760,580 1000,590 1200,640 C1400,580 1700,590 1970,640 "
                          "L1970,760 L0,760 Z"), fill="#5f7d6a", stroke="#4f6b5a", sw=4))
    gate = [rect(790, 330, 28, 400, 6, fill=CORAL, stroke=OUT, sw=5), rect(1152, 330, 28, 400, 6, fill=CORAL,
                                                                              stroke=OUT, sw=5),
            path("M730,300 Q985,270 1240,300 L1234,330 Q985,304 736,330 Z", fill=CORAL, stroke=OUT, sw=6),
            rect(760, 360, 450, 24, 6, fill=CORAL, stroke=OUT, sw=5),
            rect(960, 330, 50, 40, 4, fill=shade(CORAL, 0.2), stroke=OUT, sw=4)]
    o.extend(gate)
    # ground (gravel yard) with stepping stones
    o.append(path(run_off("M0,%d Q985,%d 1970,%d L1970,%d L0,%d Z" % (gy, gy - 10, gy, H + 8, H + 8)),
                  fill="url(#gnd)", stroke=shade("#e3c293", 0.25), sw=5))
    for i, (sx, sy) in enumerate(((120, 1000), (460, 990), (760, 1010), (1180, 1000), (1420, 1010), (1760, 995),
                                  (620, 770), (1300, 780), (1900, 780))):
        o.append(ellipse(sx, sy, 10 + (i % 3) * 4, 5 + (i % 2) * 2, fill=shade("#e3c293", 0.2), stroke=None))
    # strings the lanterns hang from
    o.append(line(0, 200, 1970, 200, stroke=OUT, sw=3))
    for x in (520, 800, 1170, 1840):
        o.append(line(x, 200, x, 210, stroke=OUT, sw=3))
    o.append(bunting(0, 640, 110, 30) + bunting(1330, 1970, 110, 30))
    # view 1: a food stall counter behind the cat
    stall = [rect(30, 430, 560, 260, 10, fill="#f3d9b1", stroke=OUT, sw=6),
             path("M10,440 L610,440 L580,370 L40,370 Z", fill=CORAL, stroke=OUT, sw=6)]
    for i in range(6):
        stall.append(path("M%d,370 L%d,440" % (90 + 90 * i, 80 + 96 * i), stroke=WHITE, sw=10))
    stall.append(path("M10,440 L610,440 L580,370 L40,370 Z", fill="none", stroke=OUT, sw=6))
    o.extend(stall)
    return document(W, H, o)


def lantern(on):
    """Paper lantern hanging from a string, 110 x 200; hangs from (55, 0)."""
    c = "#ffd27a" if on else "#e8dccb"
    o = [line(55, 0, 55, 50, stroke=OUT, sw=3),
         rect(36, 44, 38, 14, 4, fill=OUT, stroke=None)]
    body = "M55,56 C10,60 6,150 55,156 C104,150 100,60 55,56 Z"
    o.append(shaded(body, c, 55, 106, sw=5))
    for dy in (80, 106, 132):
        o.append(path("M20,%d Q55,%d 90,%d" % (dy, dy + 6, dy), stroke=shade(c, 0.25), sw=3))
    if on:
        o.append(ellipse(55, 106, 16, 26, fill=light(c, 0.6), stroke=None))
    o.append(circle(55, 106, 12, fill=CORAL if on else shade(c, 0.2), stroke=None))
    o.append(rect(38, 154, 34, 12, 4, fill=OUT, stroke=None))
    o.append(line(55, 166, 55, 192, stroke=CORAL, sw=4))
    return document(110, 200, o)


def glow():
    return document(180, 180, [circle(90, 90, 80, fill="#fff0b0", stroke=None, opacity=0.35),
                               circle(90, 90, 56, fill="#fff0b0", stroke=None, opacity=0.35)])


def tiger(state):
    """The big paper tiger, 420 x 320, feet at (210, 300)."""
    o = [ellipse(210, 304, 190, 16, fill=shade("#d2ab79", 0.25), stroke=None)]
    stripes = []
    if state == "sleep":
        body = "M40,300 C20,220 80,160 200,160 C320,160 400,210 392,300 Z"
        o.append(shaded(body, TIGER, 210, 240, sw=6))
        for x in (120, 180, 250, 320):
            stripes.append(path("M%d,168 Q%d,200 %d,230" % (x, x + 10, x - 4), stroke=TIGER_S, sw=8))
        o.extend(stripes)
        o.append(path("M392,290 Q440,270 420,230", stroke=OUT, sw=16) + path("M392,290 Q440,270 420,230",
                                                                           stroke=TIGER, sw=9))
        head = group([circle(0, 0, 78, fill=TIGER, stroke=OUT, sw=6),
                      path("M-60,-50 L-66,-96 L-24,-72 Z", fill=TIGER, stroke=OUT, sw=5),
                      path("M60,-50 L66,-96 L24,-72 Z", fill=TIGER, stroke=OUT, sw=5),
                      path("M-30,-76 Q-20,-56 -30,-40", stroke=TIGER_S, sw=7),
                      path("M30,-76 Q20,-56 30,-40", stroke=TIGER_S, sw=7),
                      ellipse(0, 24, 44, 30, fill=WHITE, stroke=OUT, sw=4),
                      path("M-40,-6 Q-28,2 -16,-6", stroke=OUT, sw=5), path("M16,-6 Q28,2 40,-6", stroke=OUT, sw=5),
                      ellipse(0, 14, 9, 6, fill=PINK, stroke=OUT, sw=3),
                      path("M-12,28 Q0,36 12,28", stroke=OUT, sw=4)], 110, 220, 1.0, -12)
        o.append(head)
    else:
        body = "M90,300 C70,200 110,140 210,140 C310,140 350,200 330,300 Z"
        o.append(shaded(body, TIGER, 210, 220, sw=6))
        for x in (150, 200, 250):
            stripes.append(path("M%d,160 Q%d,196 %d,226" % (x, x + 12, x), stroke=TIGER_S, sw=8))
        o.extend(stripes)
        o.append(ellipse(210, 250, 60, 44, fill=WHITE, stroke=OUT, sw=4))
        o.append(path("M330,290 Q390,280 380,210", stroke=OUT, sw=16) + path("M330,290 Q390,280 380,210",
                                                                           stroke=TIGER, sw=9))
        o.append(ellipse(160, 296, 34, 16, fill=TIGER, stroke=OUT, sw=5) + ellipse(260, 296, 34, 16, fill=TIGER,
                                                                                   stroke=OUT, sw=5))
        eyes = ([circle(-28, -8, 8, fill=OUT, stroke=None), circle(28, -8, 8, fill=OUT, stroke=None),
                 circle(-26, -10, 3, fill=WHITE, stroke=None), circle(30, -10, 3, fill=WHITE, stroke=None)]
                if state == "awake" else
                [path("M-40,-6 Q-28,-18 -16,-6", stroke=OUT, sw=5), path("M16,-6 Q28,-18 40,-6", stroke=OUT, sw=5)])
        mouth = (ellipse(0, 34, 12, 14, fill="#b8504a", stroke=OUT, sw=4) if state == "awake"
                 else path("M-16,28 Q0,44 16,28", stroke=OUT, sw=4))
        head = group([circle(0, 0, 80, fill=TIGER, stroke=OUT, sw=6),
                      path("M-62,-50 L-68,-98 L-24,-74 Z", fill=TIGER, stroke=OUT, sw=5),
                      path("M62,-50 L68,-98 L24,-74 Z", fill=TIGER, stroke=OUT, sw=5),
                      path("M-30,-78 Q-20,-58 -30,-42", stroke=TIGER_S, sw=7),
                      path("M30,-78 Q20,-58 30,-42", stroke=TIGER_S, sw=7),
                      path("M0,-80 L0,-50", stroke=TIGER_S, sw=7),
                      ellipse(0, 24, 46, 30, fill=WHITE, stroke=OUT, sw=4),
                      ellipse(0, 12, 10, 7, fill=PINK, stroke=OUT, sw=3),
                      circle(-52, 18, 10, fill=light(PINK, 0.2), stroke=None),
                      circle(52, 18, 10, fill=light(PINK, 0.2), stroke=None)] + eyes + [mouth], 210, 110)
        o.append(head)
    return document(420, 320, o)


def zzz():
    return document(80, 80, A.zzz(40, 40, 1.0, color=WHITE))


def theatre():
    """The puppet theatre, 360 x 520, its foot at (180, 500). The stage opening spans y 160..380."""
    o = [ellipse(180, 504, 170, 14, fill=shade("#d2ab79", 0.25), stroke=None),
         rect(20, 60, 320, 440, 14, fill=BOOTH, stroke=OUT, sw=6),
         path("M0,70 L180,-0 L360,70 Z", fill=CORAL, stroke=OUT, sw=6),
         rect(40, 150, 280, 240, 10, fill="#3b2f4f", stroke=OUT, sw=6),
         rect(30, 384, 300, 26, 8, fill=shade(BOOTH, 0.2), stroke=OUT, sw=5)]
    for x in (70, 180, 290):
        o.append(A.star(x, 450, 14, fill=SUN, sw=3))
    o.append(path("M40,150 Q180,196 320,150", fill=CURTAIN, stroke=OUT, sw=5))
    return document(360, 520, o)


def curtain(open_):
    """The curtain inside the stage opening, 260 x 220 (opening at the clip's -130..130, -340..-120)."""
    o = []
    if open_:
        o.append(path("M0,0 L60,0 Q40,110 70,220 L0,220 Z", fill=CURTAIN, stroke=OUT, sw=5))
        o.append(path("M260,0 L200,0 Q220,110 190,220 L260,220 Z", fill=CURTAIN, stroke=OUT, sw=5))
        o.append(path("M20,20 Q14,120 24,200", stroke=light(CURTAIN, 0.3), sw=5))
        o.append(path("M240,20 Q246,120 236,200", stroke=light(CURTAIN, 0.3), sw=5))
    else:
        o.append(rect(0, 0, 260, 220, 4, fill=CURTAIN, stroke=OUT, sw=5))
        for x in (44, 88, 130, 172, 216):
            o.append(path("M%d,8 Q%d,110 %d,212" % (x, x - 8, x), stroke=shade(CURTAIN, 0.25), sw=5))
        o.append(line(130, 6, 130, 214, stroke=OUT, sw=4))
    return document(260, 220, o)


def bell():
    o = [line(45, 0, 45, 26, stroke=OUT, sw=4),
         shaded("M45,24 C20,24 18,60 12,80 L78,80 C72,60 70,24 45,24 Z", SUN, 45, 55, sw=5),
         circle(45, 88, 10, fill=shade(SUN, 0.3), stroke=OUT, sw=4),
         path("M20,96 L14,108 M70,96 L76,108", stroke=CORAL, sw=5)]
    return document(90, 110, o)


def puppet(happy):
    """A cat hand puppet on its sleeve, 120 x 140, sleeve foot at (60, 120)."""
    cat = A.Cat(coat="white", pattern="patches", eye="blue", expression="happy" if happy else "scared")
    o = [path("M30,140 L36,80 L84,80 L90,140 Z", fill="#7fb7d9", stroke=OUT, sw=5),
         A.cat_svg(cat, "head", 60, 56, 0.62)]
    if not happy:
        o.append(A.drop(104, 30, 0.6))
    return document(120, 140, o)


def knothole():
    return document(80, 80, [ellipse(40, 40, 30, 22, fill=shade(WOOD, 0.1), stroke=OUT, sw=4),
                             ellipse(40, 42, 16, 11, fill="#3b2f4f", stroke=None)])


def goldfish_shelf():
    """A little stand of goldfish bags, 180 x 140."""
    o = [rect(10, 90, 160, 20, 6, fill=WOOD, stroke=OUT, sw=5), rect(24, 110, 14, 30, 4, fill=WOOD_D, stroke=OUT, sw=3),
         rect(142, 110, 14, 30, 4, fill=WOOD_D, stroke=OUT, sw=3)]
    for bx in (46, 90, 134):
        o.append(path("M%d,88 C%d,60 %d,40 %d,26 L%d,26 C%d,40 %d,60 %d,88 Z" % (bx - 22, bx - 26, bx - 10, bx - 6,
                                                                                  bx + 6, bx + 10, bx + 26, bx + 22),
                      fill="#d8ecf6", stroke=OUT, sw=4))
        o.append(path("M%d,64 Q%d,58 %d,88" % (bx - 20, bx, bx + 20), fill=light(SKY, 0.2), stroke=None))
        o.append(A.fish(bx, 66, 0.3, fill=CORAL))
        o.append(line(bx - 6, 26, bx + 6, 26, stroke=CORAL, sw=5))
    return document(180, 140, o)


def item59():
    """A fish-shaped cake, golden brown, with a bite-free smile."""
    c = "#e2a457"
    o = [ellipse(50, 88, 34, 5, fill=shade(PAPER, 0.12), stroke=None)]
    body = "M10,52 C22,26 60,22 74,48 C60,76 22,76 10,52 Z"
    o.append(path("M70,48 L94,28 Q90,50 94,70 Z", fill=shade(c, 0.15), sw=4))
    o.append(shaded(body, c, 42, 50, sw=4, hi=path("M24,40 Q34,32 46,32", stroke=light(c, 0.5), sw=4)))
    for x in (36, 46, 56):
        o.append(path("M%d,40 Q%d,50 %d,62" % (x, x + 4, x), stroke=shade(c, 0.3), sw=3))
    o.append(circle(24, 46, 4.5, fill=shade(c, 0.5), stroke=None))
    o.append(path("M13,56 Q18,58 22,55", stroke=OUT, sw=2.5))
    o.append(A.steam(50, 22, 0.5, color=WHITE))
    return document(100, 100, o)


def pictures():
    return {D + "bg.svg": background(), D + "lantern_off.svg": lantern(False), D + "lantern_on.svg": lantern(True),
            D + "glow.svg": glow(), D + "tiger_sleep.svg": tiger("sleep"), D + "tiger_awake.svg": tiger("awake"),
            D + "tiger_happy.svg": tiger("happy"), D + "zzz.svg": zzz(), D + "theatre.svg": theatre(),
            D + "curtain_closed.svg": curtain(False), D + "curtain_open.svg": curtain(True), D + "bell.svg": bell(),
            D + "puppet_shy.svg": puppet(False), D + "puppet_happy.svg": puppet(True),
            D + "knothole.svg": knothole(), D + "goldfish_shelf.svg": goldfish_shelf(),
            "assets/items/item59.svg": item59()}
