#!/usr/bin/env bash
# The speed of the real window under Wine (tests/e2e/window_bench.cpp), then
# the window on whole files of real C, the live diagnosis and the start-up
# beside a minimal dialog program (tests/e2e/window_size_bench.cpp).
#   scripts/bench-window.sh [BUILD_DIR] [ROUNDS] [SIZES]
# (default build/win32, 3 rounds, sizes "100000 1000000 10000000"). The real
# C files are the corpus' .c files (scripts/fetch-corpus.sh) in path order,
# concatenated and cut to each size.
set -euo pipefail
repo="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$repo/build/win32}" && pwd)"
rounds="${2:-3}"
sizes="${3:-100000 1000000 10000000}"
work="$build/tests/e2e/bench"
mkdir -p "$work"

unset DISPLAY
"$repo/scripts/wine-run.sh" "$build/tests/e2e/kestrine_window_bench.exe" \
  --kestrine="$build/app/kestrine.exe" --artifacts="$work" --rounds="$rounds"

bash "$repo/scripts/fetch-corpus.sh"
corpus="${KESTRINE_CORPUS_DIR:-$HOME/.cache/kestrine/corpus}"
largest="$(echo "$sizes" | tr ' ' '\n' | sort -n | tail -n 1)"
all="$work/real_c_all.c"
# head ends the pipe once it has its bytes, and cat dies of it: that is no
# failure, but too short a corpus is.
(
  set +o pipefail
  cut -f6 "$corpus/MANIFEST" | while read -r folder; do
    find "$folder" -name '*.c' -type f | LC_ALL=C sort
  done | xargs cat 2>/dev/null | head -c "$largest" >"$all"
)
if [ "$(stat -c %s "$all")" -lt "$largest" ]; then
  echo "bench-window: the corpus' .c files hold fewer than $largest bytes" >&2
  exit 1
fi
files=()
for size in $sizes; do
  head -c "$size" "$all" >"$work/real_c_$size.c"
  files+=("$work/real_c_$size.c")
done
"$repo/scripts/wine-run.sh" "$build/tests/e2e/kestrine_window_size_bench.exe" \
  --kestrine="$build/app/kestrine.exe" --artifacts="$work" --minimal="$build/tests/e2e/minimal_dialog.exe" \
  --rounds="$rounds" "${files[@]}"
