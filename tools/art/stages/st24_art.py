"""Stage 24 pictures: the bath house with its mountain mural, the shower, the boiler, the dragon
spout over the big tub, and the items matches, egg and milk (the soap is stage 22's item60)."""

from kit import *  # noqa: F401,F403

D = "assets/stages/st24/"
TILE = "#e4f1f3"
TILE_L = "#c9e2e6"
FLOOR = "#b9d4d8"
TUB = "#d8a46a"
WATER = "#9fd4ea"
DRAGON = "#5fbfa8"
DRAGON_L = "#a8e0cf"
MANE = "#e8675a"
HORN = "#f6c945"
IRON = "#6b5a52"
BUCKET = "#f6c945"


# ---------------------------------------------------------------- items

def item64():
    """A little box of matches, a match sticking out."""
    o = [ellipse(50, 84, 34, 5, fill=shade(PAPER, 0.12), stroke=None)]
    o.append(group(line(0, 0, 36, 0, stroke=OUT, sw=8) + line(0, 0, 36, 0, stroke=light(WOOD, 0.3), sw=4)
                   + ellipse(40, 0, 7, 6, fill=CORAL, stroke=OUT, sw=3), 52, 36, 1.0, -30))
    body = "M18,42 L82,42 L82,78 Q82,82 78,82 L22,82 Q18,82 18,78 Z"
    o.append(shaded(body, CORAL, 50, 62, sw=4))
    o.append(rect(26, 50, 48, 24, 5, fill=CREAM, stroke=shade(CORAL, 0.3), sw=2.5))
    o.append(group(path("M0,8 C-8,0 -4,-8 0,-14 C4,-8 8,0 0,8 Z", fill=SUN, stroke=OUT, sw=2.5), 50, 64))
    o.append(rect(16, 40, 68, 6, 3, fill=shade(CORAL, 0.3), stroke=OUT, sw=3))
    return document(100, 100, o)


def egg_body(x, y, s=1.0):
    d = "M0,-34 C20,-34 30,-6 30,10 C30,28 16,36 0,36 C-16,36 -30,28 -30,10 C-30,-6 -20,-34 0,-34 Z"
    return group(shaded(d, "#fbeede", 0, 2, sw=4, hi=path("M-16,-12 Q-14,-22 -6,-26", stroke=WHITE, sw=4)), x, y, s)


def item65():
    """A bath-house egg, hot from the boiler, in a little bowl."""
    o = [ellipse(50, 90, 32, 5, fill=shade(PAPER, 0.12), stroke=None)]
    o.append(egg_body(50, 48, 0.95))
    o.append(path("M20,62 L80,62 Q78,84 60,86 L40,86 Q22,84 20,62 Z", fill=SKY, stroke=OUT, sw=4))
    o.append(path("M28,70 Q40,76 52,72", stroke=light(SKY, 0.5), sw=3))
    o.append(A.steam(50, 18, 0.5, color="#ffffff"))
    return document(100, 100, o)


def item66():
    """A glass bottle of milk with a paper cap."""
    o = [ellipse(50, 92, 26, 5, fill=shade(PAPER, 0.12), stroke=None)]
    body = "M36,24 L64,24 L64,34 Q74,44 74,58 L74,84 Q74,90 68,90 L32,90 Q26,90 26,84 L26,58 Q26,44 36,34 Z"
    o.append(path(body, fill=WHITE, stroke=None))
    o.append(path("M28,56 L72,56 L72,84 Q72,88 68,88 L32,88 Q28,88 28,84 Z", fill="#fff8ec", stroke=None))
    o.append(path("M64,40 Q72,50 72,62 L72,84 Q70,88 66,88 L64,88 Z", fill=shade(WHITE, 0.1), stroke=None))
    o.append(path("M33,42 L33,80", stroke=light(SKY, 0.6), sw=4))
    o.append(rect(34, 60, 32, 18, 5, fill=SKY, stroke=shade(SKY, 0.3), sw=2.5))
    o.append(group(A.paw_print(0, 0, 0.4, WHITE), 50, 70))
    o.append(path(body, stroke=OUT, sw=4))
    o.append(ellipse(50, 22, 17, 6, fill=CORAL, stroke=OUT, sw=3.5))
    o.append(A.sparkle(84, 30, 6))
    return document(100, 100, o)


