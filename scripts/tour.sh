#!/usr/bin/env bash
# Plays the tour without a window: builds the game, its assets and the tools (default preset), then
# plays hosts/headless/tour.gks, which visits every screen, saying each screenshot as it is taken, and
# puts every screenshot on one labelled picture, out/tour/contact.png. Screenshots, node dumps and the
# trace land in out/tour/ (emptied first). Arguments go to the headless host (--seed N, say).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
tour=hosts/headless/tour.gks

cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)" --target assets glimmerkin-headless glimmerkin-contact-sheet

rm -rf out/tour
build/bin/glimmerkin-headless --script "$tour" --trace out/tour/trace.jsonl --progress "$@"

# The screenshots in the order the tour took them.
shots=()
while read -r command path; do
  if [ "$command" = shot ]; then shots+=("$path"); fi
done < "$tour"
echo "The tour visited every screen: screenshots, node dumps and the trace are in $root/out/tour/."
build/bin/glimmerkin-contact-sheet --out out/tour/contact.png "${shots[@]}"
