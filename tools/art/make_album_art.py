#!/usr/bin/env python3
"""Writes the cat album pictures under assets/album/: the 24 cats (page card, profile picture,
unlock portrait), the not-found card, the new-badge, the page and screen backgrounds, the
arrows, the back and close buttons and the page dots. Deterministic; run from anywhere:
    python3 tools/art/make_album_art.py [--out DIR]
The cats' looks, names and profile lines come from cats.py.
"""

import math
import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import catart as A  # noqa: E402
import cats as K  # noqa: E402
import outdir  # noqa: E402

P = A.PALETTE
LIP = "#e3c596"
BADGE = "#b8443a"  # coral deepened until cream text on it reads at 4.5:1

# Cat n's album showing (its looks are in cats.py): page-card expression, profile pose (pose, arms,
# expression, props) and where its eyes look.
SHOW = [
    ("hopeful", ("sit", "wave", "happy", "sun"), None),
    ("happy", ("sit", "down", "happy", "hearts"), None),
    ("neutral", ("sit", "tummy", "happy", "notes"), None),
    ("hopeful", ("sit", "down", "hopeful", "clouds"), (0.0, -0.8)),
    ("happy", ("sit", "tummy", "happy", "toast"), None),
    ("happy", ("sit", "wave", "happy", "flowers"), None),
    ("hopeful", ("sit", "down", "neutral", "stars"), None),
    ("sleepy", ("curl", "down", "sleepy", "zzz"), None),
    ("hopeful", ("sit", "down", "happy", "paws"), None),
    ("hopeful", ("sit", "tummy", "happy", "hearts"), None),
    ("neutral", ("sit", "down", "sneeze", "sparkles"), None),
    ("hopeful", ("sit", "wave", "happy", "notes"), None),
    ("happy", ("sit", "down", "happy", "hearts"), None),
    ("hopeful", ("sit", "down", "hopeful", "snow"), None),
    ("sleepy", ("curl", "down", "sleepy", "zzz"), None),
    ("neutral", ("sit", "down", "neutral", "bowl"), None),
    ("surprised", ("sit", "wave", "surprised", "stars"), None),
    ("neutral", ("sit", "down", "neutral", "question"), None),
    ("happy", ("sit", "tummy", "happy", "sparkles"), None),
    ("hopeful", ("sit", "down", "hopeful", "hearts"), None),
    ("hopeful", ("sit", "down", "hopeful", "moon"), (0.0, -0.8)),
    ("happy", ("sit", "wave", "happy", "bowl"), None),
    ("sleepy", ("curl", "down", "sleepy", "zzz"), None),
    ("hopeful", ("sit", "wave", "happy", "crown"), None),
]

TINTS = [A.light(P["sun"], 0.55), A.light(P["leaf"], 0.6), A.light(P["sky"], 0.55), A.light(P["pink"], 0.5),
         P["paper"], A.light(P["coral"], 0.6)]


def cat_of(n, expression=None, **over):
    """Album cat n in its album look; the ending draws its cats with this too."""
    args = {}
    if SHOW[n - 1][2]:
        args["look"] = SHOW[n - 1][2]
    if expression:
        args["expression"] = expression
    args.update(over)
    return K.cat(n, **args)


# ---------------------------------------------------------------- small pieces

# How far a pressed face sinks onto its lip (the game moves a drawn label by as much), and how
# much darker it turns, in the shade of a finger.
SINK = 4
PRESS_SHADE = 0.1


def button_base(w, h, fill=None, sw=6, pressed=False):
    """The game's button: rounded, cream, outlined, with a darker lip along the bottom;
    pressed, the face has sunk onto the lip."""
    fill = fill or P["cream"]
    r = h / 3
    if pressed:
        return "".join([A.rect(3, 3 + SINK, w - 6, h - 6 - SINK, r, fill=A.shade(fill, PRESS_SHADE), stroke=None),
                        A.rect(3, 3 + SINK, w - 6, h - 6 - SINK, r, sw=sw)])
    lip = A.shade(fill, 0.12) if fill != P["cream"] else LIP
    o = [A.rect(3, 3, w - 6, h - 6, r, fill=lip, stroke=None),
         A.rect(3, 3, w - 6, h - 10, r, fill=fill, stroke=None),
         A.rect(3, 3, w - 6, h - 6, r, sw=sw)]
    return "".join(o)


