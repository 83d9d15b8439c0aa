#!/usr/bin/env bash
# Quits the windowed game through its own question, again and again, on a private X server with no
# window manager: every "yes" must end the game with status 0 and its progress saved.
#   tools/quit_loop.sh [RUNS] [BOXCATS]     (default: 100 runs of build/check/boxcats; needs Xvfb, xdotool)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-100}
game=$(realpath "${2:-build/check/boxcats}")
for tool in Xvfb xdotool; do
  command -v $tool >/dev/null || { echo "quit_loop: $tool is missing (tools/deps.sh installs it)" >&2; exit 2; }
done
work=$(mktemp -d "${TMPDIR:-/tmp}/bc-quit-XXXXXX")
fifo=$work/display
mkfifo "$fifo"
Xvfb -displayfd 3 -screen 0 1080x1920x24 -nolisten tcp -noreset 3>"$fifo" >/dev/null 2>&1 &
xvfb=$!
read -r display <"$fifo"
trap 'kill $xvfb 2>/dev/null; wait $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
export DISPLAY=:$display SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
unset SDL_VIDEODRIVER
export LSAN_OPTIONS=suppressions=$PWD/tests/window/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}

# Past the tutorial, so that the game starts at home.
printf 'store ft true\n' >"$work/seed.play"
printf 'expect store.ft == true\n' >"$work/check.play"
failed=0
for ((i = 1; i <= runs; i++)); do
  store=$work/store
  rm -rf "$store"
  SDL_VIDEODRIVER=dummy "$game" --headless --store "$store" --play "$work/seed.play" >/dev/null
  cp "$store/boxcats.store" "$work/seeded"
  "$game" --store "$store" >"$work/out" 2>&1 &
  pid=$!
  win=""
  for _ in $(seq 100); do
    win=$(xdotool search --pid $pid --name "Box Cats" 2>/dev/null | head -1) && [ -n "$win" ] && break
    sleep 0.1
  done
  # home comes after the start-up screens; the question comes on Escape there (sent until it does)
  status=""
  if [ -n "$win" ]; then
    sleep 3
    for _ in 1 2 3 4 5 6; do
      xdotool mousemove --window "$win" 144 459 key --window "$win" Escape
      sleep 0.5
      # "yes" is at (230, 735) of the 720x1280 scene: (144, 459) of the 450x800 window
      xdotool click 1
      for _ in $(seq 20); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
      kill -0 $pid 2>/dev/null || break
    done
  fi
  if kill -0 $pid 2>/dev/null; then
    kill $pid; wait $pid 2>/dev/null || true
    status="never quit"
  else
    wait $pid && rc=0 || rc=$?
    [ $rc -eq 0 ] || status="exit status $rc"
  fi
  # what the window wrote (the start times) is in the file, whole, and reads back
  if [ -z "$status" ]; then
    if cmp -s "$store/boxcats.store" "$work/seeded"; then
      status="the window's progress is not in the store"
    elif ls "$store" | grep -qv '^boxcats\.store$'; then
      status="the store folder holds more than the store: $(ls "$store" | tr '\n' ' ')"
    elif ! SDL_VIDEODRIVER=dummy "$game" --headless --store "$store" --play "$work/check.play" >"$work/check" 2>&1; then
      status="the store does not read back: $(head -3 "$work/check" | tr '\n' ' ')"
    fi
  fi
  if [ -n "$status" ]; then
    failed=$((failed + 1))
    echo "run $i: $status"
    sed 's/^/  /' "$work/out" | head -20
  fi
done
echo "quit_loop: $((runs - failed)) of $runs quits ended with status 0 and the progress saved"
[ $failed -eq 0 ]
