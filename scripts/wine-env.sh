# Sourced by the scripts that run Windows programs: describes the project's
# private Wine prefix (inside the build tree) and prepares it once.
#
#   source scripts/wine-env.sh && kestrine_wine_prepare
#
# Settings: KESTRINE_WINEPREFIX (the prefix folder), KESTRINE_LOCALE
# (zh_CN.UTF-8 by default, which gives the ANSI code page 936; en_US.UTF-8
# gives an English system).

kestrine_repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
kestrine_wine_dir="$kestrine_repo/build/wine"
export WINEPREFIX="${KESTRINE_WINEPREFIX:-$kestrine_wine_dir/prefix}"
export WINEARCH=win32
export WINEDEBUG="${WINEDEBUG:--all}"
# No Mono or Gecko: the program needs neither, and their installers would ask.
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"
# Debian ships no compiled zh_CN locale: the project compiles its own.
export LOCPATH="$kestrine_wine_dir/locale"
export LC_ALL="${KESTRINE_LOCALE:-zh_CN.UTF-8}"
unset LANG LANGUAGE

# Runs "$@" on the current display, or on a virtual one when there is none.
kestrine_with_display() {
  if [ -n "${DISPLAY:-}" ]; then
    "$@"
  else
    xvfb-run -a -s "-screen 0 1280x1024x24" "$@"
  fi
}

kestrine_wine_prepare() {
  mkdir -p "$kestrine_wine_dir" "$LOCPATH"
  (
    flock 9
    for locale in zh_CN en_US; do
      if [ ! -d "$LOCPATH/$locale.UTF-8" ]; then
        localedef -i "$locale" -f UTF-8 "$LOCPATH/$locale.UTF-8" 2>/dev/null ||
          localedef -i "$locale" -f UTF-8 "$LOCPATH/$locale.UTF-8" >/dev/null 2>&1 || true
      fi
    done
    if [ ! -f "$WINEPREFIX/.kestrine-ready" ]; then
      echo "wine: preparing the prefix $WINEPREFIX (once)" >&2
      rm -rf "$WINEPREFIX"
      kestrine_with_display bash -c '
        wineboot -i >/dev/null 2>&1
        # Without a window manager, every hidden window would stall ~2 s.
        wine reg add "HKCU\\Software\\Wine\\X11 Driver" /v Managed /d N /f >/dev/null 2>&1
        # The dialog font, with full strokes.
        key="HKLM\\Software\\Microsoft\\Windows NT\\CurrentVersion\\FontSubstitutes"
        wine reg add "$key" /v "宋体" /d "WenQuanYi Micro Hei" /f >/dev/null 2>&1
        wine reg add "$key" /v SimSun /d "WenQuanYi Micro Hei" /f >/dev/null 2>&1
        wineserver -w'
      touch "$WINEPREFIX/.kestrine-ready"
    fi
  ) 9>"$kestrine_wine_dir/.lock"
}
