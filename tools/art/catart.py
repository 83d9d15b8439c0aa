"""Box Cats art kit: SVG fragments for cats, the cardboard box and small symbols.

Standard library only. Every function returns an SVG fragment string (or a full document for
`document`). Output only uses what nanosvg draws: path, rect, circle, ellipse, line, polygon,
polyline and g with transform, colours as #rrggbb, styling as attributes.

Cat coordinates: the head centre is (0, 0); the head is about 150 wide and 130 high, the ears
reach y = -96, a sitting body reaches y = +214. Place a cat with x, y, scale, rotate.
"""

import math

# ---------------------------------------------------------------- palette

PALETTE = {
    "cream": "#fff4e0",
    "paper": "#f7e3c0",
    "outline": "#4a3428",
    "card": "#d9a066",
    "card_light": "#ecc28a",
    "card_shade": "#b47b46",
    "card_inside": "#8a5a34",
    "coral": "#e8675a",
    "pink": "#f4a6a6",
    "leaf": "#7bb661",
    "sky": "#8ecae6",
    "sun": "#f6c945",
}
OUT = PALETTE["outline"]
WHITE = "#ffffff"
PUPIL = "#3b2a22"
MOUTH = "#b8504a"
TONGUE = "#f08a8a"
NOSE = "#e98a8a"
TEAR = "#9ad6f4"
TEAR_LINE = "#4f93c2"

COATS = {
    "orange": "#f2a04e",
    "cream": "#f6dfb4",
    "grey": "#a3aab5",
    "black": "#4f4754",
    "white": "#fffaf2",
    "brown": "#b07b52",
    "chocolate": "#7d5642",
    "silver": "#d3d7dc",
}
# Default second colour for each coat (stripes, patches, points).
COAT_SECONDARY = {
    "orange": "#d3772c",
    "cream": "#dcae72",
    "grey": "#737b88",
    "black": "#fffaf2",
    "white": "#f2a04e",
    "brown": "#7a5036",
    "chocolate": "#523628",
    "silver": "#8e949c",
}
EYES = {
    "green": "#8cc63f",
    "amber": "#f2b233",
    "blue": "#6fb7e0",
    "copper": "#d9823b",
    "hazel": "#b5a642",
}
PATTERNS = ("plain", "tabby", "patches", "calico", "tuxedo", "socks", "point")
POSES = ("box", "sit", "curl", "head")
ARMS = ("down", "up", "tummy", "wave")

# expression -> (eyes, mouth, brows, extras)
EXPRESSIONS = {
    "neutral": ("open", "w", None, ()),
    "hopeful": ("open", "open_smile", "raised", ("blush",)),
    "happy": ("happy", "open_smile", None, ("blush",)),
    "eating": ("happy", "munch", None, ("blush",)),
    "surprised": ("wide", "o", "raised", ()),
    "sad": ("sad", "frown", "worried", ("tear",)),
    "crying": ("squint", "wail", "worried", ("tears",)),
    "angry": ("angry", "hiss", "angry", ("vein",)),
    "sick": ("weary", "wavy", "worried", ("green", "sweat")),
    "dizzy": ("spiral", "wavy", None, ("stars",)),
    "sleepy": ("closed", "small", None, ("bubble",)),
    "disgusted": ("squint", "tongue", "angry", ("gloom",)),
    "sour": ("squint", "pucker", "worried", ("blush",)),
    "shocked": ("wide", "scream", "raised", ("sweat",)),
    "scared": ("wide", "wobble", "worried", ("sweat", "gloom")),
    "pain": ("squint", "grit", "worried", ("sweat",)),
    "sneeze": ("squint", "sneeze", None, ()),
    "frozen": ("weary", "grit", "worried", ("blue",)),
    "burnt": ("squint", "burnt_tongue", "worried", ("tear",)),
    "stunned": ("x", "wavy", None, ()),
    "grumpy": ("weary", "frown", "angry", ()),
}


# ---------------------------------------------------------------- helpers

def _num(v):
    if isinstance(v, float):
        s = "%.2f" % v
        s = s.rstrip("0").rstrip(".")
        return "0" if s == "-0" else s
    return str(v)


def el(tag, **attrs):
    """One element; attribute names use _ for - (stroke_width -> stroke-width)."""
    parts = []
    for k, v in attrs.items():
        if v is None:
            continue
        parts.append('%s="%s"' % (k.rstrip("_").replace("_", "-"), _num(v)))
    return "<%s %s/>" % (tag, " ".join(parts))


def _stroke(kw, stroke, sw):
    if stroke and stroke != "none":
        kw.setdefault("stroke", stroke)
        kw.setdefault("stroke_width", sw)
        kw.setdefault("stroke_linejoin", "round")
        kw.setdefault("stroke_linecap", "round")
    return kw


def path(d, fill="none", stroke=OUT, sw=6, **kw):
    return el("path", d=d, fill=fill, **_stroke(kw, stroke, sw))


def circle(cx, cy, r, fill="none", stroke=OUT, sw=6, **kw):
    return el("circle", cx=cx, cy=cy, r=r, fill=fill, **_stroke(kw, stroke, sw))


