#!/usr/bin/env python3
"""Writes the shell's pictures (start-up, home, intro, select, buttons, ripple, exit question) into
assets/shell/. Deterministic; run from anywhere:  python3 tools/art/shell/make_shell_art.py [--out DIR]
Text is never part of a picture: the game draws labels with its font over these."""

import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))

import catart as A  # noqa: E402
import cats  # noqa: E402
import outdir  # noqa: E402

P = A.PALETTE
OUT = A.OUT
LIP = "#e3c596"
SKY_TOP = "#8ecae6"
SKY_LOW = A.light(SKY_TOP, 0.55)


def grad(gid, stops, x1=0, y1=0, x2=0, y2=1):
    s = "".join('<stop offset="%d%%" stop-color="%s"/>' % (o, c) for o, c in stops)
    return ('<defs><linearGradient id="%s" x1="%d%%" y1="%d%%" x2="%d%%" y2="%d%%">%s</linearGradient></defs>'
            % (gid, x1 * 100, y1 * 100, x2 * 100, y2 * 100, s))


def cloud(x, y, s=1.0):
    d = ("M-70,20 C-92,20 -92,-8 -66,-10 C-64,-38 -26,-44 -12,-22 C0,-48 44,-44 46,-14 "
         "C74,-16 80,20 56,20 Z")
    return A.group(A.path(d, fill="#ffffff", sw=5) + A.path("M-50,8 Q-20,14 20,8", stroke=A.mix("#ffffff", SKY_TOP, 0.4), sw=3),
                   x, y, s)


def sun(x, y, r=46):
    o = []
    for i in range(10):
        a = i * math.pi / 5
        o.append(A.line(x + math.cos(a) * (r + 14), y + math.sin(a) * (r + 14),
                        x + math.cos(a) * (r + 30), y + math.sin(a) * (r + 30), stroke=P["sun"], sw=6))
    o.append(A.circle(x, y, r, fill=P["sun"], sw=5))
    o.append(A.path("M%d,%d A%d,%d 0 0 1 %d,%d" % (x - r * 0.55, y - r * 0.3, r * 0.6, r * 0.6, x - r * 0.1, y - r * 0.62),
                    stroke=A.light(P["sun"], 0.6), sw=6))
    return "".join(o)


def tuft(x, y, s=1.0, fill=None):
    fill = fill or P["leaf"]
    d = "M-18,0 Q-16,-20 -8,-30 Q-6,-14 0,-6 Q2,-26 10,-34 Q10,-14 8,-4 Q14,-18 22,-22 Q18,-8 18,0 Z"
    return A.group(A.path(d, fill=fill, sw=4), x, y, s)


def flower(x, y, s=1.0, petal=None):
    petal = petal or P["pink"]
    o = [A.line(0, 0, 0, 34, stroke=A.shade(P["leaf"], 0.2), sw=4)]
    for i in range(5):
        a = i * 2 * math.pi / 5 - math.pi / 2
        o.append(A.circle(math.cos(a) * 10, math.sin(a) * 10, 8, fill=petal, sw=3))
    o.append(A.circle(0, 0, 6, fill=P["sun"], sw=3))
    return A.group(o, x, y, s)


def button(w, h, fill, pressed=False, sw=6, shaded=False):
    """A rounded button face (corner = h/3) with a darker lip; pressed, the face sinks onto the lip
    (and, shaded, turns a little darker in the shade of the finger)."""
    r = h / 3.0
    lip = A.shade(fill, 0.18) if fill != P["cream"] else LIP
    if pressed and shaded:
        fill = A.shade(fill, 0.1)
    o = []
    m = sw / 2 + 1
    top = m + (6 if pressed else 0)
    o.append(A.rect(m, m + 6, w - 2 * m, h - 2 * m - 6, r, fill=lip, stroke=OUT, sw=sw))
    face_h = h - 2 * m - (6 if pressed else 10)
    o.append(A.rect(m, top, w - 2 * m, face_h, r, fill=fill, stroke=OUT, sw=sw))
    # one highlight, upper left
    o.append(A.path("M%s,%s Q%s,%s %s,%s" % (m + r * 0.7, top + face_h * 0.3, m + r * 0.9, top + 8, m + r * 1.8, top + 8),
                    stroke=A.light(fill, 0.55), sw=5))
    return "".join(o)


