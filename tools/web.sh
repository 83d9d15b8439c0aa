#!/usr/bin/env bash
# The browser version of the game.
#   tools/web.sh build           installs what is missing, builds the libraries once (cached) and the game into build/web/
#   tools/web.sh serve [PORT]    serves build/web/ on 127.0.0.1 (default port 8080) and prints the address
#   tools/web.sh test            builds, serves and plays it in Chromium, Firefox and WebKit (tools/web/test/run.sh)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
out=$root/build/web
jobs=${JOBS:-6}

# Debian's node does not look in Debian's own module folder, where emcc's acorn lives.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

install_tools() {
  local pkgs=(emscripten node-acorn dpkg-dev cmake make) missing=()
  for p in "${pkgs[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  command -v node >/dev/null || missing+=(nodejs)
  command -v npm >/dev/null || missing+=(npm)
  if [ ${#missing[@]} -gt 0 ]; then
    local sudo_cmd=""
    [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
    $sudo_cmd apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq "${missing[@]}"
  fi
}

# Every file of the page with one version for them all, for the service worker's cache.
write_file_list() {
  node - "$out" <<'JS'
const fs = require("fs"), path = require("path"), crypto = require("crypto");
const dir = process.argv[2], files = [];
(function walk(d) {
  for (const e of fs.readdirSync(d, { withFileTypes: true }).sort((a, b) => a.name < b.name ? -1 : 1)) {
    const p = path.join(d, e.name);
    if (e.isDirectory()) walk(p);
    else if (path.relative(dir, p) !== "files.json") files.push(path.relative(dir, p).split(path.sep).join("/"));
  }
})(dir);
const all = crypto.createHash("sha256");
for (const f of files) all.update(f + "\0").update(fs.readFileSync(path.join(dir, f))).update("\0");
const list = { version: all.digest("hex"), files };
fs.writeFileSync(path.join(dir, "files.json"), JSON.stringify(list, null, 1) + "\n");
JS
}

build() {
  install_tools
  JOBS=$jobs tools/web/deps.sh
  local bdir=$root/build/web-build
  if [ ! -f "$bdir/CMakeCache.txt" ]; then
    emcmake cmake -S . -B "$bdir" -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
      -DBC_WEB_DEPS="$root/build/web-deps/prefix" >/dev/null
  fi
  cmake --build "$bdir" -j"$jobs" --target boxcats

  rm -rf "$out"
  mkdir -p "$out"
  cp "$bdir/boxcats.js" "$bdir/boxcats.wasm" "$bdir/boxcats.data" "$out/"
  local manifest="" sw="" favicon="data:,"  # no icon: the browser asks for none
  if [ -f tools/web/manifest.webmanifest ]; then
    cp tools/web/manifest.webmanifest "$out/"
    manifest='<link rel="manifest" href="manifest.webmanifest">'
  fi
  if [ -d tools/web/icons ]; then
    mkdir -p "$out/icons"
    find tools/web/icons -maxdepth 1 -type f \( -name '*.png' -o -name '*.svg' -o -name '*.ico' \) -exec cp {} "$out/icons/" \;
    [ -f "$out/icons/apple-touch-icon.png" ] &&
      manifest="$manifest<link rel=\"apple-touch-icon\" href=\"icons/apple-touch-icon.png\">"
    for f in favicon.svg favicon.png favicon.ico; do
      if [ -f "$out/icons/$f" ]; then favicon="icons/$f"; break; fi
    done
  fi
  manifest="$manifest<link rel=\"icon\" href=\"$favicon\">"
  if [ -f tools/web/sw.js ]; then
    cp tools/web/sw.js "$out/"
    sw='<script>window.boxcatsServiceWorker = "sw.js";</script>'
  fi
  MANIFEST="$manifest" SW="$sw" node -e '
    const fs = require("fs");
    let html = fs.readFileSync(process.argv[1], "utf8");
    html = html.replace("<!-- boxcats:manifest -->", process.env.MANIFEST).replace("<!-- boxcats:sw -->", process.env.SW);
    fs.writeFileSync(process.argv[2], html);' "$bdir/boxcats.html" "$out/index.html"
  write_file_list
  echo "web: built into $out"
  (cd "$out" && for f in boxcats.wasm boxcats.data boxcats.js index.html; do
    printf '  %-14s %9d bytes, %9d gzipped\n' "$f" "$(stat -c %s "$f")" "$(gzip -9c "$f" | wc -c)"
  done)
}

serve() {
  [ -f "$out/index.html" ] || { echo "web: nothing built yet; run tools/web.sh build" >&2; exit 1; }
  exec node tools/web/serve.js "$out" "${1:-${PORT:-8080}}"
}

case "${1:-}" in
  build) build ;;
  serve) shift; serve "$@" ;;
  test)
    if [ -x tools/web/test/run.sh ]; then shift; exec tools/web/test/run.sh "$@"; fi
    echo "web: no browser test here (tools/web/test/run.sh)" >&2; exit 1 ;;
  *) sed -n '2,6p' "$0" | sed 's/^# \{0,1\}//'; exit 2 ;;
esac
