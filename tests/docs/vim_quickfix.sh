#!/usr/bin/env bash
# The real Vim (Neovim) reads kestrine-check's lines as it reads gcc's:
# with its default 'errorformat', the quickfix list's valid entries are the
# error and note lines, at their file, line and column, and the source
# snippets under them are not taken for places. Then the same with
# --no-source, which must give the same entries.
#   vim_quickfix.sh KESTRINE_CHECK
set -euo pipefail
check="$1"
# kestrine-check speaks the user's language: English here, whatever the
# machine's locale.
export LC_ALL=C.UTF-8
unset LANGUAGE
root="$(cd "$(dirname "$0")/../.." && pwd)"
work="$(mktemp -d "${TMPDIR:-/tmp}/kestrine-vim.XXXXXX")"
trap 'rm -rf "$work"' EXIT
cd "$root"
expected='docs/forgotten_brace.c|11|5| error: missing '"'}'"' ('"'{'"' at 8:30 is never closed)
docs/forgotten_brace.c|8|30| note: '"'{'"' opened here; the missing '"'}'"' is placed by the indentation (confidence: high)
docs/forgotten_brace.c|18|41| error: missing '"')'"' ('"'('"' at 18:15 is never closed)
docs/forgotten_brace.c|20|1| note: expected '"')'"' before this '"'}'"'
docs/forgotten_brace.c|18|15| note: '"'('"' opened here; the missing '"')'"' is placed where the expression ends (confidence: high)'
for args in "" "--no-source" "--color=never"; do
  # shellcheck disable=SC2086
  "$check" $args docs/forgotten_brace.c >"$work/out.txt" || [ $? -eq 1 ]
  nvim --headless -u NONE -i NONE -n \
    -c "cgetfile $work/out.txt" \
    -c "call writefile(map(filter(getqflist(), 'v:val.valid'), 'bufname(v:val.bufnr).\"|\".v:val.lnum.\"|\".v:val.col.\"|\".v:val.text'), '$work/qf.txt')" \
    -c "qall!" </dev/null >/dev/null 2>&1
  got="$(cat "$work/qf.txt")"
  if [ "$got" != "$expected" ]; then
    echo "vim_quickfix: kestrine-check $args: Vim's quickfix list is" >&2
    printf '%s\n' "$got" >&2
    echo "1 passed, 1 failed"
    exit 1
  fi
done
echo "vim_quickfix: Vim's default errorformat takes the error and note lines, with and without snippets"
echo "1 passed, 0 failed"
