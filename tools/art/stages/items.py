"""Inventory item pictures (viewBox 0 0 100 100, drawn about 100 px wide in the row)."""

from kit import *  # noqa: F401,F403


def item15():
    """Watering can."""
    can = "#7fc4e8"
    o = [ellipse(50, 90, 34, 5, fill=shade(PAPER, 0.12), stroke=None)]
    # handle loop behind
    o.append(path("M30,34 C28,14 58,10 62,30", stroke=OUT, sw=12))
    o.append(path("M30,34 C28,14 58,10 62,30", stroke=shade(can, 0.15), sw=5))
    # spout
    o.append(path("M66,58 L88,30 L94,34 L72,64 Z", fill=shade(can, 0.1), sw=4))
    o.append(path("M86,26 L98,36 L92,40 L82,31 Z", fill=light(can, 0.2), sw=4))
    # body
    body = "M22,36 L70,36 L74,82 Q74,86 70,86 L24,86 Q20,86 20,82 Z"
    o.append(shaded(body, can, 47, 61, sw=4, hi=path("M28,44 L27,74", stroke=light(can, 0.55), sw=4)))
    o.append(ellipse(46, 36, 24, 5, fill=shade(can, 0.3), sw=4))
    o.append(path("M24,62 L72,62", stroke=shade(can, 0.25), sw=3))
    # water drops
    o.append(A.drop(94, 50, 0.55) + A.drop(86, 62, 0.45))
    return document(100, 100, o)


def item20():
    """A tin of cat food with a fish on the label."""
    tin, lab = METAL, CORAL
    o = [ellipse(50, 88, 34, 5, fill=shade(PAPER, 0.12), stroke=None)]
    body = "M16,38 L84,38 L84,74 Q84,84 50,84 Q16,84 16,74 Z"
    o.append(path(body, fill=shade(tin, 0.15), sw=4))
    o.append(path("M16,44 L84,44 L84,72 Q84,78 50,78 Q16,78 16,72 Z", fill=lab, stroke=None))
    o.append(path("M70,46 L84,44 L84,72 Q80,77 70,77 Z", fill=shade(lab, 0.2), stroke=None))
    o.append(path("M22,50 L22,68", stroke=light(lab, 0.45), sw=4))
    o.append(A.fish(50, 61, 0.62, fill=light(SKY, 0.25)))
    o.append(path(body, stroke=OUT, sw=4))
    o.append(ellipse(50, 38, 34, 10, fill=tin, sw=4))
    o.append(ellipse(50, 38, 25, 6, fill=light(tin, 0.3), stroke=shade(tin, 0.3), sw=2.5))
    o.append(path("M44,36 Q50,30 56,36", stroke=OUT, sw=3.5))
    o.append(A.sparkle(80, 20, 7) + A.sparkle(18, 24, 5))
    return document(100, 100, o)


def item21():
    """A plump fish."""
    o = [ellipse(50, 86, 34, 5, fill=shade(PAPER, 0.12), stroke=None), item21_body(), A.sparkle(82, 20, 7)]
    return document(100, 100, o)


def item21_body():
    f = "#6fb0dc"
    o = []
    body = "M14,50 C26,28 60,24 76,48 C60,72 26,72 14,50 Z"
    tail = "M72,48 L94,30 Q98,48 94,66 Z"
    o.append(path(tail, fill=shade(f, 0.15), sw=4))
    o.append(shaded(body, f, 45, 50, sw=4, hi=path("M26,42 Q36,34 48,34", stroke=light(f, 0.55), sw=4)))
    o.append(path("M40,62 Q50,58 58,64", stroke=shade(f, 0.3), sw=3))
    o.append(path("M46,32 Q54,22 64,34", fill=light(f, 0.2), sw=3.5))
    o.append(path("M36,38 Q44,50 36,62", stroke=shade(f, 0.35), sw=3))
    o.append(circle(28, 46, 5, fill=WHITE, sw=2.5) + circle(29, 46, 2.5, fill=OUT, stroke=None))
    o.append(path("M15,53 Q19,55 22,53", stroke=OUT, sw=2.5))
    return "".join(o)


def item24():
    """A gold coin with a fish stamped on it."""
    g = SUN
    o = [ellipse(50, 90, 32, 5, fill=shade(PAPER, 0.12), stroke=None)]
    o.append(ellipse(54, 54, 36, 36, fill=shade(g, 0.3), stroke=OUT, sw=4))
    o.append(shaded_ellipse(48, 50, 36, 36, g, sw=4, hi=False))
    o.append(ellipse(48, 50, 26, 26, fill=light(g, 0.15), stroke=shade(g, 0.3), sw=3))
    o.append(A.fish(48, 50, 0.55, fill=shade(g, 0.12)))
    o.append(path("M26,34 Q32,24 42,22", stroke=WHITE, sw=4))
    o.append(A.sparkle(84, 18, 7))
    return document(100, 100, o)


