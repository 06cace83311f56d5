#!/usr/bin/env bash
# The monkey run, as long as you like: the game under random touches, keys, app events and Java-side
# notifications on every screen of its screen table, on headless GL. It says its seed first; give the
# same seed to repeat a run exactly.
#
#   scripts/monkey.sh [--asan] [--frames N] [--seed N] [more glimmerkin-monkey options]
#
# --asan runs the AddressSanitizer + UndefinedBehaviorSanitizer build (any report ends the run).
# Frames default to 100,000 (about 5 minutes; under --asan about 20). Exits as the monkey does: 0
# passed, 1 failed, and on a hang or a crash with the process's own status.
set -euo pipefail
cd "$(dirname "$0")/.."

preset=default
bin=build/bin
frames=100000
args=()
while [ $# -gt 0 ]; do
  case "$1" in
    --asan) preset=asan; bin=build-asan/bin ;;
    --frames) frames=${2:?--frames needs a number}; shift ;;
    *) args+=("$1") ;;
  esac
  shift
done

scripts/install-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default -j 4 --target assets glimmerkin-monkey
if [ "$preset" = asan ]; then
  cmake --preset asan >/dev/null
  cmake --build --preset asan -j 4 --target glimmerkin-monkey
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
fi
exec "$bin/glimmerkin-monkey" --frames "$frames" "${args[@]}"
