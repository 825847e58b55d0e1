#!/usr/bin/env bash
# Runs a Windows console program in the project's Wine session with the
# caller's standard input and output, for programs that talk through them
# (kestrine-lsp.exe and its scripted client).
#   scripts/wine-stdio.sh PROGRAM.exe [ARGS...]
#
# The session is started first, from processes of its own, so that Wine's
# services hold no pipe of the caller's open.
set -euo pipefail
source "$(dirname "$0")/wine-env.sh"
kestrine_wine_session_start
exec wine "$@"
