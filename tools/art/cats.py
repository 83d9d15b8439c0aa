"""The 24 album cats' looks, the one table every picture of a cat reads: the album (entry, profile,
unlock face), the stage cat boxes, the failure pictures, the ending and any stage picture of the
stage's own cat. Stage N (1..24) is cat N's stage. The cats' names and profile lines live in
album/cats.cpp, in the same order.

Colours may be names from catart.COATS / catart.EYES or #rrggbb.
"""

import catart as A

# name, looks (catart.Cat arguments: coat, pattern, eye, secondary, tertiary)
CATS = [
    ("Mikan", dict(coat="orange", pattern="tabby", eye="green")),
    ("Mochi", dict(coat="white", pattern="plain", eye="blue")),
    ("Kuro", dict(coat="black", pattern="plain", eye="amber")),
    ("Sora", dict(coat="grey", pattern="tabby", eye="blue")),
    ("Kinako", dict(coat="cream", pattern="plain", eye="hazel")),
    ("Hana", dict(coat="white", pattern="calico", eye="green", secondary="orange", tertiary="black")),
    ("Tora", dict(coat="brown", pattern="tabby", eye="amber")),
    ("Momo", dict(coat="white", pattern="patches", eye="copper", secondary="orange")),
    # brown with white socks and chin, so it never reads as Choco
    ("Socks", dict(coat="brown", pattern="socks", eye="green")),
    # a biscuit-tan tabby with bold stripes, so it never reads as the plain cream Kinako
    ("Biscuit", dict(coat="#e4b77f", pattern="tabby", eye="copper", secondary="#a8703e")),
    ("Pepper", dict(coat="silver", pattern="tabby", eye="green")),
    ("Latte", dict(coat="cream", pattern="point", eye="blue")),
    ("Choco", dict(coat="chocolate", pattern="plain", eye="amber")),
    ("Yuki", dict(coat="white", pattern="patches", eye="green", secondary="grey")),
    ("Maru", dict(coat="orange", pattern="plain", eye="hazel")),
    ("Tux", dict(coat="black", pattern="tuxedo", eye="green")),
    ("Kiki", dict(coat="grey", pattern="plain", eye="amber")),
    ("Nori", dict(coat="black", pattern="patches", eye="hazel")),
    # caramel on custard, so it never reads as the calico Hime
    ("Pudding", dict(coat="cream", pattern="patches", eye="amber", secondary="#c98a4b")),
    # ginger and white (white blaze, chest and paws), so it never reads as the tabby Mikan
    ("Ginger", dict(coat="orange", pattern="tuxedo", eye="amber")),
    ("Luna", dict(coat="silver", pattern="plain", eye="blue")),
    ("Azuki", dict(coat="brown", pattern="patches", eye="copper", secondary="chocolate")),
    ("Taro", dict(coat="grey", pattern="socks", eye="hazel")),
    ("Hime", dict(coat="cream", pattern="calico", eye="blue", secondary="orange", tertiary="chocolate")),
]
COUNT = len(CATS)

# The tutorial's and stage 25's own cat: an orange tabby with green eyes.
STAGE_CAT = dict(coat="orange", pattern="tabby", eye="green")

# The failure pictures (board frames) each stage can show: a wrong food `wrongFood(sf)` shows
# frame sf + 1, a trap (FailureTrigger) its own frame, stage 17's shower 24. Only these get a
# picture with the stage's cat; keep in step with kFailFrames in stage/stage_cat.cpp (the
# stage_cat test checks both against the files).
FAIL_FRAMES = {
    1: (4, 6), 2: (3, 5, 6), 3: (7,), 4: (6, 13, 18, 20, 22), 5: (5, 6, 21), 6: (25,), 7: (5, 6),
    8: (6, 16, 22), 9: (5, 6, 21), 10: (5, 6), 11: (6, 8), 12: (6, 10, 11, 22), 13: (6, 14, 22),
    14: (3, 7), 15: (), 16: (6, 8, 22), 17: (6, 24), 18: (), 19: (6, 9), 20: (6, 12, 22), 21: (15, 22),
    22: (10, 17), 23: (6, 8, 18), 24: (6, 19, 22),
}


def name(n):
    return CATS[n - 1][0]


def looks(n):
    """Cat n's looks (1..COUNT); 0 is the tutorial's and stage 25's cat."""
    return dict(CATS[n - 1][1]) if n else dict(STAGE_CAT)


def cat(n, **over):
    """A catart.Cat of cat n (0: the stage cat) with the given expression and other extras."""
    args = looks(n)
    args.update(over)
    return A.Cat(**args)
