"""Background tune: a 16-bar C major song played twice (second time dressed up).

The whole 32 bars form one loop. Notes that ring past the end wrap round to
the start, and the reverb is run over two copies so its tail wraps too, which
makes the join inaudible when the player loops the file.
"""
import math
import operator
import random

from synth import SR, TAU, hz, midi, ns

BPM = 100.0
BEAT = 60.0 / BPM
BAR = 4 * BEAT
BARS = 32
LENGTH = ns(BARS * BAR)

CHORDS = ["C", "Am", "F", "G", "C", "Am", "Dm7", "G7",
          "F", "G", "Em", "Am", "Dm", "G7", "C", "G7"]

CHORD_TONES = {
    "C": ["C", "E", "G"], "Am": ["A", "C", "E"], "F": ["F", "A", "C"],
    "G": ["G", "B", "D"], "G7": ["G", "B", "D", "F"], "Dm": ["D", "F", "A"],
    "Dm7": ["D", "F", "A", "C"], "Em": ["E", "G", "B"],
}

e, q, h, dq, w = 0.5, 1.0, 2.0, 1.5, 4.0

# One list per bar: (note, beats); None is a rest.
TUNE = [
    [("G4", e), ("C5", e), ("E5", q), ("D5", e), ("C5", e), ("E5", q)],
    [("A4", q), ("C5", e), ("E5", e), ("A5", dq), ("G5", e)],
    [("F5", q), ("E5", e), ("D5", e), ("C5", q), ("A4", q)],
    [("B4", q), ("D5", q), ("G5", h)],
    [("G4", e), ("C5", e), ("E5", q), ("D5", e), ("C5", e), ("G5", q)],
    [("A5", q), ("G5", e), ("E5", e), ("C5", q), ("E5", q)],
    [("F5", e), ("E5", e), ("D5", e), ("C5", e), ("D5", q), ("A5", q)],
    [("G5", dq), ("F5", e), ("D5", h)],
    [("A5", q), ("G5", e), ("F5", e), ("C5", q), ("F5", q)],
    [("G5", q), ("F5", e), ("E5", e), ("D5", q), ("G5", q)],
    [("E5", dq), ("D5", e), ("B4", q), ("E5", q)],
    [("C5", e), ("D5", e), ("E5", e), ("G5", e), ("A5", h)],
    [("F5", q), ("A5", q), ("G5", e), ("F5", e), ("E5", e), ("D5", e)],
    [("B4", q), ("D5", q), ("F5", q), ("E5", e), ("D5", e)],
    [("E5", q), ("C5", q), ("G4", q), ("C5", q)],
    [("F5", dq), ("E5", e), ("D5", h)],
]

# Second time round the A section gets little running fills.
TUNE2_A = [
    [("G4", e), ("C5", e), ("E5", q), ("D5", e), ("C5", e), ("E5", e), ("G5", e)],
    [("A5", q), ("E5", e), ("C5", e), ("A5", dq), ("G5", e)],
    [("F5", e), ("G5", e), ("A5", e), ("F5", e), ("C5", q), ("A4", q)],
    [("B4", e), ("C5", e), ("D5", e), ("F5", e), ("G5", h)],
    [("G4", e), ("C5", e), ("E5", q), ("D5", e), ("C5", e), ("G5", q)],
    [("A5", e), ("B5", e), ("A5", e), ("G5", e), ("E5", q), ("C5", q)],
    [("F5", e), ("E5", e), ("D5", e), ("C5", e), ("D5", e), ("E5", e), ("F5", e), ("A5", e)],
    [("G5", dq), ("A5", e), ("G5", e), ("F5", e), ("D5", q)],
]

SCALE = ["C", "D", "E", "F", "G", "A", "B"]


def third_below(note):
    """Diatonic third below in C major, for the harmony line."""
    name, octave = note[:-1], int(note[-1])
    i = SCALE.index(name) - 2
    if i < 0:
        i += 7
        octave -= 1
    return SCALE[i] + str(octave)


