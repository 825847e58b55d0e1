#!/usr/bin/env bash
# Emacs' eglot against kestrine-lsp, in batch mode, on real C files (see
# eglot_test.el), set up by docs/editors/kestrine-eglot.el, which must also be
# what docs/editors.md shows. Each FILE, a path in the real C corpus
# (scripts/fetch-corpus.sh; the folder in $KESTRINE_CORPUS_DIR, else
# ~/.cache/kestrine/corpus), is copied with a '}' line deleted
# (lost_brace_cases.py).
#   tests/lsp/eglot_test.sh SERVER FILE...
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d "${TMPDIR:-/tmp}/kestrine-eglot.XXXXXX")"
trap 'rm -rf "$work"' EXIT
repo="$(cd "$here/../.." && pwd)"
setup="$repo/docs/editors/kestrine-eglot.el"
python3 "$here/doc_shows_setup.py" "$setup" "$repo/docs/editors.md" elisp
# The documented setup finds the server on PATH.
mkdir -p "$work/bin" "$work/home" "$work/files"
ln -s "$(cd "$(dirname "$1")" && pwd)/$(basename "$1")" "$work/bin/kestrine-lsp"
export PATH="$work/bin:$PATH"
shift
corpus="${KESTRINE_CORPUS_DIR:-$HOME/.cache/kestrine/corpus}"
if [ ! -f "$corpus/MANIFEST" ]; then
  echo "eglot_test: no corpus in $corpus: run scripts/fetch-corpus.sh (make test does)" >&2
  exit 1
fi
# One case a line: the original, the damaged copy, the deleted line's number.
KESTRINE_EDITOR_CASES="$(python3 "$here/lost_brace_cases.py" "$work/files" "${@/#/$corpus/}")"
export KESTRINE_EDITOR_CASES
# Eglot names no locale to the server, which then speaks the user's
# language: English here, whatever the machine's locale.
export LC_ALL=C.UTF-8
unset LANGUAGE
# No user configuration; Emacs' state (~/.emacs.d, the list of projects) in $work.
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config"
# Batch mode neither activates the installed packages nor reads init.el: the
# first --eval activates them as Emacs does before init.el, then the setup is
# loaded as init.el would load it. Emacs ends the server when it ends; the
# timeout (above the test's own waits: two of 10 s at most for each file)
# ends Emacs if it hangs.
limit=$((30 + 20 * $#))
status=0
timeout -k 5 "$limit" emacs --batch --eval '(package-activate-all)' -l "$setup" -l "$here/eglot_test.el" </dev/null || status=$?
if [ "$status" -eq 124 ] || [ "$status" -eq 137 ]; then
  echo "eglot_test: Emacs did not end within $limit s and was stopped" >&2
fi
exit "$status"
