#!/usr/bin/env python3
"""Draws the Quorx icon: a corner of the number matrix on the window's orange,
with hits in red, misses in yellow, the supplementary number in lime.
Writes quorx.svg and the 16, 32 and 48 pixel PNGs beside this script."""
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
ORANGE = (255, 128, 0)
OUTLINE = (128, 64, 0)
GRAY = (128, 128, 128)
CELLS = [
    [(255, 0, 0), (192, 192, 192), (255, 255, 0)],
    [(192, 192, 192), (255, 0, 0), (128, 128, 128)],
    [(0, 255, 0), (255, 255, 0), (255, 0, 0)],
]


def layout(size):
    """Cell size and gap for an icon of the given size."""
    return {16: (4, 1), 32: (8, 2), 48: (12, 3)}[size]


def png(size, path):
    cell, gap = layout(size)
    radius = size / 8
    rows = []
    for y in range(size):
        row = bytearray([0])
        for x in range(size):
            cx = min(max(x + 0.5, radius), size - radius)
            cy = min(max(y + 0.5, radius), size - radius)
            inside = (x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2 <= radius ** 2
            if not inside:
                row += bytes((0, 0, 0, 0))
                continue
            border = min(x, y, size - 1 - x, size - 1 - y) < 1
            color = OUTLINE if border else ORANGE
            grid = 3 * cell + 2 * gap
            origin = (size - grid) / 2
            gx, gy = x - origin, y - origin
            if 0 <= gx < grid and 0 <= gy < grid:
                color = GRAY
                ix, iy = int(gx // (cell + gap)), int(gy // (cell + gap))
                if gx - ix * (cell + gap) < cell and gy - iy * (cell + gap) < cell:
                    color = CELLS[iy][ix]
            row += bytes((*color, 255))
        rows.append(bytes(row))
    raw = b"".join(rows)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
                chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def svg(path):
    cell, gap = 8, 2
    origin = (32 - (3 * cell + 2 * gap)) / 2
    parts = [
        '<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32">',
        '  <rect x="0.5" y="0.5" width="31" height="31" rx="4" fill="rgb(255,128,0)" '
        'stroke="rgb(128,64,0)"/>',
        '  <rect x="%g" y="%g" width="%g" height="%g" fill="rgb(128,128,128)"/>'
        % (origin, origin, 3 * cell + 2 * gap, 3 * cell + 2 * gap),
    ]
    for iy, line in enumerate(CELLS):
        for ix, color in enumerate(line):
            parts.append('  <rect x="%g" y="%g" width="%d" height="%d" fill="rgb(%d,%d,%d)"/>'
                         % (origin + ix * (cell + gap), origin + iy * (cell + gap), cell, cell,
                            *color))
    parts.append("</svg>\n")
    with open(path, "w") as f:
        f.write("\n".join(parts))


for s in (16, 32, 48):
    png(s, os.path.join(HERE, "quorx-%d.png" % s))
svg(os.path.join(HERE, "quorx.svg"))
