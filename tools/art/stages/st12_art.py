"""Stage 12 pictures: the island of stone heads, the heads in their states, the muddy tablet,
the treasure chest, the campfire, the bush, the woodpile, the failure animations' pieces and the
stage's items (flower garland, stick, lit torch)."""

from kit import *  # noqa: F401,F403

D = "assets/stages/st12/"
I = "assets/items/"
STONE = "#b9b2a8"
STONE_D = shade(STONE, 0.2)
ISLE = "#b5d98f"
SAND = "#f1d9a8"
CHEST = "#c98b55"
GOLD = SUN
LEI = ["#f28c8c", "#f6c85f", "#ffffff", "#b9a4e6"]


def background():
    W, H = SCENE_W, SCENE_H
    gy = 700
    o = [vgrad("sky", 0, gy, [(0, "#ffd9b0"), (100, "#fff4e0")]),
         vgrad("isle", gy, H, [(0, ISLE), (100, shade(ISLE, 0.12))]),
         rect(0, 0, W, gy + 40, 0, fill="url(#sky)", stroke=None)]
    o.append(circle(1650, 190, 70, fill=light(CORAL, 0.5), stroke=None, opacity=0.5)
             + circle(1650, 190, 52, fill="#f6a86a", stroke=shade("#f6a86a", 0.3), sw=4))
    for cx, cy, s in ((240, 160, 0.9), (900, 110, 1.0), (1330, 240, 0.8)):
        o.append(cloud(cx, cy, s))
    # the sea behind and a volcano island far off
    o.append(rect(0, 560, W, 160, 0, fill=light(SKY, 0.2), stroke=None))
    o.append(line(0, 560, W, 560, stroke=shade(SKY, 0.1), sw=4))
    for x in range(20, W, 160):
        o.append(path("M%d,600 q20,-8 40,0" % x, stroke=WHITE, sw=4))
    o.append(path("M620,562 L720,440 L760,450 L860,562 Z", fill="#c7a48c", stroke=shade("#c7a48c", 0.3), sw=4))
    o.append(path("M720,440 Q730,400 712,372 M745,446 Q770,410 760,380", stroke=light(STONE, 0.3), sw=8))
    # the grassy hill
    o.append(path(run_off("M0,%d Q400,%d 985,%d Q1500,%d 1970,%d L1970,%d L0,%d Z"
                          % (gy, gy - 60, gy - 20, gy - 70, gy, H + 8, H + 8)), fill="url(#isle)",
                  stroke=shade(ISLE, 0.2), sw=5))
    # a sandy path across the views
    o.append(path("M0,1000 Q500,960 985,990 Q1500,1020 1970,980 L1970,1060 L0,1060 Z", fill=SAND, stroke=None))
    for i, (tx, ty) in enumerate(((60, 720), (420, 760), (700, 980), (900, 720), (1290, 720), (1500, 700),
                                  (1650, 980), (1940, 740), (300, 990), (1120, 990))):
        o.append(tuft(tx, ty, 1.0 + (i % 3) * 0.2, c=shade(ISLE, 0.15)))
    # view 1: a palm tree
    trunk = "M70,700 Q90,520 60,330 L92,326 Q124,520 110,700 Z"
    o.append(shaded(trunk, WOOD, 90, 520, sw=6))
    for y in range(360, 700, 40):
        o.append(path("M%d,%d q16,8 34,0" % (70 + (y - 360) * 0.05, y), stroke=shade(WOOD, 0.3), sw=4))
    # the lowest frond on the left is shorter, to end inside the view
    for ang, k in ((-70, 1.0), (-30, 1.0), (10, 1.0), (50, 1.0), (95, 1.0), (130, 0.8)):
        frond = "M0,0 Q%g,%g %g,%g Q%g,%g 0,0 Z" % (60 * k, -50 * k, 150 * k, -10 * k, 80 * k, -20 * k)
        o.append(group(path(frond, fill="#7cbf62", stroke=OUT, sw=5), 76, 330, 1.0, ang))
    o.append(circle(66, 346, 14, fill=WOOD_D, stroke=OUT, sw=4) + circle(92, 350, 14, fill=WOOD_D, stroke=OUT, sw=4))
    # view 3: the tablet's ground
    o.append(ellipse(1470, 906, 120, 16, fill=shade(ISLE, 0.25), stroke=None))
    for fx, c in ((1370, PINK), (1600, SUN), (1935, "#b9a4e6"), (680, PINK)):  # whole in the last view
        o.append(flower(fx, 716, 1.1, c))
    return document(W, H, o)