def arrow_icon(direction, color):
    d = "M-26,-14 L6,-14 L6,-30 L34,0 L6,30 L6,14 L-26,14 Q-32,14 -32,8 L-32,-8 Q-32,-14 -26,-14 Z"
    hi = A.path("M-24,-6 L2,-6", stroke=A.light(color, 0.5), sw=4)
    return A.group(A.path(d, fill=color, sw=5) + hi, 0, 0, 1.0, flip=direction < 0)


def silhouette_cat(fill):
    """A cat shape with no face, for cats not found yet."""
    o = []
    for s in (-1, 1):
        o.append(A.path("M%d,-26 L%d,-84 Q%d,-99 %d,-92 L%d,-60 Z" % (s * 69, s * 63, s * 60, s * 50, s * 18),
                        fill=fill, sw=6))
    o.append(A.path(A.HEAD, fill=fill, sw=6))
    return "".join(o)


def card_frame(w, h, fill=None):
    fill = fill or "#fffaf0"
    return (A.rect(4, 6, w - 8, h - 10, 26, fill=A.shade(P["paper"], 0.1), stroke=None)
            + A.rect(4, 4, w - 8, h - 10, 26, fill=fill, sw=5))


# ---------------------------------------------------------------- pictures

def entry_found(n):
    """Page card of a found cat: the cat in its box. 200 x 160."""
    cat = cat_of(n, SHOW[n - 1][0])
    tint = TINTS[(n - 1) % len(TINTS)]
    body = [card_frame(200, 160),
            A.ellipse(100, 76, 74, 54, fill=tint, stroke=None),
            A.ground_shadow(100, 143, 68, 6),
            A.catbox(cat, 100, 94, 0.48)]
    return A.document(200, 160, body)


def entry_unknown():
    """Page card of a cat not found yet: a shadow in the box and a question mark. 200 x 160."""
    sil = A.shade(P["paper"], 0.22)
    box = [A.box_back(), A.group(silhouette_cat(sil), 0, -62), A.box_front()]
    body = [card_frame(200, 160, "#f9edd8"),
            A.ground_shadow(100, 143, 68, 6),
            A.group(box, 100, 94, 0.48),
            A.question(100, 58, 1.25, fill=P["cream"])]
    return A.document(200, 160, body)


