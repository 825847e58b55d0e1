#!/usr/bin/env python3
"""Turns a UTF-8 table of program texts into a C++ header of code page 936 bytes.

Input lines:   kName = "text"      (escapes: \\r \\n \\t \\\\ \\")
               # comment, or blank
Output: one `inline constexpr char kName[]` per entry, in code page 936, and a
table `kCp936ToUtf8` that maps every double-byte character used back to UTF-8
(enough to show any text built from these pieces on a UTF-8 terminal).
"""
import re
import sys

ENTRY = re.compile(r'^\s*(k[A-Za-z0-9_]+)\s*=\s*"((?:[^"\\]|\\.)*)"\s*$')
ESCAPES = {"r": "\r", "n": "\n", "t": "\t", "\\": "\\", '"': '"'}


def unescape(text, where):
    out, i = [], 0
    while i < len(text):
        c = text[i]
        if c == "\\":
            nxt = text[i + 1]
            if nxt not in ESCAPES:
                sys.exit(f"{where}: unknown escape \\{nxt}")
            out.append(ESCAPES[nxt])
            i += 2
        else:
            out.append(c)
            i += 1
    return "".join(out)


def c_literal(data):
    parts = []
    for b in data:
        if 32 <= b < 127 and chr(b) not in '"\\?':
            parts.append(chr(b))
        else:
            parts.append("\\%03o" % b)
    return '"' + "".join(parts) + '"'


def main():
    if len(sys.argv) != 4:
        sys.exit("usage: gen_cp936_header.py INPUT.txt OUTPUT.h NAMESPACE")
    src, dst, namespace = sys.argv[1:]
    entries, chars = [], {}
    with open(src, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            if not line.strip() or line.lstrip().startswith("#"):
                continue
            m = ENTRY.match(line.rstrip("\n"))
            if not m:
                sys.exit(f"{src}:{number}: expected  kName = \"text\"")
            text = unescape(m.group(2), f"{src}:{number}")
            data = text.encode("cp936")
            entries.append((m.group(1), data, text))
            for ch in text:
                if ord(ch) >= 128:
                    chars[ch.encode("cp936")] = ch.encode("utf-8")
    out = [
        "// Generated from %s; do not edit." % src.split("/")[-1],
        "#pragma once",
        "",
        "namespace %s {" % namespace,
        "",
    ]
    for name, data, text in entries:
        shown = text.replace("\r", "\\r").replace("\n", "\\n")
        out.append("// %s" % shown)
        out.append("inline constexpr char %s[] = %s;" % (name, c_literal(data)))
    out.append("")
    out.append("struct Cp936Char { char gbk[3]; char utf8[5]; };")
    out.append("inline constexpr Cp936Char kCp936ToUtf8[] = {")
    for gbk, utf8 in sorted(chars.items()):
        out.append("    {%s, %s}," % (c_literal(gbk), c_literal(utf8)))
    if not chars:
        out.append('    {"", ""},')
    out.append("};")
    out.append("")
    out.append("}  // namespace %s" % namespace)
    out.append("")
    text = "\n".join(out)
    try:
        with open(dst, encoding="utf-8") as f:
            if f.read() == text:
                return
    except OSError:
        pass
    with open(dst, "w", encoding="utf-8") as f:
        f.write(text)


if __name__ == "__main__":
    main()
