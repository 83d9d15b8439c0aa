"""Stage 21 pictures: the inventor's workshop: the wind-up gadget, the food machine, the cuckoo clock,
the helper robot, the big robot with its antenna, and items 48-51 (battery, winding key, spare
battery, tin of tuna)."""

from kit import *  # noqa: F401,F403

D = "assets/stages/st21/"
WALL = "#f6dcc0"
FLOOR = "#c9a27a"
TEAL = "#7cc6a4"
STEEL = "#b9c4ce"
ROBOT = "#9fc3e0"


def background():
    W, H = SCENE_W, SCENE_H
    o = [rect(0, 0, W, H, 0, fill=WALL, stroke=None)]
    # wall panels and a pipe running along the top
    # (the last panel stops short of the right edge as the first does of the left; the pipe runs on past both)
    for x in range(0, W, 180):
        o.append(rect(x + 10, 40, min(160, W - 20 - x), 600, 16, fill=light(WALL, 0.25), stroke=shade(WALL, 0.12),
                      sw=4))
    o.append(rect(-RUN_ON, 70, W + 2 * RUN_ON, 26, 13, fill=STEEL, stroke=OUT, sw=5))
    for x in (300, 900, 1500):
        o.append(rect(x, 62, 30, 42, 6, fill=shade(STEEL, 0.2), stroke=OUT, sw=4))
    o.append(vgrad("floor", 700, H, [(0, FLOOR), (100, shade(FLOOR, 0.15))]))
    o.append(rect(0, 700, W, H - 700, 0, fill="url(#floor)", stroke=None))
    for x in range(120, W, 120):  # no board joint on the left edge
        o.append(line(x, 700, x, H, stroke=shade(FLOOR, 0.12), sw=4))
    o.append(rect(-RUN_ON, 680, W + 2 * RUN_ON, 30, 0, fill=shade(WALL, 0.2), stroke=OUT, sw=5))
    # view 1: a round window and a pegboard of tools
    o.append(circle(470, 300, 110, fill=light(SKY, 0.25), stroke=OUT, sw=8))
    o.append(path("M380,330 Q440,260 560,300 L560,360 Q470,400 380,360 Z", fill=light(LEAF, 0.3), stroke=None))
    o.append(circle(470, 300, 110, fill="none", stroke=OUT, sw=8))
    o.append(line(470, 190, 470, 410, stroke=OUT, sw=5) + line(360, 300, 580, 300, stroke=OUT, sw=5))
    o.append(rect(70, 200, 200, 170, 10, fill="#e0b58a", stroke=OUT, sw=5))
    for i in range(4):
        for j in range(3):
            o.append(circle(95 + 50 * i, 225 + 55 * j, 4, fill=shade("#e0b58a", 0.35), stroke=None))
    o.append(group(line(0, 0, 0, 90, stroke=OUT, sw=10) + line(0, 0, 0, 90, stroke=CORAL, sw=5)
                   + rect(-20, -14, 40, 24, 5, fill=STEEL, stroke=OUT, sw=4), 120, 240, 1.0, 10))
    o.append(group(path("M0,0 L0,80 M-14,0 L14,0", stroke=OUT, sw=8) + circle(0, 90, 10, fill=SUN, stroke=OUT, sw=4),
                   210, 240))
    # view 2: a workbench shelf with jars of bolts
    o.append(rect(700, 360, 540, 22, 6, fill=WOOD, stroke=OUT, sw=5))
    for i, c in enumerate((SUN, TEAL, CORAL, SKY, PINK)):
        x = 730 + i * 100
        o.append(rect(x, 290, 60, 70, 12, fill=light(c, 0.3), stroke=OUT, sw=4))
        o.append(rect(x - 4, 280, 68, 16, 6, fill=STEEL, stroke=OUT, sw=4))
        o.append(circle(x + 30, 330, 10, fill=c, stroke=OUT, sw=3))
    # a blueprint pinned on the wall
    o.append(rect(860, 430, 240, 170, 6, fill="#8ab8e0", stroke=OUT, sw=5))
    o.append(A.cat_svg(A.Cat(coat="white", expression="happy"), "head", 980, 520, 0.5))
    o.append(circle(870, 440, 6, fill=CORAL, stroke=OUT, sw=2) + circle(1090, 440, 6, fill=CORAL, stroke=OUT, sw=2))
    # view 3: gears on the wall
    for gx, gy, r, c in ((1700, 300, 60, SUN), (1790, 220, 38, TEAL), (1870, 330, 46, CORAL)):
        o.append(gear(gx, gy, r, c))
    return document(W, H, o)


