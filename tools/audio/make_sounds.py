#!/usr/bin/env python3
"""Regenerate every sound of the game.

    python3 tools/audio/make_sounds.py [--sfx | --bgm] [--out DIR]

Writes assets/sounds/<ClassName>.ogg (mono) and assets/bgm.ogg (stereo), Ogg Vorbis at
44.1 kHz; --sfx or --bgm makes only the effects or only the music; with --out the files go
under DIR (mirroring the repository) instead of into the source tree. Needs Python 3, sox
and oggenc (Debian: sox, vorbis-tools).

The same sources give the same bytes: random numbers are seeded by name, sox runs without
dither, and every file has its own fixed Ogg stream serial.

The mix: each effect is set by its loudest 100 ms, by role (the tap click a little under
the other effects, the clear and failure stings over them), with a peak limiter keeping
every sample under the ceiling; the music is set by its RMS over the whole loop, low enough
that the click's whole-file RMS stands 2 dB over it.
"""
import math
import os
import random
import shutil
import subprocess
import sys
import tempfile
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import music  # noqa: E402
import sfx  # noqa: E402
from synth import SR, db, fade, level, loudest_window, normalise, ns, peak, read_wav, rms, sox, write_wav  # noqa: E402

ROOT = os.path.abspath(os.path.join(HERE, "..", ".."))
SOUNDS = os.path.join("assets", "sounds")
BGM = os.path.join("assets", "bgm.ogg")

MAX_SFX = 2.5

# Loudest 100 ms of each effect by role, in dBFS; every effect not named here is an "effect".
ROLE_LEVEL = {"click": -16.0, "effect": -15.0, "sting": -13.5}
ROLES = {"ClickSE": "click", "seicouSE": "sting", "sippaiSE": "sting"}
SFX_CEILING_DB = -1.5  # no sample above this before encoding, lowered where the coding lifts a peak
BGM_RMS_DB = -22.0     # whole loop
# The limiter lets go quickly: crackle and grain sounds are spikes, and a slow release would
# duck the grains after each one.
LIMITER_RELEASE = 0.015
PEAK_LIMIT_DB = -1.0   # no decoded sample above this
PEAK_MARGIN = 0.2
LEVEL_TOLERANCE = 0.3  # dB, as decoded
CLICK_OVER_MUSIC = 2.0

# Vorbis quality. The effects are short and percussive, and each file carries about 4 KB of
# Vorbis headers whatever its quality, so a high quality costs little. The music at q0 (about
# 48 kbit/s): at q-1 the shakers turn into tones and bands drop out; q0 keeps them noise.
SFX_QUALITY = 5
BGM_QUALITY = 0

TOOLS = {"sox": "sox", "oggenc": "vorbis-tools", "oggdec": "vorbis-tools"}


def role_of(name):
    return ROLES.get(name, "effect")


def missing_tools():
    return [t for t in TOOLS if shutil.which(t) is None]


def encode(wav, ogg, quality, title=None):
    # A fixed serial per file name: oggenc picks a random one otherwise.
    serial = zlib.crc32(os.path.basename(ogg).encode()) & 0x7FFFFFFF
    cmd = ["oggenc", "--quiet", "-q", str(quality), "--serial", str(serial)]
    if title:
        cmd += ["--title", title]
    subprocess.run(cmd + ["-o", ogg, wav], check=True)


def decode(ogg, tmp):
    wav = os.path.join(tmp, os.path.basename(ogg) + ".wav")
    subprocess.run(["oggdec", "--quiet", "-o", wav, ogg], check=True)
    return read_wav(wav)


def _reverb_tail(effects):
    if "reverb" not in effects:
        return 0.05
    return 0.45 if effects[effects.index("reverb") + 1] >= "50" else 0.3


def make_effect(fn, tmp, out_root):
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
    # Lossy coding moves the level a little and lifts some peaks (noise most), so level,
    # encode, decode and correct: the files as decoded are what must meet the mix.
    want = ROLE_LEVEL[role_of(fn.__name__)]
    aim, ceiling = want, SFX_CEILING_DB
    wav = os.path.join(tmp, fn.__name__ + ".wav")
    ogg = os.path.join(out_root, SOUNDS, fn.__name__ + ".ogg")
    for _ in range(4):
        made, squeezed = level(out, aim, ceiling, measure=loudest_window, release=LIMITER_RELEASE)
        write_wav(wav, [made])
        encode(wav, ogg, SFX_QUALITY)
        _, (got,) = decode(ogg, tmp)
        over = db(peak(got)) - (PEAK_LIMIT_DB - PEAK_MARGIN)
        miss = want - db(loudest_window(got))
        if over <= 0 and abs(miss) <= 0.1:
            break
        ceiling -= max(0.0, over)
        aim += miss
    if squeezed > 12.0:
        print("%s: the limiter takes %.1f dB off its peaks; give the recipe more body" % (fn.__name__, squeezed))


