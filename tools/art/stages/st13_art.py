"""Stage 13 pictures: the town park, the tree and birdhouse, the pigeon, the mailbox, the monkey,
the delivery bike, the sand truck; items 29 (birdhouse), 37 (slingshot), 38 (flyers), 39 (bento)."""

from kit import *  # noqa: F401,F403

D = "assets/stages/st13/"
PAVE = "#e9d3b0"
BRICK = "#d98a6a"
RED = "#e0564a"
MONKEY = "#a8714a"
MONKEY_FACE = "#f0c9a0"
PIGEON = "#b8c2d6"


def house(x, y, w, h, wall, roof):
    """A little town house on the skyline, (x, y) its bottom left."""
    o = [rect(x, y - h, w, h, 8, fill=wall, stroke=OUT, sw=5),
         path("M%d,%d L%d,%d L%d,%d Z" % (x - 14, y - h + 4, x + w / 2, y - h - w * 0.45, x + w + 14, y - h + 4),
              fill=roof, stroke=OUT, sw=5)]
    for wx in range(int(x + 18), int(x + w - 30), 52):
        if wx < 0 or wx + 30 > SCENE_W:
            continue  # no window cut in half by the scene's edge
        o.append(rect(wx, y - h + 30, 30, 38, 6, fill=light(SKY, 0.45), stroke=OUT, sw=4))
        o.append(line(wx + 15, y - h + 30, wx + 15, y - h + 68, stroke=OUT, sw=3))
    return "".join(o)


def lamp_post(x, y):
    return (rect(x - 8, y - 300, 16, 300, 6, fill="#6d7f8c", stroke=OUT, sw=4)
            + rect(x - 22, y - 20, 44, 22, 6, fill="#6d7f8c", stroke=OUT, sw=4)
            + path("M%d,%d L%d,%d L%d,%d L%d,%d Z" % (x - 26, y - 300, x + 26, y - 300, x + 16, y - 350, x - 16, y - 350),
                   fill=light(SUN, 0.4), stroke=OUT, sw=4)
            + rect(x - 30, y - 306, 60, 12, 5, fill="#6d7f8c", stroke=OUT, sw=4))


def background():
    W, H = SCENE_W, SCENE_H
    gy = 720
    o = [vgrad("sky", 0, gy, [(0, "#bfe4f4"), (100, "#fff4e0")]),
         rect(0, 0, W, gy + 20, 0, fill="url(#sky)", stroke=None)]
    o.append(circle(300, 150, 58, fill=light(SUN, 0.35), stroke=None) + circle(300, 150, 42, fill=SUN,
                                                                            stroke=shade(SUN, 0.3), sw=4))
    for cx, cy, s in ((620, 120, 0.8), (1100, 200, 1.0), (1700, 120, 0.9)):
        o.append(cloud(cx, cy, s))
    # the town behind the park hedge
    cols = [("#f6d7a7", CORAL), ("#cfe3f0", "#6fa0c8"), ("#f4c2b0", "#b8644e"), ("#e6eac0", LEAF)]
    x, i = -30, 0
    while x < W:
        w = 170 + (i % 3) * 40
        h = 200 + (i * 37) % 90
        wall, roof = cols[i % len(cols)]
        o.append(house(x, gy - 60, w, h, wall, roof))
        x += w + 30
        i += 1
    # hedge
    o.append(path(blob(985, gy - 40, 1100, 70, 40, 0.05), fill="#8cc06c", stroke="#6fa655", sw=5))
    o.append(rect(-10, gy - 60, W + 20, 80, 0, fill="#8cc06c", stroke=None))
    # paving
    o.append(vgrad("pave", gy, H, [(0, PAVE), (100, shade(PAVE, 0.08))]))
    o.append(rect(0, gy, W, H - gy, 0, fill="url(#pave)", stroke=None))
    o.append(line(0, gy, W, gy, stroke=shade(PAVE, 0.3), sw=5))
    for row, y in enumerate(range(gy + 40, H, 70)):
        o.append(line(0, y, W, y, stroke=shade(PAVE, 0.12), sw=3))
        for x in range(-60 + (row % 2) * 70, W, 140):
            if x > 0:  # a joint past the left edge would not show
                o.append(line(x, y, x, y + 70, stroke=shade(PAVE, 0.12), sw=3))
    # flower beds and lamps
    for bx in (80, 700, 1330):
        o.append(rect(bx, gy - 30, 200, 50, 18, fill=shade(CARD, 0.1), stroke=OUT, sw=5))
        for k in range(4):
            o.append(flower(bx + 30 + k * 46, gy - 40, 0.8, (PINK, SUN, CORAL, WHITE)[k % 4], stem=False))
    for lx in (620, 1340, 1925):  # the last one whole in the last view
        o.append(lamp_post(lx, gy + 30))
    # view 3: the post office sign board on the wall
    o.append(rect(1560, 300, 240, 110, 16, fill=RED, stroke=OUT, sw=6))
    o.append(group(envelope(0, 0, 1.3), 1680, 355))
    return document(W, H, o)


