"""The game's 26 sound effects.

Each recipe returns (samples, sox_effects). The samples are the dry sound; the
sox chain adds filtering and room. Fades and peak level are applied afterwards
by make_sounds.py so every file ends up alike.
"""
import math
import random

from synth import (SR, TAU, add, additive, env_perc, env_points, gain, glide, hz,
                   mul, noise, ns, onepole_hp, onepole_lp, osc, pad_to, softclip,
                   sine, svf, sweep, zeros)

# A small, warm room shared by most effects keeps them sounding like one set.
ROOM = ["reverb", "30", "50", "40", "100", "0", "-8"]
HALL = ["reverb", "50", "40", "70", "100", "10", "-6"]


def _bell(freq, seconds, bright=1.0, tau=0.6):
    # Inharmonic bell partials: a glassy, toy-like chime.
    return additive(freq, seconds, [
        (1.0, 1.0, tau),
        (2.0, 0.45 * bright, tau * 0.5),
        (2.76, 0.30 * bright, tau * 0.35),
        (5.40, 0.16 * bright, tau * 0.2),
        (8.93, 0.07 * bright, tau * 0.12),
    ], attack=0.002)


def _marimba(freq, seconds, tau=0.35):
    return additive(freq, seconds, [
        (1.0, 1.0, tau),
        (3.93, 0.22, tau * 0.22),
        (9.2, 0.05, tau * 0.08),
    ], attack=0.0025)


def _tick(rng, seconds, fc, q, tau):
    """A tiny resonant click: a noise impulse rung through a band-pass."""
    burst = mul(noise(seconds, rng), env_perc(seconds, 0.0003, tau))
    return svf(burst, fc, q, "band")


# ---------------------------------------------------------------- UI

def ClickSE(rng):
    d = 0.14
    # Body and wood ring a little: loud enough over the music without squashing the tick.
    body = mul(sine(1450, d), env_perc(d, 0.0008, 0.018))
    low = mul(sine(520, d), env_perc(d, 0.001, 0.03))
    tick = _tick(rng, d, 3200, 3.0, 0.004)
    out = add(add(gain(body, 0.6), low, 0, 0.5), tick, 0, 0.6)
    return out, ["lowpass", "7000"] + ROOM


def ponSE(rng):
    d = 0.42
    f = glide([(0.0, 1020), (0.035, 700), (0.42, 690)], d)
    tone = osc(f)
    tone2 = osc([2 * x for x in f])
    env = env_perc(d, 0.003, 0.11)
    out = mul([a + 0.18 * b for a, b in zip(tone, tone2)], env)
    return out, ["lowpass", "5000"] + ROOM


def getSE(rng):
    d = 1.0
    pop_f = sweep(380, 1300, 0.05)
    pop = mul(osc(pop_f), env_perc(0.05, 0.002, 0.02))
    out = pad_to(pop, d)
    # Rising major arpeggio of small bells: "got it!"
    for i, (note, g) in enumerate([("E6", 0.55), ("G#6", 0.5), ("B6", 0.55), ("E7", 0.45)]):
        add(out, _bell(hz(note), d - 0.04 - i * 0.06, bright=0.8, tau=0.35), 0.04 + i * 0.06, g)
    return out, ["lowpass", "12000"] + HALL


# ---------------------------------------------------------------- nature / objects

def kusaSE(rng):
    d = 0.55
    out = zeros(d)
    n = noise(d, rng)
    # Grass rustle = many short, uneven swishes of bright noise.
    t = 0.0
    while t < d - 0.08:
        L = rng.uniform(0.015, 0.06)
        g = rng.uniform(0.3, 1.0) * math.sin(math.pi * (t + L / 2) / d) ** 0.7
        seg = n[ns(t):ns(t) + ns(L)]
        seg = mul(seg, env_points([(0, 0), (L * 0.3, 1), (L, 0)], L))
        add(out, seg, t, g)
        t += rng.uniform(0.008, 0.03)
    out = svf(out, 3600, 0.9, "band")
    out = onepole_hp(out, 900)
    return out, ["lowpass", "9000"] + ROOM