# ---------------------------------------------------------------- props

def bucket(front):
    """The yellow bath bucket; 220 x 140, foot at (110, 120). The front half covers the soap's foot."""
    o = []
    if not front:
        o.append(ellipse(110, 124, 96, 10, fill=shade(FLOOR, 0.2), stroke=None))
        o.append(ellipse(110, 44, 82, 16, fill=shade(BUCKET, 0.35), stroke=OUT, sw=6))
        return document(220, 140, o)
    body = "M28,44 Q110,64 192,44 L178,112 Q176,120 166,120 L54,120 Q44,120 42,112 Z"
    o.append(shaded(body, BUCKET, 110, 84, sw=6, hi=path("M50,62 L58,106", stroke=light(BUCKET, 0.5), sw=5)))
    o.append(path("M36,80 Q110,94 186,80", stroke=shade(BUCKET, 0.25), sw=3))
    o.append(group(A.paw_print(0, 0, 0.7, shade(BUCKET, 0.2)), 140, 96))
    return document(220, 140, o)


def shower():
    """The wall shower: pipe, head, tap, a mirror and the stool with its soap dish; 260 x 580,
    floor point at (130, 560)."""
    o = [ellipse(130, 564, 110, 12, fill=shade(FLOOR, 0.2), stroke=None)]
    # mirror
    o.append(rect(60, 200, 140, 170, 20, fill=light(SKY, 0.5), stroke=OUT, sw=6))
    o.append(path("M80,230 L110,214 M84,262 L140,230", stroke=WHITE, sw=6))
    # pipe and head
    pipe = "M196,404 L214,404 Q222,404 222,394 L222,110 Q222,100 212,100 L200,100"
    o.append(path(pipe, stroke=OUT, sw=18) + path(pipe, stroke=METAL, sw=10))
    for y in (180, 300):
        o.append(rect(212, y, 20, 14, 4, fill=shade(METAL, 0.2), stroke=OUT, sw=3))
    o.append(path("M150,96 L206,96 L196,128 L160,128 Z", fill=METAL, stroke=OUT, sw=5))
    o.append(ellipse(178, 130, 22, 7, fill=shade(METAL, 0.25), stroke=OUT, sw=4))
    # a little shelf on top of the head (the matches sit there)
    o.append(rect(150, 82, 70, 14, 5, fill=WOOD, stroke=OUT, sw=4))
    # taps
    o.append(rect(70, 400, 120, 20, 8, fill=METAL, stroke=OUT, sw=5))
    o.append(circle(90, 396, 14, fill=CORAL, stroke=OUT, sw=4) + circle(170, 396, 14, fill=SKY, stroke=OUT, sw=4))
    o.append(path("M130,420 L130,444", stroke=OUT, sw=10) + path("M130,420 L130,444", stroke=METAL, sw=5))
    # stool and soap dish
    o.append(rect(64, 500, 16, 58, 4, fill=shade(TUB, 0.3), stroke=OUT, sw=4)
             + rect(180, 500, 16, 58, 4, fill=shade(TUB, 0.3), stroke=OUT, sw=4))
    o.append(rect(50, 482, 160, 26, 10, fill=TUB, stroke=OUT, sw=6))
    o.append(path("M70,492 L190,492", stroke=light(TUB, 0.35), sw=4))
    o.append(ellipse(130, 470, 40, 10, fill=light(SKY, 0.4), stroke=OUT, sw=4))
    return document(260, 580, o)


def water_drop():
    return document(24, 36, A.drop(12, 20, 1.2, fill=light(SKY, 0.35)))


def splash():
    """A big arc of water and droplets, 240 x 180."""
    o = [path("M20,150 C50,40 170,20 220,70 C180,50 90,60 52,150 Z", fill=light(WATER, 0.3),
              stroke=mix(SKY, OUT, 0.35), sw=5)]
    o.append(path("M60,120 C80,74 130,58 180,66", stroke=WHITE, sw=5))
    for x, y, s in ((200, 30, 1.0), (226, 100, 0.8), (150, 20, 0.7), (110, 40, 0.6)):
        o.append(A.drop(x, y, s, fill=light(SKY, 0.4)))
    return document(240, 180, o)