def ellipse(cx, cy, rx, ry, fill="none", stroke=OUT, sw=6, **kw):
    return el("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, fill=fill, **_stroke(kw, stroke, sw))


def rect(x, y, w, h, rx=0, fill="none", stroke=OUT, sw=6, **kw):
    return el("rect", x=x, y=y, width=w, height=h, rx=rx or None, ry=rx or None, fill=fill,
              **_stroke(kw, stroke, sw))


def polygon(points, fill="none", stroke=OUT, sw=6, **kw):
    pts = " ".join("%s,%s" % (_num(float(x)), _num(float(y))) for x, y in points)
    return el("polygon", points=pts, fill=fill, **_stroke(kw, stroke, sw))


def polyline(points, stroke=OUT, sw=4, **kw):
    pts = " ".join("%s,%s" % (_num(float(x)), _num(float(y))) for x, y in points)
    return el("polyline", points=pts, fill="none", **_stroke(kw, stroke, sw))


def line(x1, y1, x2, y2, stroke=OUT, sw=4, **kw):
    return el("line", x1=x1, y1=y1, x2=x2, y2=y2, **_stroke(kw, stroke, sw))


def group(body, x=0, y=0, scale=1.0, rotate=0.0, flip=False, opacity=None):
    """Wrap fragments in a g with translate / rotate / scale (flip mirrors left-right)."""
    if isinstance(body, (list, tuple)):
        body = "".join(body)
    t = []
    if x or y:
        t.append("translate(%s %s)" % (_num(float(x)), _num(float(y))))
    if rotate:
        t.append("rotate(%s)" % _num(float(rotate)))
    if scale != 1.0 or flip:
        t.append("scale(%s %s)" % (_num(float(-scale if flip else scale)), _num(float(scale))))
    attrs = ""
    if t:
        attrs += ' transform="%s"' % " ".join(t)
    if opacity is not None:
        attrs += ' opacity="%s"' % _num(float(opacity))
    return "<g%s>%s</g>" % (attrs, body)


def document(width, height, body, background=None):
    """A complete SVG file text."""
    if isinstance(body, (list, tuple)):
        body = "".join(body)
    bg = ""
    if background:
        bg = el("rect", x=0, y=0, width=width, height=height, fill=background)
    return ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 %d %d" width="%d" height="%d">\n'
            "%s%s\n</svg>\n" % (width, height, width, height, bg, body))


def _rgb(c):
    c = c.lstrip("#")
    return int(c[0:2], 16), int(c[2:4], 16), int(c[4:6], 16)


def mix(c1, c2, t):
    """Colour between c1 (t=0) and c2 (t=1), #rrggbb."""
    a, b = _rgb(c1), _rgb(c2)
    return "#%02x%02x%02x" % tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(3))


def shade(c, t=0.25):
    return mix(c, OUT, t)


def light(c, t=0.35):
    return mix(c, WHITE, t)


def coat_color(c):
    return COATS.get(c, c)


def eye_color(c):
    return EYES.get(c, c)


# ---------------------------------------------------------------- symbols

def heart(x, y, s=1.0, fill=None, rotate=0):
    """A heart about 36*s wide centred on (x, y)."""
    fill = fill or PALETTE["coral"]
    d = "M0,12 C-6,6 -18,0 -18,-8 C-18,-15 -12,-18 -8,-18 C-4,-18 -1,-15 0,-11 " \
        "C1,-15 4,-18 8,-18 C12,-18 18,-15 18,-8 C18,0 6,6 0,12 Z"
    hi = "M-11,-9 C-11,-12 -9,-13 -7,-13"
    return group(path(d, fill=fill, sw=4) + path(hi, stroke=light(fill, 0.6), sw=3),
                 x, y, s, rotate)


def star(x, y, r=12, fill=None, rotate=0, sw=3):
    fill = fill or PALETTE["sun"]
    pts = []
    for i in range(10):
        a = math.pi * 2 * i / 10 - math.pi / 2
        rr = r if i % 2 == 0 else r * 0.48
        pts.append((rr * math.cos(a), rr * math.sin(a)))
    return group(polygon(pts, fill=fill, sw=sw), x, y, 1.0, rotate)


def sparkle(x, y, r=10, fill=None):
    fill = fill or PALETTE["sun"]
    d = "M0,%s Q0,0 %s,0 Q0,0 0,%s Q0,0 %s,0 Q0,0 0,%s Z" % (-r, r, r, -r, -r)
    return group(path(d, fill=fill, sw=2.5), x, y)


def drop(x, y, s=1.0, fill=TEAR, stroke=TEAR_LINE, rotate=0):
    """A water drop, point up, about 16*s wide."""
    d = "M0,-14 C4,-6 8,-2 8,4 C8,9 4,12 0,12 C-4,12 -8,9 -8,4 C-8,-2 -4,-6 0,-14 Z"
    return group(path(d, fill=fill, stroke=stroke, sw=2.5) + circle(-3, 4, 2, fill=WHITE, stroke=None),
                 x, y, s, rotate)


def zzz(x, y, s=1.0, color=None):
    """Three rising Z letters drawn as paths (no text)."""
    color = color or PALETTE["sky"]
    out = []
    for i, (dx, dy, k) in enumerate(((0, 0, 1.0), (22, -26, 0.8), (40, -48, 0.6))):
        w, h = 16 * k, 16 * k
        pts = [(-w / 2, -h / 2), (w / 2, -h / 2), (-w / 2, h / 2), (w / 2, h / 2)]
        out.append(group(polyline(pts, stroke=OUT, sw=8 * k) + polyline(pts, stroke=color, sw=4 * k),
                         dx, dy))
    return group(out, x, y, s)


def exclaim(x, y, s=1.0, fill=None, rotate=0):
    fill = fill or PALETTE["coral"]
    bar = "M-5,-26 L5,-26 L3,4 L-3,4 Z"
    return group(path(bar, fill=fill, sw=3.5) + circle(0, 14, 5, fill=fill, sw=3.5), x, y, s, rotate)


def question(x, y, s=1.0, fill=None, rotate=0):
    fill = fill or PALETTE["sun"]
    hook = "M-10,-14 C-10,-26 10,-28 11,-16 C12,-8 2,-6 1,4"
    body = path(hook, stroke=OUT, sw=11) + path(hook, stroke=fill, sw=5)
    return group(body + circle(1, 16, 5, fill=fill, sw=3.5), x, y, s, rotate)


def vein(x, y, s=1.0):
    """Cartoon anger mark."""
    c = PALETTE["coral"]
    arcs = ["M-4,-14 Q-4,-4 -14,-4", "M4,-14 Q4,-4 14,-4", "M-4,14 Q-4,4 -14,4", "M4,14 Q4,4 14,4"]
    return group("".join(path(a, stroke=c, sw=4.5) for a in arcs), x, y, s)