def envelope(x, y, s=1.0, fill=WHITE):
    o = [rect(-34, -22, 68, 44, 6, fill=fill, stroke=OUT, sw=4),
         path("M-34,-20 L0,6 L34,-20", stroke=OUT, sw=4)]
    return group(o, x, y, s)


def tree(with_house=False):
    W, H = 520, 660
    o = [ellipse(260, 648, 170, 16, fill=shade(PAVE, 0.18), stroke=None),
         path("M225,650 C232,560 236,460 226,330 L296,330 C286,460 290,560 300,650 Z", fill=WOOD, stroke=OUT, sw=6),
         path("M240,420 C200,380 150,360 110,250", stroke=OUT, sw=22),
         path("M240,420 C200,380 150,360 110,250", stroke=WOOD, sw=12),
         path("M256,600 Q262,520 254,440", stroke=shade(WOOD, 0.25), sw=4)]
    c = "#86c46a"
    o.append(shaded(blob(270, 200, 220, 170, 11, 0.12, 0.2), c, 270, 200, sw=6, k=0.93, dx=-8, dy=-10))
    for bx, by in ((170, 150), (330, 110), (380, 240), (230, 260)):
        o.append(path("M%d,%d q20,-16 42,-6" % (bx, by), stroke=light(c, 0.35), sw=5))
    for bx, by in ((150, 230), (300, 180), (400, 150), (220, 110)):
        o.append(circle(bx, by, 9, fill=CORAL, stroke=OUT, sw=3))
    return document(W, H, o)


def hook():
    return document(80, 80, [path("M40,6 L40,40 Q40,60 58,56", stroke=OUT, sw=10),
                             path("M40,6 L40,40 Q40,60 58,56", stroke=METAL, sw=5)])


def birdhouse(x, y, s=1.0, hole_bird=False):
    """Birdhouse centred on (x, y): about 100 x 120 at s = 1."""
    wall, roof = "#7fb7d9", CORAL
    o = [rect(-38, -30, 76, 84, 8, fill=wall, stroke=OUT, sw=5),
         path("M26,-26 L34,-26 L34,50 L26,50 Z", fill=shade(wall, 0.15), stroke=None),
         rect(-38, -30, 76, 84, 8, fill="none", stroke=OUT, sw=5),
         path("M-52,-24 L0,-64 L52,-24 Z", fill=roof, stroke=OUT, sw=5),
         path("M-36,-34 L0,-58", stroke=light(roof, 0.4), sw=4),
         circle(0, 4, 15, fill=OUT, stroke=None),
         rect(-6, 26, 12, 20, 4, fill=WOOD, stroke=OUT, sw=3),
         line(0, -64, 0, -80, stroke=OUT, sw=4)]
    return group(o, x, y, s)


def birdhouse_hung():
    # 160 x 200; the string hangs from the branch at the top
    o = [path("M80,10 L80,40", stroke=OUT, sw=4), birdhouse(80, 116, 1.2)]
    return document(160, 200, o)


