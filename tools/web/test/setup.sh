#!/usr/bin/env bash
# Installs what driving the browser build needs, from Debian's packages where missing: node and npm;
# the three engines (chromium; firefox-esr; webkit2gtk-driver, which brings WebKitGTK's MiniBrowser);
# xvfb (WebKitGTK's display), pulseaudio (an output device, without which an AudioContext never runs),
# python3-gi and gir1.2-webkit2-4.1 (webkit-shell.py, WebKitGTK with a profile kept on disk); then
# puppeteer-core from the committed lock file (it never downloads a browser of its own).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"

installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"; }
missing=()
command -v node >/dev/null || missing+=(nodejs)
command -v npm >/dev/null || missing+=(npm)
if [ -z "${CHROMIUM:-}" ] && ! command -v chromium >/dev/null && ! command -v chromium-browser >/dev/null; then
  missing+=(chromium)
fi
[ -n "${FIREFOX:-}" ] || command -v firefox-esr >/dev/null || missing+=(firefox-esr)
for p in webkit2gtk-driver xvfb pulseaudio python3-gi gir1.2-webkit2-4.1; do
  installed "$p" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq "${missing[@]}" >/dev/null
fi

export PUPPETEER_SKIP_DOWNLOAD=1 PUPPETEER_SKIP_CHROME_DOWNLOAD=1 PUPPETEER_SKIP_CHROME_HEADLESS_SHELL_DOWNLOAD=1
stamp="$here/node_modules/.boxcats-lock"
if [ ! -f "$stamp" ] || ! cmp -s "$here/package-lock.json" "$stamp"; then
  (cd "$here" && npm ci --no-audit --no-fund --loglevel=error)
  cp "$here/package-lock.json" "$stamp"
fi
