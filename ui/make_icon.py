#!/usr/bin/env python3
"""Draws the program's icon: a 32 x 32, 32-bit image of a pair of curly
braces, "{ }", dark blue on a rounded pale tile, written as a .ico file.

    make_icon.py OUTPUT.ico
"""
import struct
import sys

SIZE = 32
TILE = (0xF4, 0xEC, 0xD8)    # pale paper
EDGE = (0x9A, 0x86, 0x5C)    # tile border
INK = (0x1F, 0x3C, 0x88)     # the braces


def inside_rounded_square(x, y, margin=0, radius=5):
    lo, hi = margin, SIZE - 1 - margin
    radius -= margin
    cx = min(max(x, lo + radius), hi - radius)
    cy = min(max(y, lo + radius), hi - radius)
    return (x - cx) ** 2 + (y - cy) ** 2 <= radius * radius


def brace_cells():
    """The pixels of "{" in a 9 x 22 box; "}" is its mirror image."""
    rows = [
        "......###",
        ".....##..",
        "....##...",
        "....##...",
        "....##...",
        "....##...",
        "....##...",
        "....##...",
        "...##....",
        "..##.....",
        "###......",
        "###......",
        "..##.....",
        "...##....",
        "....##...",
        "....##...",
        "....##...",
        "....##...",
        "....##...",
        "....##...",
        ".....##..",
        "......###",
    ]
    return [(x, y) for y, row in enumerate(rows) for x, c in enumerate(row) if c == "#"]


def draw():
    pixels = {}
    for y in range(SIZE):
        for x in range(SIZE):
            if inside_rounded_square(x, y):
                border = not inside_rounded_square(x, y, margin=1)
                pixels[(x, y)] = EDGE if border else TILE
    top = 5
    for x, y in brace_cells():
        pixels[(4 + x, top + y)] = INK                 # "{" at the left
        pixels[(SIZE - 5 - x, top + y)] = INK          # "}" mirrored at the right
    return pixels


def ico_bytes(pixels):
    # BGRA rows, bottom-up, then an all-zero AND mask (the alpha decides).
    xor = bytearray()
    for y in reversed(range(SIZE)):
        for x in range(SIZE):
            if (x, y) in pixels:
                r, g, b = pixels[(x, y)]
                xor += bytes((b, g, r, 0xFF))
            else:
                xor += bytes((0, 0, 0, 0))
    mask_row = ((SIZE + 31) // 32) * 4
    and_mask = bytes(mask_row * SIZE)
    header = struct.pack("<IiiHHIIiiII", 40, SIZE, SIZE * 2, 1, 32, 0, len(xor) + len(and_mask), 0, 0, 0, 0)
    image = header + bytes(xor) + and_mask
    icondir = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", SIZE, SIZE, 0, 0, 1, 32, len(image), 6 + 16)
    return icondir + entry + image


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    with open(sys.argv[1], "wb") as out:
        out.write(ico_bytes(draw()))


if __name__ == "__main__":
    main()