def moai(kind):
    """A stone head, 160 x 310, foot at (80, 300). kind: plain, lei (garlanded), awake."""
    o = [ellipse(80, 302, 76, 10, fill=shade(ISLE, 0.3), stroke=None)]
    head = "M28,300 L22,120 Q20,40 50,22 Q80,8 112,22 Q140,40 138,120 L132,300 Z"
    o.append(shaded(head, STONE, 80, 160, sw=6, hi=path("M40,60 Q36,100 40,160", stroke=light(STONE, 0.4), sw=6)))
    o.append(path("M30,96 Q80,84 130,96", stroke=OUT, sw=8))  # the heavy brow
    o.append(path("M80,100 L72,172 Q80,182 94,172 Z", fill=STONE_D, stroke=OUT, sw=4))  # nose
    o.append(path("M56,206 Q80,200 104,206", stroke=OUT, sw=5))
    o.append(path("M138,130 Q150,150 140,190", stroke=OUT, sw=5))  # ear
    o.append(path("M22,130 Q10,150 20,190", stroke=OUT, sw=5))
    if kind == "awake":
        for ex in (54, 106):
            o.append(ellipse(ex, 116, 14, 9, fill=SUN, stroke=OUT, sw=4))
            o.append(circle(ex, 116, 4, fill=OUT, stroke=None))
        o.append(path("M40,102 L68,110 M120,102 L92,110", stroke=OUT, sw=5))
        o.append(ellipse(80, 216, 18, 12, fill=OUT, stroke=None))
        o.append(A.vein(126, 40, 0.9))
    else:
        o.append(path("M44,118 Q54,124 64,118 M96,118 Q106,124 116,118", stroke=OUT, sw=5))
    for y in (240, 270):
        o.append(path("M36,%d Q80,%d 124,%d" % (y, y + 6, y), stroke=STONE_D, sw=4))
    if kind == "lei":
        o.append(lei_ring(80, 258, 64, 22, 1.15))
        o.append(ellipse(46, 146, 9, 5, fill=PINK, stroke=None) + ellipse(114, 146, 9, 5, fill=PINK, stroke=None))
    return document(160, 310, o)


def lei_ring(cx, cy, rx, ry, s=1.0, n=12):
    import math
    o = []
    for i in range(n):
        a = math.pi * 2 * i / n
        x, y = cx + rx * math.cos(a), cy + ry * math.sin(a)
        c = LEI[i % len(LEI)]
        o.append(group("".join(group(ellipse(0, -6, 5, 7, fill=c, stroke=OUT, sw=2.5), 0, 0, 1.0, k * 72)
                               for k in range(5)) + circle(0, 0, 3, fill=SUN, stroke=OUT, sw=1.5), x, y, s))
    return "".join(o)


def glow():
    return document(120, 60, [ellipse(34, 30, 28, 18, fill=light(SUN, 0.4), stroke=None, opacity=0.8),
                              ellipse(86, 30, 28, 18, fill=light(SUN, 0.4), stroke=None, opacity=0.8),
                              A.sparkle(12, 10, 8), A.sparkle(108, 12, 8)])