def gear(x, y, r, c):
    o = []
    for a in range(0, 360, 45):
        o.append(group(rect(-r * 0.18, -r * 1.18, r * 0.36, r * 0.4, 4, fill=c, stroke=OUT, sw=4), x, y, 1.0, a))
    o.append(circle(x, y, r, fill=c, stroke=OUT, sw=5))
    o.append(circle(x, y, r * 0.35, fill=light(c, 0.4), stroke=OUT, sw=4))
    return "".join(o)


def stool():
    o = [ellipse(80, 112, 70, 8, fill=shade(FLOOR, 0.25), stroke=None),
         rect(40, 20, 12, 90, 4, fill=WOOD_D, stroke=OUT, sw=4), rect(108, 20, 12, 90, 4, fill=WOOD_D, stroke=OUT, sw=4),
         rect(10, 8, 140, 22, 9, fill=WOOD, stroke=OUT, sw=5)]
    return document(160, 120, o)


def gadget(state):
    """The wind-up gadget, 240 x 240, foot at (120, 230)."""
    c = TEAL if state != "off" else shade(TEAL, 0.15)
    o = [ellipse(120, 232, 100, 9, fill=shade(FLOOR, 0.25), stroke=None),
         rect(40, 200, 24, 30, 6, fill=OUT, stroke=None), rect(176, 200, 24, 30, 6, fill=OUT, stroke=None),
         shaded(rrect(24, 70, 192, 140, 26), c, 120, 140, sw=6)]
    # dial and lamp
    lamp = {"off": "#c9c2b8", "on": SUN, "open": LEAF}[state]
    o.append(circle(180, 40, 16, fill=lamp, stroke=OUT, sw=4) + line(180, 56, 180, 70, stroke=OUT, sw=5))
    o.append(circle(70, 110, 22, fill=CREAM, stroke=OUT, sw=4) + line(70, 110, 82, 98, stroke=OUT, sw=4))
    if state == "open":
        o.append(rect(70, 90, 100, 90, 10, fill=shade(c, 0.5), stroke=OUT, sw=5))
        o.append(path("M70,90 L40,60 L40,150 L70,180 Z", fill=light(c, 0.1), stroke=OUT, sw=5))
    else:
        o.append(rect(110, 100, 80, 70, 10, fill=light(c, 0.2), stroke=OUT, sw=5))
        o.append(circle(176, 135, 6, fill=SUN, stroke=OUT, sw=3))
    if state == "on":
        o.append(A.motion_lines(10, 120, 24, 3, 16, 90, color=OUT, sw=4))
        o.append(A.motion_lines(230, 120, 24, 3, 16, 90, color=OUT, sw=4))
    # the wind-up handle on the side
    o.append(path("M216,140 L236,140", stroke=OUT, sw=8) + rect(228, 120, 10, 40, 5, fill=STEEL, stroke=OUT, sw=3))
    return document(240, 240, o)


def cog():
    return document(80, 80, gear(40, 40, 26, SUN))


def machine(state):
    """The food machine, 260 x 340, foot at (130, 330)."""
    c = CORAL
    o = [ellipse(130, 334, 120, 10, fill=shade(FLOOR, 0.25), stroke=None),
         shaded(rrect(20, 20, 220, 310, 26), c, 130, 175, sw=6),
         rect(50, 50, 160, 110, 16, fill=light(SKY, 0.5) if state != "off" else "#cfd6dc", stroke=OUT, sw=5)]
    # a cat face on the screen when it is on
    if state != "off":
        o.append(A.cat_svg(A.Cat(coat="orange", expression="happy"), "head", 130, 108, 0.42))
    # chute
    o.append(rect(70, 220, 120, 80, 12, fill=shade(c, 0.45), stroke=OUT, sw=5))
    o.append(path("M70,236 L190,236", stroke=shade(c, 0.6), sw=4))
    for k, lc in enumerate((SUN, LEAF, SKY)):
        on = state == "busy" or (state == "on" and k == 1)
        o.append(circle(70 + 60 * k, 190, 11, fill=lc if on else "#c9c2b8", stroke=OUT, sw=4))
    o.append(A.paw_print(210, 300, 0.6, light(c, 0.4)))
    return document(260, 340, o)


