#!/usr/bin/env bash
# The Linux release as a user gets it: the Debian package's control fields
# and files, installed with dpkg into a scratch root (its own dpkg database),
# run there, removed, and nothing left; the tarball holds the same files.
#   release/linux_package_test.sh      (after release/make_linux_dist.sh)
set -euo pipefail
repo="$(cd "$(dirname "$0")/.." && pwd)"
version="$(sed -n 's/^project(kestrine VERSION \([0-9.]*\) .*/\1/p' "$repo/CMakeLists.txt")"
arch="$(dpkg --print-architecture)"
deb="$repo/dist/kestrine-check_${version}_${arch}.deb"
tarball="$repo/dist/kestrine-check-$version-linux-$arch.tar.gz"
work="$(mktemp -d "${TMPDIR:-/tmp}/kestrine-deb.XXXXXX")"
trap 'rm -rf "$work"' EXIT
fail() { echo "linux_package_test: $*" >&2; echo "0 passed, 1 failed"; exit 1; }
[ -f "$deb" ] && [ -f "$tarball" ] || fail "no package for $version in dist/; run release/make_linux_dist.sh"

files='usr/bin/kestrine-check
usr/bin/kestrine-lsp
usr/share/bash-completion/completions/kestrine-check
usr/share/doc/kestrine-check/changelog.gz
usr/share/doc/kestrine-check/copyright
usr/share/fish/vendor_completions.d/kestrine-check.fish
usr/share/man/man1/kestrine-check.1.gz
usr/share/zsh/vendor-completions/_kestrine-check'
got="$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { sub(/^\.\//, "", $6); print $6 }' | sort)"
[ "$got" = "$files" ] || fail "the package holds: $got"
dpkg-deb -c "$deb" | awk '$2 != "root/root" { exit 1 }' || fail "a file of the package is not root's"
[ "$(dpkg-deb -f "$deb" Package)" = kestrine-check ] || fail "the package's name"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "the package's version"
dpkg-deb -f "$deb" Depends | grep -q 'libc6' || fail "the package does not name the C library it needs"
got_tar="$(tar tzf "$tarball" | grep -v '/$' | sed "s|^kestrine-check-$version/|usr/|" | sort)"
[ "$got_tar" = "$files" ] || fail "the tarball holds: $got_tar"

root="$work/root"
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
touch "$root/var/lib/dpkg/status"
# Its dependencies are not in the scratch root's database: dpkg is told so.
dpkg_root() {
  dpkg --root="$root" --log=/dev/null --force-depends --force-script-chrootless "$@" >"$work/dpkg.txt" 2>&1 ||
    { cat "$work/dpkg.txt" >&2; fail "dpkg $*"; }
}
dpkg_root -i "$deb"
dpkg --root="$root" -s kestrine-check | grep -q '^Status: install ok installed' || fail "dpkg does not see it installed"
[ "$("$root/usr/bin/kestrine-check" --version)" = "kestrine-check $version" ] || fail "the installed program's version"
printf 'int f(void) {\n    if (x) {\n        y();\n    return 0;\n}\n' >"$work/lost.c"
status=0
LC_ALL=C "$root/usr/bin/kestrine-check" --no-source "$work/lost.c" >"$work/out.txt" || status=$?
[ "$status" = 1 ] && grep -q "lost.c:4:5: error: missing '}'" "$work/out.txt" || fail "the installed program's diagnosis"
MANWIDTH=80 man -l "$root/usr/share/man/man1/kestrine-check.1.gz" 2>&1 | grep -q 'kestrine-check \[OPTIONS\]' ||
  fail "the installed man page"
dpkg_root -r kestrine-check
left="$(find "$root" -path "$root/var" -prune -o ! -type d -print)"
[ -z "$left" ] || fail "left after removal: $left"
echo "linux_package_test: $(basename "$deb") and $(basename "$tarball") hold what they should; installed, run and removed"
echo "1 passed, 0 failed"
