#!/usr/bin/env bash
# Starts or stops the project's Wine session (see wine-env.sh), or runs a
# command inside one and stops it afterwards.
#   scripts/wine-session.sh start | stop | run COMMAND [ARGS...]
set -euo pipefail
source "$(dirname "$0")/wine-env.sh"
case "${1:-}" in
  start) kestrine_wine_session_start ;;
  stop) kestrine_wine_session_stop ;;
  run)
    shift
    kestrine_wine_session_start
    status=0
    "$@" || status=$?
    kestrine_wine_session_stop
    exit "$status"
    ;;
  *)
    echo "usage: $0 start | stop | run COMMAND [ARGS...]" >&2
    exit 2
    ;;
esac
