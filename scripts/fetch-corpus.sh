#!/usr/bin/env bash
# Fetches the real C code bases that `make accuracy` and `make bench` measure:
# Debian source packages of different brace and indentation styles, at pinned
# versions, unpacked (with Debian's patches) into a cache outside the tree.
#
#   scripts/fetch-corpus.sh [CORPUS_DIR]
#
# CORPUS_DIR defaults to $KESTRINE_CORPUS_DIR, else ~/.cache/kestrine/corpus.
# It ends up holding one folder per package and MANIFEST, one line per code
# base: name, set, style, package, version, folder (tab-separated). "dev" code
# bases are the ones the diagnostics were tuned on; "held-out" ones were only
# measured. Quick when everything is there already.
#
# The source index comes from the system's own configured archive: a private
# copy of its apt sources with deb-src entries, and private apt lists, so the
# system's apt setup is left as it is.
set -euo pipefail

corpus="${1:-${KESTRINE_CORPUS_DIR:-$HOME/.cache/kestrine/corpus}}"

# name       set       style                                      package=version
codebases=(
  "git       dev       K&R, tabs (Linux kernel style)             git=1:2.39.5-0+deb12u3"
  "coreutils dev       GNU: braces on their own lines, 2 spaces   coreutils=9.1-1"
  "vim       dev       BSD/Allman, 4 spaces in tabs of 8          vim=2:9.0.1378-2+deb12u2"
  "redis     dev       K&R, 4 spaces, long lines                  redis=5:7.0.15-1~deb12u10"
  "apache2   held-out  Apache: K&R, 4 spaces, '}' and 'else' apart apache2=2.4.68-1~deb12u1"
  "libpng    held-out  Allman, 3 spaces                           libpng1.6=1.6.39-2+deb12u5"
  "pcre2     held-out  Whitesmiths-like: indented braces, 2 spaces pcre2=10.42-1"
  "tmux      held-out  OpenBSD KNF: tabs, 4-space continuations   tmux=3.3a-3"
  "lua       held-out  K&R, 2 spaces                              lua5.4=5.4.4-3+deb12u1"
  "nginx     held-out  K&R, 4 spaces, aligned declarations        nginx=1.22.1-9+deb12u9"
  "zlib      dev       K&R, 4 spaces, macro-heavy                 zlib=1:1.2.13.dfsg-1"
  "sqlite3   dev       K&R, 2 spaces, deep #if/#else chains       sqlite3=3.40.1-2+deb12u2"
  "openssl   dev       K&R, 4 spaces, #if chains per platform     openssl=3.0.20-1~deb12u2"
  "libxml2   held-out  K&R, 4 spaces, #ifdef LIBXML_* everywhere  libxml2=2.9.14+dfsg-1.3~deb12u6"
  "expat     held-out  K&R, 2 spaces, statement macros            expat=2.5.0-1+deb12u2"
)

have_all=1
for entry in "${codebases[@]}"; do
  name="${entry%% *}"
  [ -d "$corpus/$name" ] || have_all=0
done
if [ "$have_all" = 1 ] && [ -f "$corpus/MANIFEST" ]; then
  exit 0
fi

need_pkg() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed" || echo "$1"; }
missing="$(need_pkg dpkg-dev) $(need_pkg xz-utils)"
if [ -n "${missing// /}" ]; then
  echo "fetch-corpus: installing$missing"
  flock /tmp/apt.lock env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing >/dev/null
fi

mkdir -p "$corpus"
apt_dir="$corpus/.apt"
mkdir -p "$apt_dir/lists/partial" "$apt_dir/sources.list.d" "$apt_dir/archives/partial"
: >"$apt_dir/sources.list"
# One-line sources: every "deb" line again as "deb-src".
if [ -f /etc/apt/sources.list ]; then
  sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' /etc/apt/sources.list >"$apt_dir/sources.list"
fi
for f in /etc/apt/sources.list.d/*.list; do
  [ -f "$f" ] || continue
  sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "$f" >"$apt_dir/sources.list.d/$(basename "$f")"
done
# deb822 sources: the same entries with deb-src among their types.
for f in /etc/apt/sources.list.d/*.sources; do
  [ -f "$f" ] || continue
  sed 's/^Types:.*/Types: deb deb-src/' "$f" >"$apt_dir/sources.list.d/$(basename "$f")"
done
apt_opts=(
  -o "Dir::Etc::SourceList=$apt_dir/sources.list"
  -o "Dir::Etc::SourceParts=$apt_dir/sources.list.d"
  -o "Dir::State::Lists=$apt_dir/lists"
  -o "Dir::Cache::Archives=$apt_dir/archives"
  -o "Dir::Cache::pkgcache=" -o "Dir::Cache::srcpkgcache="
  -o "APT::Sandbox::User=root"
  -o "Acquire::Languages=none"
)
echo "fetch-corpus: reading the source index of the configured archive"
flock /tmp/apt.lock apt-get "${apt_opts[@]}" update -qq

manifest="$corpus/MANIFEST.new"
: >"$manifest"
for entry in "${codebases[@]}"; do
  read -r name set rest <<<"$entry"
  pin="${rest##* }"
  style="${rest% *}"
  style="$(echo "$style" | sed 's/[[:space:]]*$//')"
  package="${pin%%=*}"
  version="${pin#*=}"
  if [ ! -d "$corpus/$name" ]; then
    work="$corpus/.work-$name"
    rm -rf "$work"
    mkdir -p "$work"
    echo "fetch-corpus: $package $version"
    if ! (cd "$work" && flock /tmp/apt.lock apt-get "${apt_opts[@]}" source -qq "$pin" >/dev/null 2>"$work.log"); then
      # A point release may have replaced the pinned version: take the one the
      # archive has now, and say so (MANIFEST records what was fetched).
      echo "fetch-corpus: $pin is not in the archive; fetching its current version" >&2
      rm -rf "$work" && mkdir -p "$work"
      (cd "$work" && flock /tmp/apt.lock apt-get "${apt_opts[@]}" source -qq "$package" >/dev/null 2>"$work.log") || {
        cat "$work.log" >&2
        exit 1
      }
    fi
    dsc="$(ls "$work"/*.dsc | head -n 1)"
    version="$(sed -n 's/^Version: //p' "$dsc" | head -n 1)"
    src="$(find "$work" -mindepth 1 -maxdepth 1 -type d | head -n 1)"
    mv "$src" "$corpus/$name"
    echo "$version" >"$corpus/$name/.kestrine-version"
    rm -rf "$work" "$work.log"
  fi
  version="$(cat "$corpus/$name/.kestrine-version")"
  printf '%s\t%s\t%s\t%s\t%s\t%s\n' "$name" "$set" "$style" "$package" "$version" "$corpus/$name" >>"$manifest"
done
mv "$manifest" "$corpus/MANIFEST"
echo "fetch-corpus: $(wc -l <"$corpus/MANIFEST") code bases in $corpus"