def apple():
    return document(60, 60, [path("M30,16 Q22,8 12,14 Q2,24 6,38 Q12,56 30,52 Q48,56 54,38 Q58,24 48,14 Q38,8 30,16 Z",
                                  fill=CORAL, stroke=OUT, sw=4),
                             path("M30,16 L32,4", stroke=OUT, sw=4),
                             A.leaf(40, 8, 0.4, 60),
                             path("M16,26 Q14,34 18,40", stroke=light(CORAL, 0.5), sw=4)])


def spout():
    o = [path("M44,200 Q34,120 40,60 Q20,50 14,30 Q40,8 60,18 Q80,8 106,30 Q100,50 80,60 Q86,120 76,200 Z",
              fill=light(SKY, 0.3), stroke=OUT, sw=5),
         path("M56,190 Q50,120 56,70", stroke=WHITE, sw=5)]
    o.append(A.drop(20, 80, 0.8, fill=light(SKY, 0.3)) + A.drop(100, 90, 0.8, fill=light(SKY, 0.3)))
    return document(120, 200, o)


def snake():
    c = "#8cc06c"
    body = "M20,118 Q10,90 40,80 Q70,70 60,46 Q52,26 62,14"
    o = [ellipse(40, 116, 36, 6, fill=shade(ISLE, 0.3), stroke=None),
         path(body, stroke=OUT, sw=22), path(body, stroke=c, sw=14),
         path("M26,104 Q30,94 42,88 M56,64 Q62,56 58,46", stroke=SUN, sw=4),
         ellipse(66, 14, 20, 13, fill=c, stroke=OUT, sw=4),
         circle(64, 10, 4, fill=WHITE, stroke=OUT, sw=2) + circle(76, 10, 4, fill=WHITE, stroke=OUT, sw=2),
         circle(65, 10, 2, fill=OUT, stroke=None) + circle(77, 10, 2, fill=OUT, stroke=None),
         path("M84,18 L96,20 M96,20 L100,16 M96,20 L100,24", stroke=CORAL, sw=3)]
    return document(100, 120, o)


def tablet():
    """The stone tablet, 220 x 280, foot at (110, 270); carved with three garlanded heads."""
    o = [ellipse(110, 272, 100, 10, fill=shade(ISLE, 0.3), stroke=None)]
    body = "M20,270 L20,60 Q20,20 60,16 L160,16 Q200,20 200,60 L200,270 Z"
    o.append(shaded(body, light(STONE, 0.1), 110, 140, sw=6))
    o.append(rect(38, 40, 144, 190, 12, fill=shade(STONE, 0.08), stroke=STONE_D, sw=4))
    for hx in (66, 110, 154):
        o.append(path("M%d,200 L%d,120 Q%d,92 %d,92 Q%d,92 %d,120 L%d,200 Z"
                      % (hx - 16, hx - 18, hx - 16, hx, hx + 16, hx + 18, hx + 16), fill=STONE_D, stroke=OUT, sw=3))
        o.append(path("M%d,130 L%d,134 M%d,130 L%d,134" % (hx - 10, hx - 4, hx + 4, hx + 10), stroke=OUT, sw=3))
        o.append(lei_ring(hx, 176, 16, 6, 0.5, 8))
    o.append(A.heart(110, 66, 0.6, fill=CORAL))
    return document(220, 280, o)


def stain():
    """The mud over the tablet's carving, 180 x 200, drawn at the tablet's (20..200, 40..240)."""
    mud = "#8a6a4a"
    d = blob(90, 100, 80, 86, 10, 0.14, 0.4)
    o = [path(d, fill=mud, stroke=shade(mud, 0.3), sw=5),
         path(blob(70, 80, 30, 24, 7, 0.2), fill=light(mud, 0.15), stroke=None),
         circle(140, 160, 10, fill=shade(mud, 0.15), stroke=None), circle(40, 150, 7, fill=shade(mud, 0.15), stroke=None),
         path("M120,40 q10,8 4,20", stroke=light(mud, 0.3), sw=4)]
    return document(180, 200, o)


