#!/usr/bin/env bash
# Runs a Windows program in the project's Wine session (started when needed,
# left running for the next program). CTest uses it to run the Windows tests.
#   scripts/wine-run.sh PROGRAM.exe [ARGS...]
#
# The program's output goes through a file, shown as it comes
# (kestrine_wine_shown in wine-env.sh says why).
set -euo pipefail
source "$(dirname "$0")/wine-env.sh"
kestrine_wine_session_start
out="$(mktemp)"
trap 'rm -f "$out"' EXIT
status=0
kestrine_wine_shown "$out" "$@" || status=$?
exit "$status"
