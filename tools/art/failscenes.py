"""The 24 failure pictures (frames 2..25 of the failure board), 600 x 520 each, drawn with any of the
cats: `scenes(n)` puts cat n (cats.py; 0 is the tutorial's and stage 25's cat) into every scene."""

import math
import random

import catart as A
import cats as K
from catart import OUT, PALETTE as P

W, H = 600, 520
GROUND_Y = 402

# soft background blobs and grounds
BLOB_GREEN = "#e6f1d6"
BLOB_SKY = "#dcedf6"
BLOB_PINK = "#fbe2da"
BLOB_YELLOW = "#fbefc8"
BLOB_LILAC = "#e8e2f2"
BLOB_GREY = "#e2e6ec"
GRASS = "#cfe3ae"
SAND = "#ecd3a0"
FLOOR = "#ecd9b8"
WATER = "#a9d8f0"


def bg(blob, ground=FLOOR, gy=GROUND_Y):
    return A.background(W, H, blob, ground, gy)


def sitting(cat, x=300, y=192, s=0.95, arms="down", rotate=0, shadow=True, flip=False):
    o = []
    if shadow:
        o.append(A.ground_shadow(x, y + 210 * s, 96 * s, 14 * s, shade_of(FLOOR)))
    o.append(A.cat_svg(cat, "sit", x, y, s, rotate, flip, arms=arms))
    return "".join(o)


def shade_of(c, t=0.14):
    return A.shade(c, t)


def scene(desc, *parts):
    return desc, A.document(W, H, list(parts))


# ---------------------------------------------------------------- props

def bucket(x, y, s=1.0, rotate=0, fill="#9fb8cf"):
    body = "M-40,-40 L40,-40 L32,40 Q30,46 24,46 L-24,46 Q-30,46 -32,40 Z"
    o = [A.path("M-42,-40 Q0,-96 42,-40", stroke=OUT, sw=5),
         A.path(body, fill=fill, sw=5),
         A.path("M24,-34 L18,40", stroke=A.shade(fill, 0.2), sw=8),
         A.ellipse(0, -40, 42, 10, fill=A.shade(fill, 0.35), sw=5),
         A.line(-30, -10, 30, -10, stroke=A.shade(fill, 0.25), sw=3)]
    return A.group(o, x, y, s, rotate)


def water_stream(points, width=34):
    d = "M" + " L".join("%s,%s" % p for p in points)
    return (A.path(d, stroke=A.TEAR_LINE, sw=width + 6) + A.path(d, stroke=WATER, sw=width)
            + A.path(d, stroke="#dff3fc", sw=5, stroke_dasharray="18 22"))


def puddle(x, y, rx, ry=None):
    ry = ry or rx * 0.2
    return (A.ellipse(x, y, rx, ry, fill=WATER, stroke=A.TEAR_LINE, sw=3)
            + A.ellipse(x - rx * 0.3, y - ry * 0.2, rx * 0.3, ry * 0.3, fill="#dff3fc", stroke=None))


def mushroom(x, y, s=1.0, cap="#a77bc9"):
    o = [A.path("M-12,0 Q-14,-30 -8,-40 L8,-40 Q14,-30 12,0 Z", fill="#fbf1dc", sw=4),
         A.path("M-40,-34 Q-40,-78 0,-78 Q40,-78 40,-34 Q0,-26 -40,-34 Z", fill=cap, sw=4.5),
         A.circle(-16, -56, 7, fill="#fbf1dc", stroke=None), A.circle(12, -64, 5, fill="#fbf1dc", stroke=None),
         A.circle(22, -46, 4, fill="#fbf1dc", stroke=None),
         A.path("M-22,-40 Q-14,-42 -8,-38", stroke=A.shade(cap, 0.35), sw=2.5)]
    return A.group(o, x, y, s)


def beetle(x, y, s=1.0, rotate=0, fill="#5f9c6b"):
    o = []
    for dy in (-10, 2, 14):
        o.append(A.line(-16, dy, -34, dy + 8, sw=4) + A.line(16, dy, 34, dy + 8, sw=4))
    o.append(A.path("M-8,-30 Q-16,-44 -24,-46", sw=3) + A.path("M8,-30 Q16,-44 24,-46", sw=3))
    o.append(A.circle(0, -26, 12, fill=A.shade(fill, 0.45), sw=4))
    o.append(A.ellipse(0, 4, 24, 28, fill=fill, sw=4.5))
    o.append(A.line(0, -22, 0, 30, stroke=A.shade(fill, 0.4), sw=3))
    o.append(A.ellipse(-10, -8, 5, 8, fill=A.light(fill, 0.5), stroke=None))
    o.append(A.circle(-5, -30, 2.5, fill=A.WHITE, stroke=None) + A.circle(5, -30, 2.5, fill=A.WHITE, stroke=None))
    return A.group(o, x, y, s, rotate)


