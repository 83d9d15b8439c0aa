#!/usr/bin/env bash
# Browser benchmarks (not tests): start-up vs file loading, the busiest stage view's frame cost
# against the desktop build at the same pixel size, and the compressed download. See bench.mjs.
#   bench/web/run.sh            (BOXCATS_BENCH_RUNS=N page loads per start figure, default 5)
set -euo pipefail
cd "$(dirname "$0")/../.."
tools/web/test/setup.sh
tools/web.sh build
# the desktop figure: the same draw hook in a dummy-driver window of the browser canvas's pixel size
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/release -j6 --target bc_web_frame_desktop >/dev/null
desktop=$(SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy build/release/bench/web/bc_web_frame_desktop --size 1170 2532)
echo "$desktop"
draw=$(sed -n 's/.*median \([0-9.]*\) ms.*/\1/p' <<<"$desktop")
cpu=$(sed -n 's/.*cpu \([0-9.]*\) ms.*/\1/p' <<<"$desktop")
node bench/web/bench.mjs build/web "$draw" "$cpu"
