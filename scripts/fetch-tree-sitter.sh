#!/usr/bin/env bash
# Puts the C sources of tree-sitter's runtime and of its C grammar under
# ~/.cache/kestrine/tree-sitter (or $KESTRINE_TREE_SITTER_DIR), for the
# measurement tool bench/tree_sitter (cmake -DKESTRINE_TREE_SITTER=ON):
#
#   tree-sitter-0.21.1/    the npm package "tree-sitter", whose
#                          vendor/tree-sitter/lib holds the runtime (lib.c)
#   tree-sitter-c-0.21.4/  the npm package "tree-sitter-c", whose src holds
#                          the generated grammar (parser.c, ABI 14)
#
# The packages are taken with `npm pack` and unpacked: no install script of
# theirs runs, nothing is built. tree-sitter-c 0.24 is ABI 15, which the
# 0.21 runtime does not read: keep the two versions together.
set -euo pipefail

RUNTIME_VERSION=0.21.1
GRAMMAR_VERSION=0.21.4
DEST="${KESTRINE_TREE_SITTER_DIR:-$HOME/.cache/kestrine/tree-sitter}"

mkdir -p "$DEST"
cd "$DEST"

unpack() {
  local name="$1" version="$2"
  local dir="$name-$version"
  if [[ -d "$dir" ]]; then
    echo "$DEST/$dir: there already"
    return
  fi
  local tarball="$name-$version.tgz"
  [[ -f "$tarball" ]] || npm pack --silent "$name@$version" >/dev/null
  mkdir -p "$dir.tmp"
  tar -xzf "$tarball" -C "$dir.tmp" --strip-components=1
  mv "$dir.tmp" "$dir"
  echo "$DEST/$dir"
}

unpack tree-sitter "$RUNTIME_VERSION"
unpack tree-sitter-c "$GRAMMAR_VERSION"

test -f "$DEST/tree-sitter-$RUNTIME_VERSION/vendor/tree-sitter/lib/src/lib.c"
test -f "$DEST/tree-sitter-c-$GRAMMAR_VERSION/src/parser.c"