def shaker(x, y, s=1.0, rotate=0):
    o = [A.path("M-24,-40 L24,-40 L28,40 Q28,48 20,48 L-20,48 Q-28,48 -28,40 Z", fill="#f3efe6", sw=5),
         A.path("M-24,-40 Q-24,-64 0,-64 Q24,-64 24,-40 Z", fill="#9aa3ad", sw=5),
         A.circle(-8, -52, 2.5, fill=OUT, stroke=None), A.circle(4, -56, 2.5, fill=OUT, stroke=None),
         A.circle(10, -48, 2.5, fill=OUT, stroke=None),
         A.rect(-18, -10, 36, 30, 6, fill=P["coral"], stroke=None),
         A.circle(0, 5, 6, fill="#5a4a42", stroke=None),
         A.line(-14, -30, -14, 36, stroke=A.WHITE, sw=4)]
    return A.group(o, x, y, s, rotate)


def dots_cloud(cx, cy, rx, ry, n, seed, color="#5a4a42", rmin=1.8, rmax=3.6):
    rnd = random.Random(seed)
    o = []
    for _ in range(n):
        a = rnd.random() * math.pi * 2
        r = math.sqrt(rnd.random())
        o.append(A.circle(round(cx + math.cos(a) * rx * r, 1), round(cy + math.sin(a) * ry * r, 1),
                          round(rmin + rnd.random() * (rmax - rmin), 1), fill=color, stroke=None))
    return "".join(o)


def yarn(x, y, r=40, fill=None):
    fill = fill or P["coral"]
    o = [A.circle(0, 0, r, fill=fill, sw=5)]
    for d in ("M%s,%s Q0,%s %s,%s" % (-r * 0.8, -r * 0.4, r * 0.2, r * 0.8, -r * 0.5),
              "M%s,%s Q%s,0 %s,%s" % (-r * 0.4, -r * 0.85, r * 0.3, -r * 0.2, r * 0.9),
              "M%s,%s Q0,%s %s,%s" % (-r * 0.9, r * 0.1, r * 0.9, r * 0.6, r * 0.7)):
        o.append(A.path(d, stroke=A.shade(fill, 0.35), sw=3))
    o.append(A.path("M%s,%s Q%s,%s %s,%s" % (-r * 0.6, -r * 0.55, -r * 0.3, -r * 0.8, 0, -r * 0.8),
                    stroke=A.light(fill, 0.5), sw=4))
    return A.group(o, x, y)


def string(d, color=None):
    color = color or P["coral"]
    return A.path(d, stroke=OUT, sw=10) + A.path(d, stroke=color, sw=5)


def apple(x, y, s=1.0, rotate=0, fill="#e4574c"):
    o = [A.path("M0,-30 C20,-44 46,-30 42,0 C40,26 20,40 0,32 C-20,40 -40,26 -42,0 C-46,-30 -20,-44 0,-30 Z",
                fill=fill, sw=5),
         A.path("M-26,-16 Q-28,-4 -22,6", stroke=A.light(fill, 0.5), sw=5),
         A.path("M0,-30 Q2,-44 8,-50", stroke=OUT, sw=5),
         A.path("M6,-44 Q20,-60 34,-50 Q20,-36 6,-44 Z", fill=P["leaf"], sw=4)]
    return A.group(o, x, y, s, rotate)


def snake(x, y, s=1.0, fill="#8cc26a"):
    d = "M-120,60 C-60,80 -20,40 -60,20 C-100,0 -60,-40 -10,-20 C30,-4 40,-60 20,-90"
    o = [A.path(d, stroke=OUT, sw=40), A.path(d, stroke=fill, sw=30),
         A.path(d, stroke=A.shade(fill, 0.2), sw=30, stroke_dasharray="6 18", stroke_linecap="butt"),
         A.path("M22,-104 L26,-126 M26,-126 L20,-136 M26,-126 L34,-134", stroke="#d9534a", sw=3.5)]
    head = [A.ellipse(0, 0, 30, 22, fill=fill, sw=5),
            A.circle(-12, -6, 8, fill=A.WHITE, sw=3), A.circle(12, -6, 8, fill=A.WHITE, sw=3),
            A.circle(-11, -4, 4, fill=OUT, stroke=None), A.circle(13, -4, 4, fill=OUT, stroke=None),
            A.path("M-12,10 Q0,16 12,10", sw=3),
            A.ellipse(-18, 6, 5, 3, fill=P["pink"], stroke=None, opacity=0.8),
            A.ellipse(18, 6, 5, 3, fill=P["pink"], stroke=None, opacity=0.8)]
    o.append(A.group(head, 22, -92, 1.0, 6))
    return A.group(o, x, y, s)


