#!/usr/bin/env bash
# Runs the whole test suite: once as built (default preset); then the web build (web preset): the suites
# that draw nothing under node, and the page in headless Chromium against the headless host's tour; and
# once under AddressSanitizer and UndefinedBehaviorSanitizer (asan preset, which skips the benchmarks and
# shares the default build's generated assets), after a check that every C++ file is formatted. Exits
# non-zero on the first failure.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --web
scripts/check-format.sh
jobs=$(nproc)
start=$SECONDS

echo "== default build"
cmake --preset default >/dev/null
cmake --build --preset default -j "$jobs"
ctest --preset default -j "$jobs"

echo "== web build"
scripts/build-web-deps.sh
cmake --preset web >/dev/null
cmake --build --preset web -j "$jobs"
ctest --preset web -j "$jobs"
echo "== web page in headless Chromium"
/usr/bin/python3 hosts/web/page_test.py --build build-web/bin --headless build/bin/glimmerkin-headless \
  --tour hosts/headless/tour.gks --out out/web-tour

echo "== asan build"
cmake --preset asan >/dev/null
cmake --build --preset asan -j "$jobs"
ctest --preset asan -j "$jobs"

echo "== all tests passed in the three builds ($((SECONDS - start)) s)"