def props(kind, tint):
    o = []
    if kind == "hearts":
        o += [A.heart(84, 110, 1.3, rotate=-16), A.heart(420, 86, 1.6, rotate=14), A.heart(440, 180, 0.9, rotate=24)]
    elif kind == "sun":
        o.append(A.circle(410, 100, 40, fill=P["sun"], sw=5))
        for k in range(8):
            a = math.pi * 2 * k / 8
            o.append(A.line(410 + 54 * math.cos(a), 100 + 54 * math.sin(a), 410 + 70 * math.cos(a),
                            100 + 70 * math.sin(a), stroke=P["sun"], sw=6))
        o.append(A.sparkle(80, 120, 14))
    elif kind == "notes":
        for x, y, s in ((86, 120, 1.0), (414, 96, 1.2)):
            o.append(A.group(A.ellipse(0, 0, 12, 9, fill=A.OUT, stroke=None, transform="rotate(-20)")
                             + A.line(10, -2, 10, -44, sw=4) + A.path("M10,-44 Q24,-36 22,-22", sw=4), x, y, s))
    elif kind == "clouds":
        o += [A.puff(96, 104, 26, fill="#ffffff"), A.puff(414, 84, 32, fill="#ffffff")]
    elif kind == "toast":
        d = "M-30,-20 Q-40,-44 -16,-46 Q0,-56 16,-46 Q40,-44 30,-20 L30,28 L-30,28 Z"
        o.append(A.group(A.path(d, fill="#eec27a", sw=5) + A.path("M-20,-18 L-20,20 L20,20 L20,-18", fill="#fbe7bd",
                                                                 stroke=None), 412, 110, 1.0, 10))
        o.append(A.sparkle(84, 120, 12))
    elif kind == "flowers":
        for x, y, c in ((80, 130, P["pink"]), (420, 96, P["sun"]), (440, 190, P["coral"])):
            petals = "".join(A.circle(14 * math.cos(k * 1.2566), 14 * math.sin(k * 1.2566),
                                      11, fill=c, sw=3.5) for k in range(5))
            o.append(A.group(petals + A.circle(0, 0, 8, fill=P["sun"], sw=3), x, y))
    elif kind == "stars":
        o += [A.star(86, 112, 20, rotate=-10), A.star(420, 90, 24, rotate=12), A.star(446, 176, 13)]
    elif kind == "sparkles":
        o += [A.sparkle(86, 118, 16), A.sparkle(416, 92, 20), A.sparkle(440, 180, 11)]
    elif kind == "zzz":
        o.append(A.zzz(360, 150, 1.6))
    elif kind == "paws":
        o += [A.paw_print(90, 120, 1.3, A.shade(tint, 0.25)), A.paw_print(420, 90, 1.5, A.shade(tint, 0.25))]
    elif kind == "snow":
        for x, y, r in ((84, 110, 12), (420, 80, 14), (450, 170, 9), (130, 60, 8)):
            o.append(A.circle(x, y, r, fill="#ffffff", stroke=A.TEAR_LINE, sw=3))
    elif kind == "bowl":
        o.append(A.bowl(410, 410, 1.0, food=A.COATS["brown"]))
        o.append(A.sparkle(90, 116, 14))
    elif kind == "question":
        o.append(A.question(418, 96, 1.8))
        o.append(A.sparkle(86, 120, 12))
    elif kind == "moon":
        o.append(A.path("M420,48 C372,58 360,130 410,156 C380,160 346,130 348,98 C350,66 384,44 420,48 Z",
                        fill=P["sun"], sw=5))
        o += [A.star(92, 108, 14), A.star(450, 190, 10)]
    elif kind == "crown":
        pass
    return "".join(o)


def crown(x, y, s=1.0):
    pts = [(-30, 10), (-34, -22), (-16, -6), (0, -30), (16, -6), (34, -22), (30, 10)]
    return A.group(A.polygon(pts, fill=P["sun"], sw=4.5) + A.circle(0, -4, 5, fill=P["coral"], sw=3)
                   + A.circle(-30, -24, 4, fill=P["sun"], sw=3) + A.circle(30, -24, 4, fill=P["sun"], sw=3)
                   + A.circle(0, -32, 4, fill=P["sun"], sw=3), x, y, s)


def profile(n):
    """Big picture on the profile viewer. 500 x 500."""
    pose, arms, expr, kind = SHOW[n - 1][1]
    tint = TINTS[(n - 1) % len(TINTS)]
    cat = cat_of(n, expr)
    body = [A.circle(250, 250, 226, fill=tint, stroke=None),
            A.circle(250, 250, 226, stroke=A.shade(tint, 0.12), sw=5)]
    body.append(props(kind, tint))
    if pose == "curl":
        body.append(A.ground_shadow(262, 424, 180, 18))
        body.append(A.cat_svg(cat, "curl", 186, 262, 1.45))
    else:
        body.append(A.ground_shadow(250, 454, 130, 16))
        body.append(A.cat_svg(cat, "sit", 240, 170, 1.3, arms=arms))
        if kind == "crown":
            body.append(crown(240, 170 - 70 * 1.3, 1.2))
            body.append(A.sparkle(96, 110, 14) + A.sparkle(412, 96, 18))
    return A.document(500, 500, body)