def honey_pot(x, y, s=1.0, rotate=0):
    o = [A.path("M-44,-20 C-56,10 -46,50 0,52 C46,50 56,10 44,-20 Z", fill="#c98a4b", sw=5),
         A.path("M-50,4 Q0,14 50,4 L48,30 Q0,40 -48,30 Z", fill="#fbf1dc", sw=4),
         A.polygon([(-8, 12), (0, 8), (8, 12), (8, 22), (0, 26), (-8, 22)], fill="#f4b73a", sw=3),
         A.rect(-40, -36, 80, 20, 8, fill="#f4b73a", sw=5),
         A.path("M-30,38 Q-24,46 -14,48", stroke="#e0a55e", sw=4)]
    return A.group(o, x, y, s, rotate)


def honey_drips(points, color="#f4b73a"):
    o = []
    for x, y, ln in points:
        d = "M%s,%s L%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z" % (
            x - 8, y, x - 6, y + ln, x - 6, y + ln + 9, x, y + ln + 9, x + 6, y + ln + 9, x + 6, y + ln)
        o.append(A.path(d + " M%s,%s L%s,%s" % (x + 6, y + ln, x + 8, y), fill=color, sw=3.5))
        o.append(A.circle(x - 2, y + ln + 2, 2.2, fill="#fde3a0", stroke=None))
    return "".join(o)


def bee(x, y, s=1.0, rotate=0):
    o = [A.ellipse(-6, -22, 12, 16, fill="#e4f4fb", sw=3, opacity=0.9, transform="rotate(-20 -6 -22)"),
         A.ellipse(10, -22, 11, 15, fill="#e4f4fb", sw=3, opacity=0.9, transform="rotate(20 10 -22)"),
         A.path("M30,0 L40,2 L30,6 Z", fill=OUT, sw=2),
         A.ellipse(0, 0, 32, 20, fill=P["sun"], sw=4.5),
         A.path("M-4,-19 Q2,0 -4,19", stroke=OUT, sw=6),
         A.path("M14,-16 Q20,0 14,16", stroke=OUT, sw=6),
         A.circle(-22, -4, 3, fill=OUT, stroke=None),
         A.path("M-26,6 Q-22,10 -17,7", sw=2.5),
         A.path("M-24,-16 Q-30,-28 -36,-30", sw=2.5), A.path("M-18,-18 Q-20,-30 -24,-34", sw=2.5)]
    return A.group(o, x, y, s, rotate)


def bolt(x, y, s=1.0, rotate=0, fill=None):
    fill = fill or P["sun"]
    pts = [(-6, -40), (16, -40), (4, -8), (18, -8), (-12, 40), (-2, 4), (-16, 4)]
    return A.group(A.polygon(pts, fill=fill, sw=4), x, y, s, rotate)


def sand_pile(x, y, w, h, fill=SAND):
    d = "M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z" % (
        x - w, y, x - w * 0.6, y - h * 1.1, x - w * 0.2, y - h, x, y - h,
        x + w * 0.3, y - h, x + w * 0.6, y - h * 1.1, x + w, y)
    return A.path(d, fill=fill, sw=5)


def net(cx, cy, rx, ry):
    """A net bag over a round area, with its hoop at the top and the handle going up right."""
    o = []
    col = "#9c7a5c"
    step = 32
    k = -rx + 10
    while k < rx:
        yy = ry * math.sqrt(max(0.0, 1 - (k / rx) ** 2))
        o.append(A.line(cx + k, cy - yy, cx + k, cy + yy, stroke=col, sw=2.5))
        k += step
    k = -ry + 12
    while k < ry:
        xx = rx * math.sqrt(max(0.0, 1 - (k / ry) ** 2))
        o.append(A.line(cx - xx, cy + k, cx + xx, cy + k, stroke=col, sw=2.5))
        k += step
    o.append(A.ellipse(cx, cy, rx, ry, stroke=col, sw=4))
    return "".join(o)


def branch(x, y, s=1.0, flip=False):
    d = "M-40,0 C40,-10 120,10 220,20"
    o = [A.tube(d, "#a4734a", 26, 5), A.path("M140,14 Q170,-20 200,-24", stroke=OUT, sw=16),
         A.path("M140,14 Q170,-20 200,-24", stroke="#a4734a", sw=8)]
    for lx, ly, r in ((60, -14, -30), (110, 20, 150), (196, -30, -60), (210, 28, 120), (30, 18, 160)):
        o.append(A.leaf(lx, ly, 0.9, r))
    return A.group(o, x, y, s, 0, flip)


