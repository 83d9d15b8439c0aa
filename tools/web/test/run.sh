#!/usr/bin/env bash
# The browser test: installs what it needs (setup.sh), builds the web version, serves it on 127.0.0.1
# and plays it in Chromium, Firefox ESR and WebKitGTK on a phone-sized touch screen (test.mjs).
# Screenshots and profiles go to build/web-test/ENGINE/. BOXCATS_ENGINES=chromium,firefox picks
# engines; CHROMIUM, FIREFOX, MINIBROWSER pick other browser binaries.
set -euo pipefail
cd "$(dirname "$0")/../../.."
# the build the test plays (one place): the players' page plus query, where, frameStats and goto
build_dir=build/web-hooks
tools/web/test/setup.sh
# The players' page must have none of the test hooks.
tools/web.sh build
if grep -l 'bc_web_query\|bc_web_where\|bc_web_frame_stats\|bc_web_goto\|boxcatsHooks' build/web/*.js build/web/index.html; then
  echo "FAIL the players' page has the test hooks" >&2
  exit 1
fi
tools/web.sh build --hooks
rm -rf build/web-test
# test.mjs has its own watchdogs and closing line, and ends every process it started; this only
# catches a node that hangs itself
timeout --kill-after=30 3000 node tools/web/test/test.mjs "$build_dir" build/web-test
