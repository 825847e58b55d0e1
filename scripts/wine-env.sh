# Sourced by the scripts that run Windows programs: the project's private Wine
# prefix (inside the build tree) and one long-lived Wine session around it.
#
#   source scripts/wine-env.sh && kestrine_wine_session_start
#
# A session is a virtual display (when DISPLAY is unset) and a persistent
# wineserver, shared by every program run until kestrine_wine_session_stop:
# Wine's services start once instead of for every program.
#
# Settings: KESTRINE_WINEPREFIX (the prefix folder), KESTRINE_LOCALE
# (zh_CN.UTF-8 by default, which gives the ANSI code page 936; en_US.UTF-8
# gives an English system), KESTRINE_WINE_TEMPLATE (a prepared prefix that new
# prefixes are copied from, by default in the user's cache folder).

kestrine_repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
kestrine_wine_dir="$kestrine_repo/build/wine"
export WINEPREFIX="${KESTRINE_WINEPREFIX:-$kestrine_wine_dir/prefix}"
export WINEARCH=win32
export WINEDEBUG="${WINEDEBUG:--all}"
# No Mono or Gecko (the program needs neither, and their installers would
# ask), no menu entries on the host, and no debugger started for a program
# that crashes (it would wait for someone to look).
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml,winemenubuilder.exe=;winedbg.exe=d}"
# Debian ships no compiled zh_CN locale: the project compiles its own.
export LOCPATH="$kestrine_wine_dir/locale"
kestrine_make_locales() {
  mkdir -p "$LOCPATH"
  local locale
  for locale in zh_CN en_US; do
    [ -d "$LOCPATH/$locale.UTF-8" ] || localedef -i "$locale" -f UTF-8 "$LOCPATH/$locale.UTF-8" >/dev/null 2>&1 || true
  done
}
kestrine_make_locales
export LC_ALL="${KESTRINE_LOCALE:-zh_CN.UTF-8}"
unset LANG LANGUAGE
kestrine_wine_template="${KESTRINE_WINE_TEMPLATE:-${XDG_CACHE_HOME:-$HOME/.cache}/kestrine/wine-prefix-v2}"
kestrine_session_file="$kestrine_wine_dir/session"

# Makes a prefix at $1 from nothing: boot it, then set what the tests need.
kestrine_make_prefix() {
  local prefix="$1" reg="$1.reg"
  rm -rf "$prefix"
  mkdir -p "$(dirname "$prefix")"
  # Without a window manager every hidden window would stall ~2 s. The dialog
  # font gets full strokes from a font that has the Chinese glyphs, and one
  # whose ASCII is fixed-width, as SimSun's is on Windows: indented C lines up
  # as it does there. (Bump the template's version above when this changes,
  # so that no prefix made before is copied.)
  printf '%s\r\n' 'Windows Registry Editor Version 5.00' '' \
    '[HKEY_CURRENT_USER\Software\Wine\X11 Driver]' '"Managed"="N"' '' \
    '[HKEY_LOCAL_MACHINE\Software\Microsoft\Windows NT\CurrentVersion\FontSubstitutes]' \
    '"宋体"="WenQuanYi Zen Hei Mono"' '"SimSun"="WenQuanYi Zen Hei Mono"' '' |
    iconv -f UTF-8 -t UTF-16LE | { printf '\xff\xfe'; cat; } >"$reg"
  WINEPREFIX="$prefix" wineboot -i >/dev/null 2>&1
  WINEPREFIX="$prefix" wine regedit /S "$(winepath_of "$reg")" >/dev/null 2>&1
  WINEPREFIX="$prefix" wineserver -w
  rm -f "$reg"
  touch "$prefix/.kestrine-ready"
}

winepath_of() { echo "Z:${1//\//\\}"; }

# Wine's own fonts (Marlett draws the title bar's buttons, Tahoma is the
# dialogs' shell font) are not found from this Wine's prefixes unless they
# stand in the prefix's Fonts folder: link them there.
kestrine_link_wine_fonts() {
  local fonts="$1/drive_c/windows/Fonts" font
  mkdir -p "$fonts"
  for font in /usr/share/wine/fonts/*; do
    [ -e "$font" ] && [ ! -e "$fonts/${font##*/}" ] && ln -s "$font" "$fonts/" || true
  done
}