def pigeon(x, y, s=1.0, wings_up=False, letter=False, flip=False):
    c = PIGEON
    o = []
    if wings_up:
        o.append(path("M-6,-6 C-20,-50 -50,-58 -66,-48 C-46,-30 -30,-16 -16,-2 Z", fill=shade(c, 0.12), sw=4))
    o.append(path("M-40,8 L-58,0 L-56,18 Z", fill=shade(c, 0.2), sw=4))
    o.append(shaded("M-44,10 C-40,-16 10,-22 28,-4 C36,10 24,30 -6,30 C-26,30 -42,24 -44,10 Z", c, -6, 6, sw=4))
    o.append(circle(26, -14, 18, fill=c, sw=4))
    o.append(path("M14,-2 Q24,6 36,-2", stroke="#8fc7a4", sw=5))
    o.append(circle(30, -18, 4, fill=OUT, stroke=None) + circle(31, -19, 1.5, fill=WHITE, stroke=None))
    o.append(path("M42,-14 L54,-10 L42,-6 Z", fill=SUN, stroke=OUT, sw=3))
    if wings_up:
        o.append(path("M-2,-4 C6,-46 30,-60 48,-54 C34,-34 20,-16 6,2 Z", fill=light(c, 0.25), sw=4))
    else:
        o.append(path("M-30,4 C-14,-6 6,-2 12,10 C0,16 -16,16 -30,4 Z", fill=shade(c, 0.1), sw=3.5))
    if letter:
        o.append(group(envelope(0, 0, 0.6), 50, 4, 1.0, 12))
    return group(o, x, y, s, 0, flip)


def pigeon_peek():
    return document(80, 80, [pigeon(36, 44, 0.7)])


def pigeon_fly():
    return document(120, 90, [pigeon(54, 56, 0.8, wings_up=True)])


def stump():
    return document(220, 100, [ellipse(110, 90, 100, 10, fill=shade(PAVE, 0.2), stroke=None),
                               path("M36,20 L184,20 L176,90 L44,90 Z", fill=WOOD, stroke=OUT, sw=6),
                               ellipse(110, 20, 74, 16, fill=light(WOOD, 0.35), stroke=OUT, sw=6),
                               ellipse(110, 20, 40, 8, stroke=shade(WOOD, 0.2), sw=3)])


def monkey(sling=False):
    """220 x 230, sitting, feet at the bottom (y 230 sits on the stump top)."""
    c, f = MONKEY, MONKEY_FACE
    o = [path("M150,190 C210,190 214,120 180,110 C170,108 166,122 176,126 C192,134 186,170 150,172",
              fill=c, stroke=OUT, sw=5)]
    o.append(shaded("M62,226 C52,170 70,130 110,130 C150,130 168,170 158,226 Z", c, 110, 180, sw=6))
    o.append(ellipse(110, 190, 30, 30, fill=f, stroke=None))
    o.append(ellipse(82, 224, 24, 12, fill=f, stroke=OUT, sw=5) + ellipse(138, 224, 24, 12, fill=f, stroke=OUT,
                                                                        sw=5))
    # ears, head, face
    for ex in (50, 170):
        o.append(circle(ex, 82, 22, fill=c, stroke=OUT, sw=5) + circle(ex, 82, 12, fill=f, stroke=None))
    o.append(shaded_ellipse(110, 80, 60, 56, c, sw=6))
    o.append(path("M70,86 C70,50 104,52 110,66 C116,52 150,50 150,86 C150,118 130,124 110,124 C90,124 70,118 70,86 Z",
                  fill=f, stroke=OUT, sw=4))
    o.append(ellipse(94, 80, 8, 10, fill=OUT, stroke=None) + ellipse(126, 80, 8, 10, fill=OUT, stroke=None))
    o.append(circle(96, 76, 3, fill=WHITE, stroke=None) + circle(128, 76, 3, fill=WHITE, stroke=None))
    o.append(ellipse(110, 98, 6, 4, fill=shade(f, 0.35), stroke=None))
    if sling:
        o.append(path("M94,108 Q110,120 128,106", stroke=OUT, sw=4))
        o.append(path("M132,72 L150,66", stroke=OUT, sw=4))  # squinting, aiming
        o.append(group(slingshot_body(), 170, 120, 0.9, 15))
        o.append(ellipse(150, 150, 16, 14, fill=c, stroke=OUT, sw=4))
    else:
        o.append(path("M96,106 Q110,116 124,106", stroke=OUT, sw=4))
        o.append(ellipse(80, 158, 14, 20, fill=c, stroke=OUT, sw=4) + ellipse(140, 158, 14, 20, fill=c,
                                                                            stroke=OUT, sw=4))
        o.append(ellipse(84, 96, 8, 5, fill=PINK, stroke=None) + ellipse(136, 96, 8, 5, fill=PINK, stroke=None))
    return document(220, 230, o)


