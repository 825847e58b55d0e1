#!/usr/bin/env bash
# Runs every libFuzzer target of the fuzz build for a bounded time.
#
#   scripts/run-fuzz.sh [SECONDS] [BUILD_DIR]
#
# Each target NAME (BUILD_DIR/tests/fuzz/NAME, default build/fuzz) runs for
# SECONDS (default 30) on a temporary copy of its seed corpus
# tests/fuzz/corpus/NAME, so the checked-in corpus never changes. Fails when a
# target is missing or any run finds a crash, a sanitizer error, a broken
# invariant, a leak or a timeout; the reproducer is kept and its path printed.
# Builds nothing itself (make test-fuzz builds first).
set -euo pipefail

seconds="${1:-30}"
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${2:-$root/build/fuzz}"
corpora="$root/tests/fuzz/corpus"

work="$(mktemp -d "${TMPDIR:-/tmp}/kestrine-fuzz.XXXXXX")"
keep_work=0
cleanup() { [ "$keep_work" -eq 1 ] || rm -rf "$work"; }
trap cleanup EXIT

shopt -s nullglob
targets=("$corpora"/*/)
if [ "${#targets[@]}" -eq 0 ]; then
  echo "run-fuzz: no seed corpus under $corpora" >&2
  exit 1
fi

status=0
for seeds in "${targets[@]}"; do
  name="$(basename "$seeds")"
  fuzzer="$build/tests/fuzz/$name"
  if [ ! -x "$fuzzer" ]; then
    echo "run-fuzz: $fuzzer is missing (build the fuzz preset first)" >&2
    status=1
    continue
  fi
  mkdir -p "$work/$name/corpus" "$work/$name/artifacts"
  cp -R "$seeds". "$work/$name/corpus/"
  echo "run-fuzz: $name for ${seconds}s"
  if "$fuzzer" -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 -print_final_stats=1 \
      -artifact_prefix="$work/$name/artifacts/" "$work/$name/corpus" >"$work/$name/log" 2>&1; then
    grep -E '^(Done|stat::number_of_executed_units|stat::new_units_added)' "$work/$name/log" || true
  else
    echo "run-fuzz: $name FAILED; its log:" >&2
    tail -n 60 "$work/$name/log" >&2
    echo "run-fuzz: reproducer(s) kept in $work/$name/artifacts/" >&2
    keep_work=1
    status=1
  fi
done

if [ "$status" -eq 0 ]; then
  echo "run-fuzz: all targets ran ${seconds}s without a crash"
fi
exit "$status"
