#!/usr/bin/env bash
# clang-tidy (.clang-tidy) over the project's sources of the Windows build:
# the framework, the dialogs, the application, the file code and the
# end-to-end driver, parsed for i686-w64-mingw32 with the cross compiler's
# own headers.
#   scripts/tidy-win32.sh [BUILD_DIR]   (default build/win32)
set -euo pipefail
repo="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$repo/build/win32}" && pwd)"
work="$build/tidy"
mkdir -p "$work"

# Only the project's own sources (no generated files, no GoogleTest).
python3 - "$build/compile_commands.json" "$work/compile_commands.json" "$repo" <<'PY'
import json, sys
source, target, repo = sys.argv[1:]
entries = [e for e in json.load(open(source))
           if e["file"].startswith(repo + "/") and not e["file"].startswith(repo + "/build/")]
json.dump(entries, open(target, "w"))
PY

# The cross compiler's header folders, in its order.
includes=()
while read -r folder; do
  includes+=("-extra-arg=-isystem$folder")
done < <(i686-w64-mingw32-g++-posix -E -x c++ - -v </dev/null 2>&1 |
  sed -n '/#include <...> search starts here:/,/End of search list./p' | sed -n 's/^ //p')

run-clang-tidy -p "$work" -quiet -j "$(nproc)" \
  -extra-arg-before=--target=i686-w64-mingw32 -extra-arg=-nostdinc -extra-arg=-nostdinc++ \
  "${includes[@]}"
