#!/usr/bin/env bash
# Starts the real program, kestrine.exe, under the project's Wine prefix on
# the user's display.
#   scripts/run-window.sh [BUILD_DIR]     (default build/win32)
set -euo pipefail
repo="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$repo/build/win32}"
exe="$build/app/kestrine.exe"

if [ -z "${DISPLAY:-}" ]; then
  cat >&2 <<'MSG'
run-window: there is no display (DISPLAY is not set), so the window cannot be shown.
  Run it from a desktop session, or over "ssh -X"; or see the window without a
  display with "make screenshot" (writes docs/screenshot.png).
MSG
  exit 1
fi
if [ ! -f "$exe" ]; then
  echo "run-window: $exe is missing; build it with 'make win32'" >&2
  exit 1
fi

echo "run-window: starting $exe under Wine" >&2
exec "$repo/scripts/wine-run.sh" "$exe"