def face(n):
    """Round portrait on the cat's unlock clip. 140 x 140."""
    cat = cat_of(n, "happy")
    body = [A.circle(70, 70, 64, fill=P["cream"], sw=6),
            A.circle(70, 70, 54, fill=TINTS[(n - 1) % len(TINTS)], stroke=None),
            A.group(A.head(cat), 70, 78, 0.56)]
    return A.document(140, 140, body)


def unlock_glow():
    """Burst behind the unlock portrait. 220 x 220."""
    o = []
    for k in range(12):
        a = math.pi * 2 * k / 12
        pts = [(110 + 40 * math.cos(a - 0.13), 110 + 40 * math.sin(a - 0.13)),
               (110 + 104 * math.cos(a), 110 + 104 * math.sin(a)),
               (110 + 40 * math.cos(a + 0.13), 110 + 40 * math.sin(a + 0.13))]
        o.append(A.polygon(pts, fill=A.light(P["sun"], 0.35), stroke=None))
    o.append(A.circle(110, 110, 78, fill=A.light(P["sun"], 0.6), stroke=None))
    for x, y, r in ((36, 44, 12), (186, 40, 10), (190, 176, 13), (30, 170, 9)):
        o.append(A.sparkle(x, y, r))
    return A.document(220, 220, o)


def new_badge():
    """Deep coral tag; the game writes NEW on it in cream (4.9:1, as small text wants). 88 x 60."""
    tag = BADGE
    o = [A.rect(5, 8, 78, 46, 20, fill=A.shade(tag, 0.25), stroke=None),
         A.rect(5, 5, 78, 46, 20, fill=tag, sw=4.5),
         A.path("M18,15 Q30,11 44,12", stroke=A.light(tag, 0.35), sw=3.5),
         A.sparkle(80, 10, 8)]
    return A.document(88, 60, o)


def page():
    """One album page behind twelve cards. 688 x 888."""
    w, h = 688, 888
    o = [A.rect(6, 10, w - 12, h - 14, 40, fill=A.shade(P["paper"], 0.12), stroke=None),
         A.rect(6, 6, w - 12, h - 14, 40, fill=P["paper"], sw=6),
         A.rect(22, 22, w - 44, h - 46, 28, stroke=P["card_light"], sw=3, stroke_dasharray="10 10")]
    return A.document(w, h, o)


def screen_bg():
    """The album screen behind the pages, with the title ribbon. 720 x 1280."""
    o = [A.rect(0, 0, 720, 1280, 0, fill=P["cream"], stroke=None)]
    rnd = random.Random(6)
    for _ in range(26):
        x, y = rnd.uniform(20, 700), rnd.uniform(20, 1260)
        o.append(A.paw_print(x, y, rnd.uniform(0.7, 1.1), A.shade(P["cream"], 0.06)))
    # ribbon
    o.append(A.polygon([(110, 48), (60, 48), (80, 80), (60, 112), (130, 112)], fill=A.shade(P["coral"], 0.2), sw=5))
    o.append(A.polygon([(610, 48), (660, 48), (640, 80), (660, 112), (590, 112)], fill=A.shade(P["coral"], 0.2), sw=5))
    o.append(A.rect(100, 30, 520, 94, 30, fill=A.shade(P["coral"], 0.2), stroke=None))
    o.append(A.rect(100, 26, 520, 92, 30, fill=P["coral"], sw=6))
    o.append(A.path("M132,44 Q200,38 290,40", stroke=A.light(P["coral"], 0.45), sw=5))
    o.append(A.heart(150, 72, 0.8, fill=P["cream"], rotate=-12))
    o.append(A.heart(570, 72, 0.8, fill=P["cream"], rotate=12))
    # bottom bar behind the controls
    o.append(A.rect(16, 1110, 688, 144, 44, fill=A.shade(P["paper"], 0.1), stroke=None))
    return A.document(720, 1280, o)


