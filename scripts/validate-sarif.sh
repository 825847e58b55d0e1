#!/usr/bin/env bash
# Checks kestrine-check's SARIF logs as GitHub code scanning would take them:
# Microsoft's SARIF validator with the SARIF and the GitHub rules
# ("Sarif;Gh"). Fails when the validator reports any error.
#
#   scripts/validate-sarif.sh [KESTRINE_CHECK]   (default build/native/cli/kestrine-check)
#
# The logs cover: a guess shown at its fix with a linked related location,
# notes, a code page 936 file whose name needs percent-encoding, an absolute
# path, an unreadable input, a binary input (a NUL), Chinese messages, a clean
# run with no results, and a run cut short by --max-errors; results carry
# their fix-its as "fixes".
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
check="${1:-$root/build/native/cli/kestrine-check}"
validator="$(bash "$root/scripts/install-sarif-validator.sh")"

work="$(mktemp -d "${TMPDIR:-/tmp}/kestrine-sarif.XXXXXX")"
trap 'rm -rf "$work"' EXIT
cp "$root/docs/forgotten_brace.c" "$work/forgotten_brace.c"
printf 'int f(void) {\n\tif (x) {\n\t\t/* \xd6\xd0 */ g(a[1);\n\treturn 0;\n}\n' >"$work/gbk [1] #x.c"
printf 'int g(void) { return h(1; }\n\0 (' >"$work/nul.c"
printf 'int ok(void) { return 0; }\n' >"$work/clean.c"

cd "$work"
run() {  # NAME ARGS...: one log; kestrine-check's status 0, 1 and 2 are all expected here
  local name="$1"
  shift
  "$check" "$@" >"$name.sarif" 2>/dev/null || [ $? -le 2 ]
}
run problems --format=sarif forgotten_brace.c "gbk [1] #x.c" "$work/clean.c" nul.c missing.c
run chinese --format sarif --lang zh forgotten_brace.c
run clean --format=sarif clean.c
run cut --format=sarif --max-errors=1 forgotten_brace.c "gbk [1] #x.c"
printf ')\n' | run stdin --format=sarif

status=0
for log in problems chinese clean cut stdin; do
  rm -f "$log.result.sarif"
  "$validator" validate --rule-kind "'Sarif;Gh'" -o "$log.result.sarif" "$log.sarif" >"$log.validator.txt" 2>&1 || true
  if [ ! -s "$log.result.sarif" ]; then
    echo "validate-sarif: the validator gave no verdict on $log.sarif:" >&2
    cat "$log.validator.txt" >&2
    status=1
    continue
  fi
  verdict="$(python3 - "$log.result.sarif" <<'PY'
import json, sys
results = json.load(open(sys.argv[1], encoding="utf-8-sig"))["runs"][0].get("results", [])
errors = [r for r in results if r.get("level", "warning") == "error"]
for r in errors:
    print("  " + r["ruleId"] + ": " + json.dumps(r["message"]), file=sys.stderr)
print("%d errors, %d warnings" % (len(errors), sum(r.get("level", "warning") == "warning" for r in results)))
sys.exit(1 if errors else 0)
PY
)" || status=1
  echo "validate-sarif: $log.sarif: $verdict"
done
[ "$status" -eq 0 ] && echo "validate-sarif: every log passes the validator's SARIF and GitHub rules"
exit "$status"
