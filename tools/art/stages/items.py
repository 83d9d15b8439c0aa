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


def pictures():
    return {"assets/items/item15.svg": item15(), "assets/items/item20.svg": item20(),
            "assets/items/item21.svg": item21(), "assets/items/item24.svg": item24()}