# ---------------------------------------------------------------- voices

_cache = {}


def _partials(freq, seconds, parts, attack, release=0.0):
    key = (round(freq, 3), round(seconds, 4), tuple(parts), attack, release)
    if key in _cache:
        return _cache[key]
    n = ns(seconds)
    out = [0.0] * n
    for ratio, amp, tau in parts:
        f = freq * ratio
        if f > SR * 0.45:
            continue
        wv = TAU * f / SR
        d = math.exp(-1.0 / (tau * SR))
        g = amp
        for i in range(n):
            out[i] += g * math.sin(wv * i)
            g *= d
    a = ns(attack)
    for i in range(min(a, n)):
        out[i] *= i / a
    r = ns(release)
    for i in range(min(r, n)):
        out[n - 1 - i] *= i / r
    _cache[key] = out
    return out


def marimba(freq, beats):
    tau = 0.55 * (440.0 / freq) ** 0.4
    return _partials(freq, max(beats * BEAT, 0.2) + 0.9, (
        (1.0, 1.0, tau), (3.93, 0.2, tau * 0.18), (9.2, 0.04, 0.02), (2.0, 0.06, tau * 0.5)),
        attack=0.003, release=0.05)


def musicbox(freq, beats):
    return _partials(freq, 1.8, (
        (1.0, 1.0, 0.9), (2.0, 0.18, 0.35), (5.4, 0.09, 0.12), (10.7, 0.03, 0.05)),
        attack=0.0015, release=0.05)


def pluck(freq, beats):
    # Soft harp-like pluck: harmonics whose upper ones fade fastest.
    parts = tuple((k, 0.9 / k ** 1.6, 0.7 / k ** 0.8) for k in range(1, 7))
    return _partials(freq, 1.4, parts, attack=0.004, release=0.1)


def bass(freq, beats):
    L = beats * BEAT
    return _partials(freq, L, ((1.0, 1.0, 1.2), (2.0, 0.25, 0.3), (3.0, 0.06, 0.15)),
                     attack=0.008, release=min(0.12, L * 0.3))


def kick():
    key = "kick"
    if key not in _cache:
        n = ns(0.3)
        out = []
        ph = 0.0
        for i in range(n):
            t = i / SR
            f = 48 + 70 * math.exp(-t / 0.03)
            ph += f / SR
            out.append(math.sin(TAU * ph) * math.exp(-t / 0.09) * min(1.0, i / 40.0))
        _cache[key] = out
    return _cache[key]


def _filtered_noise(seed, seconds, hp_fc, tau, attack):
    rng = random.Random(seed)
    n = ns(seconds)
    a = math.exp(-TAU * hp_fc / SR)
    lp = 0.0
    out = []
    at = ns(attack)
    for i in range(n):
        v = rng.uniform(-1, 1)
        lp = (1 - a) * v + a * lp
        env = (i / at if i < at else 1.0) * math.exp(-i / (tau * SR))
        out.append((v - lp) * env)
    r = ns(0.005)
    for i in range(min(r, n)):
        out[n - 1 - i] *= i / r
    return out


def shaker(variant):
    key = ("shaker", variant)
    if key not in _cache:
        _cache[key] = _filtered_noise(1000 + variant, 0.09, 5000, 0.025, 0.006)
    return _cache[key]


def woodblock():
    key = "wood"
    if key not in _cache:
        n = ns(0.12)
        out = [math.sin(TAU * 1250 * i / SR) * math.exp(-i / (0.022 * SR))
               + 0.4 * math.sin(TAU * 2710 * i / SR) * math.exp(-i / (0.01 * SR))
               for i in range(n)]
        for i in range(30):
            out[i] *= i / 30
        _cache[key] = out
    return _cache[key]


# ---------------------------------------------------------------- score

