#!/usr/bin/env python3
"""Checks the release zip: exactly the expected entries, in sorted order, all
with one time and normalised permissions (so the same inputs give the same
bytes), and the programs stripped 32-bit Windows executables whose header
time is that same time (the sources', not the build's).

    check_zip.py ZIP TOP_FOLDER
"""
import struct
import sys
import time
import zipfile

EXPECTED = [
    # (entry below TOP_FOLDER, PE subsystem for programs: 2 window, 3 console)
    ("LICENSE", None),
    ("README.md", None),
    ("README.zh-CN.md", None),
    ("docs/", None),
    ("docs/screenshot.png", None),
    ("kestrine-check.exe", 3),
    ("kestrine-lsp.exe", 3),
    ("kestrine.exe", 2),
    ("sample.c", None),
]
I386 = 0x14C
NORMAL_MODES = {0o100644, 0o100755, 0o040755}


def section_names(data, pe, count, optional_size, symbols_at, symbols):
    """The executable's section names; long ones ("/N") read from the string table."""
    strings = symbols_at + 18 * symbols
    names = []
    for i in range(count):
        raw = data[pe + 24 + optional_size + 40 * i:][:8].rstrip(b"\0").decode("latin-1")
        if raw.startswith("/") and raw[1:].isdigit() and symbols_at:
            start = strings + int(raw[1:])
            raw = data[start:data.index(b"\0", start)].decode("latin-1")
        names.append(raw)
    return names


def pe_problems(name, data, subsystem, zip_time):
    """What is wrong with the executable `data`, as a list of messages."""
    if data[:2] != b"MZ":
        return [f"{name}: not an executable"]
    pe = struct.unpack_from("<I", data, 0x3C)[0]
    if data[pe:pe + 4] != b"PE\0\0":
        return [f"{name}: no PE header"]
    machine, count, stamp, symbols_at, symbols, optional_size = struct.unpack_from("<HHIIIH", data, pe + 4)
    found_subsystem = struct.unpack_from("<H", data, pe + 24 + 68)[0]
    problems = []
    if machine != I386:
        problems.append(f"{name}: machine {machine:#x}, not i386")
    debug = [s for s in section_names(data, pe, count, optional_size, symbols_at, symbols) if s.startswith(".debug")]
    if symbols or debug:
        problems.append(f"{name}: not stripped ({symbols} symbols, sections {debug})")
    # Zip times are in steps of two seconds.
    if time.gmtime(stamp - stamp % 2)[:6] != zip_time:
        problems.append(f"{name}: header time {time.asctime(time.gmtime(stamp))}, not the zip's {zip_time}")
    if found_subsystem != subsystem:
        problems.append(f"{name}: subsystem {found_subsystem}, expected {subsystem}")
    return problems


def main(path, top):
    problems = []
    with zipfile.ZipFile(path) as archive:
        infos = archive.infolist()
        names = [info.filename for info in infos]
        expected = [f"{top}/{entry}" for entry, _ in EXPECTED]
        if sorted(names) != sorted(expected):
            problems.append(f"entries {sorted(names)}, expected {sorted(expected)}")
        if names != sorted(names):
            problems.append(f"entries not in sorted order: {names}")
        if len({info.date_time for info in infos}) != 1:
            problems.append(f"entries with different times: {[(i.filename, i.date_time) for i in infos]}")
        for info in infos:
            mode = info.external_attr >> 16
            if mode not in NORMAL_MODES:
                problems.append(f"{info.filename}: mode {mode:o}")
        for entry, subsystem in EXPECTED:
            name = f"{top}/{entry}"
            if subsystem is not None and name in names:
                problems += pe_problems(name, archive.read(name), subsystem, infos[0].date_time)
    for problem in problems:
        print(f"check_zip: {path}: {problem}", file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    sys.exit(main(sys.argv[1], sys.argv[2]))
