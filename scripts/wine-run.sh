#!/usr/bin/env bash
# Runs a Windows program in the project's Wine session (started when needed,
# left running for the next program). CTest uses it to run the Windows tests.
#   scripts/wine-run.sh PROGRAM.exe [ARGS...]
set -euo pipefail
source "$(dirname "$0")/wine-env.sh"
kestrine_wine_session_start
exec wine "$@"
