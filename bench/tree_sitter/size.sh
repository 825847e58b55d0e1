#!/usr/bin/env bash
# What tree-sitter's runtime and C grammar weigh in the 32-bit Windows build:
# the objects of lib.c and parser.c compiled for size with mingw-w64, and how
# much a stripped executable that parses one string grows by (size_main.c
# with and without them).
#
#   bench/tree_sitter/size.sh [TREE_SITTER_DIR]
#
# TREE_SITTER_DIR is where scripts/fetch-tree-sitter.sh put the sources.
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
dir="${1:-${KESTRINE_TREE_SITTER_DIR:-$HOME/.cache/kestrine/tree-sitter}}"
runtime="$dir/tree-sitter-0.21.1/vendor/tree-sitter/lib"
grammar="$dir/tree-sitter-c-0.21.4/src"
cc="${CC_WIN32:-i686-w64-mingw32-gcc}"
strip="${STRIP_WIN32:-i686-w64-mingw32-strip}"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT

"$cc" -Os -w -c -I"$runtime/include" -I"$runtime/src" "$runtime/src/lib.c" -o "$out/lib.o"
"$cc" -Os -w -c -I"$grammar" "$grammar/parser.c" -o "$out/parser.o"
"$cc" -Os -c -DWITH_TREE_SITTER -I"$runtime/include" "$here/size_main.c" -o "$out/main_ts.o"
"$cc" -Os -c "$here/size_main.c" -o "$out/main_plain.o"
"$cc" -Os -static "$out/main_ts.o" "$out/lib.o" "$out/parser.o" -o "$out/with.exe"
"$cc" -Os -static "$out/main_plain.o" -o "$out/without.exe"
"$strip" "$out/with.exe" "$out/without.exe"

bytes() { stat -c %s "$1"; }
section_total() { i686-w64-mingw32-size "$1" | awk 'NR == 2 { print $1 + $2 + $3 }'; }
echo "compiler: $("$cc" --version | head -n 1)"
printf '%-34s %10s %18s\n' "" "file bytes" "text+data+bss"
printf '%-34s %10d %18d\n' "lib.o (runtime, -Os)" "$(bytes "$out/lib.o")" "$(section_total "$out/lib.o")"
printf '%-34s %10d %18d\n' "parser.o (C grammar, -Os)" "$(bytes "$out/parser.o")" "$(section_total "$out/parser.o")"
printf '%-34s %10d\n' "stripped exe without tree-sitter" "$(bytes "$out/without.exe")"
printf '%-34s %10d\n' "stripped exe with tree-sitter" "$(bytes "$out/with.exe")"
printf '%-34s %10d\n' "growth" "$(( $(bytes "$out/with.exe") - $(bytes "$out/without.exe") ))"