def _sox_rms_db(path):
    r = subprocess.run(["sox", path, "-n", "stats"], capture_output=True, text=True, check=True)
    for line in r.stderr.splitlines():
        if line.startswith("RMS lev dB"):
            return float(line.split()[3])  # the Overall column
    raise RuntimeError("sox stats gave no RMS for " + path)


def make_bgm(tmp, out_root):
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
                     "trim", "%ds" % n, "%ds" % n], out_bits=24)
    final = os.path.join(tmp, "bgm.wav")
    sox(wet, final, ["gain", "%.2f" % (BGM_RMS_DB - _sox_rms_db(wet))])
    encode(final, os.path.join(out_root, BGM), BGM_QUALITY, title="Box Cats")


def check(out_root, do_sfx, do_bgm):
    """Decodes what was written and checks it against the mix rules; prints the levels."""
    ok = True
    with tempfile.TemporaryDirectory(prefix="boxcats-snd-") as tmp:
        # The click is held against the music: the one just made, else the one in the tree.
        path = os.path.join(out_root if do_bgm else ROOT, BGM)
        music_rms = None
        if do_bgm or os.path.isfile(path):
            _, (left, right) = decode(path, tmp)
            music_rms = db(math.sqrt((rms(left) ** 2 + rms(right) ** 2) / 2))
            pk = db(max(peak(left), peak(right)))
            good = (len(left) == music.LENGTH and abs(music_rms - BGM_RMS_DB) <= LEVEL_TOLERANCE
                    and pk <= PEAK_LIMIT_DB)
            good = good or not do_bgm  # only judged when made here
            ok = ok and good
            print("%-14s %5.2f s  peak %6.2f  RMS %6.2f dBFS  %7d bytes%s" % (
                "bgm.ogg", len(left) / SR, pk, music_rms, os.path.getsize(path), "" if good else "  <-- out of range"))
        if do_sfx:
            print("%-14s %7s  %6s  %6s  %6s  %s" % ("effect", "length", "peak", "RMS", "100 ms", "bytes"))
            for fn in sfx.ALL:
                path = os.path.join(out_root, SOUNDS, fn.__name__ + ".ogg")
                _, (out,) = decode(path, tmp)
                role = role_of(fn.__name__)
                pk, whole, win = db(peak(out)), db(rms(out)), db(loudest_window(out))
                good = (0.1 <= len(out) / SR <= MAX_SFX and pk <= PEAK_LIMIT_DB
                        and abs(win - ROLE_LEVEL[role]) <= LEVEL_TOLERANCE)
                if role == "click" and music_rms is not None:
                    good = good and whole >= music_rms + CLICK_OVER_MUSIC
                ok = ok and good
                print("%-14s %5.2f s  %6.2f  %6.2f  %6.2f  %6d  %s%s" % (
                    fn.__name__, len(out) / SR, pk, whole, win, os.path.getsize(path), role,
                    "" if good else "  <-- out of range"))
    return ok


def main(argv):
    do_sfx = "--bgm" not in argv
    do_bgm = "--sfx" not in argv
    out_root = ROOT
    if "--out" in argv:
        out_root = os.path.abspath(argv[argv.index("--out") + 1])
    lack = missing_tools()
    if lack:
        pkgs = sorted({TOOLS[t] for t in lack})
        print("make_sounds: %s missing (apt-get install %s)" % (", ".join(lack), " ".join(pkgs)))
        return 2
    if len({fn.__name__ for fn in sfx.ALL}) != 26:
        print("expected 26 distinct sound classes")
        return 1
    os.makedirs(os.path.join(out_root, SOUNDS), exist_ok=True)
    with tempfile.TemporaryDirectory(prefix="boxcats-snd-") as tmp:
        if do_sfx:
            for fn in sfx.ALL:
                make_effect(fn, tmp, out_root)
        if do_bgm:
            make_bgm(tmp, out_root)
    if not check(out_root, do_sfx, do_bgm):
        print("sound check FAILED")
        return 1
    print("all sounds OK")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
