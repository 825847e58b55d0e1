#!/usr/bin/env bash
# make dist: builds the release into dist/ (see release/CMakeLists.txt):
#   dist/kestrine-VERSION-win32.zip, dist/kestrine-VERSION-setup.exe,
#   the Linux package and tarball of kestrine-check (make_linux_dist.sh),
#   dist/SHA256SUMS
# The zip is reproducible: its entries are sorted and carry one time, that of
# the last commit (or SOURCE_DATE_EPOCH when set), whatever the files' own.
set -euo pipefail
repo="$(cd "$(dirname "$0")/.." && pwd)"
build="$repo/build/win32"
dist="$repo/dist"
cd "$repo"

if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
  SOURCE_DATE_EPOCH="$(git -C "$repo" log -1 --format=%ct 2>/dev/null || true)"
  # Outside a git checkout: the newest of the sources' times.
  [ -n "$SOURCE_DATE_EPOCH" ] || SOURCE_DATE_EPOCH="$(find "$repo" -path "$repo/build" -prune -o -path "$repo/dist" \
    -prune -o -type f -printf '%T@\n' | sort -n | tail -n1 | cut -d. -f1)"
fi
export SOURCE_DATE_EPOCH

cmake --preset win32 >/dev/null
cmake --build --preset win32 -j "${JOBS:-$(nproc)}" --target kestrine kestrine-check kestrine-lsp
version="$(sed -n 's/^#define KESTRINE_VERSION "\(.*\)"$/\1/p' "$build/kestrine_version.h")"
zip_name="kestrine-$version-win32.zip"
setup_name="kestrine-$version-setup.exe"

rm -rf "$build/packages"
(cd "$build" && cpack --config CPackConfig.cmake >/dev/null)
strip-nondeterminism --type zip --timestamp "$SOURCE_DATE_EPOCH" "$build/packages/$zip_name"

mkdir -p "$dist"
rm -f "$dist"/kestrine-*-win32.zip "$dist"/kestrine-*-setup.exe "$dist/SHA256SUMS"
cp "$build/packages/$zip_name" "$build/packages/$setup_name" "$dist/"
bash "$repo/release/make_linux_dist.sh" >/dev/null
linux_names=("$(cd "$dist" && ls kestrine-check_"$version"_*.deb)" "$(cd "$dist" && ls kestrine-check-"$version"-linux-*.tar.gz)")
(cd "$dist" && sha256sum "$setup_name" "$zip_name" "${linux_names[@]}" >SHA256SUMS)
echo "dist: $(cd "$dist" && ls -l "$setup_name" "$zip_name" "${linux_names[@]}" SHA256SUMS | awk '{ printf "%s (%s bytes)  ", $NF, $5 }')"
