#!/usr/bin/env python3
"""Runs every `$ kestrine-check ...` example of the docs and compares its output.

    check_doc_examples.py KESTRINE_CHECK [DOC.md ...]

In each fenced block of the documents, a line "$ kestrine-check ARGS" is
run (ARGS split as a shell splits them) from the repository's root, without
a terminal, with NO_COLOR unset and with no locale (LC_ALL, LC_MESSAGES, LANG
and LANGUAGE unset: English, whatever the machine's language), or with the
variables that the line sets before the command ("$ LANG=zh_CN.UTF-8
kestrine-check ARGS"); the lines after it, up to the next line that begins
with "$ " or the block's end, must be its standard output exactly. A following "$ echo $?" must show its exit status. Other commands
in the blocks (gcc, make) are not run. Fails, showing the difference, when
an example and the program disagree, and when a document has no example.
"""
import difflib
import os
import shlex
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
DEFAULT_DOCS = ["README.md", "docs/diagnostics.md", "README.zh-CN.md"]


def blocks(text):
    """The fenced blocks of a markdown text, as (first line number, lines)."""
    inside, start, lines = False, 0, []
    for number, line in enumerate(text.split("\n"), 1):
        if line.startswith("```"):
            if inside:
                yield start, lines
            inside, start, lines = not inside, number + 1, []
        elif inside:
            lines.append(line)


def command_of(line):
    """The variables and arguments of a line "$ [NAME=VALUE...] kestrine-check ARGS", or None."""
    if not line.startswith("$ "):
        return None
    try:
        words = shlex.split(line[2:])
    except ValueError:
        return None
    variables = {}
    while words and "=" in words[0] and words[0] != "kestrine-check":
        name, value = words.pop(0).split("=", 1)
        variables[name] = value
    if not words or words[0] != "kestrine-check":
        return None
    return variables, words[1:]


def examples(text):
    for start, lines in blocks(text):
        i = 0
        while i < len(lines):
            line = lines[i]
            i += 1
            command = command_of(line)
            if command is None:
                continue
            shown = []
            while i < len(lines) and not lines[i].startswith("$ "):
                shown.append(lines[i])
                i += 1
            status = None
            if i < len(lines) and lines[i] == "$ echo $?" and i + 1 < len(lines):
                status = int(lines[i + 1])
                i += 2
            variables, args = command
            yield start + i, line[2:], variables, args, shown, status


def main():
    program = os.path.abspath(sys.argv[1])
    docs = sys.argv[2:] or DEFAULT_DOCS
    unset = ("NO_COLOR", "LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE")
    base = {k: v for k, v in os.environ.items() if k not in unset}
    failures = 0
    for doc in docs:
        count = 0
        with open(os.path.join(ROOT, doc), encoding="utf-8") as f:
            text = f.read()
        for line, command, variables, args, shown, status in examples(text):
            count += 1
            run = subprocess.run([program] + args, cwd=ROOT, env=dict(base, **variables), stdout=subprocess.PIPE,
                                 stderr=subprocess.DEVNULL, stdin=subprocess.DEVNULL)
            printed = run.stdout.decode("utf-8").split("\n")
            if printed and printed[-1] == "":
                printed.pop()
            if printed != shown:
                failures += 1
                print("%s:%d: '%s' prints otherwise than the example:" % (doc, line, command))
                sys.stdout.writelines(l + "\n" for l in difflib.unified_diff(shown, printed, "example", "program",
                                                                          lineterm=""))
            if status is not None and run.returncode != status:
                failures += 1
                print("%s:%d: '%s' exits %d, the example says %d" % (doc, line, command, run.returncode, status))
        if count == 0:
            failures += 1
            print("%s: no '$ kestrine-check' example" % doc)
        else:
            print("%s: %d examples" % (doc, count))
    print("%d passed, %d failed" % (0 if failures else 1, 1 if failures else 0))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
