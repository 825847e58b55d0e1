#!/usr/bin/env bash
# Prepares the two places the end-to-end save tests need and that a Windows
# program cannot make for itself, then runs the test driver with them:
#
#   --refusing-folder  a folder where no new file may be created, holding
#                      old.c, which may be written. Permissions would not do:
#                      the tests run as root, whom they do not stop. The
#                      folder gets the immutable attribute (chattr +i), which
#                      refuses new names to root as well while the file's
#                      content stays writable.
#   --full-drive       a small tmpfs holding old.c and a filler that takes
#                      every free byte, mapped as a Wine drive letter.
#
#   scripts/e2e-save-places.sh PLACES_DIR PROGRAM [ARGS...]
#
# Without root (or where mount or chattr is refused) the places are left out
# and the tests that need them report themselves skipped. Everything is
# undone when the driver ends.
set -uo pipefail
mkdir -p "$1"
places="$(cd "$1" && pwd)"
shift
source "$(dirname "$0")/wine-env.sh"

refusing="$places/refusing"
full="$places/full"
drive_link=""
options=()

undo() {
  [ -d "$refusing" ] && chattr -i "$refusing" 2>/dev/null
  if mountpoint -q "$full" 2>/dev/null; then umount -l "$full" 2>/dev/null; fi
  [ -n "$drive_link" ] && rm -f "$drive_link"
}
trap undo EXIT

undo
rm -rf "$places"
mkdir -p "$places"

if [ "$(id -u)" = 0 ]; then
  mkdir -p "$refusing"
  printf 'int old;\r\n' >"$refusing/old.c"
  if chattr +i "$refusing" 2>/dev/null && ! touch "$refusing/.probe" 2>/dev/null; then
    options+=("--refusing-folder=$refusing")
  else
    echo "e2e-save-places: no folder refusing new files here (chattr +i)" >&2
  fi

  mkdir -p "$full"
  if mount -t tmpfs -o size=64k,mode=0777 kestrine-full "$full" 2>/dev/null; then
    printf 'int old;\r\n' >"$full/old.c"
    dd if=/dev/zero of="$full/filler" bs=4096 2>/dev/null || true
    # The first drive letter this prefix does not use yet.
    for letter in k l m n o p q r s t u v w x y; do
      if [ ! -e "$WINEPREFIX/dosdevices/$letter:" ]; then
        drive_link="$WINEPREFIX/dosdevices/$letter:"
        ln -s "$full" "$drive_link"
        options+=("--full-drive=${letter^^}:")
        break
      fi
    done
  else
    echo "e2e-save-places: no tmpfs for the full disk (mount)" >&2
  fi
else
  echo "e2e-save-places: not root: the folder refusing new files and the full disk are left out" >&2
fi

"$@" "${options[@]}"
