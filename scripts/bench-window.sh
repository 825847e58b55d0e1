#!/usr/bin/env bash
# The speed of the real window under Wine (see tests/e2e/window_bench.cpp).
#   scripts/bench-window.sh [BUILD_DIR] [ROUNDS]   (default build/win32, 3)
set -euo pipefail
repo="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$repo/build/win32}" && pwd)"
work="$build/tests/e2e/bench"
mkdir -p "$work"

unset DISPLAY
"$repo/scripts/wine-run.sh" "$build/tests/e2e/kestrine_window_bench.exe" \
  --kestrine="$build/app/kestrine.exe" --artifacts="$work" --rounds="${2:-3}"