def motion_lines(x, y, length=40, n=3, gap=14, angle=0, color=None, sw=4):
    color = color or shade(PALETTE["paper"], 0.35)
    out = []
    for i in range(n):
        off = (i - (n - 1) / 2) * gap
        ln = length * (1.0 - 0.25 * abs(i - (n - 1) / 2))
        out.append(line(0, off, ln, off, stroke=color, sw=sw))
    return group(out, x, y, 1.0, angle)


def puff(x, y, r=20, fill=None, sw=4):
    """A round dust / smoke cloud."""
    fill = fill or PALETTE["paper"]
    out = []
    for dx, dy, k in ((-0.9, 0.2, 0.7), (0.9, 0.25, 0.65), (0, -0.35, 0.85), (0, 0.3, 0.8)):
        out.append(circle(dx * r, dy * r, k * r, fill=fill, sw=sw))
    for dx, dy, k in ((-0.9, 0.2, 0.7), (0.9, 0.25, 0.65), (0, -0.35, 0.85), (0, 0.3, 0.8)):
        out.append(circle(dx * r, dy * r, k * r - sw / 2, fill=fill, stroke=None))
    return group(out, x, y)


def steam(x, y, s=1.0, color=None):
    color = color or "#e9e2d6"
    out = []
    for dx in (-14, 0, 14):
        d = "M%d,0 C%d,-10 %d,-14 %d,-24 C%d,-34 %d,-38 %d,-48" % (
            dx, dx - 8, dx + 8, dx, dx - 8, dx + 8, dx)
        out.append(path(d, stroke=color, sw=5))
    return group(out, x, y, s)


def spiral_points(cx, cy, r, turns=2.2, n=40, phase=0.0):
    pts = []
    for i in range(n + 1):
        t = i / n
        a = phase + t * turns * math.pi * 2
        rr = r * t
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return pts


def ground_shadow(x, y, rx, ry=None, fill=None):
    fill = fill or shade(PALETTE["paper"], 0.12)
    return ellipse(x, y, rx, ry or rx * 0.16, fill=fill, stroke=None)


def _shaded(d, base, sw, dx=-2.5, dy=-4.5, k=0.95, hi=None):
    """Flat shape with a darker crescent at the lower right and an outline on top."""
    out = [path(d, fill=shade(base, 0.18), stroke=None)]
    out.append(group(path(d, fill=base, stroke=None), dx, dy, k))
    if hi:
        out.append(hi)
    out.append(path(d, stroke=OUT, sw=sw))
    return "".join(out)


def tube(d, color, width, sw=5, rings=None):
    """A thick outlined stroke (tails, arms, string)."""
    out = [path(d, stroke=OUT, sw=width + 2 * sw), path(d, stroke=color, sw=width)]
    if rings:
        out.append(path(d, stroke=rings, sw=width, stroke_linecap="butt", stroke_dasharray="7 11"))
    return "".join(out)


# ---------------------------------------------------------------- the cat

class Cat:
    """All the looks of one cat. Any colour may be a name from COATS / EYES or a #rrggbb."""

    def __init__(self, coat="orange", secondary=None, pattern="tabby", eye="green",
                 expression="neutral", tertiary=None, look=(0.0, 0.0), frizz=False, wet=False,
                 eyes=None, mouth=None, brows="", extras=None, no_extras=False):
        self.coat_name = coat if coat in COATS else None
        self.base = coat_color(coat)
        self.second = coat_color(secondary) if secondary else COAT_SECONDARY.get(coat, shade(self.base, 0.35))
        if pattern == "tuxedo" and not secondary:
            self.second = COATS["white"]
        if pattern == "socks" and not secondary:
            self.second = COATS["white"]
        if pattern == "point" and not secondary:
            self.second = COATS["chocolate"]
        self.third = coat_color(tertiary) if tertiary else COATS["black"]
        self.pattern = pattern
        self.eye = eye_color(eye)
        self.look = look
        self.frizz = frizz
        self.wet = wet
        e, m, b, x = EXPRESSIONS.get(expression, EXPRESSIONS["neutral"])
        self.eyes = eyes or e
        self.mouth = mouth or m
        self.brows = b if brows == "" else brows
        self.extras = () if no_extras else tuple(extras if extras is not None else x)

    # colours of parts
    def paw_color(self):
        if self.pattern in ("tuxedo", "socks"):
            return self.second
        if self.pattern == "point":
            return self.second
        return self.base

    def ear_colors(self):
        left = right = self.base
        if self.pattern == "point":
            left = right = self.second
        elif self.pattern == "patches":
            right = self.second
        elif self.pattern == "calico":
            left, right = self.third, self.second
        return left, right

    def muzzle_color(self):
        if self.pattern in ("tuxedo", "socks"):
            return self.second
        if self.base.lower() in ("#fffaf2",):
            return "#fff6ea"
        return light(self.base, 0.5)

    def stripe_color(self):
        return self.second


def _ear(side, color, sw):
    s = side  # -1 left, +1 right
    outer = "M%d,-26 L%d,-84 Q%d,-99 %d,-92 L%d,-60 Z" % (
        s * 69, s * 63, s * 60, s * 50, s * 18)
    inner = "M%d,-40 L%d,-78 Q%d,-86 %d,-81 L%d,-60 Z" % (
        s * 58, s * 56, s * 55, s * 50, s * 32)
    return path(outer, fill=color, sw=sw) + path(inner, fill=PALETTE["pink"], stroke=None)


HEAD = ("M0,-66 C42,-66 72,-44 72,-8 C72,8 80,24 72,38 C62,56 34,64 0,64 "
        "C-34,64 -62,56 -72,38 C-80,24 -72,8 -72,-8 C-72,-44 -42,-66 0,-66 Z")


