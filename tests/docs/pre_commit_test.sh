#!/usr/bin/env bash
# The repository's .pre-commit-hooks.yaml with the real pre-commit framework,
# offline: a scratch repository offering the hook (a copy of the file) and a
# scratch project that uses it. A commit that loses a brace is refused with
# the diagnosis; a clean one passes.
#   pre_commit_test.sh KESTRINE_CHECK
set -euo pipefail
check="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
root="$(cd "$(dirname "$0")/../.." && pwd)"
work="$(mktemp -d "${TMPDIR:-/tmp}/kestrine-pre-commit.XXXXXX")"
trap 'rm -rf "$work"' EXIT
export PRE_COMMIT_HOME="$work/cache" HOME="$work/home"
# kestrine-check speaks the user's language: English here, whatever the
# machine's locale.
export LC_ALL=C.UTF-8
unset LANGUAGE
export GIT_AUTHOR_NAME=test GIT_AUTHOR_EMAIL=test@localhost GIT_COMMITTER_NAME=test GIT_COMMITTER_EMAIL=test@localhost
mkdir -p "$work/bin" "$HOME"
ln -s "$check" "$work/bin/kestrine-check"
export PATH="$work/bin:$PATH"
fail() { echo "pre_commit_test: $*" >&2; echo "0 passed, 1 failed"; exit 1; }

git init -q "$work/hooks"
cp "$root/.pre-commit-hooks.yaml" "$work/hooks/"
git -C "$work/hooks" add .pre-commit-hooks.yaml
git -C "$work/hooks" commit -qm hooks
rev="$(git -C "$work/hooks" rev-parse HEAD)"

git init -q "$work/project"
cd "$work/project"
cat >.pre-commit-config.yaml <<YAML
repos:
  - repo: $work/hooks
    rev: $rev
    hooks:
      - id: kestrine-check
YAML
pre-commit install >/dev/null
printf 'int f(int x) {\n    if (x) {\n        x++;\n    }\n    return x;\n}\n' >good.c
git add .pre-commit-config.yaml good.c
git commit -qm clean >"$work/clean.txt" 2>&1 || { cat "$work/clean.txt" >&2; fail "a clean commit was refused"; }

printf 'int g(int x) {\n    if (x) {\n        x++;\n    return x;\n}\n' >bad.c
printf 'README\n' >notes.txt
git add bad.c notes.txt
if git commit -qm lost >"$work/lost.txt" 2>&1; then
  fail "a commit that loses a brace went through"
fi
grep -q "bad.c:4:5: error: missing '}' ('{' at 2:12 is never closed)" "$work/lost.txt" ||
  { cat "$work/lost.txt" >&2; fail "the refusal does not show the diagnosis"; }
grep -q "good.c" "$work/lost.txt" && fail "the hook ran on files that were not staged"
[ "$(git rev-list --count HEAD)" = 1 ] || fail "the refused commit was made"
echo "pre_commit_test: a lost brace is refused with the diagnosis, a clean commit passes"
echo "1 passed, 0 failed"
