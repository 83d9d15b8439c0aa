#!/usr/bin/env bash
# The browser test: installs what it needs (setup.sh), builds the web version, serves it on 127.0.0.1
# and drives it in headless Chromium on a phone-sized touch screen (test.mjs). Screenshots go to
# build/web-test/. Set CHROMIUM to use another browser binary.
set -euo pipefail
cd "$(dirname "$0")/../../.."
tools/web/test/setup.sh
# The test plays the hooks build (the players' page plus query, where, frameStats and goto); the
# players' page must have none of them.
tools/web.sh build
if grep -l 'bc_web_query\|bc_web_where\|bc_web_frame_stats\|bc_web_goto\|boxcatsHooks' build/web/*.js build/web/index.html; then
  echo "FAIL the players' page has the test hooks" >&2
  exit 1
fi
tools/web.sh build --hooks
rm -rf build/web-test
# test.mjs has its own watchdog and closing line; this only catches a browser that hangs at start
timeout --kill-after=30 1200 node tools/web/test/test.mjs build/web-hooks build/web-test
# the saved progress where the browser's storage fails
timeout --kill-after=30 600 node tools/web/test/saves.mjs build/web-hooks