def pariSE(rng):
    d = 0.32
    snap = _tick(rng, d, 2600, 1.2, 0.012)
    crack = _tick(rng, d, 5200, 2.0, 0.006)
    out = add(gain(snap, 1.0), crack, 0, 0.7)
    # Dry crackles after the break, thick at first and thinning out.
    t = 0.008
    for _ in range(16):
        t += rng.uniform(0.006, 0.02) * (1 + 4 * t)
        if t > d - 0.03:
            break
        add(out, _tick(rng, 0.03, rng.uniform(2500, 6500), 2.5, 0.006), t, rng.uniform(0.35, 0.8) * (1 - 2 * t))
    return pad_to(out, d), ["highpass", "300", "lowpass", "11000"] + ROOM


def katyaSE(rng):
    d = 0.26
    out = zeros(d)
    # "ka" then "cha": two woody latch clicks, the second a little lower.
    for at, f, g in [(0.0, 2400, 1.0), (0.055, 1700, 0.8)]:
        click = _tick(rng, 0.12, f, 6.0, 0.012)
        ring = mul(sine(f * 0.51, 0.12), env_perc(0.12, 0.0005, 0.03))  # the wood's body
        add(out, click, at, g)
        add(out, ring, at, 0.45 * g)
    return out, ["highpass", "250"] + ROOM


def bashiSE(rng):
    d = 0.45
    n = noise(d, rng)
    slap = mul(svf(n, 1800, 0.6, "band"), env_perc(d, 0.001, 0.045))
    body = mul(osc(sweep(190, 90, d)), env_perc(d, 0.001, 0.05))
    spray = mul(onepole_hp(n, 3000), env_perc(d, 0.004, 0.09))
    out = add(add(gain(slap, 1.0), body, 0, 0.8), spray, 0.005, 0.25)
    return out, ["lowpass", "8000"] + ROOM


def pakaSE(rng):
    d = 0.28
    f = sweep(260, 900, 0.06) + [900.0] * (ns(d) - ns(0.06))
    pop = mul(osc(f), env_perc(d, 0.001, 0.03))
    click = _tick(rng, d, 3000, 1.5, 0.002)
    out = add(gain(pop, 1.0), click, 0, 0.35)
    return out, ["lowpass", "6000"] + ROOM


def gatyaSE(rng):
    d = 0.6
    out = zeros(d)
    t = 0.0
    # Loose metal parts knocking about: irregular clicks that die away.
    while t < d - 0.08:
        g = math.exp(-t / 0.22) * rng.uniform(0.5, 1.0)
        f = rng.uniform(1800, 4200)
        add(out, _tick(rng, 0.06, f, 8.0, 0.014), t, g)
        add(out, mul(sine(f * 0.37, 0.05), env_perc(0.05, 0.0005, 0.02)), t, 0.4 * g)
        t += rng.uniform(0.022, 0.05)
    return out, ["highpass", "400"] + ROOM


def subeSE(rng):
    d = 0.6
    n = noise(d, rng)
    fc = sweep(450, 2600, d)
    out = svf(n, fc, 2.2, "band")
    out = mul(out, env_points([(0, 0), (0.25, 1.0), (0.45, 0.6), (0.6, 0)], d))
    return out, ["lowpass", "8000"] + ROOM


def jyabaSE(rng):
    d = 1.0
    n = noise(d, rng)
    wash = mul(svf(n, 1500, 0.5, "band"), env_perc(d, 0.004, 0.16))
    hiss = mul(onepole_hp(n, 4000), env_perc(d, 0.01, 0.25))
    out = add(gain(wash, 1.0), hiss, 0, 0.35)
    add(out, mul(osc(sweep(160, 70, 0.2)), env_perc(0.2, 0.002, 0.05)), 0, 0.5)
    # Droplets: short sines gliding upward, like bubbles popping.
    for _ in range(14):
        t = rng.uniform(0.03, 0.7)
        f0 = rng.uniform(700, 1600)
        L = rng.uniform(0.025, 0.06)
        drop = mul(osc(sweep(f0, f0 * rng.uniform(1.6, 2.4), L)), env_perc(L, 0.001, L / 3))
        add(out, drop, t, rng.uniform(0.1, 0.3) * math.exp(-t / 0.5))
    return pad_to(out, d), ["lowpass", "9000"] + ROOM


def dosaSE(rng):
    d = 0.75
    boom = mul(osc(sweep(95, 38, d)), env_perc(d, 0.003, 0.16))
    dust = mul(onepole_lp(noise(d, rng), 700), env_perc(d, 0.002, 0.06))
    out = add(softclip(gain(boom, 1.3)), dust, 0, 0.9)
    return out, ["lowpass", "2500"] + ROOM


