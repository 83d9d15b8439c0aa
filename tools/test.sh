#!/usr/bin/env bash
# Installs what is missing, builds with AddressSanitizer and UBSan, runs every test and play script.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/deps.sh
cmake -S . -B build/check -DCMAKE_BUILD_TYPE=Debug -DBOXCATS_SANITIZE=ON >/dev/null
cmake --build build/check -j"$(nproc)"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir build/check -j"$(nproc)" --output-on-failure
tools/web.sh test  # the browser build, played in Chromium, Firefox and WebKit on a phone-sized touch screen
