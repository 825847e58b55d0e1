#!/usr/bin/env bash
# Takes docs/screenshot.png of the real window: under a virtual display,
# kestrine.exe opens docs/sample.c through its open dialog and checks it; and
# docs/screenshot-fixed.png just after Ctrl+. put the forgotten brace back.
#   scripts/screenshot.sh [BUILD_DIR]     (default build/win32)
set -euo pipefail
repo="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$repo/build/win32}" && pwd)"
work="$build/tests/e2e/screenshot"
mkdir -p "$work"

# Always the Wine session's virtual display: the picture must not show the
# user's desktop.
unset DISPLAY
"$repo/scripts/wine-run.sh" "$build/tests/e2e/kestrine_screenshot.exe" \
  --kestrine="$build/app/kestrine.exe" --artifacts="$work" \
  --sample="$repo/docs/sample.c" --out="$work/screenshot.bmp" --fixed="$work/screenshot-fixed.bmp"
convert "$work/screenshot.bmp" -strip "$repo/docs/screenshot.png"
convert "$work/screenshot-fixed.bmp" -strip "$repo/docs/screenshot-fixed.png"
echo "screenshot: wrote docs/screenshot.png and docs/screenshot-fixed.png" >&2