def write(name, w, h, body, background=None):
    with open(outdir.target("assets", "shell", name), "w") as f:
        f.write(A.document(w, h, body, background))


# ---------------------------------------------------------------- pictures

def stage_cat(**kw):
    """The tutorial's cat, the one the start-up and home screens show."""
    return cats.cat(0, **kw)


def boot():
    o = [A.background(720, 1280)]
    for i, (x, y, s, r) in enumerate([(110, 210, 1.1, -20), (610, 300, 0.9, 25), (130, 1130, 1.0, 15),
                                      (600, 1170, 1.2, -10), (80, 640, 0.8, 5), (650, 700, 0.8, -25)]):
        o.append(A.group(A.paw_print(0, 0, 1.0, A.mix(P["paper"], P["card"], 0.35)), x, y, s, r))
    o.append(A.ground_shadow(360, 770, 190, 18))
    o.append(A.catbox(stage_cat(expression="happy", look=(0.2, -0.3)), 360, 620, 1.55))
    o.append(A.sparkle(190, 420, 14) + A.sparkle(540, 390, 10) + A.heart(560, 470, 0.8))
    write("boot.svg", 720, 1280, o)
    write("boot_paw.svg", 52, 52, A.paw_print(26, 28, 1.45, P["coral"]))


def home_bg():
    o = [grad("sky", [(0, SKY_TOP), (70, SKY_LOW), (100, P["cream"])])]
    o.append(A.rect(0, 0, 720, 1280, 0, fill="url(#sky)", stroke=None))
    o.append(sun(600, 130, 50))
    o.append(cloud(250, 70, 0.9) + cloud(470, 250, 0.8) + cloud(60, 420, 0.7))
    # hills
    o.append(A.path("M0,760 Q180,650 360,720 Q540,640 720,720 L720,900 L0,900 Z", fill=A.light(P["leaf"], 0.3), sw=6))
    o.append(A.path("M0,820 Q200,740 420,800 Q600,760 720,790 L720,960 L0,960 Z", fill=P["leaf"], sw=6))
    # floor
    o.append(A.path("M0,850 Q360,812 720,850 L720,1280 L0,1280 Z", fill=P["cream"], sw=6))
    o.append(A.path("M0,1010 Q360,985 720,1010 L720,1280 L0,1280 Z", fill=P["paper"], stroke=None))
    for x, y, s in [(70, 880, 1.0), (640, 890, 1.1), (160, 930, 0.8), (560, 950, 0.8)]:
        o.append(tuft(x, y, s))
    o.append(flower(110, 860, 0.9) + flower(600, 860, 0.8, P["sun"]) + flower(650, 900, 0.7))
    write("home_bg.svg", 720, 1280, o)


def home_cat():
    o = [A.ground_shadow(210, 350, 170, 14)]
    o.append(A.catbox(stage_cat(expression="hopeful", look=(0.0, -0.5)), 210, 222, 1.3))
    o.append(A.sparkle(52, 90, 12) + A.sparkle(372, 60, 9) + A.heart(370, 130, 0.7, rotate=12))
    write("home_cat.svg", 420, 360, o)


def title_ribbon():
    o = []
    # a cardboard sign: box lid with flaps and tape
    o.append(A.rect(30, 14, 540, 172, 44, fill=P["card_shade"], stroke=OUT, sw=6))
    o.append(A.rect(30, 8, 540, 166, 44, fill=P["card"], stroke=OUT, sw=6))
    o.append(A.path("M70,30 Q80,18 110,18 L200,18", stroke=P["card_light"], sw=6))
    o.append(A.rect(282, 8, 36, 30, 0, fill=P["card_light"], stroke=None, opacity=0.8))
    o.append(A.group(A.paw_print(0, 0, 0.8, P["card_shade"]), 70, 140, 1, -15))
    o.append(A.group(A.paw_print(0, 0, 0.8, P["card_shade"]), 532, 46, 1, 20))
    # tag banner under the sign
    o.append(A.path("M120,176 L480,176 L470,234 L130,234 Z", fill=P["cream"], sw=5))
    o.append(A.path("M120,176 L92,190 L108,206 L94,222 L130,234", fill=P["paper"], sw=5))
    o.append(A.path("M480,176 L508,190 L492,206 L506,222 L470,234", fill=P["paper"], sw=5))
    write("title_ribbon.svg", 600, 240, o)