def slingshot_body():
    w = WOOD
    return (path("M0,40 L0,0 M0,0 L-18,-34 M0,0 L18,-34", stroke=OUT, sw=14)
            + path("M0,40 L0,0 M0,0 L-18,-34 M0,0 L18,-34", stroke=w, sw=7)
            + path("M-18,-32 Q0,-10 18,-32", stroke=CORAL, sw=4)
            + rect(-7, 20, 14, 24, 5, fill=CORAL, stroke=OUT, sw=3))


def mailbox(open_=False):
    W, H = 180, 310
    o = [ellipse(90, 300, 70, 9, fill=shade(PAVE, 0.2), stroke=None),
         rect(78, 170, 24, 132, 6, fill="#6d7f8c", stroke=OUT, sw=5),
         path("M24,80 C24,30 156,30 156,80 L156,180 L24,180 Z", fill=RED, stroke=None),
         path("M132,60 C150,70 150,80 150,90 L150,176 L132,176 Z", fill=shade(RED, 0.18), stroke=None),
         path("M38,74 C40,54 60,46 80,44", stroke=light(RED, 0.4), sw=5),
         path("M24,80 C24,30 156,30 156,80 L156,180 L24,180 Z", stroke=OUT, sw=6),
         rect(48, 110, 84, 14, 7, fill=OUT, stroke=None),
         group(envelope(0, 0, 0.7), 90, 150)]
    if open_:
        o.append(path("M48,110 L132,110 L140,86 L40,86 Z", fill=light(RED, 0.2), stroke=OUT, sw=4))
        o.append(A.sparkle(150, 40, 10) + A.sparkle(30, 60, 7))
    return document(W, H, o)


def dust():
    return document(180, 60, [A.puff(40, 36, 18), A.puff(140, 38, 16), A.puff(90, 30, 22)])


def truck(tipped=False):
    W, H = 200, 150
    body = SUN
    o = [ellipse(100, 144, 90, 8, fill=shade(PAVE, 0.2), stroke=None)]
    # cab
    o.append(rect(128, 60, 60, 64, 14, fill=SKY, stroke=OUT, sw=5))
    o.append(rect(142, 70, 34, 24, 6, fill=light(SKY, 0.55), stroke=OUT, sw=4))
    o.append(rect(10, 108, 180, 18, 8, fill=shade(body, 0.2), stroke=OUT, sw=5))
    if tipped:
        o.append(group(path("M-4,-60 L116,-60 L104,0 L8,0 Z", fill=body, stroke=OUT, sw=6)
                       + path("M6,-62 C20,-84 80,-90 110,-62 Z", fill="#f1d08f", stroke=OUT, sw=4), 30, 106, 0.9,
                       -20))
    else:
        o.append(path("M10,50 L124,50 L116,108 L18,108 Z", fill=body, stroke=OUT, sw=6))
        o.append(path("M14,52 C30,24 100,20 122,52 Z", fill="#f1d08f", stroke=OUT, sw=4))
        for sx, sy in ((40, 40), (70, 34), (96, 42)):
            o.append(circle(sx, sy, 3, fill=shade("#f1d08f", 0.25), stroke=None))
        o.append(path("M24,66 L24,96", stroke=light(body, 0.5), sw=5))
    for wx in (44, 156):
        o.append(circle(wx, 128, 17, fill=OUT, stroke=None) + circle(wx, 128, 7, fill=METAL, stroke=None))
    return document(W, H, o)