def sponge():
    o = [rect(8, 10, 64, 42, 12, fill=SUN, stroke=OUT, sw=4)]
    for x, y in ((22, 24), (40, 34), (56, 22), (30, 42)):
        o.append(circle(x, y, 3.5, fill=shade(SUN, 0.2), stroke=None))
    return document(80, 60, o)


def bubbles():
    return document(60, 60, [circle(22, 30, 14, fill=WHITE, stroke=light(SKY, 0.1), sw=3),
                             circle(44, 18, 9, fill=WHITE, stroke=light(SKY, 0.1), sw=3),
                             circle(44, 44, 6, fill=WHITE, stroke=light(SKY, 0.1), sw=3),
                             circle(17, 25, 3, fill=light(SKY, 0.6), stroke=None)])


def sparkles():
    return document(120, 120, [A.sparkle(30, 40, 14), A.sparkle(86, 30, 10), A.sparkle(70, 90, 12),
                               A.star(26, 92, 8, fill=SUN)])


def chest(part):
    """The treasure chest, 220 x 190, foot at (110, 180). parts: closed, open_back, open_front."""
    o = []
    body = "M20,80 L200,80 L200,174 Q200,180 194,180 L26,180 Q20,180 20,174 Z"
    if part in ("closed", "open_back"):
        o.append(ellipse(110, 182, 104, 10, fill=shade(ISLE, 0.3), stroke=None))
    if part == "closed":
        o.append(shaded(body, CHEST, 110, 130, sw=6))
        o.append(path("M20,84 Q20,20 110,20 Q200,20 200,84 Z", fill=light(CHEST, 0.15), stroke=OUT, sw=6))
        for x in (52, 168):
            o.append(rect(x - 10, 22, 20, 158, 4, fill=GOLD, stroke=OUT, sw=4))
        o.append(rect(90, 70, 40, 46, 8, fill=GOLD, stroke=OUT, sw=5))
        o.append(circle(110, 88, 6, fill=OUT, stroke=None) + path("M110,90 L110,104", stroke=OUT, sw=5))
    elif part == "open_back":
        o.append(path("M20,80 Q20,10 110,4 Q200,10 200,80", fill=shade(CHEST, 0.45), stroke=OUT, sw=6))
        o.append(rect(20, 70, 180, 20, 6, fill=shade(CHEST, 0.5), stroke=OUT, sw=5))
        o.append(ellipse(110, 70, 80, 30, fill=light(SUN, 0.5), stroke=None, opacity=0.6))
    else:
        o.append(shaded(body, CHEST, 110, 130, sw=6))
        for x in (52, 168):
            o.append(rect(x - 10, 80, 20, 100, 4, fill=GOLD, stroke=OUT, sw=4))
        o.append(rect(90, 80, 40, 30, 8, fill=GOLD, stroke=OUT, sw=5))
        for cx, cy in ((40, 84), (180, 86), (150, 78)):
            o.append(circle(cx, cy, 9, fill=GOLD, stroke=OUT, sw=3))
    return document(220, 190, o)


def woodpile():
    """Logs stacked, 166 x 120 (room for the right-hand log ends' outline), foot at (80, 110)."""
    o = [ellipse(80, 112, 74, 8, fill=shade(ISLE, 0.3), stroke=None)]
    for cx, cy in ((40, 90), (80, 90), (120, 90), (60, 56), (100, 56)):
        o.append(rect(cx - 36, cy - 18, 72, 36, 16, fill=WOOD, stroke=OUT, sw=4))
        o.append(circle(cx + 26, cy, 14, fill=light(WOOD, 0.35), stroke=OUT, sw=4)
                 + circle(cx + 26, cy, 6, stroke=shade(WOOD, 0.2), sw=3))
    return document(166, 120, o)


