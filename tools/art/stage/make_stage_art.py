#!/usr/bin/env python3
"""Pictures of the stage framework: arrows, buttons, icons, bars, cards, end-clip symbols.
Run from anywhere: python3 tools/art/stage/make_stage_art.py [--out DIR]"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from catart import (PALETTE, OUT, WHITE, path, circle, ellipse, rect, polygon, line, group, document,
                    heart, star, sparkle, drop, mix, shade, light)
import outdir

P = PALETTE
LIP = "#e3c596"


def save(name, w, h, body):
    with open(outdir.target("assets", "stage", name), "w") as f:
        f.write(document(w, h, body))


# How far a pressed face sinks onto its lip (the game moves the icon and label by as much),
# and how much darker it turns, in the shade of a finger.
SINK = 6
PRESS_SHADE = 0.1


def rounded_button(w, h, fill, lip, pressed=False):
    r = h / 3
    if pressed:  # the face has sunk onto its lip: the lip is gone and the top edge comes down
        fill = shade(fill, PRESS_SHADE)
        return [rect(5, 5 + SINK, w - 10, h - 10 - SINK, r, fill=fill, stroke="none"),
                path("M%d,%d L%d,%d" % (r + 6, 16 + SINK, w * 0.42, 16 + SINK), stroke=light(fill, 0.35), sw=5),
                rect(5, 5 + SINK, w - 10, h - 10 - SINK, r, fill="none", sw=6)]
    return [rect(5, 5, w - 10, h - 10, r, fill=lip, stroke="none"),
            rect(5, 5, w - 10, h - 16, r, fill=fill, stroke="none"),
            path("M%d,%d L%d,%d" % (r + 6, 16, w * 0.42, 16), stroke=light(fill, 0.5), sw=5),
            rect(5, 5, w - 10, h - 10, r, fill="none", sw=6)]


def round_button(pressed=False):
    if pressed:
        return [circle(50, 53, 42, fill=shade(P["cream"], PRESS_SHADE), stroke="none"),
                path("M24,44 Q30,29 45,23", stroke=WHITE, sw=5),
                circle(50, 53, 42, fill="none", sw=6)]
    return [circle(50, 53, 44, fill=LIP, stroke="none"),
            circle(50, 49, 44, fill=P["cream"], stroke="none"),
            path("M22,38 Q28,22 44,16", stroke=WHITE, sw=5),
            circle(50, 50, 44, fill="none", sw=6)]


def buttons():
    for name, fill in (("coral", P["coral"]), ("cream", P["cream"]), ("sun", P["sun"]), ("leaf", P["leaf"])):
        lip = LIP if name == "cream" else shade(fill, 0.22)
        save("btn_%s.svg" % name, 460, 104, rounded_button(460, 104, fill, lip))
        save("btn_%s_on.svg" % name, 460, 104, rounded_button(460, 104, fill, lip, pressed=True))
    save("btn_round.svg", 100, 100, round_button())
    save("btn_round_on.svg", 100, 100, round_button(pressed=True))


def icons():
    o = dict(sw=7)
    save("icon_menu.svg", 64, 64, [line(14, 20, 50, 20, sw=7), line(14, 32, 50, 32, sw=7), line(14, 44, 50, 44, sw=7)])
    save("icon_close.svg", 64, 64, [line(18, 18, 46, 46, sw=8), line(46, 18, 18, 46, sw=8)])
    save("icon_check.svg", 64, 64, [path("M14,34 L27,47 L51,19", **o)])
    save("icon_next.svg", 64, 64, [path("M12,32 L48,32 M34,17 L49,32 L34,47", stroke=P["cream"], sw=8)])
    # retry: an open circle with an arrow head
    a0, a1 = math.radians(-60), math.radians(230)
    pts = []
    for i in range(21):
        t = a0 + (a1 - a0) * i / 20
        pts.append((32 + 19 * math.cos(t), 33 + 19 * math.sin(t)))
    d = "M%.1f,%.1f " % pts[0] + " ".join("L%.1f,%.1f" % p for p in pts[1:])
    save("icon_retry.svg", 64, 64, [path(d, sw=7), polygon([(44, 6), (52, 22), (35, 21)], fill=OUT, sw=3)])
    save("icon_retry_light.svg", 64, 64, [path(d, stroke=P["cream"], sw=7),
                                          polygon([(44, 6), (52, 22), (35, 21)], fill=P["cream"], stroke=P["cream"], sw=3)])
    save("icon_home.svg", 64, 64, [path("M10,31 L32,11 L54,31", sw=6),
                                   path("M17,27 L17,53 L47,53 L47,27", fill=P["card_light"], sw=6),
                                   rect(27, 37, 10, 16, 3, fill=P["coral"], sw=4)])
    save("icon_select.svg", 64, 64, [rect(10, 10, 19, 19, 5, fill=P["sun"], sw=5), rect(35, 10, 19, 19, 5, fill=P["leaf"], sw=5),
                                     rect(10, 35, 19, 19, 5, fill=P["sky"], sw=5), rect(35, 35, 19, 19, 5, fill=P["pink"], sw=5)])
    save("icon_hint.svg", 64, 64, [path("M32,8 C18,8 12,19 14,29 C15,36 22,39 23,46 L41,46 C42,39 49,36 50,29 C52,19 46,8 32,8 Z",
                                        fill=light(P["sun"], 0.45), sw=5),
                                   path("M22,15 Q18,21 19,27", stroke=WHITE, sw=4),
                                   rect(23, 46, 18, 10, 3, fill=P["paper"], sw=4), line(27, 59, 37, 59, sw=4)])
    speaker = path("M10,25 L20,25 L32,14 L32,50 L20,39 L10,39 Z", fill=P["card_light"], sw=5)
    save("icon_sound_on.svg", 64, 64, [speaker, path("M39,24 Q45,32 39,40", sw=5), path("M45,17 Q56,32 45,47", sw=5)])
    save("icon_sound_off.svg", 64, 64, [speaker, line(40, 24, 54, 40, stroke=P["coral"], sw=6),
                                        line(54, 24, 40, 40, stroke=P["coral"], sw=6)])


def arrows():
    def body(dy):
        if dy:  # pressed: the face fills the lip, the triangle goes down with it
            face = [rect(8, 8 + dy, 94, 124 - dy, 34, fill=shade(P["cream"], PRESS_SHADE), stroke="none"),
                    path("M30,%d Q36,%d 48,%d" % (28 + dy, 20 + dy, 18 + dy), stroke=WHITE, sw=5),
                    rect(8, 8 + dy, 94, 124 - dy, 34, fill="none", sw=6)]
        else:
            face = [rect(8, 10, 94, 122, 34, fill=LIP, stroke="none"),
                    rect(8, 8, 94, 118, 34, fill=P["cream"], stroke="none"),
                    path("M30,28 Q36,20 48,18", stroke=WHITE, sw=5),
                    rect(8, 8, 94, 124, 34, fill="none", sw=6)]
        return face + [path("M40,%d L72,%d L40,%d Z" % (40 + dy, 70 + dy, 100 + dy), fill=P["sun"], sw=6),
                       path("M46,%d L58,%d" % (54 + dy, 66 + dy), stroke=light(P["sun"], 0.6), sw=4)]
    for suffix, dy in (("", 0), ("_on", SINK)):
        save("arrow_right%s.svg" % suffix, 110, 140, body(dy))
        save("arrow_left%s.svg" % suffix, 110, 140, [group(body(dy), 110, 0, flip=True)])


def bottom_bars():
    # The slots sit at x = 80 + 120 i, so the row is not centred on the screen: the bar runs past
    # both edges alike, and the wells are small enough that the sixth shows whole at x = 680.
    well_r = 37

    def bar(on):
        base = P["card"] if on else mix(P["card"], P["paper"], 0.5)
        top = P["card_light"] if on else mix(P["card_light"], P["paper"], 0.5)
        b = [rect(-40, 14, 800, 180, 0, fill=shade(base, 0.2), stroke="none"),
             rect(-40, 8, 800, 170, 28, fill=base, sw=6),
             rect(-40, 8, 800, 26, 12, fill=top, sw=6)]
        for i in range(6):
            x = 80 + 120 * i
            well = P["paper"] if on else mix(P["paper"], P["card"], 0.3)
            b.append(circle(x, 96, well_r, fill=shade(well, 0.12), stroke="none"))
            b.append(circle(x, 92, well_r, fill=well, stroke=shade(base, 0.3), sw=4))
            if on:
                # a faint paw print in each empty well
                b.append(group([ellipse(0, 6, 12, 10, fill=mix(well, base, 0.35), stroke="none")] +
                               [circle(dx, -10 + abs(dx) / 3, 5, fill=mix(well, base, 0.35), stroke="none")
                                for dx in (-13, -4, 5, 14)], x, 92, 0.8))
        if not on:
            b.append(path("M40,96 L680,96", stroke=shade(base, 0.3), sw=5, stroke_dasharray=None))
        return b
    save("bottom_bar.svg", 720, 180, bar(True))
    save("bottom_bar_off.svg", 720, 180, bar(False))


def card(w, h, band, deco=()):
    b = [rect(12, 18, w - 24, h - 24, 44, fill=shade(P["paper"], 0.15), stroke="none"),
         rect(12, 10, w - 24, h - 24, 44, fill=P["cream"], sw=6),
         path("M%d,%d L%d,%d" % (56, 28, w * 0.38, 28), stroke=WHITE, sw=6)]
    if band:
        b.append(path("M%d,%d L%d,%d" % (40, 122, w - 40, 122), stroke=band, sw=8))
    b.extend(deco)
    return b


def cards():
    save("fail_card.svg", 640, 1100, card(640, 1100, P["sky"], [
        rect(40, 118, 560, 488, 26, fill=P["paper"], sw=5),
        drop(70, 70, 0.9), drop(575, 78, 0.7)]))
    confetti = [star(58, 52, 16), star(582, 50, 18, fill=P["coral"], rotate=12), sparkle(140, 120, 12),
                sparkle(505, 118, 14, fill=P["sky"]), heart(600, 150, 0.7), heart(40, 160, 0.6, fill=P["pink"])]
    rays = []
    for i in range(12):
        a = math.pi * 2 * i / 12
        rays.append(path("M320,360 L%.1f,%.1f" % (320 + 250 * math.cos(a), 360 + 250 * math.sin(a)),
                         stroke=light(P["sun"], 0.55), sw=34))
    save("clear_card.svg", 640, 1010, card(640, 1010, None, rays + [circle(320, 360, 150, fill=light(P["sun"], 0.7), stroke="none")] + confetti))
    save("hint_card.svg", 580, 760, card(580, 760, P["sun"], [rect(40, 150, 500, 370, 26, fill=P["paper"], sw=4),
                                                                sparkle(70, 70, 14), sparkle(510, 70, 14)]))
    save("menu_card.svg", 580, 940, card(580, 940, P["leaf"], [ellipse(290, 880, 170, 20, fill=P["paper"], stroke="none")]))
    rays = []
    for i in range(16):
        a = math.pi * 2 * i / 16
        rays.append(path("M230,270 L%.1f,%.1f" % (230 + 190 * math.cos(a), 270 + 190 * math.sin(a)),
                         stroke=light(P["sun"], 0.6), sw=26))
    save("item_window.svg", 460, 560, card(460, 560, None, rays + [circle(230, 270, 120, fill=light(P["sun"], 0.75), stroke="none"),
                                                                      star(50, 50, 16), star(410, 54, 14, fill=P["coral"]),
                                                                      sparkle(60, 470, 12, fill=P["sky"]), sparkle(400, 480, 12)]))


def symbols():
    save("heart.svg", 60, 56, [heart(30, 30, 1.5)])
    save("sparkle.svg", 120, 120, [sparkle(60, 60, 44), sparkle(22, 26, 12, fill=P["sky"]), sparkle(98, 96, 14, fill=P["pink"]),
                                   star(100, 24, 10)])
    cloud = "M30,78 C10,78 6,56 22,50 C18,30 44,22 54,36 C60,14 96,12 104,34 C120,24 146,36 138,56 C156,60 152,80 132,80 Z"
    save("cloud.svg", 160, 100, [path(cloud, fill=mix(P["sky"], OUT, 0.35), sw=6),
                                 path("M40,46 Q46,38 56,40", stroke=light(mix(P["sky"], OUT, 0.35), 0.4), sw=4),
                                 path("M66,92 L78,62 L70,62 L82,40", stroke=P["sun"], sw=5)])
    save("drop.svg", 24, 36, [drop(12, 20, 0.9)])


def intro():
    b = []
    for j in range(8):
        for i in range(5):
            x = 70 + i * 150 + (75 if j % 2 else 0)
            y = 80 + j * 165
            paw = [ellipse(0, 8, 22, 18, fill=P["paper"], stroke="none")] + \
                  [circle(dx, -16 + abs(dx) / 3, 9, fill=P["paper"], stroke="none") for dx in (-24, -8, 8, 24)]
            b.append(group(paw, x, y, 1.0, rotate=-20 if (i + j) % 2 else 15))
    b.append(rect(0, 1040, 720, 240, 0, fill=P["paper"], stroke="none"))
    b.append(ellipse(360, 1050, 220, 26, fill=shade(P["paper"], 0.12), stroke="none"))
    save("intro_bg.svg", 720, 1280, [rect(0, 0, 720, 1280, 0, fill=P["cream"], stroke="none")] + b)


if __name__ == "__main__":
    buttons(); icons(); arrows(); bottom_bars(); cards(); symbols(); intro()