class Mix:
    def __init__(self):
        self.left = [0.0] * LENGTH
        self.right = [0.0] * LENGTH

    def put(self, sig, at_beats, g, pan=0.0):
        """Mix a signal in at a beat position; anything past the end wraps round."""
        lg = g * math.cos((pan + 1) * math.pi / 4) * math.sqrt(2)
        rg = g * math.sin((pan + 1) * math.pi / 4) * math.sqrt(2)
        start = ns(at_beats * BEAT) % LENGTH
        pos = 0
        while pos < len(sig):
            o = (start + pos) % LENGTH
            take = min(len(sig) - pos, LENGTH - o)
            chunk = sig[pos:pos + take]
            self.left[o:o + take] = map(operator.add, self.left[o:o + take],
                                        [x * lg for x in chunk])
            self.right[o:o + take] = map(operator.add, self.right[o:o + take],
                                         [x * rg for x in chunk])
            pos += take


def compose():
    rng = random.Random(7)
    mix = Mix()

    def vel(base):
        return base * rng.uniform(0.88, 1.0)

    for bar in range(BARS):
        section = bar % 16
        second = bar >= 16
        chord = CHORDS[section]
        tones = CHORD_TONES[chord]
        b0 = bar * 4.0

        # Melody.
        line = TUNE2_A[section] if second and section < 8 else TUNE[section]
        t = b0
        for note, beats in line:
            if note:
                f = hz(note)
                if second:
                    mix.put(musicbox(f, beats), t, vel(0.30), 0.0)
                    mix.put(marimba(f, beats), t, vel(0.22), 0.0)
                    if section >= 8:
                        mix.put(musicbox(hz(third_below(note)), beats), t, vel(0.15), 0.35)
                else:
                    mix.put(marimba(f, beats), t, vel(0.42), 0.0)
            t += beats

        # Broken chords on the pluck, an octave under the tune.
        root = tones[0]
        low = [n + "4" if midi(n + "4") < midi("A4") else n + "3" for n in tones]
        low.sort(key=midi)
        up = [n[:-1] + str(int(n[-1]) + 1) for n in low]
        pattern = [low[0], low[1 % len(low)], low[2 % len(low)], up[0],
                   low[2 % len(low)], low[1 % len(low)], up[0], low[2 % len(low)]]
        sparse = (not second) and section < 4
        for i, note in enumerate(pattern):
            if sparse and i % 2:
                continue
            accent = 1.0 if i % 2 == 0 else 0.8
            mix.put(pluck(hz(note), 0.5), b0 + i * 0.5, vel(0.16 * accent), -0.35)

        # Soft bass: root on beat 1, fifth (or root) on beat 3.
        r = root + "2" if midi(root + "2") >= midi("E2") else root + "3"
        if midi(r) < midi("E2"):
            r = root + "3"
        fifth = tones[2] if len(tones) > 2 else tones[0]
        f5 = fifth + "2" if midi(fifth + "2") > midi(r) else fifth + "3"
        mix.put(bass(hz(r), 1.9), b0, vel(0.42), 0.0)
        mix.put(bass(hz(f5), 1.9), b0 + 2, vel(0.34), 0.0)

        # Light percussion, fuller from bar 5 on.
        full = second or section >= 4
        for i in range(8):
            if i % 2 == 1:
                mix.put(shaker(i % 3), b0 + i * 0.5, vel(0.13 if full else 0.08), 0.4)
            elif full:
                mix.put(shaker(3 + i % 2), b0 + i * 0.5, vel(0.05), 0.4)
        if full:
            mix.put(kick(), b0, vel(0.34), 0.0)
            mix.put(kick(), b0 + 2, vel(0.26), 0.0)
        if second and section >= 8:
            mix.put(woodblock(), b0 + 1, vel(0.07), -0.2)
            mix.put(woodblock(), b0 + 3, vel(0.07), -0.2)
        if section == 15:  # little turnaround fill into the top
            for k, at in enumerate((3.0, 3.5, 3.75)):
                mix.put(woodblock(), b0 + at, vel(0.05 + 0.015 * k), 0.2)
    return mix.left, mix.right