def clock(open_):
    """The cuckoo clock, 220 x 300; origin at (110, 260) (its foot), the pendulum hangs from y 280."""
    o = [path("M10,80 L110,6 L210,80 Z", fill=WOOD_D, stroke=OUT, sw=6),
         shaded(rrect(24, 70, 172, 190, 14), WOOD, 110, 165, sw=6),
         circle(110, 180, 52, fill=CREAM, stroke=OUT, sw=5)]
    for a in range(0, 360, 30):
        o.append(group(line(0, -42, 0, -34, stroke=OUT, sw=4), 110, 180, 1.0, a))
    o.append(line(110, 180, 110, 146, stroke=OUT, sw=5) + line(110, 180, 134, 192, stroke=OUT, sw=5))
    # the little door over the face
    if open_:
        o.append(rect(80, 84, 60, 52, 6, fill=shade(WOOD, 0.55), stroke=OUT, sw=4))
        o.append(path("M80,84 L58,74 L58,146 L80,136 Z", fill=light(WOOD, 0.2), stroke=OUT, sw=4))
    else:
        o.append(rect(80, 84, 60, 52, 6, fill=light(WOOD, 0.2), stroke=OUT, sw=4))
        o.append(circle(130, 110, 4, fill=SUN, stroke=None))
    o.append(rect(60, 260, 100, 20, 6, fill=WOOD_D, stroke=OUT, sw=4))
    return document(220, 300, o)


def pendulum():
    return document(40, 120, [line(20, 0, 20, 90, stroke=OUT, sw=4), circle(20, 100, 16, fill=SUN, stroke=OUT, sw=4)])


def helper(wave):
    """A little helper robot, 180 x 230, foot at (90, 220)."""
    o = [ellipse(90, 222, 70, 8, fill=shade(FLOOR, 0.25), stroke=None),
         rect(50, 190, 26, 30, 8, fill=STEEL, stroke=OUT, sw=4), rect(104, 190, 26, 30, 8, fill=STEEL, stroke=OUT, sw=4),
         shaded(rrect(36, 110, 108, 88, 18), SUN, 90, 154, sw=5),
         shaded(rrect(40, 30, 100, 80, 24), SUN, 90, 70, sw=5),
         rect(56, 52, 68, 38, 14, fill="#3b3a4a", stroke=OUT, sw=4),
         line(90, 30, 90, 10, stroke=OUT, sw=4), circle(90, 8, 7, fill=CORAL, stroke=OUT, sw=3)]
    if wave:
        o.append(path("M68,66 Q74,60 80,66", stroke=TEAL, sw=4) + path("M100,66 Q106,60 112,66", stroke=TEAL, sw=4))
        o.append(path("M144,130 L170,90", stroke=OUT, sw=12) + path("M144,130 L170,90", stroke=SUN, sw=6))
        o.append(circle(172, 84, 10, fill=STEEL, stroke=OUT, sw=4))
        o.append(path("M36,130 L16,170", stroke=OUT, sw=12) + path("M36,130 L16,170", stroke=SUN, sw=6))
    else:
        o.append(circle(74, 70, 6, fill=TEAL, stroke=None) + circle(106, 70, 6, fill=TEAL, stroke=None))
        o.append(path("M144,130 L160,176", stroke=OUT, sw=12) + path("M144,130 L160,176", stroke=SUN, sw=6))
        o.append(path("M36,130 L20,176", stroke=OUT, sw=12) + path("M36,130 L20,176", stroke=SUN, sw=6))
    return document(180, 230, o)


def robot(on):
    """The big robot, 280 x 370, foot at (140, 360); antenna knob at (140, 36)."""
    c = ROBOT if on else shade(ROBOT, 0.2)
    o = [ellipse(140, 362, 120, 10, fill=shade(FLOOR, 0.25), stroke=None),
         rect(70, 300, 50, 60, 10, fill=STEEL, stroke=OUT, sw=5), rect(160, 300, 50, 60, 10, fill=STEEL, stroke=OUT,
                                                                        sw=5),
         shaded(rrect(40, 170, 200, 140, 24), c, 140, 240, sw=6),
         rect(90, 200, 100, 60, 12, fill=light(c, 0.3), stroke=OUT, sw=4)]
    for k, lc in enumerate((CORAL, SUN, LEAF)):
        o.append(circle(112 + 28 * k, 230, 9, fill=lc if on else "#c9c2b8", stroke=OUT, sw=3))
    head_y = 80 if on else 96
    o.append(shaded(rrect(60, head_y, 160, 96, 26), c, 140, head_y + 48, sw=6))
    o.append(rect(80, head_y + 22, 120, 50, 18, fill="#3b3a4a", stroke=OUT, sw=4))
    if on:
        o.append(circle(112, head_y + 46, 10, fill=TEAL, stroke=None) + circle(168, head_y + 46, 10, fill=TEAL,
                                                                                 stroke=None))
    else:
        o.append(path("M100,%d L124,%d M156,%d L180,%d" % ((head_y + 48,) * 4), stroke=TEAL, sw=5))
    o.append(line(140, head_y, 140, 50 if on else 70, stroke=OUT, sw=6))
    o.append(circle(140, 40 if on else 62, 16, fill=SUN if on else "#c9c2b8", stroke=OUT, sw=5))
    arm = "M40,200 L10,280" if on else "M40,220 L30,300"
    arm2 = "M240,200 L270,280" if on else "M240,220 L250,300"
    for a in (arm, arm2):
        o.append(path(a, stroke=OUT, sw=18) + path(a, stroke=c, sw=11))
    return document(280, 370, o)