def buttons():
    write("btn_start.svg", 360, 140, button(360, 140, P["coral"]))
    write("btn_start_on.svg", 360, 140, button(360, 140, P["coral"], True))
    write("btn_coral.svg", 220, 100, button(220, 100, P["coral"]))
    write("btn_cream.svg", 220, 100, button(220, 100, P["cream"]))
    write("btn_coral_on.svg", 220, 100, button(220, 100, P["coral"], True, shaded=True))
    write("btn_cream_on.svg", 220, 100, button(220, 100, P["cream"], True, shaded=True))

    def paw_btn(pressed):
        dy = 4 if pressed else 0
        o = [A.circle(48, 52, 40, fill=A.shade(P["sun"], 0.18), sw=5)]
        o.append(A.circle(48, 46 + dy, 40, fill=P["sun"], sw=5))
        o.append(A.paw_print(48, 48 + dy, 1.2, OUT))
        o.append(A.path("M22,34 Q26,20 40,16", stroke=A.light(P["sun"], 0.6), sw=5))
        return o
    write("btn_paw.svg", 96, 96, paw_btn(False))
    write("btn_paw_on.svg", 96, 96, paw_btn(True))

    def nav(icon, pressed):
        o = [button(260, 124, P["cream"], pressed)]
        dy = 6 if pressed else 0
        o.append(A.group(icon, 54, 56 + dy))
        return o
    house = (A.path("M-30,0 L0,-28 L30,0", stroke=OUT, sw=6) +
             A.path("M-22,-6 L-22,28 L22,28 L22,-6", fill=P["coral"], sw=5) +
             A.rect(-8, 8, 16, 20, 4, fill=P["paper"], sw=4))
    album = (A.rect(-28, -26, 56, 54, 8, fill=P["leaf"], sw=5) +
             A.rect(-20, -18, 40, 38, 5, fill=P["cream"], sw=4) +
             A.group(A.paw_print(0, 0, 0.8, P["card_shade"]), 0, 2))
    for name, icon in (("btn_home", house), ("btn_album", album)):
        write(name + ".svg", 260, 124, nav(icon, False))
        write(name + "_on.svg", 260, 124, nav(icon, True))


def store_links():
    def icon(kind, pressed):
        dy = 5 if pressed else 0
        o = [A.rect(8, 14, 104, 100, 30, fill=A.shade(P["paper"], 0.2), sw=5)]
        fill = {"tosivan": P["sky"], "lumaset": "#a98bd6", "maker": P["cream"]}[kind]
        o.append(A.rect(8, 6 + dy, 104, 100, 30, fill=fill, sw=5))
        c = (60, 56 + dy)
        if kind == "tosivan":      # a little boat under the sun
            o.append(A.circle(84, 32 + dy, 12, fill=P["sun"], sw=4))
            o.append(A.path("M26,74 L94,74 L82,90 L38,90 Z", fill=P["coral"], sw=4, transform="translate(0 %d)" % dy))
            o.append(A.path("M58,72 L58,30 L84,68 Z", fill=P["cream"], sw=4, transform="translate(0 %d)" % dy))
        elif kind == "lumaset":    # moon and stars
            o.append(A.path("M74,26 A30,30 0 1 0 88,80 A24,24 0 1 1 74,26 Z", fill=P["sun"], sw=4,
                            transform="translate(-6 %d)" % dy))
            o.append(A.star(88, 34 + dy, 8, P["cream"]) + A.star(34, 80 + dy, 6, P["cream"]))
        else:                      # the maker: a paw in a box
            o.append(A.group(A.catbox(empty=True, sw=8), c[0], c[1] + 4, 0.36))
            o.append(A.paw_print(c[0], c[1] - 22, 0.9, P["coral"]))
        return o
    for kind in ("tosivan", "lumaset", "maker"):
        write("link_%s.svg" % kind, 120, 120, icon(kind, False))
        write("link_%s_on.svg" % kind, 120, 120, icon(kind, True))


