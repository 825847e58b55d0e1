#!/usr/bin/env python3
"""The real kestrine-check in the user's language: a table of environments.

    user_language_test.py KESTRINE_CHECK

Each case runs the program on docs/forgotten_brace.c with the language
variables it names (and no others) and checks the language of its first
message, in the text and the JSON output.
"""
import json
import os
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
ENGLISH = "missing '}' ('{' at 8:30 is never closed)"
CHINESE = "缺少 '}'（8:30 处的 '{' 始终没有闭合）"

CASES = [
    ("no locale", {}, [], ENGLISH),
    ("LANG Chinese", {"LANG": "zh_CN.UTF-8"}, [], CHINESE),
    ("LANG C", {"LANG": "C"}, [], ENGLISH),
    ("LANG English", {"LANG": "en_US.UTF-8"}, [], ENGLISH),
    ("LC_ALL C over LANG Chinese", {"LC_ALL": "C", "LANG": "zh_CN.UTF-8"}, [], ENGLISH),
    ("LC_MESSAGES Chinese over LANG English", {"LC_MESSAGES": "zh_TW.UTF-8", "LANG": "en_US.UTF-8"}, [], CHINESE),
    ("an empty LC_ALL is unset", {"LC_ALL": "", "LANG": "zh_CN.UTF-8"}, [], CHINESE),
    ("LANGUAGE's list", {"LANG": "en_US.UTF-8", "LANGUAGE": "fr:zh_CN:en"}, [], CHINESE),
    ("LANGUAGE ignored in the C locale", {"LANG": "C", "LANGUAGE": "zh_CN"}, [], ENGLISH),
    ("--lang en over a Chinese locale", {"LANG": "zh_CN.UTF-8"}, ["--lang", "en"], ENGLISH),
    ("--lang zh over the C locale", {"LC_ALL": "C"}, ["--lang=zh"], CHINESE),
]
LANGUAGE_VARIABLES = ("LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE")


def first_message(program, env, options, output_format):
    run = subprocess.run([program, "--format", output_format, *options, "docs/forgotten_brace.c"],
                         cwd=ROOT, env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE, check=False)
    if run.returncode != 1:
        return "status %d: %s" % (run.returncode, run.stderr.decode("utf-8", "replace"))
    out = run.stdout.decode("utf-8")
    if output_format == "json":
        return json.loads(out)["files"][0]["problems"][0]["message"]
    return out.split("\n")[0].split(": error: ", 1)[1]


def main():
    program = os.path.abspath(sys.argv[1])
    base = {k: v for k, v in os.environ.items() if k not in LANGUAGE_VARIABLES}
    failures = 0
    for what, variables, options, expected in CASES:
        for output_format in ("text", "json"):
            got = first_message(program, dict(base, **variables), options, output_format)
            if got != expected:
                failures += 1
                print("user_language: %s (%s): %r, expected %r" % (what, output_format, got, expected))
    print("user_language: %d environments" % len(CASES))
    print("%d passed, %d failed" % (0 if failures else 1, 1 if failures else 0))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
