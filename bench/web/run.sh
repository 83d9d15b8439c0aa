#!/usr/bin/env bash
# Browser benchmarks (not tests), in Chromium, Firefox ESR and WebKitGTK side by side: first frame
# after a cold start and from the service worker, CPU at rest on a still screen and per frame on the
# busiest one against the desktop game on the same screen, WebAssembly memory after every screen, the
# compressed download; a table to paste at the end. See bench.mjs.
#   bench/web/run.sh      (BOXCATS_BENCH_RUNS=N starts per start figure, default 5; BOXCATS_ENGINES=...)
set -euo pipefail
cd "$(dirname "$0")/../.."
# the build the benchmarks play (one place): the players' page plus the benchmark hooks (frameStats, goto);
# the download is measured on the players' own build/web
build_dir=build/web-hooks
tools/web/test/setup.sh
tools/web.sh build
tools/web.sh build --hooks
# the desktop figures: the same game in a window of the browser canvas's pixel size, shown on a
# private X server whose CPU time counts too (a browser's figure holds its compositor's)
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/release -j6 --target bc_web_frame_desktop >/dev/null
frame_desktop=build/release/bench/web/bc_web_frame_desktop
mkdir -p build/web-bench
exec 3>build/web-bench/display
Xvfb -displayfd 3 -screen 0 1200x2600x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
exec 3>&-
trap 'kill $xvfb 2>/dev/null || true' EXIT
for _ in $(seq 100); do [ -s build/web-bench/display ] && break; sleep 0.1; done
desktop_run() {
  DISPLAY=:$(cat build/web-bench/display) SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy \
    $frame_desktop --size 1170 2532 --server-pid $xvfb "$@"
}
frame=$(desktop_run --seconds 10)
rest=$(desktop_run --view 2 --rest --seconds 10)
kill $xvfb 2>/dev/null || true
echo "$frame"
echo "$rest"
DESKTOP_CPU_MS=$(sed -n 's/.*cpu \([0-9.]*\) ms.*/\1/p' <<<"$frame") \
DESKTOP_REST_PCT=$(sed -n 's/.*cpu \([0-9.]*\) % of a core.*/\1/p' <<<"$rest") \
  node bench/web/bench.mjs "$build_dir" build/web-bench build/web
