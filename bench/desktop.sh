#!/usr/bin/env bash
# The desktop benchmarks side by side in one run (not tests: figures and ratios against their goals,
# each measured RUNS times, the spread given as lowest-highest):
#   memory   the whole game (tests/play/game/full_game.play) in a real window with SDL's software
#            renderer, at 720x1280 and 1080x1920: the most private memory (RssAnon) it held
#   views    every stage's view changes at 1080x1920: what the first frame of a new view costs
#   wakeups  the windowed game on a still screen with the sound off: how often it wakes a second
#   frame, idle, start, window   bc_bench's (see bench/draw_bench.cpp)
# Runs on a private Xvfb display of its own.
#   bench/desktop.sh [RUNS]      (default 3; BENCH_OUT=DIR keeps every run's output there)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-3}
out=${BENCH_OUT:-$(mktemp -d /tmp/boxcats-bench-XXXXXX)}
mkdir -p "$out"
command -v Xvfb >/dev/null || { echo "bench: needs Xvfb (apt-get install xvfb)" >&2; exit 1; }
command -v node >/dev/null || { echo "bench: needs node for its table (apt-get install nodejs)" >&2; exit 1; }

cmake -S . -B build/rel -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build/rel -j6 --target bc_resources bc_bench >/dev/null
res=build/rel/bench/bc_resources
bench=build/rel/bench/bc_bench

# A display of our own, large enough for a 1080x1920 window.
Xvfb -displayfd 3 -screen 0 1200x2000x24 -nolisten tcp 3>"$out/display" >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true' EXIT
for _ in $(seq 50); do [ -s "$out/display" ] && break; sleep 0.1; done
[ -s "$out/display" ] || { echo "bench: Xvfb did not start" >&2; exit 1; }
export DISPLAY=:$(head -1 "$out/display") SDL_AUDIODRIVER=dummy

for r in $(seq "$runs"); do
  echo "bench: run $r of $runs" >&2
  {
    SDL_VIDEODRIVER=x11 $res memory 720 1280
    SDL_VIDEODRIVER=x11 $res memory 1080 1920
    SDL_VIDEODRIVER=x11 $res views 1080 1920
    SDL_VIDEODRIVER=x11 $res wakeups off 10
    SDL_VIDEODRIVER=x11 $res wakeups on 10
  } >"$out/resources-$r.txt" 2>"$out/resources-$r.err"
  SDL_VIDEODRIVER=dummy $bench --benchmark_filter='^(frame|idle)' --benchmark_format=json \
    >"$out/draw-$r.json" 2>"$out/draw-$r.err"
  SDL_VIDEODRIVER=x11 $bench --benchmark_filter='^(start|window)' --benchmark_format=json \
    >"$out/window-$r.json" 2>"$out/window-$r.err"
done

node - "$out" "$runs" <<'JS'
const fs = require("fs"), path = require("path");
const [dir, runs] = [process.argv[2], Number(process.argv[3])];
const figures = {};  // name -> [values of each run]
const add = (name, v) => (figures[name] = figures[name] || []).push(Number(v));
const num = "([0-9.]+)";
for (let r = 1; r <= runs; ++r) {
  const text = fs.readFileSync(path.join(dir, `resources-${r}.txt`), "utf8");
  const grab = (re, name) => { const m = text.match(re); if (m) add(name, m[1]); };
  grab(new RegExp(`memory 720x1280.*RssAnon peak ${num} MB`), "memory 720x1280: RssAnon peak, MB (goal <= 40)");
  grab(new RegExp(`memory 1080x1920.*RssAnon peak ${num} MB`), "memory 1080x1920: RssAnon peak, MB (goal <= 64)");
  grab(new RegExp(`views 1080x1920.*first frame median ${num} ms`), "view change 1080x1920: first frame median, ms");
  grab(new RegExp(`views 1080x1920.*worst ${num} ms`), "view change 1080x1920: first frame worst, ms (a tick: 33.3)");
  grab(new RegExp(`views 1080x1920.* ${num} over a tick`), "view change 1080x1920: first frames over a tick");
  grab(new RegExp(`sound off.*: ${num} a second`), "wakeups a second, still screen, sound off (goal <= 35)");
  grab(new RegExp(`sound on.*: ${num} a second`), "wakeups a second, still screen, sound on (music playing)");
  for (const kind of ["draw", "window"]) {
    const j = JSON.parse(fs.readFileSync(path.join(dir, `${kind}-${r}.json`), "utf8"));
    let still = 0, loops = 0, loopMin = Infinity, loopMax = 0;
    for (const b of j.benchmarks) {
      const name = b.name.replace("/iterations:1", "").replace(/\/iterations:\d+$/, "");
      if (name.startsWith("frame/")) {
        add(`${name}: game/bare (goal <= 0.8)`, b["game/bare"]);
        add(`${name}: only what changed, ms a frame`, b.partial_ms);
      } else if (name === "idle/home") {
        add("idle home: % of the screen per tick (goal < 10)", b["px%/tick"]);
      } else if (/^idle\/(st|t1)/.test(name) && b.error_occurred !== true && b.redraws !== undefined) {
        if (b.redraws === 0) ++still;
        else { ++loops; loopMin = Math.min(loopMin, b["px%/tick"]); loopMax = Math.max(loopMax, b["px%/tick"]); }
      } else if (name === "idle/select" || name === "idle/album") {
        add(`${name}: redraws in 300 ticks`, b.redraws);
      } else if (name === "start") {
        add("start: game/bare (goal <= 1.15)", b["game/bare"]);
      } else if (name === "window") {
        for (const [k, v] of Object.entries(b))
          if (k.endsWith(" cpu%")) add(`window ${k.replace(" cpu%", "")}: % of a core`, v);
        add("window: RssAnon most seen, MB (goal < 40)", b["RssAnon max MB"]);
      }
    }
    if (kind === "draw") {
      add("idle: still stage views (nothing drawn)", still);
      add("idle: stage views with small loops", loops);
      if (loops) { add("idle: small loops, lowest % per tick", loopMin); add("idle: small loops, highest % per tick", loopMax); }
    }
  }
}
const show = (v) => (Math.abs(v) >= 10 ? v.toFixed(1) : v.toFixed(v < 0.1 ? 3 : 2));
console.log(`\nDesktop benchmarks, ${runs} run(s) (lowest-highest):`);
for (const [name, vs] of Object.entries(figures)) {
  const lo = Math.min(...vs), hi = Math.max(...vs);
  console.log(`  ${name.padEnd(68)} ${lo === hi ? show(lo) : show(lo) + "-" + show(hi)}`);
}
console.log(`(every run's output: ${dir})`);
JS