def sunaSE(rng):
    d = 1.3
    out = zeros(d)
    # Sand: a dense stream of tiny grains over a soft hiss.
    for _ in range(900):
        t = rng.uniform(0, d - 0.01)
        L = rng.uniform(0.001, 0.004)
        add(out, mul(noise(L, rng), env_perc(L, 0.0002, L / 3)), t, rng.uniform(0.2, 1.0))
    add(out, noise(d, rng), 0, 0.12)
    out = svf(out, 4200, 0.8, "band")
    out = mul(out, env_points([(0, 0), (0.2, 1.0), (0.9, 0.85), (1.3, 0)], d))
    return out, ["highpass", "800", "lowpass", "11000"] + ROOM


def basaSE(rng):
    d = 0.75
    out = zeros(d)
    n = noise(d, rng)
    t = 0.0
    k = 0
    # Wing beats: soft thumps of air, quick at first, slowing as it flies off.
    while t < d - 0.09:
        L = 0.07
        g = (1.0 - 0.08 * k) * rng.uniform(0.8, 1.0)
        seg = mul(n[ns(t):ns(t) + ns(L)], env_points([(0, 0), (0.012, 1), (L, 0)], L))
        add(out, svf(seg, rng.uniform(600, 1000), 1.0, "band"), t, g)
        add(out, mul(sine(110, L), env_perc(L, 0.005, 0.02)), t, 0.3 * g)
        t += 0.075 + 0.006 * k
        k += 1
    return out, ["lowpass", "5000"] + ROOM


def toriSE(rng):
    d = 1.1
    out = zeros(d)
    # Three chirps and a little trill.
    shapes = [
        (0.00, [(0, 2800), (0.05, 4600), (0.09, 3600)], 0.09),
        (0.16, [(0, 3000), (0.04, 4900), (0.08, 3900)], 0.08),
        (0.30, [(0, 3300), (0.03, 5200), (0.07, 4200)], 0.07),
    ]
    for at, pts, L in shapes:
        c = mul(osc(glide(pts, L)), env_points([(0, 0), (0.01, 1), (L * 0.7, 0.7), (L, 0)], L))
        add(out, c, at)
    t = 0.5
    for i in range(6):
        L = 0.045
        f = glide([(0, 4200), (0.02, 3400), (L, 3800)], L)
        c = mul(osc(f), env_points([(0, 0), (0.006, 1), (L, 0)], L))
        add(out, c, t, 0.75 - 0.07 * i)
        t += 0.06
    return out, ["highpass", "1500"] + ROOM


def moeSE(rng):
    d = 1.25
    n = noise(d, rng)
    fc = glide([(0, 300), (0.3, 2400), (1.25, 500)], d)
    roar = svf(n, fc, 0.9, "low")
    roar = mul(roar, env_points([(0, 0), (0.28, 1.0), (0.6, 0.7), (1.25, 0)], d))
    out = gain(roar, 1.0)
    for _ in range(25):  # crackling embers
        t = rng.uniform(0.15, d - 0.1)
        add(out, _tick(rng, 0.02, rng.uniform(2000, 5000), 2.0, 0.0015), t, rng.uniform(0.2, 0.5))
    return out, ["lowpass", "7000"] + ROOM


# ---------------------------------------------------------------- magic / machines

def seiSE(rng):
    d = 1.2
    out = zeros(d)
    # Rising pentatonic twinkles, each a tiny bell.
    notes = ["C6", "D6", "E6", "G6", "A6", "C7", "D7", "E7", "G7", "A7"]
    for i, note in enumerate(notes):
        at = i * 0.055 + rng.uniform(0, 0.01)
        add(out, _bell(hz(note), d - at, bright=0.6, tau=0.18), at, 0.5 - 0.025 * i)
    return out, ["highpass", "600"] + HALL


