#!/usr/bin/env bash
# Installs what building and testing the game needs, from Debian's packages (sox and vorbis-tools:
# the test that regenerates the sounds; xvfb and xdotool: the tests of real windows).
set -euo pipefail
pkgs=(build-essential cmake pkg-config libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev
      libcurl4-openssl-dev libx11-dev libgtest-dev libgmock-dev libbenchmark-dev python3 desktop-file-utils
      appstream sox vorbis-tools xvfb xdotool)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq "${missing[@]}"
fi