def konro(open_):
    """The little cast-iron boiler with its pot; 240 x 270, foot at (120, 250)."""
    o = [ellipse(120, 254, 110, 12, fill=shade(FLOOR, 0.2), stroke=None)]
    for x in (50, 174):
        o.append(rect(x, 200, 16, 54, 4, fill=shade(IRON, 0.3), stroke=OUT, sw=4))
    body = "M30,150 L210,150 L200,214 Q196,222 186,222 L54,222 Q44,222 40,214 Z"
    o.append(shaded(body, IRON, 120, 186, sw=6))
    o.append(path("M80,170 Q120,160 160,170 L156,210 L84,210 Z", fill=shade(IRON, 0.5), stroke=OUT, sw=4))
    o.append(rect(22, 140, 196, 16, 6, fill=light(IRON, 0.2), stroke=OUT, sw=5))
    # the pot
    pot = "M52,70 L188,70 L180,132 Q176,142 164,142 L76,142 Q64,142 60,132 Z"
    o.append(shaded(pot, "#7d8fa0", 120, 106, sw=6, hi=path("M70,84 L76,128", stroke=light("#7d8fa0", 0.45), sw=5)))
    o.append(rect(34, 80, 22, 12, 5, fill=shade("#7d8fa0", 0.2), stroke=OUT, sw=4)
             + rect(184, 80, 22, 12, 5, fill=shade("#7d8fa0", 0.2), stroke=OUT, sw=4))
    if open_:
        o.append(ellipse(120, 70, 68, 12, fill=light(WATER, 0.3), stroke=OUT, sw=5))
        o.append(group(path("M-60,0 Q0,-30 60,0 Z", fill="#8d9eae", stroke=OUT, sw=5)
                       + circle(0, -22, 8, fill=WOOD, stroke=OUT, sw=4), 206, 46, 1.0, 40))
    else:
        o.append(path("M48,72 Q120,30 192,72 Z", fill="#8d9eae", stroke=OUT, sw=5))
        o.append(circle(120, 46, 9, fill=WOOD, stroke=OUT, sw=4))
    return document(240, 270, o)


def fire():
    o = []
    for x, h, c in ((30, 60, CORAL), (60, 80, CORAL), (90, 56, CORAL)):
        o.append(path("M%d,86 C%d,70 %d,%d %d,%d C%d,%d %d,70 %d,86 Z"
                      % (x - 18, x - 22, x - 6, 86 - h * 0.6, x, 86 - h, x + 6, 86 - h * 0.6, x + 22, x + 18),
                      fill=c, stroke=OUT, sw=4))
        o.append(path("M%d,86 C%d,76 %d,%d %d,%d C%d,%d %d,76 %d,86 Z"
                      % (x - 9, x - 11, x - 3, 86 - h * 0.35, x, 86 - h * 0.55, x + 3, 86 - h * 0.35, x + 11, x + 9),
                      fill=SUN, stroke=None))
    return document(120, 90, o)


def steam_pic():
    return document(80, 90, A.steam(40, 80, 1.2, color="#ffffff"))


