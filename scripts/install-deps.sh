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
)

if ! dpkg --print-foreign-architectures | grep -qx i386; then
  dpkg --add-architecture i386
fi
for p in "${packages[@]}"; do
  have_pkg "$p" || need+=("$p")
done

if ((${#need[@]})); then
  echo "install-deps: installing ${need[*]}"
  export DEBIAN_FRONTEND=noninteractive
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${need[@]}" >/dev/null
fi

# Wine's 32-bit side is i386 Linux code. Where the kernel cannot run such code
# (some virtual machines disable it), run it under qemu's user-mode emulation.
if ! /usr/lib/wine/wineserver32 --version >/dev/null 2>&1; then
  have_pkg qemu-user-static || {
    echo "install-deps: i386 programs cannot run here; installing qemu-user-static"
    apt-get install -y -qq --no-install-recommends qemu-user-static >/dev/null
  }
  binfmt=/proc/sys/fs/binfmt_misc
  [ -e "$binfmt/register" ] || mount -t binfmt_misc binfmt_misc "$binfmt"
  magic='\x7fELF\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00'
  mask='\xff\xff\xff\xff\xff\xfe\xfe\x00\xff\xff\xff\xff\xff\xff\xff\xff\xfe\xff\xff\xff'
  for kind in exec:02 dyn:03; do
    name="qemu-i386-${kind%%:*}"
    [ -e "$binfmt/$name" ] ||
      echo ":$name:M::${magic}\\x${kind##*:}\\x00\\x03\\x00:${mask}:/usr/bin/qemu-i386-static:F" >"$binfmt/register"
  done
  /usr/lib/wine/wineserver32 --version >/dev/null 2>&1 || {
    echo "install-deps: cannot run Wine's 32-bit programs on this machine" >&2
    exit 1
  }
fi