def _frizz_shape(rx, ry, n=18, spike=14, cy=0.0):
    pts = []
    for i in range(n * 2):
        a = math.pi * 2 * i / (n * 2)
        # no spikes underneath: they would poke out between the paws / under the chin
        r = 1.0 if i % 2 == 0 and math.sin(a) < 0.6 else 0.0
        pts.append((math.cos(a) * (rx + spike * r), cy + math.sin(a) * (ry + spike * r)))
    return pts


def _eye(cat, ex, ey, kind, skin):
    """One eye at (ex, ey); skin = fur colour around it (for eyelids)."""
    side = -1 if ex < 0 else 1  # outer direction
    lx, ly = cat.look
    o = []
    if kind in ("open", "sad", "angry", "weary"):
        o.append(ellipse(ex, ey, 14, 17, fill=cat.eye, sw=3.5))
        px, py = ex + lx * 4, ey + ly * 5
        o.append(ellipse(px, py, 7.5, 11, fill=PUPIL, stroke=None))
        o.append(circle(px - 4, py - 6, 4.5, fill=WHITE, stroke=None))
        o.append(circle(px + 3.5, py + 5.5, 2, fill=WHITE, stroke=None))
        if kind == "sad":
            lid = [(ex + side * 18, ey - 4), (ex - side * 18, ey - 16), (ex - side * 18, ey - 22),
                   (ex + side * 18, ey - 22)]
            o.append(polygon(lid, fill=skin, stroke=None))
            o.append(line(ex + side * 14, ey - 6, ex - side * 13, ey - 14, sw=4))
        elif kind == "angry":
            lid = [(ex + side * 18, ey - 16), (ex - side * 18, ey - 4), (ex - side * 18, ey - 22),
                   (ex + side * 18, ey - 22)]
            o.append(polygon(lid, fill=skin, stroke=None))
            o.append(line(ex + side * 14, ey - 14, ex - side * 13, ey - 6, sw=4))
        elif kind == "weary":
            o.append(rect(ex - 18, ey - 22, 36, 22, fill=skin, stroke=None))
            o.append(path("M%s,%s Q%s,%s %s,%s" % (ex - 14, ey - 1, ex, ey + 2, ex + 14, ey - 1), sw=4))
    elif kind == "wide":
        o.append(ellipse(ex, ey, 15, 18, fill=WHITE, sw=3.5))
        o.append(circle(ex + lx * 4, ey + ly * 4, 7, fill=cat.eye, stroke=None))
        o.append(circle(ex + lx * 4, ey + ly * 4, 3.5, fill=PUPIL, stroke=None))
        o.append(circle(ex + lx * 4 - 2, ey + ly * 4 - 3, 1.8, fill=WHITE, stroke=None))
    elif kind == "happy":
        o.append(path("M%s,%s Q%s,%s %s,%s" % (ex - 13, ey + 4, ex, ey - 14, ex + 13, ey + 4), sw=5))
    elif kind == "closed":
        o.append(path("M%s,%s Q%s,%s %s,%s" % (ex - 13, ey, ex, ey + 11, ex + 13, ey), sw=5))
        o.append(line(ex + side * 12, ey + 1, ex + side * 17, ey - 3, sw=3))
    elif kind == "squint":
        # ">" on the left eye, "<" on the right: points towards the nose
        pts = [(ex + side * 10, ey - 10), (ex - side * 9, ey), (ex + side * 10, ey + 10)]
        o.append(polyline(pts, sw=5))
    elif kind == "spiral":
        o.append(ellipse(ex, ey, 15, 17, fill=WHITE, sw=3.5))
        o.append(polyline(spiral_points(ex, ey, 12, 2.3, 36, 0.0 if side < 0 else math.pi), sw=2.8))
    elif kind == "x":
        o.append(line(ex - 9, ey - 9, ex + 9, ey + 9, sw=5))
        o.append(line(ex + 9, ey - 9, ex - 9, ey + 9, sw=5))
    return "".join(o)


def _brows(kind):
    if kind == "worried":
        return line(-42, -30, -20, -37, sw=4) + line(42, -30, 20, -37, sw=4)
    if kind == "angry":
        return line(-44, -38, -20, -29, sw=4.5) + line(44, -38, 20, -29, sw=4.5)
    if kind == "raised":
        return (path("M-40,-34 Q-30,-42 -20,-36", sw=4) + path("M40,-34 Q30,-42 20,-36", sw=4))
    return ""