def zap():
    d = "M56,4 L26,52 L48,52 L36,96 L76,40 L52,40 L66,4 Z"
    return document(100, 100, [path(d, fill=SUN, stroke=OUT, sw=4)])


# ---------------------------------------------------------------- items

def shadow():
    return ellipse(50, 90, 32, 5, fill=shade(PAPER, 0.12), stroke=None)


def battery(c, spare=False):
    o = [shadow(), rect(42, 10, 16, 10, 3, fill=STEEL, stroke=OUT, sw=3),
         shaded(rrect(28, 18, 44, 68, 8), c, 50, 52, sw=4),
         rect(28, 56, 44, 30, 0, fill=shade(c, 0.5) if not spare else WHITE, stroke=None),
         rrect_outline(28, 18, 44, 68, 8),
         path("M52,30 L42,48 L52,48 L46,64", stroke=SUN if not spare else CORAL, sw=4)]
    if spare:
        o.append(A.star(78, 24, 8, fill=SUN, sw=2.5))
    return document(100, 100, o)


def rrect_outline(x, y, w, h, r):
    return path(rrect(x, y, w, h, r), stroke=OUT, sw=4)


def item48():
    return battery(TEAL)


def item50():
    return battery(PINK, spare=True)


def item49():
    """A big winding key."""
    g = SUN
    o = [shadow(), line(36, 64, 80, 20, stroke=OUT, sw=10), line(36, 64, 80, 20, stroke=g, sw=5),
         rect(70, 24, 16, 12, 3, fill=g, stroke=OUT, sw=3, transform="rotate(-45 78 30)"),
         circle(30, 70, 18, fill=g, stroke=OUT, sw=4), circle(30, 70, 7, fill=PAPER, stroke=OUT, sw=3),
         circle(14, 58, 12, fill=g, stroke=OUT, sw=4), circle(42, 86, 12, fill=g, stroke=OUT, sw=4),
         circle(30, 70, 7, fill=PAPER, stroke=OUT, sw=3), A.sparkle(84, 62, 7)]
    return document(100, 100, o)


def item51():
    """A tin of tuna with its lid rolled back."""
    t = "#7fb7d9"
    o = [shadow(), ellipse(50, 70, 38, 14, fill=shade(t, 0.2), stroke=OUT, sw=4),
         rect(12, 48, 76, 22, 0, fill=t, stroke=None),
         line(12, 48, 12, 70, stroke=OUT, sw=4) + line(88, 48, 88, 70, stroke=OUT, sw=4),
         ellipse(50, 48, 38, 14, fill="#f4c7a0", stroke=OUT, sw=4),
         path("M30,46 Q40,40 50,46 Q60,40 70,46", stroke=shade("#f4c7a0", 0.3), sw=3),
         path("M74,40 Q90,22 70,12", fill="none", stroke=OUT, sw=4), ellipse(70, 20, 16, 8, fill=STEEL, stroke=OUT,
                                                                             sw=3),
         A.fish(50, 60, 0.35, fill=light(t, 0.4)), A.sparkle(20, 24, 6)]
    return document(100, 100, o)


def pictures():
    return {D + "bg.svg": background(), D + "stool.svg": stool(), D + "gadget_off.svg": gadget("off"),
            D + "gadget_on.svg": gadget("on"), D + "gadget_open.svg": gadget("open"), D + "cog.svg": cog(),
            D + "machine_off.svg": machine("off"), D + "machine_on.svg": machine("on"),
            D + "machine_busy.svg": machine("busy"), D + "clock.svg": clock(False), D + "clock_open.svg": clock(True),
            D + "pendulum.svg": pendulum(), D + "helper.svg": helper(False), D + "helper_wave.svg": helper(True),
            D + "robot.svg": robot(True), D + "robot_off.svg": robot(False), D + "zap.svg": zap(),
            "assets/items/item48.svg": item48(), "assets/items/item49.svg": item49(),
            "assets/items/item50.svg": item50(), "assets/items/item51.svg": item51()}
