#!/usr/bin/env python3
"""Holds the code to its layers (docs/architecture.md): every #include of a layer's files must name a
layer it may use, the core includes no SDL, emscripten, curl or X11, the desktop and the browser platform
folders never include each other, and app/ and the window loop carry no #if. (The page's test hooks,
driver/web/, reach the page through emscripten.)

    tools/check_layers.py SOURCE_DIR     exit 0 when the tree holds, 1 with one line per fault
    tools/check_layers.py --self-test    checks the checker on a small tree of its own
"""
import os
import re
import sys
import tempfile

CORE = ["engine", "host", "services", "shell", "stage", "album", "stages", "pieces"]

# What each layer's files may include of the game's own folders (its own folder always).
MAY_USE = {
    "engine": [],
    "host": ["engine"],
    "services": ["engine", "host"],
    "shell": ["engine", "host", "services"],
    "stage": ["engine", "host", "services", "shell"],
    "album": ["engine", "host", "services", "shell"],
    "stages": ["engine", "host", "services", "shell", "stage", "album"],
    "pieces": ["engine", "host", "services", "shell", "stage"],
    "platform": ["engine", "host"],
    "driver": ["engine", "host", "platform"],
}
# Folders whose files may include anything: the composition roots, tests, benchmarks, tools.
FREE = ["app", "tests", "bench", "tools"]

# Headers of the hosts' libraries, which only platform/ may include.
HOST_LIBRARY = re.compile(r"^(SDL[^/]*\.h|SDL2/.*|emscripten(\.h|/.*)|curl/.*|X11/.*)$")
# Each platform folder that the other must not include.
PLATFORM_SIDES = {"platform/desktop": "platform/web", "platform/web": "platform/desktop"}
# Files that carry no #if: the platform is chosen by folder, never by the preprocessor.
NO_IF = [re.compile(r"^app/"), re.compile(r"^platform/sdl/app_loop\.(h|cpp)$")]

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
CONDITIONAL = re.compile(r"^\s*#\s*(if|ifdef|ifndef|elif)\b")


def layer_of(rel):
    top = rel.split("/", 1)[0]
    if top in MAY_USE or top in FREE:
        return top
    return None


def check_file(root, rel):
    faults = []
    layer = layer_of(rel)
    if layer is None:
        return faults
    with open(os.path.join(root, rel), encoding="utf-8", errors="replace") as f:
        lines = f.read().split("\n")
    no_if = any(p.match(rel) for p in NO_IF)
    for no, line in enumerate(lines, 1):
        where = f"{rel}:{no}"
        if no_if and CONDITIONAL.match(line):
            faults.append(f"{where}: #if here (the platform is chosen by folder): {line.strip()}")
        m = INCLUDE.match(line)
        if not m:
            continue
        quote, target = m.group(1), m.group(2)
        if HOST_LIBRARY.match(target):
            # the page's test hooks are exported to the page through emscripten, and nothing else
            page_hook = rel.startswith("driver/web/") and target.startswith("emscripten")
            if layer in CORE or (layer == "driver" and not page_hook):
                faults.append(f"{where}: {layer}/ includes <{target}>, which only platform/ may")
            continue
        if quote != '"' or layer in FREE:
            continue
        used = target.split("/", 1)[0]
        if used not in MAY_USE and used not in FREE:
            continue  # not one of the game's folders
        if used != layer and used not in MAY_USE[layer]:
            faults.append(f"{where}: {layer}/ includes {target}, a layer it may not use")
        for side, other in PLATFORM_SIDES.items():
            if rel.startswith(side + "/") and target.startswith(other + "/"):
                faults.append(f"{where}: {side}/ includes {target}")
    return faults


def check_tree(root):
    faults = []
    for top in list(MAY_USE) + FREE:
        base = os.path.join(root, top)
        for dirpath, dirnames, filenames in os.walk(base):
            dirnames[:] = sorted(d for d in dirnames if d not in ("node_modules", "build"))
            for name in sorted(filenames):
                if name.endswith((".h", ".cpp", ".c")):
                    rel = os.path.relpath(os.path.join(dirpath, name), root).replace(os.sep, "/")
                    faults += check_file(root, rel)
    return faults


def self_test():
    cases = [
        ("engine/a.h", '#include "engine/b.h"\n', 0),
        ("engine/a.cpp", '#include "shell/x.h"\n', 1),          # upward
        ("stages/a.cpp", '#include "album/cats.h"\n#include "stage/x.h"\n', 0),
        ("album/a.cpp", '#include "stages/x.h"\n', 1),           # a sibling above it
        ("shell/a.cpp", "#include <SDL.h>\n", 1),               # a host library in the core
        ("services/a.cpp", "#include <curl/curl.h>\n", 1),
        ("stage/a.cpp", "#include <emscripten.h>\n", 1),
        ("engine/a.cpp", "#include <X11/Xlib.h>\n", 1),
        ("shell/a.cpp", '#include "platform/null_host.h"\n', 1),  # the core knows no host
        ("platform/sdl/a.cpp", "#include <SDL.h>\n#include \"host/host.h\"\n", 0),
        ("platform/a.cpp", '#include "shell/session.h"\n', 1),
        ("platform/web/a.cpp", '#include "platform/desktop/x.h"\n', 1),
        ("driver/a.cpp", '#include "platform/web/web_host.h"\n#include "engine/world.h"\n', 0),
        ("driver/a.cpp", '#include "shell/x.h"\n', 1),
        ("driver/a.cpp", "#include <SDL.h>\n", 1),
        ("driver/web/a.cpp", "#include <emscripten.h>\n", 0),
        ("app/main.cpp", '#include "stage/x.h"\n#if defined(X)\n#endif\n', 1),
        ("platform/sdl/app_loop.cpp", "#ifdef __EMSCRIPTEN__\n#endif\n", 1),
        ("tests/t.cpp", "#include <SDL.h>\n#include \"platform/sdl/x.h\"\n", 0),
        ("shell/a.cpp", "#include <vector>\n#include \"stage_fixture.h\"\n", 0),
    ]
    bad = 0
    for rel, text, want in cases:
        with tempfile.TemporaryDirectory() as d:
            os.makedirs(os.path.join(d, os.path.dirname(rel)), exist_ok=True)
            with open(os.path.join(d, rel), "w") as f:
                f.write(text)
            got = len(check_tree(d))
            if got != want:
                bad += 1
                print(f"self-test: {rel} {text!r}: {got} faults, expected {want}")
    print(f"self-test: {len(cases) - bad} of {len(cases)} cases right")
    return 1 if bad else 0


def main(argv):
    if len(argv) == 2 and argv[1] == "--self-test":
        return self_test()
    if len(argv) != 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    faults = check_tree(argv[1])
    for f in faults:
        print(f)
    print(f"layers: {len(faults)} fault(s)" if faults else "layers: every include keeps to its layer")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