def intro():
    o = [grad("isky", [(0, SKY_TOP), (100, SKY_LOW)])]
    o.append(A.rect(0, 0, 720, 1280, 0, fill="url(#isky)", stroke=None))
    o.append(cloud(140, 180, 1.1) + cloud(560, 300, 0.9))
    o.append(sun(110, 420, 36))
    # wooden fence
    o.append(A.rect(-10, 640, 740, 26, 6, fill=P["card_shade"], sw=5))
    o.append(A.rect(-10, 760, 740, 26, 6, fill=P["card_shade"], sw=5))
    for i in range(9):
        x = 10 + i * 82
        o.append(A.path("M%d,860 L%d,580 L%d,556 L%d,580 L%d,860 Z" % (x, x, x + 31, x + 62, x + 62),
                        fill=P["card"] if i % 2 == 0 else P["card_light"], sw=5))
        o.append(A.line(x + 20, 600, x + 20, 840, stroke=P["card_shade"], sw=3))
    # ground
    o.append(A.path("M0,850 Q360,830 720,850 L720,1280 L0,1280 Z", fill=A.light(P["leaf"], 0.15), sw=6))
    o.append(A.path("M0,1040 Q360,1020 720,1040 L720,1280 L0,1280 Z", fill=P["paper"], sw=6))
    o.append(A.rect(20, 1070, 680, 100, 34, fill=P["cream"], sw=5))  # caption card
    for x, y, s in [(60, 880, 1.0), (660, 900, 1.2), (200, 990, 0.8), (600, 1000, 0.9)]:
        o.append(tuft(x, y, s))
    o.append(flower(130, 868, 0.9) + flower(620, 880, 0.8, P["sun"]))
    o.append(A.ground_shadow(430, 985, 160, 16))
    write("intro_bg.svg", 720, 1280, o)

    cat = stage_cat(expression="hopeful", look=(0.6, 0.0))
    write("intro_cat.svg", 220, 280, A.cat_svg(cat, "sit", 110, 260 - 214 * 0.8, 0.8))
    write("intro_box_back.svg", 300, 300, A.box_back(150, 150))
    write("intro_box_front.svg", 300, 300, A.box_front(150, 150))
    happy = stage_cat(expression="happy")
    write("intro_cat_box.svg", 300, 330, A.catbox(happy, 150, 180, 1.0))
    t = []
    d = ("M-80,20 C-110,18 -108,-26 -76,-28 C-76,-62 -30,-74 -8,-50 C8,-80 62,-74 66,-40 "
         "C104,-42 108,8 80,16 C88,46 40,60 20,40 C0,62 -46,58 -52,34 C-66,40 -86,34 -80,20 Z")
    t.append(A.group(A.path(d, fill="#ffffff", sw=6), 130, 96))
    t.append(A.circle(44, 170, 13, fill="#ffffff", sw=5) + A.circle(20, 190, 8, fill="#ffffff", sw=4))
    t.append(A.fish(130, 84, 1.6, rotate=-8))
    t.append(A.heart(188, 50, 0.6) + A.sparkle(70, 50, 8))
    write("intro_thought.svg", 240, 200, t)