def bikaSE(rng):
    d = 0.55
    f = sweep(3200, 260, 0.35) + [260.0] * (ns(d) - ns(0.35))
    vib = [x * (1 + 0.06 * math.sin(TAU * 55 * i / SR)) for i, x in enumerate(f)]
    # A few sine harmonics rather than a square wave: buzzy but without aliasing.
    zap = osc(vib)
    for k, g in ((2, 0.5), (3, 0.33), (5, 0.2)):
        add(zap, osc([x * k for x in vib]), 0, g)
    zap = mul(zap, env_perc(d, 0.001, 0.12))
    shine = mul(onepole_hp(noise(d, rng), 6000), env_perc(d, 0.001, 0.03))
    out = add(gain(zap, 0.8), shine, 0, 0.5)
    return out, ROOM


def unlSE(rng):
    d = 0.45
    out = zeros(d)
    # Key turning: two light ticks, then the bolt snaps back with a solid clunk.
    add(out, _tick(rng, 0.05, 3800, 6.0, 0.003), 0.0, 0.4)
    add(out, _tick(rng, 0.05, 3500, 6.0, 0.003), 0.07, 0.45)
    add(out, _tick(rng, 0.12, 1500, 4.0, 0.024), 0.16, 1.0)
    add(out, mul(sine(330, 0.15), env_perc(0.15, 0.001, 0.06)), 0.16, 0.7)
    add(out, _tick(rng, 0.06, 2600, 5.0, 0.005), 0.19, 0.5)
    return out, ["highpass", "150"] + ROOM


def wipeSE(rng):
    d = 0.38
    n = noise(d, rng)
    fc = sweep(1200, 7000, d)
    out = svf(n, fc, 1.4, "band")
    out = mul(out, env_points([(0, 0), (0.12, 1.0), (0.38, 0)], d))
    return out, ROOM


def biriSE(rng):
    d = 0.85
    base = [120.0 + 6.0 * math.sin(TAU * 7 * i / SR) for i in range(ns(d))]
    buzz = osc(base, "saw")
    buzz = add(buzz, osc([b * 2.02 for b in base], "square"), 0, 0.4)
    # Flickering current: the level jumps about every few milliseconds.
    flick = []
    lvl = 1.0
    for i in range(ns(d)):
        if i % ns(0.012) == 0:
            lvl = rng.uniform(0.35, 1.0)
        flick.append(lvl)
    out = mul(softclip(gain(buzz, 2.0)), flick)
    out = svf(out, 2200, 0.8, "low")
    sp = mul(onepole_hp(noise(d, rng), 3000), flick)
    out = add(out, sp, 0, 0.25)
    out = mul(out, env_points([(0, 0), (0.02, 1), (0.7, 0.8), (0.85, 0)], d))
    return out, ["highpass", "80"] + ROOM


def bikeSE(rng):
    d = 1.4
    out = zeros(d)
    # Bicycle bell: the clapper hits several times fast ("brrring"), twice.
    partials = [(1.0, 1.0, 0.5), (1.56, 0.5, 0.35), (2.69, 0.35, 0.25), (4.1, 0.15, 0.15)]
    f0 = 2050.0
    for start in (0.0, 0.42):
        for k in range(5):
            at = start + k * 0.034
            add(out, additive(f0, d - at, partials, attack=0.001), at, 0.55 - 0.06 * k)
    trem = [1.0 - 0.25 * (0.5 + 0.5 * math.sin(TAU * 9 * i / SR)) for i in range(len(out))]
    return mul(mul(out, trem), env_perc(d, 0.001, 0.45)), ["highpass", "700"] + ROOM


def dgSE(rng):
    d = 2.15
    out = zeros(d)
    # Drum roll that swells for 1.3 s, then a big boom with a cymbal.
    t = 0.0
    while t < 1.3:
        g = 0.25 + 0.6 * (t / 1.3) ** 1.5
        hit = mul(noise(0.06, rng), env_perc(0.06, 0.001, 0.018))
        hit = svf(hit, 1800, 0.6, "band")
        add(out, hit, t, g * rng.uniform(0.85, 1.0))
        add(out, mul(sine(190, 0.05), env_perc(0.05, 0.001, 0.012)), t, 0.3 * g)
        t += 0.035
    L = d - 1.32
    boom = mul(osc(sweep(110, 42, L)), env_perc(L, 0.002, 0.22))
    add(out, softclip(gain(boom, 1.4)), 1.32, 1.0)
    cym = mul(onepole_hp(noise(L, rng), 5000), env_perc(L, 0.002, 0.25))
    add(out, cym, 1.32, 0.35)
    return pad_to(out, d), ["lowpass", "10000"] + ROOM


