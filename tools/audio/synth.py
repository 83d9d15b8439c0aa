"""Small pure-Python synthesis toolkit (standard library only).

Signals are plain lists of floats at SR samples per second. Everything that
needs randomness takes a random.Random so the output is reproducible.
"""
import math
import operator
import os
import subprocess
import wave
import array

SR = 44100
TAU = 2.0 * math.pi

_NOTE_INDEX = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def ns(seconds):
    """Seconds to a sample count."""
    return int(round(seconds * SR))


def midi(name):
    """'C4', 'F#5', 'Bb3' -> MIDI note number (C4 = 60)."""
    step = _NOTE_INDEX[name[0].upper()]
    rest = name[1:]
    while rest and rest[0] in "#b":
        step += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    return 12 * (int(rest) + 1) + step


def hz(note):
    """Note name or MIDI number -> frequency in Hz (A4 = 440)."""
    m = midi(note) if isinstance(note, str) else note
    return 440.0 * 2.0 ** ((m - 69) / 12.0)


# ---------------------------------------------------------------- generators

def zeros(seconds):
    return [0.0] * ns(seconds)


def sine(freq, seconds, phase=0.0):
    n = ns(seconds)
    w = TAU * freq / SR
    return [math.sin(w * i + phase) for i in range(n)]


def osc(freqs, shape="sine", phase=0.0):
    """Oscillator driven by a per-sample frequency list (for sweeps/vibrato)."""
    out = []
    ph = phase
    inv = 1.0 / SR
    for f in freqs:
        ph += f * inv
        ph -= math.floor(ph)
        if shape == "sine":
            out.append(math.sin(TAU * ph))
        elif shape == "tri":
            out.append(4.0 * abs(ph - 0.5) - 1.0)
        elif shape == "saw":
            out.append(2.0 * ph - 1.0)
        elif shape == "square":
            out.append(1.0 if ph < 0.5 else -1.0)
        else:
            raise ValueError(shape)
    return out


def sweep(f0, f1, seconds, curve="exp"):
    """Per-sample frequency list gliding from f0 to f1."""
    n = max(1, ns(seconds))
    if curve == "exp":
        r = math.log(f1 / f0)
        return [f0 * math.exp(r * i / n) for i in range(n)]
    return [f0 + (f1 - f0) * i / n for i in range(n)]


def glide(points, seconds):
    """Piecewise-exponential frequency path through (time, freq) points."""
    n = ns(seconds)
    out = []
    j = 0
    for i in range(n):
        t = i / SR
        while j < len(points) - 2 and t >= points[j + 1][0]:
            j += 1
        (t0, f0), (t1, f1) = points[j], points[j + 1]
        u = 0.0 if t1 <= t0 else min(1.0, max(0.0, (t - t0) / (t1 - t0)))
        out.append(f0 * (f1 / f0) ** u)
    return out


def noise(seconds, rng):
    return [rng.uniform(-1.0, 1.0) for _ in range(ns(seconds))]


def additive(freq, seconds, partials, attack=0.002, phase_rng=None):
    """Sum of decaying partials: partials = [(ratio, amp, decay_tau_s), ...]."""
    n = ns(seconds)
    out = [0.0] * n
    for ratio, amp, tau in partials:
        f = freq * ratio
        if f >= SR * 0.45:
            continue
        w = TAU * f / SR
        d = math.exp(-1.0 / (tau * SR))
        ph = phase_rng.uniform(0, TAU) if phase_rng else 0.0
        g = amp
        for i in range(n):
            out[i] += g * math.sin(w * i + ph)
            g *= d
    a = ns(attack)
    for i in range(min(a, n)):
        out[i] *= i / a
    return out


# ---------------------------------------------------------------- envelopes

def env_points(points, seconds):
    """Linear envelope through (time, level) points; holds the last level."""
    n = ns(seconds)
    out = [0.0] * n
    j = 0
    for i in range(n):
        t = i / SR
        while j < len(points) - 2 and t >= points[j + 1][0]:
            j += 1
        (t0, v0), (t1, v1) = points[j], points[min(j + 1, len(points) - 1)]
        if t >= t1:
            out[i] = v1
        elif t1 <= t0:
            out[i] = v1
        else:
            out[i] = v0 + (v1 - v0) * (t - t0) / (t1 - t0)
    return out