def _mouth(kind):
    o = []
    if kind == "w":
        o.append(path("M0,20 L0,24 M-13,24 Q-6.5,32 0,24 Q6.5,32 13,24", sw=3))
    elif kind == "small":
        o.append(path("M-5,27 Q0,31 5,27", sw=3))
    elif kind == "open_smile":
        o.append(path("M-14,24 Q0,27 14,24 Q12,45 0,45 Q-12,45 -14,24 Z", fill=MOUTH, stroke=None))
        o.append(path("M-9,40 Q0,33 9,40 Q6,44.5 0,44.5 Q-6,44.5 -9,40 Z", fill=TONGUE, stroke=None))
        o.append(path("M-14,24 Q0,27 14,24 Q12,45 0,45 Q-12,45 -14,24 Z", sw=3))
        o.append(line(0, 20, 0, 25, sw=3))
    elif kind == "munch":
        o.append(path("M0,20 L0,24 M-15,27 Q-8,21 0,27 Q8,33 15,25", sw=3.2))
        o.append(path("M-30,34 Q-24,40 -18,36", stroke=shade(MOUTH, 0.1), sw=2.5))
    elif kind == "o":
        o.append(ellipse(0, 33, 7, 9, fill=MOUTH, sw=3))
    elif kind == "frown":
        o.append(path("M-12,34 Q0,23 12,34", sw=3.2))
    elif kind == "wail":
        m = "M-18,42 Q-16,24 0,24 Q16,24 18,42 Q0,37 -18,42 Z"
        o.append(path(m, fill=MOUTH, stroke=None))
        o.append(path("M-10,40 Q0,33 10,40 Q0,38 -10,40 Z", fill=TONGUE, stroke=None))
        o.append(path(m, sw=3))
    elif kind == "hiss":
        m = "M-19,25 Q0,20 19,25 Q15,48 0,48 Q-15,48 -19,25 Z"
        o.append(path(m, fill=MOUTH, stroke=None))
        o.append(path("M-8,44 Q0,38 8,44 Q4,47.5 0,47.5 Q-4,47.5 -8,44 Z", fill=TONGUE, stroke=None))
        o.append(path("M-14,24 L-10,36 L-6,23 Z", fill=WHITE, sw=2))
        o.append(path("M14,24 L10,36 L6,23 Z", fill=WHITE, sw=2))
        o.append(path(m, sw=3))
    elif kind == "wavy":
        o.append(path("M-15,31 Q-11,26 -6,30 Q-1,35 4,30 Q9,26 15,31", sw=3))
    elif kind == "wobble":
        o.append(path("M-12,32 L-6,28 L0,32 L6,28 L12,32", sw=3))
    elif kind in ("tongue", "burnt_tongue"):
        col = TONGUE if kind == "tongue" else "#e5564b"
        ln = 44 if kind == "tongue" else 52
        o.append(path("M-7,27 Q-9,%d 0,%d Q9,%d 7,27 Z" % (ln, ln, ln), fill=col, sw=3))
        o.append(line(0, 30, 0, ln - 8, stroke=shade(col, 0.25), sw=2.5))
        o.append(path("M0,20 L0,24 M-14,24 Q-7,30 0,25 Q7,30 14,24", sw=3))
    elif kind == "pucker":
        o.append(path("M-5,30 Q0,24 5,30 Q0,35 -5,30 Z", fill=MOUTH, sw=3))
        o.append(line(-11, 26, -8, 28, sw=2.5) + line(11, 26, 8, 28, sw=2.5))
        o.append(line(-10, 35, -7, 33, sw=2.5) + line(10, 35, 7, 33, sw=2.5))
    elif kind == "scream":
        o.append(ellipse(0, 38, 14, 16, fill=MOUTH, sw=3))
        o.append(path("M-9,47 Q0,40 9,47 Q5,53 0,53 Q-5,53 -9,47 Z", fill=TONGUE, stroke=None))
        o.append(ellipse(0, 38, 14, 16, sw=3))
    elif kind == "sneeze":
        o.append(ellipse(0, 34, 20, 12, fill=MOUTH, sw=3))
        o.append(path("M-12,40 Q0,33 12,40 Q0,46 -12,40 Z", fill=TONGUE, stroke=None))
        o.append(ellipse(0, 34, 20, 12, sw=3))
    elif kind == "grit":
        o.append(rect(-17, 25, 34, 14, 5, fill=WHITE, sw=3))
        o.append(line(-17, 32, 17, 32, sw=2))
        for x in (-8, 0, 8):
            o.append(line(x, 25.5, x, 38.5, sw=2))
    return "".join(o)


def _nose():
    return path("M-7,12 L7,12 Q9,13 6,16 L1.5,20 Q0,21 -1.5,20 L-6,16 Q-9,13 -7,12 Z",
                fill=NOSE, sw=2.5)


def _whiskers(up=False):
    o = []
    for s in (-1, 1):
        for i, (y0, y1) in enumerate(((16, 8), (22, 22), (28, 36))):
            o.append(line(s * 44, y0, s * 88, y1 - (4 if up else 0), sw=2.5))
    return "".join(o)


def head(cat, sw=6):
    """The head (ears included) centred on (0, 0)."""
    o = []
    if cat.frizz:
        o.append(polygon(_frizz_shape(70, 60, 16, 18, 2), fill=cat.base, sw=sw))
    le, re = cat.ear_colors()
    o.append(_ear(-1, le, sw))
    o.append(_ear(1, re, sw))
    hi = ellipse(-38, -40, 15, 7, fill=light(cat.base, 0.45), stroke=None, transform="rotate(-32 -38 -40)")
    o.append(path(HEAD, fill=shade(cat.base, 0.18), stroke=None))
    o.append(group(path(HEAD, fill=cat.base, stroke=None), -2.5, -4.5, 0.95))
    skin_l = skin_r = cat.base
    p = cat.pattern
    if p == "tabby":
        c = cat.stripe_color()
        for d in ("M0,-62 L0,-46", "M-14,-60 L-11,-47", "M14,-60 L11,-47",
                  "M-70,4 L-56,7", "M-72,16 L-58,16", "M70,4 L56,7", "M72,16 L58,16"):
            o.append(path(d, stroke=c, sw=5))
    elif p == "patches":
        # one big patch over the right eye and ear, big enough to read on a phone's album page
        o.append(ellipse(26, -22, 42, 36, fill=cat.second, stroke=None))
        skin_r = cat.second
    elif p == "calico":
        o.append(ellipse(31, -16, 29, 25, fill=cat.second, stroke=None))
        o.append(ellipse(-26, -46, 17, 11, fill=cat.third, stroke=None, transform="rotate(-15 -26 -46)"))
        o.append(ellipse(-52, 24, 12, 10, fill=cat.second, stroke=None))
        skin_r = cat.second
    elif p == "tuxedo":
        o.append(path("M0,-40 C7,-40 9,-14 15,2 C40,6 56,28 44,46 C32,60 -32,60 -44,46 "
                      "C-56,28 -40,6 -15,2 C-9,-14 -7,-40 0,-40 Z", fill=cat.second, stroke=None))
    elif p == "point":
        o.append(ellipse(0, 6, 50, 42, fill=mix(cat.base, cat.second, 0.55), stroke=None))
        o.append(ellipse(0, 20, 34, 26, fill=cat.second, stroke=None))
        skin_l = skin_r = mix(cat.base, cat.second, 0.55)
    o.append(hi)
    if p != "point":
        mc = cat.muzzle_color()
        o.append(ellipse(-11, 26, 15, 11, fill=mc, stroke=None))
        o.append(ellipse(11, 26, 15, 11, fill=mc, stroke=None))
    if "green" in cat.extras:
        o.append(ellipse(0, -36, 50, 22, fill="#b9e08f", stroke=None, opacity=0.6))
        for x in (-24, -12, 0, 12, 24):
            o.append(line(x, -56 + abs(x) * 0.3, x, -30, stroke="#6e9f4e", sw=3, opacity=0.8))
    if "blue" in cat.extras:
        o.append(ellipse(0, -30, 54, 28, fill="#a9d8f0", stroke=None, opacity=0.6))
    if "gloom" in cat.extras:
        for x in (-18, -6, 6, 18):
            o.append(line(x, -60, x, -44 + abs(x) * 0.2, stroke=shade(cat.base, 0.45), sw=3))
    o.append(path(HEAD, stroke=OUT, sw=sw))
    if "blush" in cat.extras:
        o.append(ellipse(-46, 20, 10, 5.5, fill=PALETTE["pink"], stroke=None, opacity=0.85))
        o.append(ellipse(46, 20, 10, 5.5, fill=PALETTE["pink"], stroke=None, opacity=0.85))
    o.append(_eye(cat, -30, -6, cat.eyes, skin_l))
    o.append(_eye(cat, 30, -6, cat.eyes, skin_r))
    o.append(_brows(cat.brows))
    o.append(_mouth(cat.mouth))
    o.append(_nose())
    o.append(_whiskers())
    o.append(_head_extras(cat))
    return "".join(o)


