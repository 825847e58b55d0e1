#!/usr/bin/env python3
"""Renders a terminal screen captured with its colours (tmux capture-pane -e -p)
to a PNG, with ImageMagick and a monospace font.

    ansi_to_png.py CAPTURE.txt OUT.png [COLUMNS ROWS]

Understands the SGR sequences tmux writes: the 8/16 colours, the 256-colour
and true-colour forms, bold, reverse and resets. One cell per character
(the screen must hold no double-width characters).
"""
import os
import re
import subprocess
import sys
import tempfile

FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf"
BOLD_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono-Bold.ttf"
POINTS, CELL_W, CELL_H = 15, 9, 19
BASE16 = ["#000000", "#cd3131", "#0dbc79", "#e5e510", "#2472c8", "#bc3fbc", "#11a8cd", "#e5e5e5",
          "#666666", "#f14c4c", "#23d18b", "#f5f543", "#3b8eea", "#d670d6", "#29b8db", "#ffffff"]
DEFAULT_FG, DEFAULT_BG = "#d4d4d4", "#1e1e1e"


def colour256(n):
    if n < 16:
        return BASE16[n]
    if n < 232:
        n -= 16
        steps = [0, 95, 135, 175, 215, 255]
        return "#%02x%02x%02x" % (steps[n // 36], steps[n // 6 % 6], steps[n % 6])
    level = 8 + 10 * (n - 232)
    return "#%02x%02x%02x" % (level, level, level)


def apply_sgr(params, style):
    codes = [int(p) if p else 0 for p in params.split(";")] if params else [0]
    i = 0
    while i < len(codes):
        c = codes[i]
        if c == 0:
            style.update(fg=None, bg=None, bold=False, reverse=False)
        elif c == 1:
            style["bold"] = True
        elif c == 22:
            style["bold"] = False
        elif c == 7:
            style["reverse"] = True
        elif c == 27:
            style["reverse"] = False
        elif 30 <= c <= 37 or 90 <= c <= 97:
            style["fg"] = BASE16[c - 30 if c < 90 else c - 82]
        elif 40 <= c <= 47 or 100 <= c <= 107:
            style["bg"] = BASE16[c - 40 if c < 100 else c - 92]
        elif c == 39:
            style["fg"] = None
        elif c == 49:
            style["bg"] = None
        elif c in (38, 48) and i + 1 < len(codes):
            key = "fg" if c == 38 else "bg"
            if codes[i + 1] == 5 and i + 2 < len(codes):
                style[key] = colour256(codes[i + 2])
                i += 2
            elif codes[i + 1] == 2 and i + 4 < len(codes):
                style[key] = "#%02x%02x%02x" % tuple(codes[i + 2:i + 5])
                i += 4
        i += 1


def cells_of(capture, columns):
    """Rows of (char, fg, bg, bold) cells."""
    style = {"fg": None, "bg": None, "bold": False, "reverse": False}
    rows = []
    for line in capture.split("\n"):
        row = []
        for token in re.split(r"(\x1b\[[0-9;]*m)", line):
            if token.startswith("\x1b["):
                apply_sgr(token[2:-1], style)
                continue
            for ch in token:
                fg, bg = style["fg"] or DEFAULT_FG, style["bg"] or DEFAULT_BG
                if style["reverse"]:
                    fg, bg = bg, fg
                row.append((ch, fg, bg, style["bold"]))
        row += [(" ", DEFAULT_FG, style["bg"] or DEFAULT_BG, False)] * max(0, columns - len(row))
        rows.append(row[:columns])
    return rows


def mvg_text(s):
    return s.replace("\\", "\\\\").replace("'", "\\'")


def main():
    capture = open(sys.argv[1], encoding="utf-8").read().rstrip("\n")
    columns = int(sys.argv[3]) if len(sys.argv) > 3 else max(len(re.sub(r"\x1b\[[0-9;]*m", "", l)) for l in capture.split("\n"))
    rows = cells_of(capture, columns)
    if len(sys.argv) > 4:
        rows = rows[:int(sys.argv[4])]
    width, height = columns * CELL_W, len(rows) * CELL_H
    draw = ["viewbox 0 0 %d %d" % (width, height), "fill '%s' rectangle 0,0 %d,%d" % (DEFAULT_BG, width, height),
            "font-size %d" % POINTS]
    for y, row in enumerate(rows):
        for x, (_, _, bg, _) in enumerate(row):
            if bg != DEFAULT_BG:
                draw.append("fill '%s' rectangle %d,%d %d,%d" % (bg, x * CELL_W, y * CELL_H, (x + 1) * CELL_W - 1, (y + 1) * CELL_H - 1))
        x = 0
        while x < len(row):
            ch, fg, _, bold = row[x]
            end = x
            while end < len(row) and row[end][1] == fg and row[end][3] == bold:
                end += 1
            text = "".join(c[0] for c in row[x:end])
            if text.strip():
                # One draw per character keeps every glyph in its cell.
                for i, c in enumerate(text):
                    if c != " ":
                        draw.append("font '%s' fill '%s' text %d,%d '%s'" % (BOLD_FONT if bold else FONT, fg, (x + i) * CELL_W, y * CELL_H + 15, mvg_text(c)))
            x = end
    with tempfile.NamedTemporaryFile("w", suffix=".mvg", encoding="utf-8", delete=False) as f:
        f.write("\n".join(draw) + "\n")
        mvg = f.name
    try:
        subprocess.run(["convert", "mvg:" + mvg, "-strip", sys.argv[2]], check=True)
    finally:
        os.unlink(mvg)


if __name__ == "__main__":
    main()