def campfire():
    """Stones and crossed logs, 160 x 60, centre of the fire at (80, 40)."""
    o = [ellipse(80, 46, 74, 12, fill=shade(ISLE, 0.3), stroke=None)]
    o.append(path("M20,50 L130,20", stroke=OUT, sw=20) + path("M20,50 L130,20", stroke=WOOD, sw=12))
    o.append(path("M140,50 L30,20", stroke=OUT, sw=20) + path("M140,50 L30,20", stroke=WOOD_D, sw=12))
    for sx in (12, 44, 80, 116, 148):
        o.append(ellipse(sx, 50, 16, 10, fill=STONE, stroke=OUT, sw=4))
    return document(160, 60, o)


def flame():
    """A flame, 100 x 110, base at (50, 110)."""
    o = [path("M50,108 Q10,100 16,64 Q22,40 40,24 Q38,46 52,50 Q50,24 62,4 Q90,40 88,70 Q90,104 50,108 Z",
              fill="#f6a64a", stroke=OUT, sw=4),
         path("M50,104 Q30,98 34,76 Q38,62 48,54 Q50,70 60,72 Q72,84 66,96 Q62,104 50,104 Z", fill=SUN, stroke=None)]
    return document(100, 110, o)


# ---------------------------------------------------------------- items

def shadow():
    return ellipse(50, 90, 32, 5, fill=shade(PAPER, 0.12), stroke=None)


def item33():
    """A flower garland."""
    return document(100, 100, [shadow(), lei_ring(50, 50, 32, 30, 1.0, 12)])


def stick(o, lit):
    o.append(path("M22,88 L70,30", stroke=OUT, sw=14) + path("M22,88 L70,30", stroke=WOOD, sw=8))
    o.append(path("M30,78 L40,66 M50,58 L56,50", stroke=WOOD_D, sw=3))
    o.append(path("M64,34 L80,22", stroke=OUT, sw=18) + path("M64,34 L80,22", stroke="#e3c596", sw=12))
    if lit:
        o.append(group(path("M0,30 Q-26,22 -20,-2 Q-16,-18 -4,-30 Q-2,-14 8,-12 Q8,-30 16,-42 Q36,-14 32,8 Q30,30 0,30 Z",
                            fill="#f6a64a", stroke=OUT, sw=4)
                       + path("M0,24 Q-12,18 -8,4 Q-4,-6 4,-10 Q6,2 14,4 Q20,14 14,22 Z", fill=SUN, stroke=None),
                       70, 30, 0.62))




def pictures():
    out = {D + "bg.svg": background(), D + "moai.svg": moai("plain"), D + "moai_lei.svg": moai("lei"),
           D + "moai_awake.svg": moai("awake"), D + "glow.svg": glow(), D + "apple.svg": apple(),
           D + "spout.svg": spout(), D + "snake.svg": snake(), D + "tablet.svg": tablet(), D + "stain.svg": stain(),
           D + "sponge.svg": sponge(), D + "bubbles.svg": bubbles(), D + "sparkles.svg": sparkles(),
           D + "chest.svg": chest("closed"), D + "chest_open_back.svg": chest("open_back"),
           D + "chest_open_front.svg": chest("open_front"), D + "bush.svg": bush_pic(),
           D + "woodpile.svg": woodpile(), D + "campfire.svg": campfire(), D + "flame.svg": flame()}
    # pictures 34 and 35, the candle unlit and lit, are shared with stage 16 and drawn there
    for n, f in ((33, item33),):
        out[I + "item%d.svg" % n] = f()
    return out


def bush_pic():
    o = [ellipse(100, 152, 90, 10, fill=shade(ISLE, 0.3), stroke=None), bush(100, 96, 86, 54)]
    for fx, fy, c in ((40, 76, PINK), (160, 86, SUN), (110, 54, WHITE), (70, 122, "#b9a4e6"), (150, 124, PINK)):
        o.append(flower(fx, fy, 0.8, c, stem=False))
    return document(200, 160, o)