def arrow(direction, pressed=False):
    w, h = 150, 120
    dy = SINK if pressed else 0
    return A.document(w, h, [button_base(w, h, P["sun"], pressed=pressed),
                             A.group(arrow_icon(direction, P["coral"]), w / 2, h / 2 - 2 + dy)])


def back_button(pressed=False):
    w, h = 260, 120
    dy = SINK if pressed else 0
    icon = A.path("M-4,-14 L-4,-28 L-30,-4 L-4,20 L-4,6 Q16,6 24,22 Q24,-14 -4,-14 Z", fill=P["leaf"], sw=5)
    return A.document(w, h, [button_base(w, h, pressed=pressed), A.group(icon, 56, h / 2 + 2 + dy)])


def close_button(pressed=False):
    dy = 3 if pressed else 0
    o = [] if pressed else [A.circle(52, 55, 44, fill=A.shade(P["coral"], 0.25), stroke=None)]
    o += [A.circle(52, 52 + dy, 44, fill=A.shade(P["coral"], PRESS_SHADE) if pressed else P["coral"], sw=6),
          A.line(36, 36 + dy, 68, 68 + dy, stroke=P["cream"], sw=10), A.line(68, 36 + dy, 36, 68 + dy, stroke=P["cream"], sw=10)]
    return A.document(104, 104, o)


def dots(active):
    o = []
    for k, x in enumerate((34, 66)):
        on = k + 1 == active
        o.append(A.circle(x, 14, 10 if on else 8, fill=P["coral"] if on else P["paper"], sw=4))
    return A.document(100, 28, o)


def profile_card():
    """The card the profile is shown on. 688 x 1020: as wide as the page, so that nothing of the
    page (the new-badges at the cards' corners) shows beside it."""
    w, h = 688, 1020
    o = [A.rect(6, 12, w - 12, h - 16, 44, fill=A.shade(P["paper"], 0.2), stroke=None),
         A.rect(6, 6, w - 12, h - 16, 44, fill=P["cream"], sw=6),
         A.rect(24, 24, w - 48, h - 52, 30, stroke=P["card_light"], sw=3, stroke_dasharray="10 10"),
         A.line(174, 704, 294, 704, stroke=P["card_light"], sw=4),
         A.line(394, 704, 514, 704, stroke=P["card_light"], sw=4),
         A.heart(344, 704, 0.9),
         A.paw_print(114, 940, 1.1, P["paper"]), A.paw_print(574, 940, 1.1, P["paper"])]
    return A.document(w, h, o)


def pictures():
    out = {}
    for n in range(1, K.COUNT + 1):
        out["cat%02d.svg" % n] = entry_found(n)
        out["profile%02d.svg" % n] = profile(n)
        out["face%02d.svg" % n] = face(n)
    out["unknown.svg"] = entry_unknown()
    out["unlock_glow.svg"] = unlock_glow()
    out["new_badge.svg"] = new_badge()
    out["page.svg"] = page()
    out["bg.svg"] = screen_bg()
    out["arrow_right.svg"] = arrow(1)
    out["arrow_left.svg"] = arrow(-1)
    out["back.svg"] = back_button()
    out["close.svg"] = close_button()
    out["arrow_right_on.svg"] = arrow(1, pressed=True)
    out["arrow_left_on.svg"] = arrow(-1, pressed=True)
    out["back_on.svg"] = back_button(pressed=True)
    out["close_on.svg"] = close_button(pressed=True)
    out["dots1.svg"] = dots(1)
    out["dots2.svg"] = dots(2)
    out["profile_card.svg"] = profile_card()
    return out


def main():
    assert len(SHOW) == K.COUNT == 24
    for name, svg in sorted(pictures().items()):
        p = outdir.target("assets", "album", name)
        with open(p, "w", encoding="utf-8", newline="\n") as f:
            f.write(svg)
        print(os.path.relpath(p, outdir.root()))


if __name__ == "__main__":
    main()