def moon(x, y, r=34):
    d = "M0,%s A%s,%s 0 1,0 %s,%s A%s,%s 0 1,1 0,%s Z" % (-r, r, r, r * 0.7, r * 0.71, r * 0.78, r * 0.78, -r)
    return A.group(A.path(d, fill=P["sun"], sw=4), x, y, 1.0, -20)


def ice_block(x, y, w, h):
    o = [A.rect(x, y, w, h, 24, fill="#cdeefc", stroke=None, opacity=0.6),
         A.rect(x, y, w, h, 24, stroke="#5fa6d1", sw=6),
         A.path("M%s,%s L%s,%s" % (x + 30, y + 40, x + 30, y + 130), stroke=A.WHITE, sw=8),
         A.path("M%s,%s L%s,%s" % (x + 52, y + 30, x + 52, y + 64), stroke=A.WHITE, sw=6),
         A.path("M%s,%s L%s,%s" % (x + w - 34, y + h - 80, x + w - 34, y + h - 30), stroke=A.WHITE, sw=6)]
    for i in range(6):
        ix = x + 26 + i * (w - 52) / 5.0
        ln = 22 + (i * 13) % 20
        o.append(A.polygon([(ix - 10, y - 2), (ix + 10, y - 2), (ix, y + ln)], fill="#e8f7fd", stroke="#5fa6d1", sw=3.5))
    return "".join(o)


def snowflake(x, y, r=12, color="#7fbde0"):
    o = []
    for a in (0, 60, 120):
        rad = math.radians(a)
        dx, dy = math.cos(rad) * r, math.sin(rad) * r
        o.append(A.line(x - dx, y - dy, x + dx, y + dy, stroke=color, sw=3.5))
    return "".join(o)


def lemon(x, y, s=1.0, rotate=0):
    o = [A.path("M-46,0 Q-40,-34 0,-34 Q40,-34 46,0 Q40,34 0,34 Q-40,34 -46,0 Z", fill="#f7dc4c", sw=5),
         A.path("M-46,0 L-54,-2 M46,0 L54,2", sw=5),
         A.path("M-24,-18 Q-10,-26 6,-24", stroke="#fcefa0", sw=5)]
    return A.group(o, x, y, s, rotate)


def lemon_slice(x, y, r=30, rotate=0):
    o = [A.circle(0, 0, r, fill="#f7dc4c", sw=5), A.circle(0, 0, r - 7, fill="#fcf3b8", stroke=None)]
    for i in range(8):
        a = math.pi * 2 * i / 8
        o.append(A.line(0, 0, math.cos(a) * (r - 9), math.sin(a) * (r - 9), stroke="#efd24a", sw=3))
    return A.group(o, x, y, 1.0, rotate)


def pipe(x1, x2, cy, r, fill="#8db8a6"):
    dark = A.shade(fill, 0.3)
    o = [A.rect(x1, cy - r, x2 - x1, 2 * r, 0, fill=fill, stroke=None),
         A.rect(x1, cy + r * 0.45, x2 - x1, r * 0.55, 0, fill=A.shade(fill, 0.15), stroke=None),
         A.rect(x1, cy - r * 0.7, x2 - x1, r * 0.18, 0, fill=A.light(fill, 0.35), stroke=None),
         A.line(x1, cy - r, x2, cy - r, sw=6), A.line(x1, cy + r, x2, cy + r, sw=6)]
    for ex in (x1, x2):
        o.append(A.ellipse(ex, cy, r * 0.32, r, fill=dark, sw=6))
        o.append(A.ellipse(ex, cy, r * 0.2, r * 0.8, fill=A.shade(fill, 0.55), stroke=None))
    # bands
    for bx in (x1 + (x2 - x1) * 0.33, x1 + (x2 - x1) * 0.66):
        o.append(A.rect(bx - 8, cy - r - 4, 16, 2 * r + 8, 5, fill=A.shade(fill, 0.1), sw=4))
    return "".join(o)


def cloud(x, y, s=1.0, fill="#c9d3de"):
    parts = [(-50, 10, 34), (0, -8, 46), (50, 8, 36), (22, 22, 30), (-22, 24, 30)]
    o = [A.circle(cx, cy, r, fill=fill, sw=6) for cx, cy, r in parts]
    o += [A.circle(cx, cy, r - 3, fill=fill, stroke=None) for cx, cy, r in parts]
    o.append(A.path("M-30,-20 Q-10,-40 14,-36", stroke=A.light(fill, 0.5), sw=5))
    return A.group(o, x, y, s)