def dragon(mood):
    """The dragon spout coming out of the wall; 380 x 400, origin (190, 230) at its chin."""
    o = []
    # mane behind the head
    for i, a in enumerate(range(-100, 101, 25)):
        o.append(group(path("M0,0 C-24,-60 -12,-110 0,-150 C16,-110 28,-60 0,0 Z", fill=MANE if i % 2 else
                            light(MANE, 0.2), stroke=OUT, sw=5), 190, 150, 1.0, a))
    # horns
    for s in (-1, 1):
        o.append(path("M%d,70 C%d,30 %d,10 %d,-4 C%d,20 %d,44 %d,84 Z"
                      % (190 + s * 40, 190 + s * 50, 190 + s * 80, 190 + s * 96, 190 + s * 74, 190 + s * 66,
                         190 + s * 62), fill=HORN, stroke=OUT, sw=5))
    # head
    head = "M110,150 C100,80 150,50 190,50 C230,50 280,80 270,150 C266,180 250,196 236,206 L144,206 C130,196 114,180 110,150 Z"
    o.append(shaded(head, DRAGON, 190, 130, sw=6))
    # snout
    snout = "M118,190 C112,160 150,148 190,148 C230,148 268,160 262,190 C258,226 226,244 190,244 C154,244 122,226 118,190 Z"
    o.append(shaded(snout, DRAGON_L, 190, 196, sw=6))
    o.append(ellipse(164, 184, 8, 6, fill=shade(DRAGON, 0.4), stroke=None)
             + ellipse(216, 184, 8, 6, fill=shade(DRAGON, 0.4), stroke=None))
    # whiskers
    for s in (-1, 1):
        o.append(path("M%d,196 C%d,200 %d,240 %d,270" % (190 + s * 66, 190 + s * 120, 190 + s * 150, 190 + s * 130),
                      stroke=OUT, sw=8) +
                 path("M%d,196 C%d,200 %d,240 %d,270" % (190 + s * 66, 190 + s * 120, 190 + s * 150, 190 + s * 130),
                      stroke=HORN, sw=4))
    # brows
    o.append(path("M132,92 Q150,80 172,92", stroke=shade(DRAGON, 0.45), sw=6)
             + path("M208,92 Q230,80 248,92", stroke=shade(DRAGON, 0.45), sw=6))
    if mood == "sleep":
        o.append(path("M138,118 Q154,128 170,118", stroke=OUT, sw=5) + path("M210,118 Q226,128 242,118", stroke=OUT, sw=5))
        o.append(path("M160,222 Q190,230 220,222", stroke=OUT, sw=5))
        o.append(A.zzz(300, 40, 1.0))
    elif mood == "happy":
        o.append(path("M138,122 Q154,108 170,122", stroke=OUT, sw=5) + path("M210,122 Q226,108 242,122", stroke=OUT, sw=5))
        o.append(path("M156,216 Q190,240 224,216", stroke=OUT, sw=5))
        o.append(circle(134, 150, 12, fill=PINK, stroke=None) + circle(246, 150, 12, fill=PINK, stroke=None))
        o.append(A.heart(314, 70, 1.0, rotate=14))
    else:
        for ex in (154, 226):
            o.append(ellipse(ex, 116, 16, 18, fill=WHITE, stroke=OUT, sw=4))
            o.append(circle(ex + 2, 118, 8, fill=HORN, stroke=None) + circle(ex + 2, 118, 4, fill=OUT, stroke=None)
                     + circle(ex - 3, 112, 3, fill=WHITE, stroke=None))
        if mood == "talk":
            o.append(path("M160,214 Q190,206 220,214 Q216,240 190,242 Q164,240 160,214 Z", fill=MOUTH, stroke=OUT,
                          sw=5))
        else:
            o.append(path("M162,220 Q190,232 218,220", stroke=OUT, sw=5))
            o.append(A.exclaim(318, 60, 1.0))
    return document(380, 400, o)


MOUTH = "#b8504a"


def story():
    """A long-winded speech bubble: wavy lines, a few notes and a little clock."""
    o = [path(blob(110, 74, 100, 60, 10, 0.12, 0.2), fill=WHITE, stroke=OUT, sw=5),
         path("M150,130 L176,156 L130,136 Z", fill=WHITE, stroke=OUT, sw=5)]
    for i, y in enumerate((52, 74, 96)):
        o.append(path("M40,%d q10,-8 20,0 t20,0 t20,0 t20,0 t20,0 t20,0" % y, stroke=shade(SKY, 0.2), sw=4))
    o.append(circle(170, 36, 14, fill=CREAM, stroke=OUT, sw=3) + line(170, 36, 170, 26, stroke=OUT, sw=3)
             + line(170, 36, 178, 40, stroke=OUT, sw=3))
    return document(220, 160, o)


def zzz_pic():
    return document(80, 80, A.zzz(16, 66, 0.6))


