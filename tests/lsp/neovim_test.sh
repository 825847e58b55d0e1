#!/usr/bin/env bash
# Neovim's built-in LSP client against kestrine-lsp, headless, on real files
# (see neovim_test.lua), set up by docs/editors/kestrine.lua, which must also
# be what docs/editors.md shows. Each FILE is copied with a '}' line deleted
# (lost_brace_cases.py).
#   tests/lsp/neovim_test.sh SERVER FILE...
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d "${TMPDIR:-/tmp}/kestrine-nvim.XXXXXX")"
trap 'rm -rf "$work"' EXIT
repo="$(cd "$here/../.." && pwd)"
setup="$repo/docs/editors/kestrine.lua"
python3 "$here/doc_shows_setup.py" "$setup" "$repo/docs/editors.md" lua
# The documented setup finds the server on PATH.
mkdir -p "$work/bin"
ln -s "$(cd "$(dirname "$1")" && pwd)/$(basename "$1")" "$work/bin/kestrine-lsp"
export PATH="$work/bin:$PATH"
shift
# One case a line: the original, the damaged copy, the deleted line's number.
KESTRINE_EDITOR_CASES="$(python3 "$here/lost_brace_cases.py" "$work" "$@")"
export KESTRINE_EDITOR_CASES
# Neovim names no locale to the server, which then speaks the user's
# language: English here, whatever the machine's locale.
export LC_ALL=C.UTF-8
unset LANGUAGE
# No user configuration, no swap files, no shada; Neovim's state in $work.
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_STATE_HOME="$work/state" XDG_CACHE_HOME="$work/cache"
timeout 60 nvim --headless --clean -n -i NONE -c "luafile $setup" -c "luafile $here/neovim_test.lua" </dev/null
