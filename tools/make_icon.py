#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Draws the game's icon: a face-down card and a face-up card with a red diamond.

Writes data/tovask.ico (32x32 in 2 colours, 32x32 in 16 colours, 16x16 in 16 colours) and the
desktop theme's PNGs data/icons/tovask-{16,32,48}.png, all from the one drawing below.
Run from the project's root: python3 tools/make_icon.py
"""
import struct
import zlib
from pathlib import Path

# The standard 16-colour palette.
PALETTE16 = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128),
    (0, 128, 128), (192, 192, 192), (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
BLACK, RED, BLUE, WHITE, SILVER = 0, 9, 12, 15, 7
TRANSPARENT = None


def inside(x, y, box):
    x0, y0, x1, y1 = box
    return x0 <= x < x1 and y0 <= y < y1


def card(x, y, box, body, mark):
    """Colour of a card at (x, y) in 32-unit coordinates, or TRANSPARENT outside it."""
    x0, y0, x1, y1 = box
    if not inside(x, y, box):
        return TRANSPARENT
    if x < x0 + 1.5 or x >= x1 - 1.5 or y < y0 + 1.5 or y >= y1 - 1.5:
        return BLACK
    return mark(x - (x0 + x1) / 2, y - (y0 + y1) / 2) or body


def back_mark(dx, dy):
    return WHITE if abs(abs(dx) - 4.5) < 1.0 or abs(abs(dy) - 8) < 1.0 else None


def diamond_mark(dx, dy):
    return RED if abs(dx) / 5.5 + abs(dy) / 8 <= 1 else None


def colour16(x, y):
    front = card(x, y, (12, 5, 31, 31), WHITE, diamond_mark)
    if front is not TRANSPARENT:
        return front
    return card(x, y, (1, 1, 20, 27), BLUE, back_mark)


def colour2(x, y):
    c = colour16(x, y)
    if c is TRANSPARENT:
        return TRANSPARENT
    return WHITE if c in (WHITE, SILVER) else BLACK


def render(size, colour):
    scale = 32 / size
    return [[colour((col + 0.5) * scale, (row + 0.5) * scale) for col in range(size)]
            for row in range(size)]


def bmp_entry(pixels, bits, palette):
    size = len(pixels)
    header = struct.pack('<IiiHHIIiiII', 40, size, size * 2, 1, bits, 0, 0, 0, 0, len(palette), 0)
    pal = b''.join(struct.pack('<BBBB', b, g, r, 0) for r, g, b in palette)
    xor_rows, and_rows = [], []
    for row in reversed(pixels):
        indexes = [0 if c is TRANSPARENT else (c if bits == 4 else (1 if c == WHITE else 0))
                   for c in row]
        xor_rows.append(pack_bits(indexes, bits))
        and_rows.append(pack_bits([1 if c is TRANSPARENT else 0 for c in row], 1))
    return header + pal + b''.join(xor_rows) + b''.join(and_rows)


def pack_bits(values, bits):
    per_byte = 8 // bits
    out = bytearray()
    for i in range(0, len(values), per_byte):
        byte = 0
        for j, v in enumerate(values[i:i + per_byte]):
            byte |= v << (8 - bits * (j + 1))
        out.append(byte)
    while len(out) % 4:
        out.append(0)
    return bytes(out)


def write_ico(path, images):
    entries, blobs = [], []
    offset = 6 + 16 * len(images)
    for pixels, bits, palette in images:
        blob = bmp_entry(pixels, bits, palette)
        size = len(pixels)
        entries.append(struct.pack('<BBBBHHII', size % 256, size % 256, len(palette) % 256, 0, 1,
                                   bits, len(blob), offset))
        blobs.append(blob)
        offset += len(blob)
    path.write_bytes(struct.pack('<HHH', 0, 1, len(images)) + b''.join(entries) + b''.join(blobs))


def write_png(path, pixels):
    size = len(pixels)
    raw = b''
    for row in pixels:
        raw += b'\0' + b''.join(bytes((0, 0, 0, 0)) if c is TRANSPARENT
                                else bytes(PALETTE16[c]) + b'\xff' for c in row)

    def chunk(kind, data):
        return (struct.pack('>I', len(data)) + kind + data
                + struct.pack('>I', zlib.crc32(kind + data) & 0xffffffff))

    path.write_bytes(b'\x89PNG\r\n\x1a\n'
                     + chunk(b'IHDR', struct.pack('>IIBBBBB', size, size, 8, 6, 0, 0, 0))
                     + chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b''))


def main():
    data = Path('data')
    write_ico(data / 'tovask.ico', [
        (render(32, colour2), 1, [(0, 0, 0), (255, 255, 255)]),
        (render(32, colour16), 4, PALETTE16),
        (render(16, colour16), 4, PALETTE16),
    ])
    (data / 'icons').mkdir(exist_ok=True)
    for size in (16, 32, 48):
        write_png(data / 'icons' / f'tovask-{size}.png', render(size, colour16))


if __name__ == '__main__':
    main()
