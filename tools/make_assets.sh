#!/bin/sh
# Regenerates every picture and sound in the source tree from its generator.
# Pictures need only python3; sounds also need sox and lame (apt-get install sox lame).
set -e
cd "$(dirname "$0")/.."
for t in sox lame; do
  command -v "$t" >/dev/null || { echo "make_assets: $t is missing (apt-get install sox lame)" >&2; exit 1; }
done
python3 tools/art/make_art.py
python3 tools/audio/make_sounds.py