def rain(x0, y0, x1, y1, seed, n=40, color="#6fb0da"):
    rnd = random.Random(seed)
    o = []
    for _ in range(n):
        x = round(x0 + rnd.random() * (x1 - x0), 1)
        y = round(y0 + rnd.random() * (y1 - y0), 1)
        o.append(A.line(x, y, x - 6, y + 22, stroke=color, sw=4))
    return "".join(o)


def dog_head(x, y, s=1.0, fill="#c99a66"):
    ear = A.shade(fill, 0.35)
    o = [A.path("M-70,-50 C-110,-40 -112,30 -90,50 C-76,60 -60,30 -56,-10 Z", fill=ear, sw=6),
         A.path("M70,-50 C110,-40 112,30 90,50 C76,60 60,30 56,-10 Z", fill=ear, sw=6),
         A.path("M0,-80 C56,-80 80,-44 78,0 C76,50 44,78 0,78 C-44,78 -76,50 -78,0 C-80,-44 -56,-80 0,-80 Z",
                fill=fill, sw=6),
         A.ellipse(-30, -56, 16, 8, fill=A.light(fill, 0.4), stroke=None, transform="rotate(-25 -30 -56)"),
         A.ellipse(0, 34, 44, 34, fill="#f3e2c8", stroke=None),
         A.path("M-26,60 Q0,10 26,60 Q0,76 -26,60 Z", fill=A.MOUTH, sw=4),
         A.path("M-12,62 Q0,52 12,62 Q8,74 0,74 Q-8,74 -12,62 Z", fill=A.TONGUE, stroke=None),
         A.path("M-20,40 L-16,50 L-12,40 Z M20,40 L16,50 L12,40 Z", fill=A.WHITE, sw=2),
         A.ellipse(0, 16, 16, 11, fill=OUT, stroke=None), A.ellipse(-4, 12, 5, 3, fill="#8a7a72", stroke=None),
         A.circle(-30, -18, 9, fill=OUT, stroke=None), A.circle(30, -18, 9, fill=OUT, stroke=None),
         A.circle(-33, -21, 3, fill=A.WHITE, stroke=None), A.circle(27, -21, 3, fill=A.WHITE, stroke=None),
         A.line(-46, -40, -18, -30, sw=6), A.line(46, -40, 18, -30, sw=6)]
    return A.group(o, x, y, s)


def burst(x, y, r0, r1, n=7, start=-60, spread=120, color=OUT, sw=5):
    o = []
    for i in range(n):
        a = math.radians(start + spread * i / max(1, n - 1))
        o.append(A.line(round(x + math.cos(a) * r0, 1), round(y + math.sin(a) * r0, 1),
                        round(x + math.cos(a) * r1, 1), round(y + math.sin(a) * r1, 1), stroke=color, sw=sw))
    return "".join(o)


def tail_color(cat):
    """Colour and rings of a cat's tail."""
    if cat.pattern == "point":
        return cat.second, None
    if cat.pattern == "calico":
        return cat.third, None
    return cat.base, cat.second if cat.pattern == "tabby" else None


def rump(cat, x, y):
    """The back end of the cat dashing out at the right edge."""
    base = cat.base
    tail, rings = tail_color(cat)
    feet = cat.paw_color()
    o = [A.tube("M-30,-30 C-60,-80 -20,-120 -60,-150 C-80,-164 -70,-180 -56,-176", tail, 26, 5, rings)]
    o.append(A.ellipse(30, 30, 26, 14, fill=feet, sw=5, transform="rotate(-30 30 30)"))
    o.append(A.ellipse(-40, 26, 24, 13, fill=feet, sw=5, transform="rotate(-50 -40 26)"))
    o.append(A.ellipse(0, 0, 56, 46, fill=base, sw=6))
    if cat.pattern == "tabby":
        for d in ("M-40,-26 Q-30,-20 -28,-8", "M-52,-4 Q-40,0 -36,12"):
            o.append(A.path(d, stroke=cat.second, sw=5))
    elif cat.pattern in ("patches", "calico"):
        o.append(A.ellipse(-18, 6, 24, 20, fill=cat.second, stroke=None))
        if cat.pattern == "calico":
            o.append(A.ellipse(24, -14, 16, 13, fill=cat.third, stroke=None))
    o.append(A.ellipse(0, 0, 56, 46, sw=6))
    o.append(A.ellipse(-24, -24, 12, 6, fill=A.light(base, 0.45), stroke=None, transform="rotate(-40 -24 -24)"))
    return A.group(o, x, y)