def _head_extras(cat):
    o = []
    ex = cat.extras
    if "tear" in ex:
        o.append(drop(-44, 14, 0.8, rotate=180))
    if "tears" in ex:
        for s in (-1, 1):
            d = ("M%d,8 C%d,26 %d,50 %d,76 C%d,86 %d,86 %d,76 C%d,50 %d,26 %d,8 Z" % (
                s * 34, s * 40, s * 44, s * 46, s * 45, s * 31, s * 30, s * 30, s * 28, s * 26))
            o.append(path(d, fill=TEAR, stroke=TEAR_LINE, sw=2.5))
            o.append(line(s * 36, 30, s * 39, 62, stroke=WHITE, sw=2.5))
            o.append(drop(s * 62, 72, 0.7, rotate=180))
    if "sweat" in ex:
        o.append(drop(64, -46, 1.1))
    if "vein" in ex:
        o.append(vein(-86, -50, 0.9))
    if "bubble" in ex:
        o.append(circle(20, 30, 13, fill="#d6eefa", stroke=TEAR_LINE, sw=2.5, opacity=0.9))
        o.append(circle(16, 25, 3.5, fill=WHITE, stroke=None))
    if "stars" in ex:
        o.append(ellipse(0, -78, 62, 14, stroke=PALETTE["sun"], sw=3, stroke_dasharray="8 8"))
        o.append(star(-52, -80, 11))
        o.append(star(10, -66, 12, rotate=20))
        o.append(star(56, -84, 9, rotate=-10))
    if "hearts" in ex:
        o.append(heart(-70, -80, 0.8, rotate=-15))
        o.append(heart(72, -92, 1.0, rotate=12))
    if "exclaim" in ex:
        o.append(exclaim(78, -86, 1.0, rotate=12))
    if "question" in ex:
        o.append(question(80, -86, 1.0, rotate=12))
    if cat.wet:
        for x, y, k in ((-60, 50, 0.8), (62, 46, 0.9), (-20, 70, 0.7), (70, -30, 0.6)):
            o.append(drop(x, y, k, rotate=180))
    return "".join(o)


def paw(x, y, color, sw=4.5, rotate=0, s=1.0):
    """A front paw seen from above/front, centred on (x, y)."""
    body = (ellipse(0, 0, 20, 14, fill=color, sw=sw)
            + line(-6, -2, -6, 10, stroke=shade(color, 0.45), sw=2.5)
            + line(6, -2, 6, 10, stroke=shade(color, 0.45), sw=2.5))
    return group(body, x, y, s, rotate)


def _tail_path(side=1):
    s = side
    return "M%d,150 C%d,170 %d,216 %d,214 C%d,212 %d,206 %d,200" % (
        s * 60, s * 126, s * 112, s * 70, s * 40, s * 10, s * -6)


