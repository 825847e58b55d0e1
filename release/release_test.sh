#!/usr/bin/env bash
# The release test: installs the release silently into a fresh Wine prefix
# (a copy of the project's prepared prefix that nothing was ever installed
# into), checks it, uninstalls it silently and checks that nothing is left.
# The checks are release_test.cpp's, run inside Wine step by step.
#   release/release_test.sh SETUP.exe RELEASE_TEST.exe WORK_DIR
set -euo pipefail
setup="$1"
tests="$2"
work="$3"
if [ ! -f "$setup" ]; then
  echo "release_test: $setup is missing; build the release with 'make dist'" >&2
  exit 1
fi

export KESTRINE_WINEPREFIX="$work/prefix"
source "$(dirname "$0")/../scripts/wine-env.sh"
rm -rf "$WINEPREFIX"
finish() {
  local status=$?
  wineserver -k >/dev/null 2>&1 || true
  if [ "$status" -eq 0 ]; then rm -rf "$WINEPREFIX"; else echo "release_test: the prefix stays for a look: $WINEPREFIX" >&2; fi
}
trap finish EXIT
kestrine_wine_session_start

# Output through a file, shown as it comes (kestrine_wine_shown, wine-env.sh).
out="$work/output.txt"
step() {
  local status=0
  echo "release_test: $1" >&2
  shift
  kestrine_wine_shown "$out" "$@" || status=$?
  return "$status"
}
step "a fresh system" "$tests" --gtest_filter='ReleaseBeforeInstall.*'
step "silent install: ${setup##*/} /S" "$(winepath_of "$setup")" /S
# The uninstall is checked also when the installed release was found wanting.
failed=0
step "installed" "$tests" --gtest_filter='ReleaseInstalled.*' || failed=1
step "silent uninstall" "$tests" --gtest_filter='ReleaseUninstalled.*' || failed=1
exit "$failed"
