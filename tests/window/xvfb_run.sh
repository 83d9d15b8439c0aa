#!/bin/sh
# Runs a command against a private X server with no window manager, which it stops afterwards.
# -noreset: by default the server resets when its last client leaves, and refuses the next one
# for a moment; tests that open and close connections in turn would meet that.
#   xvfb_run.sh COMMAND [ARG...]
set -eu
command -v Xvfb >/dev/null || { echo "xvfb_run.sh: Xvfb is not installed (tools/deps.sh installs it)" >&2; exit 1; }
fifo=$(mktemp -u "${TMPDIR:-/tmp}/bc-xvfb-XXXXXX")
mkfifo "$fifo"
Xvfb -displayfd 3 -screen 0 1080x1920x24 -nolisten tcp -noreset 3>"$fifo" >/dev/null 2>&1 &
xvfb=$!
read -r display <"$fifo"
rm -f "$fifo"
trap 'kill $xvfb 2>/dev/null; wait $xvfb 2>/dev/null || true' EXIT
DISPLAY=:$display SDL_VIDEODRIVER=x11 "$@"
