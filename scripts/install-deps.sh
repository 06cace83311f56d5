#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, run and test. Safe to run again.
# With --web also what the browser build needs: emscripten, the tools that unpack Debian's source
# packages of the C libraries it builds for wasm, and headless Chromium with a DevTools client for the
# page test.
set -euo pipefail
packages=(
  build-essential cmake ninja-build pkg-config
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  libpng-dev libjpeg62-turbo-dev libpugixml-dev libcairo2-dev
  libegl-dev libgles-dev libegl-mesa0 libgl1-mesa-dri
  libsdl2-dev libsdl2-mixer-dev libfontconfig-dev nlohmann-json3-dev
  espeak-ng lame libespeak-ng-dev libmp3lame-dev fonts-dejavu-core
  default-jdk-headless
  xvfb xauth
  clang-format-14
)
if [ "${1:-}" = "--web" ]; then
  packages+=(emscripten dpkg-dev chromium python3-websocket)
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi
if ! command -v apt-get >/dev/null 2>&1; then
  echo "install-deps: apt-get not found; install these Debian packages by hand: ${missing[*]}" >&2
  exit 1
fi
sudo=""
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null 2>&1; then
    echo "install-deps: not root and no sudo; as root run: apt-get install ${missing[*]}" >&2
    exit 1
  fi
  sudo="sudo"
fi
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
