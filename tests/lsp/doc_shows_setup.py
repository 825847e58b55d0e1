"""Checks that a page of the docs shows an editor setup file as it is.

    doc_shows_setup.py SETUP DOC LANGUAGE

The editor tests load SETUP itself; DOC must show its whole text as one
fenced block of LANGUAGE, so that what users copy is what was tested.
"""
import sys


def main(setup_path, doc_path, language):
    setup, doc = (open(p, encoding="utf-8").read() for p in (setup_path, doc_path))
    if f"```{language}\n{setup}```" not in doc:
        sys.exit(f"doc_shows_setup: {doc_path} does not show {setup_path} as it is")


if __name__ == "__main__":
    main(*sys.argv[1:])