def paw_steps(points, color):
    return "".join(A.paw_print(x, y, 0.5, color) for x, y in points)


# ---------------------------------------------------------------- the pictures

def scenes(n=0):
    """{frame number: (one-line description, svg text)} with cat n in every scene."""
    def C(**kw):
        return K.cat(n, **kw)

    s = {}

    # cat at (300,192) scale .95: head centre (300,192), mouth about (300,222)
    s[2] = scene(
        "spits out a bitter leaf, tongue out in disgust",
        bg(BLOB_GREEN, GRASS),
        sitting(C(expression="disgusted"), 270, flip=True),
        A.leaf(446, 200, 1.4, 70), A.motion_lines(350, 226, 40, 3, 14, -8, OUT, 3.5),
        A.drop(414, 244, 0.7, rotate=110), A.drop(470, 160, 0.6, rotate=70), A.drop(400, 180, 0.5, rotate=60),
        A.leaf(110, 390, 1.0, -40), A.leaf(136, 384, 0.8, 20))

    s[3] = scene(
        "soaked by a bucket of water tipped over its head",
        bg(BLOB_SKY),
        puddle(300, 408, 170, 24),
        water_stream([(214, 46), (262, 70), (300, 100)], 40),
        bucket(170, 50, 1.0, 125),
        sitting(C(expression="sad", wet=True, extras=("gloom",)),
                shadow=False),
        A.drop(200, 130, 1.2, rotate=200), A.drop(410, 110, 1.3, rotate=160), A.drop(170, 210, 0.9, rotate=220),
        A.drop(440, 200, 1.0, rotate=150), A.drop(380, 70, 0.9, rotate=140))

    s[4] = scene(
        "tummy ache after eating a strange mushroom",
        bg(BLOB_GREEN, GRASS),
        sitting(C(expression="sick"), arms="tummy"),
        A.polyline(A.spiral_points(300, 340, 16, 2.0, 30), stroke="#a9803f", sw=3),
        mushroom(470, 400, 1.0), A.group(mushroom(0, 0, 0.6, "#c9a0e0"), 120, 404))

    s[5] = scene(
        "dizzy, spinning round with stars over its head",
        bg(BLOB_YELLOW),
        A.ellipse(300, 410, 120, 18, fill=shade_of(FLOOR), stroke=None),
        A.path("M150,300 Q130,200 200,140", stroke="#d8c08e", sw=6),
        A.path("M450,300 Q470,200 400,140", stroke="#d8c08e", sw=6),
        A.path("M160,360 Q300,440 440,360", stroke="#d8c08e", sw=6, stroke_dasharray="20 16"),
        sitting(C(expression="dizzy"), rotate=-10, shadow=False),
        A.star(120, 130, 14), A.star(486, 240, 12), A.star(470, 100, 10))

    s[6] = scene(
        "hisses with fur on end at a beetle",
        bg(BLOB_PINK),
        sitting(C(expression="angry", frizz=True), 260, 192),
        beetle(480, 370, 1.0, -15),
        A.motion_lines(420, 300, 26, 3, 12, 200, OUT, 3.5))

    s[7] = scene(
        "burns its tongue on a hot bowl of soup",
        bg(BLOB_PINK),
        sitting(C(expression="burnt"), 250, 192),
        A.bowl(450, 380, 1.0, P["coral"], "#f0a050"), A.steam(450, 330, 1.0),
        A.path("M340,150 L352,140 L348,160 L362,150", stroke="#e5564b", sw=4),
        A.path("M150,150 L138,140 L142,160 L128,150", stroke="#e5564b", sw=4))

    s[8] = scene(
        "sneezes at a cloud of pepper",
        bg(BLOB_GREY),
        sitting(C(expression="sneeze"), 230, 196, rotate=-8),
        dots_cloud(350, 220, 70, 46, 46, 8),
        burst(234, 232, 80, 110, 7, -40, 80, OUT, 4),
        shaker(470, 340, 1.0, -50),
        A.drop(340, 260, 0.7, rotate=100), A.drop(330, 190, 0.6, rotate=70))

    s[9] = scene(
        "tangled up in a ball of string",
        bg(BLOB_YELLOW),
        sitting(C(expression="scared", extras=("sweat",)), 270, 192),
        string("M230,300 C170,320 200,380 280,360 C360,340 380,290 300,280 C230,270 190,230 250,220"
               " C310,210 360,250 330,300 C310,340 250,420 200,390"),
        string("M180,120 C240,90 340,140 360,200 C380,250 330,360 300,404 C290,420 340,420 420,410"),
        yarn(450, 380, 38),
        string("M420,410 Q440,400 450,380"))

    s[10] = scene(
        "knocked flat by a falling apple",
        bg(BLOB_GREEN, GRASS),
        A.ellipse(300, 392, 190, 22, fill=shade_of(GRASS), stroke=None),
        A.cat_svg(C(expression="stunned", extras=("stars",)),
                  "sit", 250, 330, 0.85, -90, arms="up"),
        A.circle(150, 300, 15, fill="#f6b6a8", sw=4),
        apple(140, 244, 0.9, 20), A.motion_lines(130, 150, 40, 3, 14, 90),
        A.leaf(470, 160, 0.8, 40), A.leaf(400, 90, 0.7, -30))

    s[11] = scene(
        "scared stiff by a snake",
        bg(BLOB_GREEN, GRASS),
        sitting(C(expression="scared", frizz=True, extras=("sweat", "exclaim")), 220, 192, arms="up"),
        snake(470, 330, 1.0))

    s[12] = scene(
        "covered in sticky honey from a tipped pot",
        bg(BLOB_YELLOW),
        sitting(C(expression="grumpy"), 300, 200),
        honey_drips([(262, 140, 22), (290, 132, 34), (322, 134, 18), (346, 142, 30)]),
        A.path("M240,150 Q300,110 360,150 Q300,136 240,150 Z", fill="#f4b73a", sw=4),
        honey_pot(318, 96, 0.9, 150),
        A.ellipse(356, 404, 34, 8, fill="#f4b73a", sw=3),
        A.ellipse(348, 402, 10, 2.5, fill="#fde3a0", stroke=None))

    s[13] = scene(
        "stung on the nose by a bee",
        bg(BLOB_SKY),
        sitting(C(expression="crying"), 270, 196),
        A.circle(270, 205, 12, fill="#f07f72", sw=4), A.circle(266, 201, 3.5, fill="#fbc7bf", stroke=None),
        A.path("M300,190 C360,150 380,220 430,170 C460,140 430,110 470,110", stroke=OUT, sw=3,
               stroke_dasharray="8 10"),
        bee(490, 104, 1.1, -10))

    s[14] = scene(
        "buried up to the chin in sand, spitting grains",
        bg(BLOB_YELLOW, SAND, 392),
        A.cat_svg(C(expression="disgusted", extras=()),
                  "head", 300, 250, 1.0),
        sand_pile(300, 420, 230, 120),
        dots_cloud(300, 330, 160, 40, 30, 14, "#c9a76a", 2, 4),
        dots_cloud(300, 180, 50, 12, 14, 15, "#c9a76a", 2, 3.5),
        A.path("M258,170 Q300,150 342,172 Q300,164 258,170 Z", fill=SAND, sw=3),
        A.group(bucket(0, 0, 0.6, 20, "#7fc0e8"), 500, 360),
        A.path("M80,300 L130,380", stroke="#a4734a", sw=8),
        A.path("M120,364 L150,358 L160,398 L134,404 Z", fill="#f6c945", sw=4))

    s[15] = scene(
        "electric shock: fur frizzed, sparks flying",
        bg(BLOB_YELLOW),
        sitting(C(expression="shocked", frizz=True), 300, 192, arms="up"),
        bolt(130, 150, 1.2, -10), bolt(470, 140, 1.1, 15), bolt(110, 320, 0.8, 20), bolt(500, 320, 0.9, -20),
        A.path("M600,380 C520,390 480,410 420,396", stroke=OUT, sw=14),
        A.path("M600,380 C520,390 480,410 420,396", stroke="#6d6f76", sw=8),
        A.rect(394, 384, 30, 24, 6, fill="#f3efe6", sw=4),
        A.line(394, 390, 380, 390, sw=4), A.line(394, 402, 380, 402, sw=4),
        burst(376, 396, 12, 28, 5, 120, 120, P["sun"], 4))

    s[16] = scene(
        "caught in a net",
        bg(BLOB_SKY),
        sitting(C(expression="sad"), 290, 200),
        net(290, 270, 170, 160),
        A.ellipse(290, 112, 150, 20, stroke="#a4734a", sw=10),
        A.tube("M420,100 L560,10", "#a4734a", 14, 5))

    s[17] = scene(
        "tumbles head first off a branch",
        bg(BLOB_GREEN, GRASS, 440),
        branch(-20, 60, 1.0),
        A.motion_lines(210, 120, 50, 3, 22, -100),
        A.cat_svg(C(expression="shocked"), "sit", 310, 250, 0.8, 160,
                  arms="up"),
        A.leaf(480, 210, 0.8, 60), A.leaf(140, 300, 0.7, -30), A.leaf(440, 400, 0.6, 10))

    s[18] = scene(
        "cries over an empty food bowl",
        bg(BLOB_PINK),
        sitting(C(expression="crying"), 250, 186),
        A.bowl(470, 390, 1.1, "#8ecae6"),
        A.path("M440,330 Q470,318 500,330", stroke=shade_of(BLOB_PINK, 0.3), sw=4),
        A.path("M452,308 Q470,300 488,308", stroke=shade_of(BLOB_PINK, 0.3), sw=4))

    s[19] = scene(
        "fell asleep from boredom",
        bg(BLOB_LILAC),
        A.ground_shadow(320, 400, 170, 20, shade_of(FLOOR)),
        A.cat_svg(C(expression="sleepy"),
                  "curl", 250, 300, 0.95),
        A.zzz(400, 180, 1.3),
        moon(120, 110, 36), A.sparkle(200, 70, 9), A.sparkle(480, 80, 11), A.sparkle(540, 160, 7))

    s[20] = scene(
        "frozen solid in a block of ice",
        bg(BLOB_SKY, "#e3f1f8"),
        A.ground_shadow(300, 408, 150, 18, "#c5dfea"),
        sitting(C(expression="frozen"), 300, 200, 0.85, shadow=False),
        ice_block(160, 90, 280, 320),
        snowflake(100, 120, 14), snowflake(500, 100, 12), snowflake(520, 300, 16), snowflake(80, 330, 10))

    s[21] = scene(
        "puckers up at a sour lemon",
        bg(BLOB_YELLOW),
        sitting(C(expression="sour"), 260, 192, arms="tummy"),
        lemon(450, 370, 1.0, -10), lemon_slice(130, 390, 26),
        A.path("M150,120 Q160,110 170,120 Q180,130 190,120", stroke="#c8c24a", sw=4),
        A.path("M340,100 Q350,90 360,100 Q370,110 380,100", stroke="#c8c24a", sw=4),
        A.path("M372,170 Q382,160 392,170 Q402,180 412,170", stroke="#c8c24a", sw=4))

    # the cat dashes off to the right, looking back over its shoulder, so it shows which cat ran
    s[22] = scene(
        "ran away: dashing off out of the picture with a grumpy look back",
        bg(A.PALETTE["paper"]),
        A.ground_shadow(170, 404, 120, 14, shade_of(FLOOR)),
        A.catbox(None, 170, 300, 0.8, empty=True),
        paw_steps([(300, 400), (340, 386), (380, 402)], shade_of(FLOOR, 0.3)),
        A.puff(370, 372, 26, A.PALETTE["cream"]), A.puff(330, 390, 18, A.PALETTE["cream"]),
        rump(C(), 450, 376),
        A.cat_svg(C(expression="grumpy"), "head", 492, 318, 0.72, 10),
        A.motion_lines(330, 270, 50, 3, 18, 180), A.exclaim(170, 160, 1.1))

    s[23] = scene(
        "stuck in a pipe, head out one end and tail out the other",
        bg(BLOB_GREEN, GRASS, 372),
        A.ground_shadow(290, 360, 250, 16, shade_of(GRASS)),
        pipe(110, 410, 270, 76),
        A.group(A.tail_only(*tail_color(C())), 110, 262, 0.9, -35),
        A.cat_svg(C(expression="pain"), "head", 462, 262, 0.95, 8),
        A.paw(420, 334, C().paw_color(), 4.5, -80), A.paw(424, 196, C().paw_color(), 4.5, -100),
        A.motion_lines(40, 150, 26, 3, 12, 200, OUT, 3.5))

    s[24] = scene(
        "drenched in the rain",
        bg(BLOB_GREY),
        rain(60, 140, 560, 400, 24, 46),
        cloud(190, 80, 1.0), cloud(430, 70, 0.85),
        puddle(300, 410, 180, 24),
        sitting(C(expression="sad", wet=True), 300, 196, shadow=False))

    s[25] = scene(
        "scared out of its fur by a barking dog",
        bg(BLOB_PINK),
        dog_head(150, 250, 1.15),
        burst(150, 310, 120, 150, 4, -20, 50, OUT, 5),
        A.ground_shadow(440, 410, 80, 10, shade_of(FLOOR)),
        A.cat_svg(C(expression="shocked", frizz=True, extras=("sweat", "exclaim")), "sit", 440, 150, 0.8, 10, arms="up"),
        A.motion_lines(430, 360, 30, 3, 16, 90, OUT, 3.5))
    return s
