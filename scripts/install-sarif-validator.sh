#!/usr/bin/env bash
# Installs Microsoft's SARIF validator (the npm package
# @microsoft/sarif-multitool, a native program) into a folder of the build
# tree, from npm's configured registry, once: later runs find it there.
#
#   scripts/install-sarif-validator.sh [FOLDER]    (default build/tools/sarif-multitool)
# Prints the path of the validator's command.
set -euo pipefail

version=5.7.0
root="$(cd "$(dirname "$0")/.." && pwd)"
folder="${1:-$root/build/tools/sarif-multitool}"
tool="$folder/node_modules/.bin/sarif-multitool"
stamp="$folder/installed-$version"

if [ ! -x "$tool" ] || [ ! -e "$stamp" ]; then
  if ! command -v npm >/dev/null; then
    echo "install-sarif-validator: npm is missing (scripts/install-deps.sh installs it)" >&2
    exit 1
  fi
  mkdir -p "$folder"
  echo "install-sarif-validator: installing @microsoft/sarif-multitool@$version into $folder" >&2
  npm install --prefix "$folder" --no-audit --no-fund --no-save --loglevel=error \
    "@microsoft/sarif-multitool@$version" >&2
  touch "$stamp"
fi
echo "$tool"
