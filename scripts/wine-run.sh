#!/usr/bin/env bash
# Runs a Windows program under the project's Wine prefix, on a virtual display
# when none is set. CTest uses it to run the Windows tests.
#   scripts/wine-run.sh PROGRAM.exe [ARGS...]
set -euo pipefail
source "$(dirname "$0")/wine-env.sh"
kestrine_wine_prepare
kestrine_with_display wine "$@"
