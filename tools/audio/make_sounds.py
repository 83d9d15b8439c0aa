#!/usr/bin/env python3
"""Regenerate every sound of the game.

    python3 tools/audio/make_sounds.py          # effects + music
    python3 tools/audio/make_sounds.py --sfx    # effects only
    python3 tools/audio/make_sounds.py --bgm    # music only

Writes assets/sounds/<ClassName>.wav (44.1 kHz, 16-bit mono) and
assets/bgm.mp3. Needs only Python 3, sox and lame. Output is deterministic.

The effects share one loudness scale: each is set to the whole-file RMS of its
role (light UI clicks a little below the rest, the success and failure stings a
little above), with a peak limiter keeping every sample under the ceiling.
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
from synth import SR, db, fade, level, normalise, ns, peak, read_wav, sox, write_wav  # noqa: E402

ROOT = os.path.abspath(os.path.join(HERE, "..", ".."))
SOUND_DIR = os.path.join(ROOT, "assets", "sounds")
BGM_PATH = os.path.join(ROOT, "assets", "bgm.mp3")

BGM_PEAK_DB = -1.5
MAX_SFX = 2.5

# Whole-file RMS by role, in dBFS; every effect not named here is an "effect".
ROLE_RMS = {"click": -21.0, "effect": -18.5, "sting": -16.0}
ROLES = {"ClickSE": "click", "seicouSE": "sting", "sippaiSE": "sting"}
SFX_CEILING_DB = -1.5  # no sample above this
RMS_TOLERANCE = 0.3


def role_of(name):
    return ROLES.get(name, "effect")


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
    out, squeezed = level(out, ROLE_RMS[role_of(fn.__name__)], SFX_CEILING_DB)
    if squeezed > 12.0:
        print("%s: the limiter takes %.1f dB off its peaks; give the recipe more body" % (fn.__name__, squeezed))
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
    return length, pk, vals.get("RMS     amplitude", 0.0)


def check(do_sfx, do_bgm):
    ok = True
    if do_sfx:
        for fn in sfx.ALL:
            path = os.path.join(SOUND_DIR, fn.__name__ + ".wav")
            if not os.path.isfile(path):
                print("MISSING", path)
                ok = False
                continue
            length, pk, level_rms = _stat(path)
            pk_db, rms_db = db(pk), db(level_rms)
            want = ROLE_RMS[role_of(fn.__name__)]
            good = 0.1 <= length <= MAX_SFX and pk_db <= SFX_CEILING_DB + 0.1 and abs(rms_db - want) <= RMS_TOLERANCE
            flag = "" if good else "  <-- out of range"
            ok = ok and good
            print("%-14s %5.2f s  peak %6.2f dBFS  RMS %6.2f dBFS (%s)%s" % (
                fn.__name__ + ".wav", length, pk_db, rms_db, role_of(fn.__name__), flag))
    if do_bgm:
        if not os.path.isfile(BGM_PATH):
            print("MISSING", BGM_PATH)
            ok = False
        else:
            length, pk, _ = _stat(BGM_PATH)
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