def sand_wave():
    s = "#f1d08f"
    return document(180, 120, [path(blob(90, 64, 70, 40, 8, 0.2, 0.4), fill=s, stroke=shade(s, 0.35), sw=4),
                               circle(40, 30, 8, fill=s, stroke=shade(s, 0.35), sw=3),
                               circle(150, 24, 6, fill=s, stroke=shade(s, 0.35), sw=3),
                               circle(120, 100, 5, fill=shade(s, 0.2), stroke=None)])


def bench():
    W, H = 260, 140
    o = [ellipse(130, 132, 120, 8, fill=shade(PAVE, 0.2), stroke=None)]
    for lx in (40, 210):
        o.append(rect(lx, 70, 14, 62, 5, fill="#6d7f8c", stroke=OUT, sw=4))
    o.append(rect(10, 56, 240, 20, 8, fill=WOOD, stroke=OUT, sw=5))
    o.append(rect(10, 10, 240, 18, 8, fill=WOOD, stroke=OUT, sw=5))
    o.append(rect(10, 32, 240, 18, 8, fill=WOOD, stroke=OUT, sw=5))
    return document(W, H, o)


def basket(open_=False):
    W, H = 180, 130
    c = "#d9a45e"
    o = [ellipse(90, 124, 80, 8, fill=shade(PAVE, 0.2), stroke=None),
         path("M20,60 L160,60 L148,122 L32,122 Z", fill=c, stroke=OUT, sw=5)]
    for y in (76, 92, 108):
        o.append(line(26, y, 154, y, stroke=shade(c, 0.25), sw=3))
    o.append(rect(20, 54, 140, 14, 6, fill="#e8675a", stroke=OUT, sw=4))
    o.append(rect(40, 54, 20, 14, 0, fill=WHITE, stroke=None) + rect(80, 54, 20, 14, 0, fill=WHITE, stroke=None)
             + rect(120, 54, 20, 14, 0, fill=WHITE, stroke=None) + rect(20, 54, 140, 14, 6, stroke=OUT, sw=4))
    if open_:
        o.append(path("M20,54 L70,6 L170,20 L160,54 Z", fill=light(c, 0.2), stroke=OUT, sw=5))
    else:
        o.append(path("M50,56 C50,10 130,10 130,56", stroke=OUT, sw=10))
        o.append(path("M50,56 C50,10 130,10 130,56", stroke=c, sw=5))
    return document(W, H, o)


def bike():
    """The delivery bike with its rider, 240 x 190, wheels on the bottom edge."""
    W, H = 240, 190
    o = [ellipse(120, 184, 110, 6, fill=shade(PAVE, 0.2), stroke=None)]
    for wx in (50, 190):
        o.append(circle(wx, 152, 32, fill="none", stroke=OUT, sw=8) + circle(wx, 152, 5, fill=OUT, stroke=None))
        o.append(circle(wx, 152, 32, fill="none", stroke="#6d7f8c", sw=3))
    o.append(path("M50,152 L100,100 L170,100 L190,152 M100,100 L120,152 L170,100 M170,100 L176,70", stroke=OUT,
                  sw=9))
    o.append(path("M50,152 L100,100 L170,100 L190,152 M100,100 L120,152 L170,100 M170,100 L176,70", stroke=CORAL,
                  sw=4))
    o.append(rect(160, 62, 34, 10, 5, fill=OUT, stroke=None))
    # delivery crate on the back with a fish on it
    o.append(rect(6, 50, 80, 60, 8, fill=CARD, stroke=OUT, sw=5))
    o.append(A.fish(46, 80, 0.7, fill=light(SKY, 0.2)))
    # rider: a cat in a cap
    o.append(path("M100,100 C96,70 110,56 130,58 C146,60 150,80 146,100 Z", fill="#6fa8dc", stroke=OUT, sw=5))
    o.append(A.cat_svg(A.Cat(coat="white", pattern="patches", eye="blue", expression="happy"), "head", 134, 34,
                       0.36))
    o.append(path("M108,14 C112,-2 156,-2 160,14 Z", fill="#6fa8dc", stroke=OUT, sw=4))
    o.append(rect(150, 8, 28, 8, 4, fill=shade("#6fa8dc", 0.2), stroke=OUT, sw=3))
    o.append(path("M140,76 L172,70", stroke=OUT, sw=8))
    return document(W, H, o)


