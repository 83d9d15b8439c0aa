#!/bin/sh
# Regenerates every picture and sound in the source tree from its generator.
# Pictures need only python3; sounds need sox and lame (tools/deps.sh installs them).
set -e
cd "$(dirname "$0")/.."
python3 tools/art/make_art.py
python3 tools/audio/make_sounds.py
