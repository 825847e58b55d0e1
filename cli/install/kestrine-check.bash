# bash completion for kestrine-check
_kestrine_check() {
  local cur prev
  cur="${COMP_WORDS[COMP_CWORD]}"
  prev="${COMP_WORDS[COMP_CWORD-1]}"
  case "$prev" in
    --format) COMPREPLY=($(compgen -W "text json sarif github" -- "$cur")); return ;;
    --lang) COMPREPLY=($(compgen -W "en zh" -- "$cur")); return ;;
    --column-unit) COMPREPLY=($(compgen -W "byte display" -- "$cur")); return ;;
    --line-end) COMPREPLY=($(compgen -W "crlf lf" -- "$cur")); return ;;
    --max-errors|-j|--jobs|--ext|--exclude) return ;;
    --files-from) COMPREPLY=($(compgen -f -- "$cur")); return ;;
  esac
  case "$cur" in
    --color=*) COMPREPLY=($(compgen -P "--color=" -W "auto always never" -- "${cur#--color=}")); return ;;
    -*)
      COMPREPLY=($(compgen -W "--format --color --color= --no-source --lang --max-errors --column-unit
        --diagnostics --ext --exclude --files-from --null -0 -j --jobs --report --as-is --utf8 --number
        --strip --line-end --help --version" -- "$cur"))
      return ;;
  esac
  COMPREPLY=($(compgen -f -X '!*.[ch]' -- "$cur") $(compgen -d -- "$cur"))
}
complete -o filenames -F _kestrine_check kestrine-check