def env_perc(seconds, attack, tau):
    """Linear attack then exponential decay."""
    n = ns(seconds)
    a = max(1, ns(attack))
    d = math.exp(-1.0 / (tau * SR))
    out = []
    g = 1.0
    for i in range(n):
        if i < a:
            out.append(i / a)
        else:
            out.append(g)
            g *= d
    # Taper the last few ms to zero so a cut-off tail never clicks.
    r = min(ns(0.01), n // 4)
    for i in range(r):
        out[n - 1 - i] *= i / r
    return out


# ---------------------------------------------------------------- operators

def mul(a, b):
    n = min(len(a), len(b))
    return list(map(operator.mul, a[:n], b[:n]))


def gain(a, g):
    return [x * g for x in a]


def add(dst, src, at=0.0, g=1.0):
    """Mix src into dst starting at `at` seconds, growing dst if needed."""
    o = ns(at)
    end = o + len(src)
    if end > len(dst):
        dst.extend([0.0] * (end - len(dst)))
    if g != 1.0:
        src = [x * g for x in src]
    dst[o:end] = map(operator.add, dst[o:end], src)
    return dst


def pad_to(a, seconds):
    n = ns(seconds)
    return a + [0.0] * (n - len(a)) if len(a) < n else a[:n]


def softclip(a, drive=1.0):
    return [math.tanh(drive * x) for x in a]


# ---------------------------------------------------------------- filters

def onepole_lp(x, fc):
    a = math.exp(-TAU * fc / SR)
    y = 0.0
    out = []
    for v in x:
        y = (1.0 - a) * v + a * y
        out.append(y)
    return out


def onepole_hp(x, fc):
    lp = onepole_lp(x, fc)
    return list(map(operator.sub, x, lp))


def svf(x, fc, q=0.707, mode="band"):
    """Zero-delay state-variable filter; fc may be a number or per-sample list."""
    k = 1.0 / q
    ic1 = ic2 = 0.0
    out = []
    const = not isinstance(fc, (list, tuple))
    if const:
        g = math.tan(math.pi * min(fc, SR * 0.49) / SR)
        a1 = 1.0 / (1.0 + g * (g + k))
        a2 = g * a1
        a3 = g * a2
    for i, v0 in enumerate(x):
        if not const:
            g = math.tan(math.pi * min(fc[min(i, len(fc) - 1)], SR * 0.49) / SR)
            a1 = 1.0 / (1.0 + g * (g + k))
            a2 = g * a1
            a3 = g * a2
        v3 = v0 - ic2
        v1 = a1 * ic1 + a2 * v3
        v2 = ic2 + a2 * ic1 + a3 * v3
        ic1 = 2.0 * v1 - ic1
        ic2 = 2.0 * v2 - ic2
        if mode == "low":
            out.append(v2)
        elif mode == "band":
            out.append(v1)
        elif mode == "high":
            out.append(v0 - k * v1 - v2)
        else:
            raise ValueError(mode)
    return out


# ---------------------------------------------------------------- file I/O

def peak(a):
    return max((abs(v) for v in a), default=0.0)


def normalise(a, dbfs):
    p = peak(a)
    if p <= 0.0:
        return a
    g = 10.0 ** (dbfs / 20.0) / p
    return [v * g for v in a]


def rms(a):
    return math.sqrt(sum(v * v for v in a) / len(a)) if a else 0.0


def db(x):
    return 20.0 * math.log10(x) if x > 0 else -999.0


def limit(a, ceiling_db, look=0.0015, release=0.03):
    """Peak limiter: no sample above the ceiling, the gain eased in over `look` seconds ahead of
    each peak and let back over `release` seconds, so transients are held down, not clipped."""
    ceiling = 10.0 ** (ceiling_db / 20.0)
    n = len(a)
    need = [ceiling / abs(v) if abs(v) > ceiling else 1.0 for v in a]
    if min(need, default=1.0) >= 1.0:
        return list(a)
    half = max(1, ns(look))
    # The least gain any sample within `half` needs, then averaged over the same span: each
    # sample's gain only averages windows that hold it, so it stays at or below its own need.
    low = _sliding_min(need, half)
    width = 2 * half + 1
    acc = sum(low[0:half]) + low[0] * (half + 1)
    smooth = []
    for i in range(n):
        right = low[min(n - 1, i + half)]
        acc += right - low[max(0, i - half - 1)]
        smooth.append(acc / width)
    back = 1.0 - math.exp(-1.0 / (release * SR))
    out, g = [], 1.0
    for v, s in zip(a, smooth):
        g = min(s, g + (1.0 - g) * back)
        out.append(v * g)
    return out


def _sliding_min(x, half):
    """min(x[i-half .. i+half]) for every i (clamped at the ends)."""
    from collections import deque
    n = len(x)
    out = [0.0] * n
    q = deque()
    for j in range(n + half):
        if j < n:
            while q and x[q[-1]] >= x[j]:
                q.pop()
            q.append(j)
        i = j - half
        if i >= 0:
            while q[0] < i - half:
                q.popleft()
            out[i] = x[q[0]]
    return out


def loudest_window(a, seconds=0.1):
    """RMS of the loudest `seconds`-long stretch (the whole signal when shorter): how loud a
    short sound seems, whatever the length of its tail."""
    w = min(len(a), max(1, ns(seconds)))
    if w == 0:
        return 0.0
    sq = [v * v for v in a]
    s = best = sum(sq[:w])
    for i in range(w, len(sq)):
        s += sq[i] - sq[i - w]
        best = max(best, s)
    return math.sqrt(max(best, 0.0) / w)


def level(a, target_db, ceiling_db, measure=rms, release=0.03, rounds=12):
    """Gain to `target_db` by `measure` (whole-file RMS unless told), peaks held under
    `ceiling_db` by the limiter. Returns (samples, gain reduction in dB the limiter needed at most)."""
    target = 10.0 ** (target_db / 20.0)
    g = target / max(measure(a), 1e-12)
    out = a
    for _ in range(rounds):
        out = limit([v * g for v in a], ceiling_db, release=release)
        got = measure(out)
        if abs(db(got) - target_db) < 0.05:
            break
        g *= target / max(got, 1e-12)
    squeezed = db(peak([v * g for v in a])) - ceiling_db
    return out, max(0.0, squeezed)


def fade(a, fade_in, fade_out):
    """Raised-cosine fades so nothing clicks at the edges."""
    a = list(a)
    n = len(a)
    fi = min(ns(fade_in), n)
    fo = min(ns(fade_out), n)
    for i in range(fi):
        a[i] *= 0.5 - 0.5 * math.cos(math.pi * i / fi)
    for i in range(fo):
        a[n - 1 - i] *= 0.5 - 0.5 * math.cos(math.pi * i / fo)
    return a


def write_wav(path, channels, rate=SR):
    """channels: list of equal-length float lists in [-1, 1]; writes 16-bit PCM."""
    n = len(channels[0])
    data = array.array("h", [0]) * (n * len(channels))
    c = len(channels)
    for ci, ch in enumerate(channels):
        for i, v in enumerate(ch):
            s = int(round(v * 32767.0))
            data[i * c + ci] = 32767 if s > 32767 else (-32768 if s < -32768 else s)
    if data.itemsize != 2:
        raise RuntimeError("array 'h' is not 16-bit here")
    if os.sys.byteorder == "big":
        data.byteswap()
    with wave.open(path, "wb") as w:
        w.setnchannels(c)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(data.tobytes())


def read_wav(path):
    """Returns (rate, [channel float lists]) of a 16-bit PCM WAV."""
    with wave.open(path, "rb") as w:
        c = w.getnchannels()
        rate = w.getframerate()
        if w.getsampwidth() != 2:
            raise RuntimeError(path + ": expected 16-bit PCM")
        data = array.array("h")
        data.frombytes(w.readframes(w.getnframes()))
    if os.sys.byteorder == "big":
        data.byteswap()
    return rate, [[v / 32768.0 for v in data[ci::c]] for ci in range(c)]


def sox(src, dst, effects, out_bits=16):
    """Run a sox effect chain (list of strings). -D keeps the output deterministic."""
    cmd = ["sox", "-D", "-V1", src, "-b", str(out_bits), dst] + effects
    subprocess.run(cmd, check=True)
