#!/usr/bin/env bash
# Fails when a C++ file of the tree is not in the layout `.clang-format` gives, or has a line over 120
# columns. The formatter is pinned (Debian's clang-format 14): another version lays some lines out
# differently. `scripts/check-format.sh --fix` formats the files in place.
set -euo pipefail
cd "$(dirname "$0")/.."
formatter=clang-format-14
if ! command -v "$formatter" >/dev/null 2>&1; then
  echo "check-format: $formatter not found (scripts/install-deps.sh installs it)" >&2
  exit 1
fi
mapfile -d '' files < <(git ls-files -z --cached --others --exclude-standard -- '*.cpp' '*.h')
if [ "${1:-}" = "--fix" ]; then
  printf '%s\0' "${files[@]}" | xargs -0 -P "$(nproc)" -n 32 "$formatter" -i
  exit 0
fi
bad=$(printf '%s\0' "${files[@]}" | xargs -0 -P "$(nproc)" -n 32 "$formatter" --dry-run 2>&1 |
      sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: warning: code should be clang-formatted.*/\1/p' | sort -u)
long=$(printf '%s\0' "${files[@]}" | xargs -0 awk 'length > 120 { print FILENAME ":" FNR }')
if [ -n "$bad" ] || [ -n "$long" ]; then
  [ -z "$bad" ] || printf 'not formatted: %s\n' $bad >&2
  [ -z "$long" ] || printf 'over 120 columns: %s\n' $long >&2
  echo "check-format: run scripts/check-format.sh --fix (and shorten the long lines by hand)" >&2
  exit 1
fi
echo "check-format: ${#files[@]} files formatted"
