#!/usr/bin/env bash
# Runs a Windows program in the project's Wine session (started when needed,
# left running for the next program). CTest uses it to run the Windows tests.
#   scripts/wine-run.sh PROGRAM.exe [ARGS...]
#
# The program's output goes through a file: Wine's services, which the first
# program of a session starts, would otherwise inherit our standard output and
# keep whoever reads it (CTest, CI) waiting for its end long after the program
# has exited.
set -euo pipefail
source "$(dirname "$0")/wine-env.sh"
kestrine_wine_session_start
out="$(mktemp)"
trap 'rm -f "$out"' EXIT
status=0
wine "$@" </dev/null >"$out" 2>&1 || status=$?
cat "$out"
exit "$status"