def bell_ring():
    return document(60, 60, [circle(30, 34, 14, fill=SUN, stroke=OUT, sw=4), circle(30, 18, 4, fill=OUT, stroke=None),
                             path("M8,14 Q2,30 8,46", stroke=OUT, sw=3), path("M52,14 Q58,30 52,46", stroke=OUT,
                                                                              sw=3)])


# ---------------------------------------------------------------- items

def item29():
    o = [ellipse(50, 90, 32, 5, fill=shade(PAPER, 0.12), stroke=None), birdhouse(50, 46, 0.72)]
    return document(100, 100, o)


def item37():
    o = [ellipse(50, 90, 28, 5, fill=shade(PAPER, 0.12), stroke=None), group(slingshot_body(), 50, 52, 1.15, -8)]
    return document(100, 100, o)


def item38():
    """A bundle of fish-shop flyers tied with string."""
    o = [ellipse(50, 88, 34, 5, fill=shade(PAPER, 0.12), stroke=None)]
    for k, c in enumerate((PAPER, light(SUN, 0.4), WHITE)):
        o.append(group(rect(-32, -26, 64, 52, 5, fill=c, stroke=OUT, sw=4), 50 + k * 2, 52 - k * 5, 1.0, -8 + k * 7))
    o.append(group(A.fish(0, 0, 0.6, fill=light(CORAL, 0.1)) + line(-24, 16, 22, 16, stroke=shade(SKY, 0.1), sw=4),
                   54, 40, 1.0, 6))
    o.append(path("M20,58 L84,46", stroke=CORAL, sw=4))
    return document(100, 100, o)


def item39():
    """A bento box with a fish and rice balls."""
    o = [ellipse(50, 88, 36, 5, fill=shade(PAPER, 0.12), stroke=None),
         rect(12, 34, 76, 50, 10, fill=CORAL, stroke=OUT, sw=4),
         rect(18, 40, 64, 38, 6, fill=light(CREAM, 0.2), stroke=OUT, sw=3),
         line(50, 40, 50, 78, stroke=OUT, sw=3),
         A.fish(66, 59, 0.42, fill="#f2a04e"),
         path("M24,70 L34,50 L44,70 Z", fill=WHITE, stroke=OUT, sw=3),
         rect(28, 64, 12, 7, 2, fill="#4a5a4a", stroke=None),
         A.sparkle(84, 22, 7)]
    return document(100, 100, o)


def pictures():
    return {D + "bg.svg": background(), D + "tree.svg": tree(), D + "hook.svg": hook(),
            D + "birdhouse_hung.svg": birdhouse_hung(), D + "pigeon_peek.svg": pigeon_peek(),
            D + "pigeon_fly.svg": pigeon_fly(), D + "stump.svg": stump(), D + "monkey.svg": monkey(),
            D + "monkey_sling.svg": monkey(True), D + "mailbox.svg": mailbox(), D + "mailbox_open.svg": mailbox(True),
            D + "dust.svg": dust(), D + "truck.svg": truck(), D + "truck_tipped.svg": truck(True),
            D + "sand_wave.svg": sand_wave(), D + "bench.svg": bench(), D + "basket.svg": basket(),
            D + "basket_open.svg": basket(True), D + "bike.svg": bike(), D + "bell_ring.svg": bell_ring(),
            "assets/items/item29.svg": item29(), "assets/items/item37.svg": item37(),
            "assets/items/item38.svg": item38(), "assets/items/item39.svg": item39()}
