"""The game's own SVG renderer (tools/art/svg2png.c, SDL2_image) for generators and checks that
need pixels: BOXCATS_SVG2PNG names a built one (the CMake build passes its bc_svg2png), else it
is built once into build/tools/svg2png."""

import os
import subprocess

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))


def svg2png():
    exe = os.environ.get("BOXCATS_SVG2PNG")
    if exe:
        return exe
    exe = os.path.join(ROOT, "build", "tools", "svg2png")
    src = os.path.join(ROOT, "tools", "art", "svg2png.c")
    if not os.path.exists(exe) or os.path.getmtime(exe) < os.path.getmtime(src):
        os.makedirs(os.path.dirname(exe), exist_ok=True)
        flags = subprocess.check_output(["pkg-config", "--cflags", "--libs", "SDL2_image"], text=True).split()
        subprocess.check_call(["cc", src, "-o", exe] + flags)
    return exe