def background():
    W, H = SCENE_W, SCENE_H
    o = [rect(0, 0, W, H, 0, fill=TILE, stroke=None)]
    for x in range(60, W, 60):  # no grout line on the left edge
        o.append(line(x, 0, x, 760, stroke=TILE_L, sw=3))
    for y in range(0, 760, 60):
        o.append(line(0, y, W, y, stroke=TILE_L, sw=3))
    # the mountain mural across views 2 and 3
    o.append(rect(700, 40, 1240, 330, 20, fill="#cfe8f6", stroke=OUT, sw=6))
    o.append(path("M720,360 L1180,110 Q1200,98 1220,110 L1640,360 Z", fill="#7aa6d8", stroke=OUT, sw=5))
    o.append(path("M1110,150 L1180,110 Q1200,98 1220,110 L1290,150 L1250,170 L1200,146 L1150,172 Z", fill=WHITE,
                  stroke=OUT, sw=4))
    o.append(path("M1400,360 L1640,200 L1930,360 Z", fill="#94bfe4", stroke=OUT, sw=5))
    o.append(cloud(900, 130, 0.8) + cloud(1760, 110, 0.7))
    o.append(path("M720,330 Q900,300 1100,332 T1500,330 T1930,330 L1930,362 L720,362 Z", fill="#bfe0f0",
                  stroke=None))
    # view 1: a window and a noren curtain, lockers
    o.append(rect(60, 90, 250, 250, 20, fill=light(SKY, 0.3), stroke=OUT, sw=6))
    o.append(line(185, 90, 185, 340, stroke=OUT, sw=5) + line(60, 215, 310, 215, stroke=OUT, sw=5))
    o.append(path("M360,60 L620,60 L620,250 L560,250 L560,120 L500,120 L500,250 L430,250 L430,120 L380,120 "
                  "L380,250 L360,250 Z", fill="#6f9fd6", stroke=OUT, sw=5))
    o.append(rect(350, 48, 280, 20, 8, fill=WOOD, stroke=OUT, sw=5))
    o.append(circle(490, 90, 14, fill=WHITE, stroke=None))
    # floor
    o.append(rect(0, 760, W, H - 760, 0, fill=FLOOR, stroke=None))
    for x in range(-60, W, 120):
        o.append(line(x, 760, x - 60, H, stroke=shade(FLOOR, 0.1), sw=4))
    o.append(line(0, 800, W, 800, stroke=shade(FLOOR, 0.08), sw=4) + line(0, 900, W, 900, stroke=shade(FLOOR, 0.08), sw=4))
    o.append(rect(-RUN_ON, 740, W + 2 * RUN_ON, 30, 0, fill=light(TUB, 0.2), stroke=OUT, sw=5))
    # view 3: the big wooden tub of hot water below the dragon
    o.append(rect(1380, 640, 540, 340, 24, fill=TUB, stroke=OUT, sw=6))
    o.append(rect(1380, 640, 540, 40, 18, fill=light(TUB, 0.25), stroke=OUT, sw=6))
    o.append(rect(1400, 680, 500, 40, 0, fill=light(WATER, 0.2), stroke=None))
    for x in range(1440, 1900, 90):
        o.append(line(x, 720, x, 960, stroke=shade(TUB, 0.2), sw=4))
    for sx in (1460, 1780):
        o.append(A.steam(sx, 630, 1.0, color="#ffffff"))
    return document(W, H, o)


def pictures():
    return {D + "bg.svg": background(), D + "bucket.svg": bucket(False), D + "bucket_front.svg": bucket(True),
            D + "shower.svg": shower(), D + "drop.svg": water_drop(), D + "splash.svg": splash(),
            D + "konro.svg": konro(False), D + "konro_open.svg": konro(True), D + "fire.svg": fire(),
            D + "steam.svg": steam_pic(), D + "dragon_sleep.svg": dragon("sleep"),
            D + "dragon_awake.svg": dragon("awake"), D + "dragon_happy.svg": dragon("happy"),
            D + "dragon_talk.svg": dragon("talk"), D + "story.svg": story(), D + "zzz.svg": zzz_pic(),
            "assets/items/item64.svg": item64(), "assets/items/item65.svg": item65(),
            "assets/items/item66.svg": item66()}
