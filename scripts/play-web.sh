#!/usr/bin/env bash
# Builds Glimmerkin for the web browser (installing what is missing, with sudo when not root: emscripten,
# Chromium, the C libraries built for wasm from Debian's sources) and serves it on 127.0.0.1, printing
# the address to open. Without a display ($DISPLAY and $WAYLAND_DISPLAY unset) it plays the tour in
# headless Chromium instead and writes its screenshots to out/web-tour/.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
jobs=$(nproc)

scripts/install-deps.sh --web
cmake --preset default >/dev/null
cmake --build --preset default -j "$jobs" --target assets
scripts/build-web-deps.sh >/dev/null
cmake --preset web >/dev/null
cmake --build --preset web -j "$jobs" --target glimmerkin-web

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  echo "Open the address below in a browser (the mouse or a finger plays; Escape or Backspace is the back key)."
  exec /usr/bin/python3 hosts/web/serve.py build-web/bin "${PORT:-8021}"
fi
echo "No display found; playing the tour in headless Chromium instead."
rm -rf out/web-tour
/usr/bin/python3 hosts/web/page_test.py --play-only --build build-web/bin --tour hosts/headless/tour.gks \
  --out "$root/out/web-tour"
