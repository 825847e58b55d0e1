"""Makes forgotten-brace cases for the editor tests from real source files.

    lost_brace_cases.py WORK FILE...

For each FILE, deletes the first '}' alone on its line right after a
deeper-indented statement (`    x++;` then `  }`), where the diagnostics
place the missing '}' back with high confidence, and writes the file without
that line, byte for byte otherwise, to WORK/<its name>. Prints one case a
line: the original, the damaged copy and the deleted line's number (1-based,
the line of the fix), tab-separated. Exits 1 when a file has no such line.
"""
import os
import re
import sys


def lost_brace_line(lines):
    """Index of the '}' line to delete in LINES (bytes, without line ends), or
    None. The line must have a line before it and one after it, where the
    diagnosis of the damaged file stands."""
    count = len(lines) - (lines[-1] == b"")  # a last line end starts no line
    for i in range(1, count - 1):
        closer = re.match(rb"^(\s+)\}\s*$", lines[i])
        if closer and re.match(rb"^" + re.escape(closer.group(1)) + rb"\s+\S.*;\s*$", lines[i - 1]):
            return i
    return None


def main(work, files):
    for original in files:
        with open(original, "rb") as f:
            lines = f.read().split(b"\n")
        lost = lost_brace_line(lines)
        if lost is None:
            sys.exit(f"lost_brace_cases: {original}: no '}}' line after a deeper-indented statement")
        damaged = os.path.join(work, os.path.basename(original))
        with open(damaged, "wb") as f:
            f.write(b"\n".join(lines[:lost] + lines[lost + 1:]))
        print(f"{original}\t{damaged}\t{lost + 1}")


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2:])