def item2():
    """Box of chocolates (a wrong food)."""
    g = [rect(18, 22, 64, 62, 7, fill=P["card_inside"], sw=4),
         path("M39,24 L39,82 M60,24 L60,82 M20,43 L80,43 M20,63 L80,63", stroke="#6b4226", sw=3),
         path("M25,28 L34,28", stroke="#b07a4f", sw=4),
         path("M16,58 L84,58 L84,82 Q84,88 78,88 L22,88 Q16,88 16,82 Z", fill=CORAL, sw=4),
         path("M20,82 L80,82", stroke="#b84f44", sw=3),
         path("M22,65 L40,65", stroke="#f29a90", sw=4),
         circle(50, 72, 7, fill=SUN, sw=3)]
    return document(100, 100, [ellipse(50, 90, 36, 5, fill="#e2ceae", stroke=None),
                               '<g transform="rotate(-12 50 52)">%s</g>' % "".join(g)])


def item3():
    """Onion (a wrong food)."""
    bulb = ("M50,14 C52,24 56,28 64,34 C78,44 80,62 72,74 C66,83 58,86 50,86 C42,86 34,83 28,74 "
            "C20,62 22,44 36,34 C44,28 48,24 50,14 Z")
    o = [ellipse(50, 90, 30, 5, fill="#e2ceae", stroke=None),
         path("M44,84 L40,92 M50,85 L50,93 M56,84 L60,92", stroke=CARD_S, sw=3),
         path(bulb, fill=CARD_L, sw=4),
         path("M70,46 C76,58 74,72 64,80 C70,70 72,58 70,46 Z", fill="#c99a5f", stroke=None),
         path("M50,22 C46,40 42,60 46,84 M50,22 C56,40 60,60 56,84", stroke="#c99a5f", sw=3),
         path("M32,48 C30,54 30,60 32,64", stroke="#fbe6c4", sw=4),
         path("M50,14 C48,8 50,4 54,2 M50,14 C52,8 56,6 60,6", stroke=LEAF, sw=4)]
    return document(100, 100, o)


def item6():
    """Chili pepper (a wrong food)."""
    stalk = "M34,24 C32,16 34,10 40,6"
    o = [ellipse(50, 90, 34, 5, fill="#e2ceae", stroke=None),
         path("M26,30 C20,50 30,74 54,84 C66,89 80,86 86,80 C70,78 56,70 48,56 C42,46 40,36 42,28 "
              "C38,24 30,24 26,30 Z", fill=CORAL, sw=4),
         path("M44,60 C52,72 66,80 80,82 C70,86 58,84 50,78 C46,74 44,68 44,60 Z", fill="#b84f44", stroke=None),
         path("M28,40 C28,48 31,56 35,61", stroke="#f29a90", sw=4),
         path("M24,30 C26,22 36,20 44,26 C40,30 32,32 24,30 Z", fill=LEAF, sw=4),
         path(stalk, sw=8), path(stalk, stroke=LEAF, sw=3.5)]
    return document(100, 100, o)


def piece():
    """The loose pieces' row picture: a torn-off cardboard scrap with a paw stamp."""
    g = [path("M22,20 L70,20 L84,34 L84,80 Q84,86 78,86 L22,86 Q16,86 16,80 L16,26 Q16,20 22,20 Z", fill=CARD,
              sw=4),
         path("M70,20 L70,34 L84,34 Z", fill=CARD_L, sw=4),
         path("M80,44 L80,78 Q80,82 76,82 L40,82", stroke=CARD_S, sw=4),
         path("M24,28 L44,28", stroke="#f0c894", sw=4),
         ellipse(50, 62, 10, 8, fill=CARD_S, stroke=None)]
    g += [circle(x, y, 4.5, fill=CARD_S, stroke=None) for x, y in ((36, 50), (45, 43), (56, 43), (64, 50))]
    return document(100, 100, [ellipse(50, 90, 34, 5, fill="#e2ceae", stroke=None),
                               '<g transform="rotate(-8 50 50)">%s</g>' % "".join(g)])


def pictures():
    return {"assets/items/item15.svg": item15(), "assets/items/item20.svg": item20(),
            "assets/items/item21.svg": item21(), "assets/items/item24.svg": item24(),
            "assets/items/item2.svg": item2(), "assets/items/item3.svg": item3(),
            "assets/items/item6.svg": item6(), "assets/pieces/piece.svg": piece()}