# Whether the session's display is still there (or the caller brought one).
kestrine_session_alive() {
  [ -f "$kestrine_session_file" ] || return 1
  local caller_display="${DISPLAY:-}"
  # shellcheck disable=SC1090
  source "$kestrine_session_file"
  [ -z "$caller_display" ] || export DISPLAY="$caller_display"
  [ -z "${KESTRINE_XVFB_PID:-}" ] || kill -0 "$KESTRINE_XVFB_PID" 2>/dev/null
}

# The processes it starts do not inherit the lock's descriptor: were this
# shell killed before it unlocks, they would hold the lock for the session's
# lifetime and every later start would wait for ever.
kestrine_wine_session_start() {
  mkdir -p "$kestrine_wine_dir"
  exec 9>"$kestrine_wine_dir/.lock"
  flock 9
  if ! kestrine_session_alive; then
    local xvfb_pid=""
    if [ -z "${DISPLAY:-}" ]; then
      local fd_file="$kestrine_wine_dir/display"
      rm -f "$fd_file"
      setsid Xvfb -displayfd 8 -screen 0 1280x1024x24 -nolisten tcp 8>"$fd_file" 9>&- </dev/null >/dev/null 2>&1 &
      xvfb_pid=$!
      # Until Xvfb names its display, as long as it runs (up to two minutes:
      # a loaded machine).
      local waited=0
      while [ ! -s "$fd_file" ] && kill -0 "$xvfb_pid" 2>/dev/null && [ "$waited" -lt 1200 ]; do
        sleep 0.1
        waited=$((waited + 1))
      done
      if [ ! -s "$fd_file" ]; then
        local state="still running"
        kill -0 "$xvfb_pid" 2>/dev/null || state="ended"
        echo "wine: Xvfb named no display within $((waited / 10)) s ($state)" >&2
        kill "$xvfb_pid" 2>/dev/null || true
        flock -u 9
        exec 9>&-
        return 1
      fi
      export DISPLAY=":$(head -n1 "$fd_file")"
    fi
    printf 'export DISPLAY=%q\nKESTRINE_XVFB_PID=%q\n' "$DISPLAY" "$xvfb_pid" >"$kestrine_session_file"
  fi
  if [ ! -f "$WINEPREFIX/.kestrine-ready" ]; then
    if [ ! -f "$kestrine_wine_template/.kestrine-ready" ]; then
      echo "wine: preparing a prefix (once per machine)" >&2
      kestrine_make_prefix "$kestrine_wine_template"
    fi
    rm -rf "$WINEPREFIX"
    mkdir -p "$(dirname "$WINEPREFIX")"
    cp -a "$kestrine_wine_template" "$WINEPREFIX"
  fi
  kestrine_link_wine_fonts "$WINEPREFIX"
  # A persistent server keeps Wine's services up between programs; when one
  # already runs for this prefix, this does nothing.
  setsid wineserver -p 9>&- </dev/null >/dev/null 2>&1 || true
  # Boot the session from a process of its own, so that the services it
  # starts hold no caller's standard output open.
  setsid wine wineboot 9>&- </dev/null >/dev/null 2>&1 || true
  flock -u 9
  exec 9>&-
}

# Runs `wine ARGS...` with its output going through the file OUT, which is
# shown as it grows: Wine's services, which the first program of a session
# starts, would otherwise inherit our standard output and keep whoever reads
# it (CTest, CI) waiting long after the program has exited; and a run that
# CTest's time limit cuts short still shows how far it got. Returns wine's
# status.
#   kestrine_wine_shown OUT ARGS...
kestrine_wine_shown() {
  local out="$1" status=0 wine_pid tail_pid
  shift
  : >"$out"
  wine "$@" </dev/null >"$out" 2>&1 &
  wine_pid=$!
  tail -n +1 -s 0.2 -f --pid="$wine_pid" "$out" &
  tail_pid=$!
  wait "$wine_pid" || status=$?
  wait "$tail_pid" || true
  return "$status"
}

kestrine_wine_session_stop() {
  if [ -f "$kestrine_session_file" ]; then
    # shellcheck disable=SC1090
    source "$kestrine_session_file"
    wineserver -k >/dev/null 2>&1 || true
    [ -z "${KESTRINE_XVFB_PID:-}" ] || kill "$KESTRINE_XVFB_PID" 2>/dev/null || true
    rm -f "$kestrine_session_file"
  fi
}
