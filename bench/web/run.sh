#!/usr/bin/env bash
# Browser benchmarks (not tests): start-up vs file loading, the busiest stage view's frame cost
# against the desktop build at the same pixel size, and the compressed download. See bench.mjs.
#   bench/web/run.sh            (BOXCATS_BENCH_RUNS=N page loads per start figure, default 5)
set -euo pipefail
cd "$(dirname "$0")/../.."
tools/web/test/setup.sh
tools/web.sh build          # the players' page, whose download is measured
tools/web.sh build --hooks  # and the same with the benchmark hooks (frameStats, goto), which is played
# the desktop figure: the same draw hook in a window of the browser canvas's pixel size, shown on an
# X server whose CPU time counts too (the browser's figure holds its compositor's); without Xvfb, in
# memory with the dummy driver, which shows nothing
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/release -j6 --target bc_web_frame_desktop >/dev/null
frame_desktop=build/release/bench/web/bc_web_frame_desktop
if command -v Xvfb >/dev/null; then
  disp=:$((90 + RANDOM % 9))
  Xvfb "$disp" -screen 0 1200x2600x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  trap 'kill $xvfb 2>/dev/null || true' EXIT
  sleep 1
  desktop=$(DISPLAY=$disp SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy $frame_desktop --size 1170 2532 --server-pid $xvfb)
  kill $xvfb 2>/dev/null || true
else
  desktop=$(SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy $frame_desktop --size 1170 2532)
fi
echo "$desktop"
draw=$(sed -n 's/.*median \([0-9.]*\) ms.*/\1/p' <<<"$desktop")
cpu=$(sed -n 's/.*cpu \([0-9.]*\) ms.*/\1/p' <<<"$desktop")
node bench/web/bench.mjs build/web-hooks "$draw" "$cpu" build/web
