#!/usr/bin/env python3
"""kestrine-check --help, the man page, the README and the completions agree.

    check_option_docs.py KESTRINE_CHECK

Every long option that --help lists must appear in the man page
(cli/install/kestrine-check.1, checked also by `man --warnings`, which must
say nothing), in the README's tables, and in the bash, zsh and fish
completions; and every option that the man page lists must be in --help.
"""
import os
import re
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
INSTALL = os.path.join(ROOT, "cli", "install")


def read(path):
    with open(path, encoding="utf-8") as f:
        return f.read()


def main():
    help_text = subprocess.run([sys.argv[1], "--help"], stdout=subprocess.PIPE, check=True).stdout.decode()
    options = set(re.findall(r"(?<![\w-])(--[a-z][a-z0-9-]*)", help_text))
    man_source = read(os.path.join(INSTALL, "kestrine-check.1"))
    man = man_source.replace("\\-", "-").replace("\\fR", "").replace("\\fI", "")
    places = {
        "the man page": man,
        "README.md": read(os.path.join(ROOT, "README.md")),
        "the bash completion": read(os.path.join(INSTALL, "kestrine-check.bash")),
        "the zsh completion": read(os.path.join(INSTALL, "_kestrine-check")),
        "the fish completion": read(os.path.join(INSTALL, "kestrine-check.fish")).replace(" -l ", " --"),
    }
    failures = []
    for option in sorted(options):
        for name, text in places.items():
            if not re.search(re.escape(option) + r"(?![a-z0-9-])", text):
                failures.append("%s is in --help but not in %s" % (option, name))
    man_options = set(re.findall(r"^\.B[IR]? (--[a-z][a-z0-9-]*)", man, re.M))
    for option in sorted(man_options - options):
        failures.append("%s is in the man page but not in --help" % option)
    warnings = subprocess.run(["man", "--warnings", "-E", "UTF-8", "-l", os.path.join(INSTALL, "kestrine-check.1")],
                              stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                              env=dict(os.environ, MANWIDTH="80", LC_ALL="C.UTF-8")).stderr.decode()
    if warnings.strip():
        failures.append("man --warnings says:\n" + warnings)
    for failure in failures:
        print("option_docs: " + failure)
    print("option_docs: %d options of --help checked in %d places" % (len(options), len(places)))
    print("%d passed, %d failed" % (0 if failures else 1, 1 if failures else 0))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
