#!/usr/bin/env bash
# Neovim's built-in LSP client against kestrine-lsp, headless, on real files
# (see neovim_test.lua).
#   tests/lsp/neovim_test.sh SERVER FILE...
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d "${TMPDIR:-/tmp}/kestrine-nvim.XXXXXX")"
trap 'rm -rf "$work"' EXIT
export KESTRINE_LSP="$1"
shift
export KESTRINE_LSP_FILES="$*" KESTRINE_LSP_WORK="$work"
# No user configuration, no swap files, no shada; Neovim's state in $work.
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_STATE_HOME="$work/state" XDG_CACHE_HOME="$work/cache"
timeout 60 nvim --headless --clean -n -i NONE -c "luafile $here/neovim_test.lua" </dev/null