def select():
    o = [A.rect(0, 0, 720, 1280, 0, fill=P["cream"], stroke=None)]
    for i in range(7):
        for j in range(4):
            x, y = 60 + j * 200 + (i % 2) * 100, 80 + i * 190
            o.append(A.group(A.paw_print(0, 0, 1.0, A.mix(P["cream"], P["paper"], 0.8)), x, y, 1.0, (i * 37 + j * 53) % 60 - 30))
    o.append(A.rect(26, 250, 668, 770, 56, fill=P["paper"], sw=6))
    o.append(A.rect(26, 250, 668, 40, 20, fill=P["card_light"], stroke=None, opacity=0.0))
    o.append(A.path("M90,104 L630,104", stroke=P["paper"], sw=0.1))
    # a cat peeking over the panel's top edge
    peek = A.Cat(coat="grey", pattern="tabby", eye="amber", expression="hopeful", look=(-0.3, 0.6))
    o.append(A.cat_svg(peek, "box", 630, 214, 0.5))
    o.append(A.sparkle(90, 226, 10) + A.star(60, 1060, 10, P["sun"]) + A.star(664, 1060, 8, P["sun"]))
    write("select_bg.svg", 720, 1280, o)

    def tile(fill, outline_op=1.0, lock=False, paw=False, pressed=False):
        """A tile face on its lip; pressed, the face sinks 5 onto the lip and darkens a little, as the
        buttons' faces do, and what it carries goes down with it."""
        lip = A.shade(fill, 0.18) if fill != P["cream"] else LIP
        face = A.shade(fill, 0.1) if pressed else fill
        o = [A.rect(5, 10, 114, 108, 38, fill=lip, sw=6, stroke_opacity=outline_op)]
        o.append(A.rect(5, 10, 114, 108, 38, fill=face, sw=6, stroke_opacity=outline_op) if pressed
                 else A.rect(5, 5, 114, 104, 38, fill=face, sw=6, stroke_opacity=outline_op))
        top = []
        if not lock:
            top.append(A.path("M22,40 Q24,18 46,16", stroke=A.light(face, 0.6), sw=5))
        if lock:
            top.append(A.path("M46,56 L46,42 A16,16 0 0 1 78,42 L78,56", stroke=A.mix(OUT, P["paper"], 0.45), sw=7))
            top.append(A.rect(36, 54, 52, 40, 10, fill=P["card_light"], stroke=A.mix(OUT, P["paper"], 0.45), sw=5))
            top.append(A.circle(62, 72, 5, fill=A.mix(OUT, P["paper"], 0.45), stroke=None))
            top.append(A.line(62, 74, 62, 84, stroke=A.mix(OUT, P["paper"], 0.45), sw=4))
        if paw:
            top.append(A.paw_print(96, 98, 0.5, A.shade(P["sun"], 0.3)))
        o.append(A.group(top, 0, 5) if pressed else "".join(top))
        return o
    for suffix, pressed in (("", False), ("_on", True)):
        write("stbtn_open%s.svg" % suffix, 124, 124, tile(P["cream"], pressed=pressed))
        write("stbtn_selected%s.svg" % suffix, 124, 124, tile(P["sun"], paw=True, pressed=pressed))
        write("stbtn_locked%s.svg" % suffix, 124, 124, tile(P["paper"], 0.5, lock=True, pressed=pressed))
    g = [A.rect(8, 8, 144, 144, 50, fill="none", stroke=P["sun"], sw=8)]
    g.append(A.sparkle(14, 18, 10, P["sun"]) + A.sparkle(146, 140, 9, P["sun"]) + A.sparkle(146, 20, 6, P["coral"]))
    write("stbtn_glow.svg", 160, 160, g)


def ripple():
    o = [A.circle(60, 60, 50, fill="none", stroke=OUT, sw=11, stroke_opacity=0.45)]
    o.append(A.circle(60, 60, 50, fill="none", stroke="#ffffff", sw=6))
    for i in range(6):
        a = i * math.pi / 3
        o.append(A.circle(60 + math.cos(a) * 50, 60 + math.sin(a) * 50, 5, fill=P["coral"], sw=2.5))
    write("ripple.svg", 120, 120, o)


def exit_panel():
    o = [A.rect(10, 70, 560, 420, 60, fill=A.shade(P["paper"], 0.15), sw=6)]
    o.append(A.rect(10, 60, 560, 420, 60, fill=P["cream"], sw=6))
    o.append(A.rect(40, 238, 500, 92, 36, fill=P["paper"], stroke=None))
    o.append(A.path("M60,120 Q66,90 100,86", stroke="#ffffff", sw=6))
    sleepy = A.Cat(coat="grey", pattern="tabby", eye="amber", expression="sad", no_extras=True)
    o.append(A.group(A.box_back(), 290, 146, 0.8))
    o.append(A.group(A.head(sleepy), 290, 96, 0.8))
    o.append(A.group(A.box_front(stamp=True), 290, 146, 0.8))
    o.append(A.group(A.box_paws(sleepy, 0), 290, 148, 0.8))
    o.append(A.drop(362, 62, 0.7))
    write("exit_panel.svg", 580, 500, o)


if __name__ == "__main__":
    boot()
    home_bg()
    home_cat()
    title_ribbon()
    buttons()
    store_links()
    intro()
    select()
    ripple()
    exit_panel()
    print("shell art written to", os.path.join(outdir.root(), "assets", "shell"))
