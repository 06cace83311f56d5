#!/usr/bin/env bash
# Sets up and plays Glimmerkin on a Debian machine: installs what is missing (with sudo when not root),
# builds the game and generates its assets, then opens the game window when there is a display, or
# otherwise plays the tour (scripts/tour.sh: its progress, then the contact sheet of its screenshots).
# Arguments go to the window host.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)" --target assets glimmerkin-headless glimmerkin-desktop \
  glimmerkin-contact-sheet

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  echo "Opening the game window (left mouse button = finger, Escape or Backspace = back key)."
  if build/bin/glimmerkin "$@"; then
    exit 0
  fi
  echo "The window could not open here; playing the tour instead." >&2
else
  echo "No display found; playing the tour instead of opening a window."
fi
exec scripts/tour.sh