# ---------------------------------------------------------------- jingles

def _brass(freq, seconds, vib=True):
    n = ns(seconds)
    f = [freq * (1 + (0.004 * math.sin(TAU * 5.5 * i / SR) if vib and i > SR * 0.15 else 0.0))
         for i in range(n)]
    tone = osc(f, "saw")
    tone = add(tone, osc([x * 1.003 for x in f], "saw"), 0, 0.6)
    cut = [800 + 2600 * min(1.0, i / (SR * 0.04)) * math.exp(-i / (SR * 0.5)) + 900 for i in range(n)]
    tone = svf(tone, cut, 0.8, "low")
    return mul(tone, env_points([(0, 0), (0.015, 1.0), (0.08, 0.75), (seconds - 0.15, 0.62),
                                 (seconds, 0)], seconds))


def winSE(rng):
    d = 2.0
    out = zeros(d)
    # Ta-ta-ta-taaa: G4 C5 E5 then a held C major chord.
    for at, note, L in [(0.0, "G4", 0.13), (0.14, "C5", 0.13), (0.28, "E5", 0.13)]:
        add(out, _brass(hz(note), L), at, 0.6)
    for note, g in [("C5", 0.45), ("E5", 0.4), ("G5", 0.45), ("C6", 0.3)]:
        add(out, _brass(hz(note), 1.1), 0.42, g)
    add(out, mul(onepole_hp(noise(1.2, rng), 6000), env_perc(1.2, 0.002, 0.3)), 0.42, 0.12)
    return out, HALL


def seicouSE(rng):
    d = 1.4
    out = zeros(d)
    # Quick climbing arpeggio, then a bright sparkling major chord.
    run = [("C5", 0.0), ("E5", 0.08), ("G5", 0.16), ("C6", 0.24), ("E6", 0.32)]
    for note, at in run:
        add(out, _marimba(hz(note), 0.5, tau=0.2), at, 0.55)
    for note, g in [("C6", 0.5), ("E6", 0.4), ("G6", 0.45), ("C7", 0.3)]:
        add(out, _bell(hz(note), d - 0.45, bright=0.7, tau=0.3), 0.45, g)
    add(out, _marimba(hz("C4"), 1.0, tau=0.4), 0.45, 0.5)
    for i, note in enumerate(["G7", "E7", "C8", "G7"]):
        add(out, _bell(hz(note), 0.4, bright=0.3, tau=0.1), 0.6 + i * 0.09, 0.12)
    return out, HALL


def sippaiSE(rng):
    d = 1.7
    out = zeros(d)
    # "Wah wah wah waaah": a soft muted horn sliding down by semitones.
    steps = [("G4", 0.0, 0.3), ("F#4", 0.32, 0.3), ("F4", 0.64, 0.3)]
    for note, at, L in steps:
        f = glide([(0, hz(note) * 1.02), (0.04, hz(note)), (L, hz(note) * 0.985)], L)
        add(out, _muted(f, L), at, 0.7)
    L = 0.6
    f0 = hz("E4")
    f = [f0 * (1 + 0.018 * math.sin(TAU * 5.0 * i / SR) * min(1.0, i / (SR * 0.2)))
         * (1 - 0.05 * max(0.0, i / SR - 0.35)) for i in range(ns(L))]
    add(out, _muted(f, L), 0.96, 0.75)
    return out, ["reverb", "25", "50", "30", "100", "0", "-10"]


def _muted(freqs, seconds):
    tone = osc(freqs, "tri")
    tone = add(tone, osc([x * 2 for x in freqs], "sine"), 0, 0.25)
    wah = [700 + 900 * math.sin(math.pi * min(1.0, i / (SR * seconds))) for i in range(len(freqs))]
    tone = svf(tone, wah, 1.6, "low")
    return mul(tone, env_points([(0, 0), (0.03, 1.0), (seconds - 0.06, 0.8), (seconds, 0)], seconds))


ALL = [
    ClickSE, ponSE, seicouSE, sippaiSE, getSE, kusaSE, pariSE, katyaSE, bashiSE,
    pakaSE, gatyaSE, subeSE, jyabaSE, dosaSE, winSE, dgSE, bikeSE, seiSE, sunaSE,
    basaSE, toriSE, moeSE, bikaSE, unlSE, wipeSE, biriSE,
]
