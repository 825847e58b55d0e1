#!/usr/bin/env bash
# The picture of docs/editors.md: Neovim, set up by docs/editors/kestrine.lua,
# on docs/forgotten_brace.c under tmux, the cursor on the diagnosed line and
# its diagnostic open in a float; the screen captured with its colours (tmux capture-pane -e)
# and rendered to docs/editors-neovim.png (scripts/ansi_to_png.py).
#   scripts/screenshot-neovim.sh [KESTRINE_LSP]   (default: the native build's)
set -euo pipefail
repo="$(cd "$(dirname "$0")/.." && pwd)"
server="${1:-$repo/build/native/lsp/kestrine-lsp}"
work="$(mktemp -d "${TMPDIR:-/tmp}/kestrine-shot.XXXXXX")"
socket="kestrine-shot-$$"
cleanup() { tmux -L "$socket" kill-server 2>/dev/null || true; rm -rf "$work"; }
trap cleanup EXIT
mkdir -p "$work/bin"
ln -s "$(cd "$(dirname "$server")" && pwd)/$(basename "$server")" "$work/bin/kestrine-lsp"
cp "$repo/docs/forgotten_brace.c" "$work/"
columns=92 rows=26
# The server in the foreground of a background job (tmux -D): it then needs
# no daemon(), which some containers refuse.
tmux -D -L "$socket" -f /dev/null </dev/null >/dev/null 2>&1 &
sleep 1
tmux -L "$socket" new-session -d -s shot -x "$columns" -y "$rows" -c "$work" \
  env PATH="$work/bin:$PATH" TERM=tmux-256color XDG_STATE_HOME="$work" XDG_DATA_HOME="$work" \
  nvim --clean -n -i NONE --cmd "luafile $repo/docs/editors/kestrine.lua" \
  -c 'set number termguicolors signcolumn=yes' -c 'highlight NormalFloat guibg=#303446 guifg=#d4d4d4' forgotten_brace.c
# Wait for the diagnostics (their virtual text), then go to the first and open it in a float.
for _ in $(seq 100); do
  tmux -L "$socket" capture-pane -t shot -p | grep -q "missing '}'" && break
  sleep 0.1
done
tmux -L "$socket" send-keys -t shot ':11' Enter '4|' ':lua vim.diagnostic.open_float()' Enter
sleep 1
tmux -L "$socket" capture-pane -t shot -e -p >"$work/screen.txt"
python3 "$repo/scripts/ansi_to_png.py" "$work/screen.txt" "$repo/docs/editors-neovim.png" "$columns" "$rows"
echo "screenshot-neovim: wrote docs/editors-neovim.png"
