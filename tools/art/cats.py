"""The 24 album cats' looks, the one table every picture of a cat reads: the album (entry, profile,
unlock face), the stage cat boxes, the failure pictures, the ending and any stage picture of the
stage's own cat, and the album's names and profile lines (make_cat_table.py writes them into
album/cat_table.inc for the game). Stage N (1..24) is cat N's stage.

Colours may be names from catart.COATS / catart.EYES or #rrggbb.
"""

import catart as A

# name, the album's profile line, looks (catart.Cat arguments: coat, pattern, eye, secondary,
# tertiary). Any two must tell apart by coat alone at a phone's album size (check_cats.py).
CATS = [
    ("Mikan", "Loves warm boxes and the first sunbeam of the day.",
     dict(coat="orange", pattern="tabby", eye="green")),
    ("Mochi", "Soft as a rice cake, and just as sweet.",
     dict(coat="white", pattern="plain", eye="blue")),
    ("Kuro", "A quiet shadow who purrs the moment you sit down.",
     dict(coat="black", pattern="plain", eye="amber")),
    # sky blue-grey, so it never reads as the grey Kiki
    ("Sora", "Watches the clouds for hours and names every one.",
     dict(coat="#93a9cc", pattern="tabby", eye="blue", secondary="#6a7fa3")),
    ("Kinako", "Smells faintly of warm toast. Nobody knows why.",
     dict(coat="cream", pattern="plain", eye="hazel")),
    ("Hana", "Brings you a flower petal whenever she is happy.",
     dict(coat="white", pattern="calico", eye="green", secondary="orange", tertiary="black")),
    ("Tora", "A brave little tiger, scared only of the vacuum.",
     dict(coat="brown", pattern="tabby", eye="amber")),
    ("Momo", "Sleeps curled into a perfect peach-shaped ball.",
     dict(coat="white", pattern="patches", eye="copper", secondary="orange")),
    # cinnamon with white socks and chin
    ("Socks", "Tiptoes everywhere in four clean white socks.",
     dict(coat="#a0574a", pattern="socks", eye="green")),
    # biscuit tan with a white blaze, chest and paws, so it never reads as the plain cream Kinako
    ("Biscuit", "Kneads every blanket until it is a proper bed.",
     dict(coat="#e4b77f", pattern="tuxedo", eye="copper")),
    # silver with charcoal points, a dusting of pepper
    ("Pepper", "Sneezes when surprised, then acts very cool about it.",
     dict(coat="silver", pattern="point", eye="green", secondary="#5d5866")),
    ("Latte", "Chats all morning about everything she has seen.",
     dict(coat="cream", pattern="point", eye="blue")),
    ("Choco", "Rich brown fur and a heart just as sweet.",
     dict(coat="#5f4031", pattern="plain", eye="amber")),
    ("Yuki", "Arrived on a snowy day and decided to stay.",
     dict(coat="white", pattern="patches", eye="green", secondary="grey")),
    # ginger with a white patch, so it never reads as the tabby Mikan
    ("Maru", "Perfectly round and perfectly content.",
     dict(coat="orange", pattern="patches", eye="hazel", secondary="white")),
    ("Tux", "Always dressed for dinner, and always early.",
     dict(coat="black", pattern="tuxedo", eye="green")),
    ("Kiki", "Hops up every shelf to see what is on top.",
     dict(coat="grey", pattern="tuxedo", eye="amber")),
    ("Nori", "Small, curious and full of quiet questions.",
     dict(coat="black", pattern="patches", eye="hazel")),
    # caramel on custard, so it never reads as the calico Hime
    ("Pudding", "Wobbles a little when she walks and does not mind at all.",
     dict(coat="cream", pattern="patches", eye="amber", secondary="#c98a4b")),
    # ginger and white (white blaze, chest and paws), so it never reads as the tabby Mikan
    ("Ginger", "Follows you from room to room, just to be near.",
     dict(coat="orange", pattern="tuxedo", eye="amber")),
    # moon silver with one dark patch
    ("Luna", "Sits at the window each night to greet the moon.",
     dict(coat="silver", pattern="patches", eye="blue", secondary="black")),
    ("Azuki", "Small as a bean, loud as a drum at dinnertime.",
     dict(coat="#a0574a", pattern="patches", eye="copper", secondary="chocolate")),
    # lilac, the colour of taro
    ("Taro", "Naps on the warm laundry, every single time.",
     dict(coat="#b79aae", pattern="socks", eye="hazel")),
    ("Hime", "A little princess who always shares her cushion.",
     dict(coat="cream", pattern="calico", eye="blue", secondary="#d9662e", tertiary="black")),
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


def line(n):
    """Cat n's one-line profile text in the album."""
    return CATS[n - 1][1]


def looks(n):
    """Cat n's looks (1..COUNT); 0 is the tutorial's and stage 25's cat."""
    return dict(CATS[n - 1][2]) if n else dict(STAGE_CAT)


def cat(n, **over):
    """A catart.Cat of cat n (0: the stage cat) with the given expression and other extras."""
    args = looks(n)
    args.update(over)
    return A.Cat(**args)
