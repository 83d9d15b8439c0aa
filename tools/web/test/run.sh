#!/usr/bin/env bash
# The browser test: installs what it needs (setup.sh), builds the web version, serves it on 127.0.0.1
# and plays it in Chromium, Firefox ESR and WebKitGTK on a phone-sized touch screen (test.mjs).
# Screenshots and profiles go to build/web-test/ENGINE/. BOXCATS_ENGINES=chromium,firefox picks
# engines; CHROMIUM, FIREFOX, MINIBROWSER pick other browser binaries.
set -euo pipefail
cd "$(dirname "$0")/../../.."
# the build the test plays (one place)
build_dir=build/web
tools/web/test/setup.sh
tools/web.sh build
rm -rf build/web-test
# test.mjs has its own watchdogs and closing line, and ends every process it started; this only
# catches a node that hangs itself
timeout --kill-after=30 1800 node tools/web/test/test.mjs "$build_dir" build/web-test
