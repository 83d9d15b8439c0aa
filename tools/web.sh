#!/usr/bin/env bash
# The browser version of the game.
#   tools/web.sh build           installs what is missing, builds the libraries once (cached) and the game into build/web/
#   tools/web.sh build --hooks   the same page with its test and benchmark hooks, into build/web-hooks/ (never for players)
#   tools/web.sh serve [PORT]    serves build/web/ on 127.0.0.1 (default port 8080) and prints the address
#   tools/web.sh test            builds both, serves the hooks page and plays it in Chromium, Firefox and WebKit (tools/web/test/run.sh)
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

# Every file of the page with its size and one version for them all, for the service worker's cache.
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
const all = crypto.createHash("sha256"), sizes = {};
for (const f of files) {
  const bytes = fs.readFileSync(path.join(dir, f));
  all.update(f + "\0").update(bytes).update("\0");
  sizes[f] = bytes.length;
}
// sizes: what the page and the service worker check each file against before using or keeping it
const list = { version: all.digest("hex"), files, sizes };
fs.writeFileSync(path.join(dir, "files.json"), JSON.stringify(list, null, 1) + "\n");
JS
}

# A file of the page that is missing stops the build, naming it.
need() {
  local f
  for f in "$@"; do
    [ -f "$f" ] || { echo "web: $f is missing: the page cannot be built without it" >&2; exit 1; }
  done
}

build() {
  local hooks=0
  case "${1:-}" in
    --hooks) hooks=1 ;;
    "") ;;
    *) echo "web: build takes --hooks or nothing, not \"$1\"" >&2; exit 2 ;;
  esac
  local bdir=$root/build/web-build
  if [ $hooks = 1 ]; then
    out=$root/build/web-hooks
    bdir=$root/build/web-hooks-build
  fi
  local icons=(apple-touch-icon.png favicon.png)
  # and every icon the manifest names
  need tools/web/shell.html tools/web/manifest.webmanifest tools/web/sw.js tools/web/library_funcs.json
  while IFS= read -r icon; do icons+=("${icon#icons/}"); done < <(node -e '
    for (const i of JSON.parse(require("fs").readFileSync(process.argv[1], "utf8")).icons || []) console.log(i.src)' \
    tools/web/manifest.webmanifest)
  need "${icons[@]/#/tools/web/icons/}"
  [ $hooks = 1 ] && need tools/web/hooks.js

  install_tools
  JOBS=$jobs tools/web/deps.sh
  # Configured again whenever what it was configured with changes.
  local flags=(-DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG"
               "-DBC_WEB_DEPS=$root/build/web-deps/prefix" "-DBOXCATS_PAGE_HOOKS=$([ $hooks = 1 ] && echo ON || echo OFF)")
  local stamp="$bdir/boxcats-configured-with"
  if [ ! -f "$bdir/CMakeCache.txt" ] || [ "$(cat "$stamp" 2>/dev/null)" != "${flags[*]}" ]; then
    rm -f "$stamp"
    emcmake cmake -S . -B "$bdir" "${flags[@]}" >/dev/null
    printf '%s' "${flags[*]}" > "$stamp"
  fi
  cmake --build "$bdir" -j"$jobs" --target boxcats

  rm -rf "$out"
  mkdir -p "$out/icons"
  cp "$bdir/boxcats.js" "$bdir/boxcats.wasm" "$bdir/boxcats.data" tools/web/manifest.webmanifest tools/web/sw.js "$out/"
  cp tools/web/icons/*.png "$out/icons/"
  local head='<link rel="manifest" href="manifest.webmanifest"><link rel="apple-touch-icon" href="icons/apple-touch-icon.png">'
  head="$head<link rel=\"icon\" href=\"icons/favicon.png\">"
  local sw='<script>window.boxcatsServiceWorker = "sw.js";</script>' page_hooks=""
  [ $hooks = 1 ] && page_hooks="<script>$(cat tools/web/hooks.js)</script>"
  # the sizes of the game's files, which the page checks them against (files.json has the same)
  local sizes
  sizes=$(cd "$out" && node -e '
    const s = {};
    for (const f of process.argv.slice(1)) s[f] = require("fs").statSync(f).size;
    console.log("<script>window.boxcatsFiles = " + JSON.stringify(s) + ";</script>")' boxcats.js boxcats.wasm boxcats.data)
  MANIFEST="$head" SW="$sw" HOOKS="$page_hooks" FILES="$sizes" node -e '
    const fs = require("fs");
    let html = fs.readFileSync(process.argv[1], "utf8");
    for (const [mark, env] of [["manifest", "MANIFEST"], ["sw", "SW"], ["hooks", "HOOKS"], ["files", "FILES"]]) {
      const m = "<!-- boxcats:" + mark + " -->";
      if (!html.includes(m)) { console.error("web: tools/web/shell.html has no " + m); process.exit(1); }
      html = html.replace(m, () => process.env[env]);
    }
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
  build) shift; build "$@" ;;
  serve) shift; serve "$@" ;;
  test)
    if [ -x tools/web/test/run.sh ]; then shift; exec tools/web/test/run.sh "$@"; fi
    echo "web: no browser test here (tools/web/test/run.sh)" >&2; exit 1 ;;
  *) sed -n '2,6p' "$0" | sed 's/^# \{0,1\}//'; exit 2 ;;
esac
