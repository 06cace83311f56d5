#!/usr/bin/env bash
# Plays the tour (hosts/headless/tour.gks) into a fresh folder and compares its screenshots with those
# of an earlier run: every screenshot must be within 1 unit on all but 0.2 % of its pixels. Make the
# earlier run with this script's --keep on the build before a change, or the tour itself with its
# out/tour/ folder renamed.
#
#   scripts/compare-tour.sh BEFORE_DIR [--keep DIR] [glimmerkin-shotdiff options...]
#
# With --keep the new screenshots stay in DIR (created), else in a temporary folder that is removed.
set -euo pipefail
cd "$(dirname "$0")/.."
[ $# -ge 1 ] || { echo "usage: scripts/compare-tour.sh BEFORE_DIR [--keep DIR] [shotdiff options...]" >&2; exit 2; }
before=$(realpath "$1")
shift
keep=""
if [ "${1:-}" = "--keep" ]; then
  keep=$2
  shift 2
fi
out=${keep:-$(mktemp -d)}
mkdir -p "$out"
out=$(realpath "$out")
[ -n "$keep" ] || trap 'rm -rf "$out"' EXIT
sed "s#out/tour/#$out/#g" hosts/headless/tour.gks > "$out/tour.gks"
build/bin/glimmerkin-headless --script "$out/tour.gks" --trace "$out/trace.jsonl" > /dev/null
build/bin/glimmerkin-shotdiff "$before" "$out" "$@"