def body_sit(cat, sw=6, arms="down"):
    """Sitting body below the head (head not included). Tail curls round on the right."""
    o = []
    stripes = cat.pattern == "tabby"
    tail_col = cat.second if cat.pattern == "point" else cat.base
    if cat.pattern == "calico":
        tail_col = cat.third
    o.append(tube("M62,160 C130,150 138,80 120,52", tail_col, 24, 5,
                  rings=cat.second if stripes else None))
    if cat.frizz:
        o.append(polygon(_frizz_shape(78, 86, 16, 14, 130), fill=cat.base, sw=sw))
    body = ("M-40,40 C-70,70 -88,150 -84,190 C-82,210 -60,214 0,214 "
            "C60,214 82,210 84,190 C88,150 70,70 40,40 Z")
    o.append(path(body, fill=shade(cat.base, 0.18), stroke=None))
    o.append(group(path(body, fill=cat.base, stroke=None), -3, -6, 0.96))
    belly = cat.second if cat.pattern == "tuxedo" else light(cat.base, 0.45)
    if cat.pattern == "tuxedo":
        o.append(path("M-30,60 C-44,100 -46,170 -30,206 L30,206 C46,170 44,100 30,60 Z", fill=belly, stroke=None))
    else:
        o.append(ellipse(0, 140, 34, 52, fill=belly, stroke=None))
    if stripes:
        for d in ("M-78,120 Q-66,118 -58,126", "M-82,146 Q-70,144 -62,152", "M-82,172 Q-70,170 -62,178",
                  "M78,120 Q66,118 58,126", "M82,146 Q70,144 62,152", "M82,172 Q70,170 62,178"):
            o.append(path(d, stroke=cat.second, sw=5))
    if cat.pattern in ("patches", "calico"):
        o.append(ellipse(-44, 110, 22, 26, fill=cat.second, stroke=None))
        if cat.pattern == "calico":
            o.append(ellipse(48, 170, 20, 18, fill=cat.third, stroke=None))
            o.append(ellipse(-56, 184, 14, 12, fill=cat.third, stroke=None))
    o.append(path(body, stroke=OUT, sw=sw))
    # haunches and hind paws
    for s in (-1, 1):
        o.append(path("M%d,160 C%d,150 %d,200 %d,212" % (s * 56, s * 82, s * 84, s * 64),
                      stroke=shade(cat.base, 0.3), sw=3.5))
        o.append(ellipse(s * 62, 210, 22, 11, fill=cat.paw_color(), sw=4.5))
    pc = cat.paw_color()
    if arms == "down":
        for s in (-1, 1):
            o.append(rect(s * 24 - 16, 118, 32, 88, 16, fill=cat.base, sw=4.5))
            if cat.pattern in ("tuxedo", "socks", "point"):
                o.append(rect(s * 24 - 13.75, 168, 27.5, 36, 13, fill=pc, stroke=None))
            o.append(paw(s * 24, 206, pc, s=0.95))
    elif arms == "tummy":
        for s in (-1, 1):
            o.append(tube("M%d,78 C%d,110 %d,132 %d,136" % (s * 54, s * 56, s * 30, s * 14), cat.base, 22, 4.5))
            o.append(paw(s * 14, 136, pc, s=0.85, rotate=s * -20))
    elif arms in ("up", "wave"):
        for s in (-1, 1):
            if arms == "wave" and s < 0:
                o.append(rect(-40, 118, 32, 88, 16, fill=cat.base, sw=4.5))
                o.append(paw(-24, 206, pc, s=0.95))
                continue
            o.append(tube("M%d,70 C%d,50 %d,10 %d,-10" % (s * 48, s * 90, s * 100, s * 102), cat.base, 22, 4.5))
            o.append(paw(s * 102, -14, pc, s=0.85, rotate=s * 70))
    return "".join(o)


def body_curl(cat, sw=6):
    """A sleeping loaf lying to the right of the head; head goes at (0, 0)."""
    o = []
    tail_col = cat.second if cat.pattern == "point" else cat.base
    body = "M-40,60 C-60,0 30,-30 110,-6 C170,12 180,90 130,104 C80,116 -20,116 -40,60 Z"
    o.append(path(body, fill=shade(cat.base, 0.18), stroke=None))
    o.append(group(path(body, fill=cat.base, stroke=None), -2, -5, 0.97))
    if cat.pattern == "tabby":
        for x in (60, 88, 116):
            o.append(path("M%d,-8 Q%d,10 %d,24" % (x, x + 6, x + 2), stroke=cat.second, sw=5))
    if cat.pattern in ("patches", "calico"):
        o.append(ellipse(100, 30, 28, 22, fill=cat.second, stroke=None))
    o.append(path(body, stroke=OUT, sw=sw))
    o.append(tube("M150,80 C140,126 40,124 -10,108", tail_col, 22, 5,
                  rings=cat.second if cat.pattern == "tabby" else None))
    o.append(paw(-20, 66, cat.paw_color(), s=0.9, rotate=-10))
    o.append(paw(24, 76, cat.paw_color(), s=0.9, rotate=-5))
    return "".join(o)


def tail_only(color, rings=None, sw=5):
    """A tail sticking up and waving, base at (0, 0) (for cats running off)."""
    return tube("M0,0 C-10,-40 30,-60 10,-100 C0,-120 20,-134 30,-128", color, 24, sw, rings)


def cat_svg(cat=None, pose="box", x=0, y=0, scale=1.0, rotate=0, flip=False, arms="down", sw=6, **kw):
    """A whole cat as an SVG fragment. cat: a Cat, or pass Cat keyword arguments in kw.

    pose 'box': head + front paws resting on a rim at y = 68 (catbox() stacks it with the box);
    'sit': full sitting body (arms: down, up, tummy, wave); 'curl': sleeping loaf; 'head': head only.
    """
    if cat is None:
        cat = Cat(**kw)
    o = []
    if pose == "sit":
        o.append(body_sit(cat, sw, arms))
        o.append(head(cat, sw))
    elif pose == "curl":
        o.append(body_curl(cat, sw))
        o.append(group(head(cat, sw), 0, 0, 1.0, -14))
    elif pose == "box":
        o.append(head(cat, sw))
        o.append(box_paws(cat))
    else:
        o.append(head(cat, sw))
    return group(o, x, y, scale, rotate, flip)


def box_paws(cat, y=68):
    pc = cat.paw_color()
    return paw(-38, y, pc) + paw(38, y, pc)


# ---------------------------------------------------------------- the box

BOX_W = 115   # half width of the front face
BOX_H = 100   # front face height
BOX_BACK = 24  # how far the back rim sits above the front rim


def box_back(x=0, y=0, scale=1.0, sw=6):
    """Back flap, inside and side flaps. (x, y) is the middle of the front rim."""
    c = PALETTE
    w, b = BOX_W, BOX_BACK
    o = []
    # back flap standing up behind the opening
    o.append(polygon([(-w + 14, -b), (w - 14, -b), (w - 26, -b - 44), (-w + 26, -b - 44)],
                     fill=c["card_light"], sw=sw))
    o.append(line(-w + 40, -b - 14, w - 40, -b - 14, stroke=c["card"], sw=3))
    # inside of the box
    o.append(polygon([(-w, 0), (-w + 14, -b), (w - 14, -b), (w, 0)], fill=c["card_inside"], sw=sw))
    o.append(polygon([(-w + 14, -b), (-w + 6, -10), (w - 6, -10), (w - 14, -b)],
                     fill=shade(c["card_inside"], 0.25), stroke=None))
    # side flaps opened outwards
    for s in (-1, 1):
        pts = [(s * w, 0), (s * (w - 14), -b), (s * (w + 22), -b - 26), (s * (w + 34), -8)]
        o.append(polygon(pts, fill=c["card_light"] if s < 0 else c["card"], sw=sw))
    return group(o, x, y, scale)


