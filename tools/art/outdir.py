"""Where the picture generators write. By default into the repository; with `--out DIR` (or the
environment variable BOXCATS_ART_OUT) into DIR instead, which then stands for the repository root,
so DIR/assets/... mirrors assets/... (the art check regenerates into a temporary folder this way)."""

import os
import sys

REPO = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))


def root():
    args = sys.argv[1:]
    for i, a in enumerate(args):
        if a == "--out" and i + 1 < len(args):
            return os.path.abspath(args[i + 1])
        if a.startswith("--out="):
            return os.path.abspath(a[len("--out="):])
    env = os.environ.get("BOXCATS_ART_OUT")
    return os.path.abspath(env) if env else REPO


def target(*parts):
    """The output path for a file given relative to the repository root; makes its folder."""
    p = os.path.join(root(), *parts)
    os.makedirs(os.path.dirname(p), exist_ok=True)
    return p
