#!/usr/bin/env bash
# The shell completions of kestrine-check, in the real shells: bash and fish
# complete options and their values; zsh loads the completion function.
set -euo pipefail
install="$(cd "$(dirname "$0")/../../cli/install" && pwd)"
failed=0
expect() {  # WHAT GOT WANTED: WANTED must be among GOT's words
  if ! grep -qxF -- "$3" <<<"$2"; then
    echo "completions: $1: '$3' not offered; got: $(tr '\n' ' ' <<<"$2")" >&2
    failed=1
  fi
}

bash_complete() {  # WORDS...: what bash offers for the last word
  bash -c 'source "$1"; shift; COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); _kestrine_check; printf "%s\n" "${COMPREPLY[@]}"' \
    _ "$install/kestrine-check.bash" "$@"
}
expect "bash, an option" "$(bash_complete kestrine-check --for)" "--format"
expect "bash, a format" "$(bash_complete kestrine-check --format js)" "json"
expect "bash, a colour" "$(bash_complete kestrine-check --color=ne)" "--color=never"

fish_complete() { fish -c "source $install/kestrine-check.fish; complete -C'$1'" | cut -f1; }
expect "fish, an option" "$(fish_complete 'kestrine-check --no-s')" "--no-source"
expect "fish, a format" "$(fish_complete 'kestrine-check --format ')" "sarif"

if ! zsh -fc "autoload -Uz compinit; compinit -u -d /dev/null; fpath=($install \$fpath); autoload -Uz _kestrine-check; whence -w _kestrine-check" |
  grep -q function; then
  echo "completions: zsh does not load _kestrine-check" >&2
  failed=1
fi
zsh -n "$install/_kestrine-check" || failed=1

if [ "$failed" -eq 0 ]; then echo "1 passed, 0 failed"; else echo "0 passed, 1 failed"; fi
exit "$failed"
