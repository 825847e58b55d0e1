#!/usr/bin/env bash
# The Linux release of the command-line checker, into dist/:
#   dist/kestrine-check_VERSION_ARCH.deb          a Debian package
#   dist/kestrine-check-VERSION-linux-ARCH.tar.gz  the same files under one folder
# Both hold what `cmake --install` installs (the program, stripped; its man
# page; bash, zsh and fish completions) under /usr, with the licence and the
# changelog. Reproducible: every file carries the time of the last commit (or
# SOURCE_DATE_EPOCH), owned by root, in sorted order.
#   release/make_linux_dist.sh        (make dist runs it; SHA256SUMS is make_dist.sh's)
set -euo pipefail
repo="$(cd "$(dirname "$0")/.." && pwd)"
build="$repo/build/linux-release"
dist="$repo/dist"
cd "$repo"
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
  SOURCE_DATE_EPOCH="$(git -C "$repo" log -1 --format=%ct 2>/dev/null || date +%s)"
fi
export SOURCE_DATE_EPOCH

cmake -S "$repo" -B "$build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr >/dev/null
cmake --build "$build" -j "${JOBS:-$(nproc)}" --target kestrine-check kestrine-lsp
version="$(sed -n 's/^#define KESTRINE_VERSION "\(.*\)"$/\1/p' "$build/kestrine_version.h")"
arch="$(dpkg --print-architecture)"
deb_name="kestrine-check_${version}_${arch}.deb"
tar_name="kestrine-check-$version-linux-$arch.tar.gz"

stage="$build/stage"
rm -rf "$stage"
DESTDIR="$stage" cmake --install "$build" --strip >/dev/null
doc="$stage/usr/share/doc/kestrine-check"
mkdir -p "$doc"
cp LICENSE "$doc/copyright"
gzip -9n <CHANGELOG.md >"$doc/changelog.gz"
gzip -9n "$stage/usr/share/man/man1/kestrine-check.1"

# The tarball: the tree under usr/, in a folder of its own name.
top="kestrine-check-$version"
rm -rf "$build/tar" && mkdir -p "$build/tar"
cp -a "$stage/usr" "$build/tar/$top"
find "$build/tar" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +
tar --sort=name --owner=0 --group=0 --numeric-owner --mtime="@$SOURCE_DATE_EPOCH" -C "$build/tar" -cf - "$top" |
  gzip -9n >"$build/$tar_name"

# The package: the same tree, and its control file with the libraries it needs.
pkg="$build/deb"
rm -rf "$pkg" && mkdir -p "$pkg/DEBIAN"
cp -a "$stage/usr" "$pkg/usr"
mkdir -p "$build/shlibs/debian"
printf 'Source: kestrine\n\nPackage: kestrine-check\nArchitecture: any\n' >"$build/shlibs/debian/control"
depends="$(cd "$build/shlibs" && dpkg-shlibdeps -O -e "$pkg/usr/bin/kestrine-check" 2>/dev/null |
  sed -n 's/^shlibs:Depends=//p')"
cat >"$pkg/DEBIAN/control" <<CONTROL
Package: kestrine-check
Version: $version
Architecture: $arch
Maintainer: kestrine developers <kestrine@localhost>
Installed-Size: $(du -sk "$pkg/usr" | cut -f1)
Depends: $depends
Section: devel
Priority: optional
Description: find the bracket forgotten in C source files
 kestrine-check checks that the (), [], {} and /* */ of C source files
 balance, knowing C (literals, comments, line splices, UTF-8 and GBK), and
 uses the indentation to name the bracket that was forgotten and where it
 belongs, as compilers name errors, with the fix-it under the source line.
 It walks folders, checks files in parallel, and writes JSON, SARIF and
 GitHub annotations.
CONTROL
find "$pkg" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +
dpkg-deb --root-owner-group -Zxz --build "$pkg" "$build/$deb_name" >/dev/null

mkdir -p "$dist"
rm -f "$dist"/kestrine-check_*.deb "$dist"/kestrine-check-*-linux-*.tar.gz
cp "$build/$deb_name" "$build/$tar_name" "$dist/"
echo "dist: $deb_name ($(stat -c %s "$dist/$deb_name") bytes)  $tar_name ($(stat -c %s "$dist/$tar_name") bytes)"
