#!/bin/sh
# Regenerates every picture and sound in the source tree from its generator.
# Pictures need only python3; sounds also need sox and oggenc (Debian: sox, vorbis-tools), which
# this installs with apt-get where missing.
set -e
cd "$(dirname "$0")/.."
missing=""
command -v sox >/dev/null || missing="$missing sox"
{ command -v oggenc >/dev/null && command -v oggdec >/dev/null; } || missing="$missing vorbis-tools"
if [ -n "$missing" ]; then
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  echo "make_assets: installing$missing"
  $sudo_cmd apt-get update -qq && DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq $missing || {
    echo "make_assets: needs$missing (apt-get install$missing)" >&2; exit 1; }
fi
python3 tools/art/make_art.py
python3 tools/audio/make_sounds.py
