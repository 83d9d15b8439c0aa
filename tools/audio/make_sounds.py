#!/usr/bin/env python3
"""Regenerate every sound of the game.

    python3 tools/audio/make_sounds.py          # effects + music
    python3 tools/audio/make_sounds.py --sfx    # effects only
    python3 tools/audio/make_sounds.py --bgm    # music only

Writes assets/sounds/<ClassName>.wav (44.1 kHz, 16-bit mono) and
assets/bgm.mp3. Needs only Python 3, sox and lame. Output is deterministic.
"""
import math
import os
import random
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import music  # noqa: E402
import sfx  # noqa: E402
from synth import SR, fade, normalise, ns, peak, read_wav, sox, write_wav  # noqa: E402

ROOT = os.path.abspath(os.path.join(HERE, "..", ".."))
SOUND_DIR = os.path.join(ROOT, "assets", "sounds")
BGM_PATH = os.path.join(ROOT, "assets", "bgm.mp3")

SFX_PEAK_DB = -3.0
BGM_PEAK_DB = -1.5
MAX_SFX = 2.5


def _reverb_tail(effects):
    if "reverb" not in effects:
        return 0.05
    return 0.45 if effects[effects.index("reverb") + 1] >= "50" else 0.3


def make_effect(fn, tmp):
    rng = random.Random(fn.__name__)  # seeded by name: stable, and each sound differs
    dry, effects = fn(rng)
    dry = normalise(dry, -6.0)  # headroom for the filters and reverb
    dry = fade(dry, 0.001, min(0.06, len(dry) / SR / 4))
    src = os.path.join(tmp, fn.__name__ + ".dry.wav")
    wet = os.path.join(tmp, fn.__name__ + ".wet.wav")
    write_wav(src, [dry])
    tail = _reverb_tail(effects)
    sox(src, wet, ["pad", "0", "%.3f" % tail] + effects)
    _, (out,) = read_wav(wet)
    # Drop the inaudible end of the reverb tail, keeping a short margin.
    limit = peak(out) * 10 ** (-50 / 20.0)
    last = max((i for i, v in enumerate(out) if abs(v) > limit), default=len(out) - 1)
    out = out[:min(len(out), last + ns(0.03), ns(MAX_SFX))]
    out = fade(out, 0.002, 0.03)
    out = normalise(out, SFX_PEAK_DB)
    write_wav(os.path.join(SOUND_DIR, fn.__name__ + ".wav"), [out])


def make_bgm(tmp):
    left, right = music.compose()
    peak_lr = max(peak(left), peak(right))
    g = 0.5 / peak_lr
    left = [v * g for v in left]
    right = [v * g for v in right]
    n = len(left)
    # Two copies back to back, reverb over both, keep the second: the reverb
    # tail of the last bars then lands at the start, just as when it loops.
    twice = os.path.join(tmp, "bgm2.wav")
    write_wav(twice, [left + left, right + right])
    wet = os.path.join(tmp, "bgm_wet.wav")
    sox(twice, wet, ["highpass", "35", "reverb", "45", "50", "80", "60", "15", "-7",
                     "trim", "%ds" % n, "%ds" % n])
    final = os.path.join(tmp, "bgm.wav")
    sox(wet, final, ["gain", "-n", "%.1f" % BGM_PEAK_DB])
    subprocess.run(["lame", "--quiet", "-b", "112", "-m", "j", "-q", "2",
                    "--tt", "Box Cats", final, BGM_PATH], check=True)


def _stat(path):
    if path.endswith(".mp3"):  # this sox has no MP3 reader; let lame decode it
        with tempfile.TemporaryDirectory() as tmp:
            dec = os.path.join(tmp, "dec.wav")
            subprocess.run(["lame", "--quiet", "--decode", path, dec], check=True)
            return _stat(dec)
    r = subprocess.run(["sox", path, "-n", "stat"], capture_output=True, text=True)
    vals = {}
    for line in r.stderr.splitlines():
        if ":" in line:
            k, v = line.split(":", 1)
            try:
                vals[k.strip()] = float(v.split()[0])
            except (ValueError, IndexError):
                pass
    length = vals.get("Length (seconds)", 0.0)
    pk = max(vals.get("Maximum amplitude", 0.0), -vals.get("Minimum amplitude", 0.0))
    return length, pk


def check(do_sfx, do_bgm):
    ok = True
    if do_sfx:
        for fn in sfx.ALL:
            path = os.path.join(SOUND_DIR, fn.__name__ + ".wav")
            if not os.path.isfile(path):
                print("MISSING", path)
                ok = False
                continue
            length, pk = _stat(path)
            db = 20 * math.log10(pk) if pk > 0 else -999
            flag = "" if 0.1 <= length <= MAX_SFX and -4.0 < db < -2.0 else "  <-- out of range"
            ok = ok and not flag
            print("%-14s %5.2f s  peak %6.2f dBFS%s" % (fn.__name__ + ".wav", length, db, flag))
    if do_bgm:
        if not os.path.isfile(BGM_PATH):
            print("MISSING", BGM_PATH)
            ok = False
        else:
            length, pk = _stat(BGM_PATH)
            size = os.path.getsize(BGM_PATH)
            print("%-14s %5.2f s  peak %6.2f dBFS  %d bytes" % (
                "bgm.mp3", length, 20 * math.log10(max(pk, 1e-9)), size))
            ok = ok and 30 <= length <= 91 and size < 1_600_000
    return ok


def main(argv):
    do_sfx = "--bgm" not in argv
    do_bgm = "--sfx" not in argv
    os.makedirs(SOUND_DIR, exist_ok=True)
    with tempfile.TemporaryDirectory() as tmp:
        if do_sfx:
            for fn in sfx.ALL:
                make_effect(fn, tmp)
        if do_bgm:
            make_bgm(tmp)
    if len({fn.__name__ for fn in sfx.ALL}) != 26:
        print("expected 26 distinct sound classes")
        return 1
    if not check(do_sfx, do_bgm):
        print("sound check FAILED")
        return 1
    print("all sounds OK")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
