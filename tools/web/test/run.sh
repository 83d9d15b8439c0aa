#!/usr/bin/env bash
# The browser test: installs what it needs (setup.sh), builds the web version, serves it on 127.0.0.1
# and drives it in headless Chromium on a phone-sized touch screen (test.mjs). Screenshots go to
# build/web-test/. Set CHROMIUM to use another browser binary.
set -euo pipefail
cd "$(dirname "$0")/../../.."
tools/web/test/setup.sh
tools/web.sh build
rm -rf build/web-test
# test.mjs has its own watchdog and closing line; this only catches a browser that hangs at start
timeout --kill-after=30 1200 node tools/web/test/test.mjs build/web build/web-test
