#!/usr/bin/env bash
# Builds SDL2, SDL2_image, SDL2_mixer, SDL2_ttf and freetype for the browser from Debian's own source
# packages, static, into a cached prefix. emscripten's ports download at build time, which we can't rely on.
# Usage: tools/web/deps.sh [PREFIX]   (default build/web-deps/prefix)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$root/build/web-deps
prefix=${1:-$work/prefix}
src=$work/src
jobs=${JOBS:-6}
mkdir -p "$src" "$prefix"
command -v emcmake >/dev/null || { echo "web deps: emscripten is missing (tools/web.sh build installs it)" >&2; exit 1; }

# Debian's node does not search its own module folder; emcc needs acorn from there.
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}

need_deb_src() {
  grep -rqs '^Types:.*deb-src' /etc/apt/sources.list.d/ && return 0
  grep -qs '^deb-src' /etc/apt/sources.list 2>/dev/null && return 0
  return 1
}
sudo_cmd=""
[ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
if ! need_deb_src; then
  echo "web deps: adding deb-src to the apt sources"
  if [ -f /etc/apt/sources.list.d/debian.sources ]; then
    $sudo_cmd sed -i 's/^Types: deb$/Types: deb deb-src/' /etc/apt/sources.list.d/debian.sources
  else
    sed -n 's/^deb /deb-src /p' /etc/apt/sources.list | $sudo_cmd tee /etc/apt/sources.list.d/boxcats-src.list >/dev/null
  fi
  $sudo_cmd apt-get update -qq
fi

# fetch PACKAGE: unpacks Debian's source of PACKAGE under $src and prints its directory.
fetch() {
  local pkg=$1
  if [ ! -f "$src/$pkg/.fetched" ]; then
    rm -rf "$src/$pkg"
    mkdir -p "$src/$pkg"
    if ! (cd "$src/$pkg" && apt-get source -qq "$pkg" >/dev/null 2>&1); then
      rm -rf "${src:?}/$pkg" && mkdir -p "$src/$pkg"
      (cd "$src/$pkg" && apt-get source "$pkg" >&2) || { echo "web deps: cannot fetch the source of $pkg" >&2; return 1; }
    fi
    touch "$src/$pkg/.fetched"
  fi
  find "$src/$pkg" -mindepth 1 -maxdepth 1 -type d | head -1
}

# build NAME PACKAGE cmake-args...: configures, builds and installs once; a stamp marks it done and
# holds the options it was built with, so other options build it again.
build() {
  local name=$1 pkg=$2; shift 2
  local stamp=$prefix/.done-$name
  [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$*" ] && return 0
  local dir; dir=$(fetch "$pkg") || exit 1
  echo "web deps: building $name from $(basename "$dir")"
  rm -rf "$work/build-$name"
  emcmake cmake -S "$dir" -B "$work/build-$name" -G "Unix Makefiles" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DBUILD_SHARED_LIBS=OFF "$@" >"$work/build-$name.log" 2>&1 \
    || { tail -40 "$work/build-$name.log"; exit 1; }
  cmake --build "$work/build-$name" -j"$jobs" >>"$work/build-$name.log" 2>&1 \
    && cmake --install "$work/build-$name" >>"$work/build-$name.log" 2>&1 \
    || { tail -40 "$work/build-$name.log"; exit 1; }
  printf '%s' "$*" >"$stamp"
}

build sdl2 libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
build freetype freetype -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
build sdl2_image libsdl2-image -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_SVG=ON \
  -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_TESTS=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
  -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_JPG=OFF
# The sounds are Ogg Vorbis: stb_vorbis, which ships inside SDL2_mixer's source, decodes them.
build sdl2_mixer libsdl2-mixer -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
  -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_MP3=OFF -DSDL2MIXER_WAVE=OFF \
  -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF \
  -DSDL2MIXER_WAVPACK=OFF -DSDL2MIXER_CMD=OFF
build sdl2_ttf libsdl2-ttf -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF
echo "web deps: ready in $prefix"