def box_front(x=0, y=0, scale=1.0, sw=6, stamp=True):
    """Front face and front flap; draw after the cat (the cat's body hides behind it)."""
    c = PALETTE
    w, h = BOX_W, BOX_H
    o = []
    face = "M%d,0 L%d,0 L%d,%d Q%d,%d %d,%d L%d,%d Q%d,%d %d,%d Z" % (
        -w, w, w - 3, h - 8, w - 3, h, w - 11, h, -w + 11, h, -w + 3, h, -w + 3, h - 8)
    o.append(path(face, fill=c["card"], stroke=None))
    o.append(path("M%d,0 L%d,0 L%d,%d Q%d,%d %d,%d L%d,%d Z" % (
        w - 30, w, w - 3, h - 8, w - 3, h, w - 11, h, w - 30, h), fill=c["card_shade"], stroke=None))
    # tape strip
    o.append(rect(-18, 20, 36, h - 20, 0, fill=c["card_light"], stroke=None, opacity=0.8))
    if stamp:
        o.append(paw_print(-62, 62, 0.9, c["card_shade"]))
    o.append(path(face, stroke=OUT, sw=sw))
    # front flap folded down in front
    o.append(polygon([(-w - 4, 0), (w + 4, 0), (w - 6, 24), (-w + 6, 24)], fill=c["card_light"], sw=sw))
    return group(o, x, y, scale)


def paw_print(x, y, s=1.0, color=None):
    color = color or PALETTE["card_shade"]
    o = [ellipse(0, 6, 13, 11, fill=color, stroke=None)]
    for dx, dy in ((-14, -8), (-5, -16), (5, -16), (14, -8)):
        o.append(ellipse(dx, dy, 5, 6, fill=color, stroke=None))
    return group(o, x, y, s)


def catbox(cat=None, x=0, y=0, scale=1.0, empty=False, sw=6, **kw):
    """The cat in its box. (x, y) = middle of the front rim; the box goes 100 below it."""
    if cat is None and not empty:
        cat = Cat(**kw)
    o = [box_back(sw=sw)]
    if not empty:
        o.append(group(head(cat, sw), 0, -62))
    o.append(box_front(sw=sw))
    if not empty:
        o.append(group(box_paws(cat, 0), 0, 2))
    return group(o, x, y, scale)


# ---------------------------------------------------------------- common props

def bowl(x, y, s=1.0, fill=None, food=None):
    """A pet bowl; food: None, or a colour for a heap of food."""
    fill = fill or PALETTE["coral"]
    o = []
    if food:
        o.append(path("M-44,-6 Q-30,-30 0,-30 Q30,-30 44,-6 Z", fill=food, sw=4))
    o.append(path("M-56,-8 L56,-8 Q52,24 30,26 L-30,26 Q-52,24 -56,-8 Z", fill=fill, sw=5))
    o.append(ellipse(0, -8, 56, 9, fill=shade(fill, 0.35), sw=5))
    o.append(path("M-40,4 Q-36,14 -26,18", stroke=light(fill, 0.5), sw=4))
    o.append(paw_print(18, 10, 0.45, light(fill, 0.35)))
    return group(o, x, y, s)


def fish(x, y, s=1.0, fill=None, rotate=0):
    fill = fill or "#9fc7e0"
    body = "M-30,0 C-18,-16 14,-18 28,0 C14,18 -18,16 -30,0 Z"
    tail = "M26,0 L44,-14 L40,0 L44,14 Z"
    o = [path(tail, fill=shade(fill, 0.15), sw=4), path(body, fill=fill, sw=4),
         circle(-16, -3, 3, fill=OUT, stroke=None), path("M-4,-9 Q2,0 -4,9", stroke=shade(fill, 0.3), sw=3)]
    return group(o, x, y, s, rotate)


def leaf(x, y, s=1.0, rotate=0, fill=None):
    fill = fill or PALETTE["leaf"]
    d = "M0,-24 C16,-14 16,12 0,24 C-16,12 -16,-14 0,-24 Z"
    return group(path(d, fill=fill, sw=4) + line(0, -18, 0, 30, stroke=shade(fill, 0.35), sw=3), x, y, s, rotate)


def background(w, h, blob=None, ground=None, ground_y=None):
    """Cream picture with a soft rounded blob behind the action and an optional ground band."""
    blob = blob or PALETTE["paper"]
    o = [rect(0, 0, w, h, 0, fill=PALETTE["cream"], stroke=None)]
    cx, cy = w / 2, h * 0.46
    rx, ry = w * 0.42, h * 0.40
    d = "M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z" % tuple(
        _num(float(v)) for v in (
            cx - rx, cy,
            cx - rx, cy - ry * 0.62, cx - rx * 0.5, cy - ry * 1.02, cx + rx * 0.08, cy - ry,
            cx + rx * 0.7, cy - ry * 0.98, cx + rx * 1.02, cy - ry * 0.5, cx + rx, cy + ry * 0.06,
            cx + rx * 0.98, cy + ry * 0.62, cx + rx * 0.5, cy + ry * 1.0, cx - rx * 0.04, cy + ry,
            cx - rx * 0.62, cy + ry * 0.98, cx - rx * 1.0, cy + ry * 0.6, cx - rx, cy))
    o.append(path(d, fill=blob, stroke=None))
    if ground:
        gy = ground_y if ground_y is not None else h * 0.8
        o.append(path("M0,%s Q%s,%s %s,%s L%s,%s L0,%s Z" % (
            _num(float(gy)), w / 2, gy - 24, w, gy, w, h, h), fill=ground, stroke=None))
    return "".join(o)
