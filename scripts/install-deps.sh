#!/usr/bin/env bash
# Installs everything the build and the tests need, from Debian's packages.
# Idempotent: quiet and quick when everything is already present.
set -euo pipefail

need=()
have_pkg() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"; }

packages=(
  cmake make g++ clang clang-tidy libclang-rt-14-dev
  g++-mingw-w64-i686-posix binutils-mingw-w64-i686
  wine wine32:i386 xvfb xauth x11-utils fonts-wine fonts-wqy-zenhei fonts-wqy-microhei
  locales googletest libgtest-dev libbenchmark-dev python3 imagemagick
  nsis strip-nondeterminism nlohmann-json3-dev
  man-db groff-base neovim elpa-eglot pre-commit fakeroot dpkg-dev zsh fish git tmux time
)

if ! dpkg --print-foreign-architectures | grep -qx i386; then
  dpkg --add-architecture i386
fi
for p in "${packages[@]}"; do
  have_pkg "$p" || need+=("$p")
done
# Emacs runs the eglot test of the language server; emacs-nox would replace an
# Emacs with a GUI (Debian lets only one of them be installed), which does as well.
command -v emacs >/dev/null || need+=(emacs-nox)
# npm installs the SARIF validator that make test runs (scripts/install-sarif-validator.sh);
# a Node.js installed otherwise than from Debian's packages will do.
command -v npm >/dev/null || need+=(nodejs npm)

if ((${#need[@]})); then
  echo "install-deps: installing ${need[*]}"
  export DEBIAN_FRONTEND=noninteractive
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${need[@]}" >/dev/null
fi

# The system's own apt sources, as "URI SUITE" lines, from both forms: the
# one-line lists (sources.list, *.list) and the deb822 files (*.sources).
apt_dir="${KESTRINE_APT_DIR:-/etc/apt}"
apt_source_lines() {
  local f
  for f in "$apt_dir"/sources.list "$apt_dir"/sources.list.d/*.list; do
    [ -f "$f" ] || continue
    awk '$1 == "deb" {
      i = 2
      if ($i ~ /^\[/) { while (i <= NF && $i !~ /\]$/) i++; i++ }
      if (i + 1 <= NF) print $i, $(i + 1)
    }' "$f"
  done
  for f in "$apt_dir"/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    awk 'function flush(  n, u, m, s, a, b) {
           if (types ~ /(^| )deb( |$)/ && enabled != "no") {
             n = split(uris, u, " "); m = split(suites, s, " ")
             for (a = 1; a <= n; a++) for (b = 1; b <= m; b++) print u[a], s[b]
           }
           types = uris = suites = enabled = ""
         }
         /^[ \t]*#/ { next }
         /^[ \t]*$/ { flush(); next }
         { key = tolower($1); $1 = "" }
         key == "types:" { types = $0 }
         key == "uris:" { uris = $0 }
         key == "suites:" { suites = $0 }
         key == "enabled:" { enabled = tolower($2) }
         END { flush() }' "$f"
  done
}
apt_sources_serve() { apt_source_lines | awk -v suite="$1" '$2 == suite { found = 1 } END { exit !found }'; }
# The archive that serves SUITE (the release itself, e.g. bookworm): where
# this system already installs Debian from.
debian_archive_uri() { apt_source_lines | awk -v suite="$1" '$2 == suite { print $1; exit }'; }

# Wine's 32-bit side is i386 Linux code. Where the kernel cannot run such code
# (some virtual machines disable it), run it under qemu's user-mode emulation.
# The qemu must be 8.0 or later: older ones track the guest's pages one by
# one, and Wine's large address-space reservations then make every Windows
# program take a minute or more to start (with 10.0: well under a second).
# Debian 12 ships 7.2, so there qemu comes from bookworm-backports.
qemu=/usr/bin/qemu-i386
binfmt=/proc/sys/fs/binfmt_misc
qemu_major() { "$qemu" --version 2>/dev/null | sed -n 's/^qemu-i386 version \([0-9]*\).*/\1/p'; }
i386_emulated() {
  local entry
  for entry in "$binfmt"/qemu-i386*; do
    [ -e "$entry" ] && return 0
  done
  return 1
}
if i386_emulated || ! /usr/lib/wine/wineserver32 --version >/dev/null 2>&1; then
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  if [ "$(qemu_major)" = "" ] || [ "$(qemu_major)" -lt 8 ]; then
    echo "install-deps: i386 programs cannot run here; installing qemu 8 or later for Wine"
    export DEBIAN_FRONTEND=noninteractive
    codename="$(. /etc/os-release && echo "${VERSION_CODENAME:-}")"
    suite=()
    if [ "$codename" = bookworm ]; then
      if ! apt_sources_serve bookworm-backports; then
        archive="$(debian_archive_uri bookworm)"
        if [ -z "$archive" ]; then
          echo "install-deps: no apt source serves bookworm; add bookworm-backports to the apt sources and run again" >&2
          exit 1
        fi
        printf '%s\n' 'Types: deb' "URIs: $archive" 'Suites: bookworm-backports' 'Components: main' \
          'Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg' |
          $SUDO tee /etc/apt/sources.list.d/kestrine-bookworm-backports.sources >/dev/null
      fi
      suite=(-t bookworm-backports)
    fi
    $SUDO apt-get update -qq
    $SUDO apt-get install -y -qq --no-install-recommends "${suite[@]}" qemu-user >/dev/null
    if [ "$(qemu_major)" = "" ] || [ "$(qemu_major)" -lt 8 ]; then
      echo "install-deps: warning: $qemu is older than 8.0; Windows programs will start very slowly" >&2
    fi
  fi
  [ -e "$binfmt/register" ] || $SUDO mount -t binfmt_misc binfmt_misc "$binfmt"
  # Only our qemu runs i386 programs: drop registrations of any other.
  for entry in "$binfmt"/qemu-i386*; do
    [ -e "$entry" ] || continue
    grep -qx "interpreter $qemu" "$entry" || echo -1 | $SUDO tee "$entry" >/dev/null
  done
  magic='\x7fELF\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00'
  mask='\xff\xff\xff\xff\xff\xfe\xfe\x00\xff\xff\xff\xff\xff\xff\xff\xff\xfe\xff\xff\xff'
  for kind in exec:02 dyn:03; do
    name="qemu-i386-${kind%%:*}"
    [ -e "$binfmt/$name" ] ||
      echo ":$name:M::${magic}\\x${kind##*:}\\x00\\x03\\x00:${mask}:$qemu:F" | $SUDO tee "$binfmt/register" >/dev/null
  done
  /usr/lib/wine/wineserver32 --version >/dev/null 2>&1 || {
    echo "install-deps: cannot run Wine's 32-bit programs on this machine" >&2
    exit 1
  }
fi
