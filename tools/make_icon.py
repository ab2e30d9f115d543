#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Draws the game's icon: a face-down card and a face-up card with a red diamond.

Writes data/tovask.ico (32x32 in 2 colours, 32x32 in 16 colours, 16x16 in 16 colours), the
desktop theme's PNGs data/icons/tovask-{16,32,48,64,128,256}.png and its scalable
data/icons/tovask.svg, all from the one drawing below.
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

# The drawing, in units of a 32-pixel icon: a face-down card partly under a face-up one.
BACK_BOX = (1, 1, 20, 27)
FRONT_BOX = (12, 5, 31, 31)
BORDER = 1.5
# The back's white lines run right across it, at these distances from its centre, and this wide.
BACK_LINE_DX, BACK_LINE_DY, BACK_LINE_HALF = 4.5, 8, 1.0
# The diamond's half width and half height.
DIAMOND_DX, DIAMOND_DY = 5.5, 8

# Samples a pixel's side at the sizes that are smoothed: at 16, 32 and 48 every pixel is one of the
# 16 colours, as the window's icon and the theme have always had them, while from 64 on a pixel on
# an edge takes its share of each side, so that the diamond's slopes do not show as steps.
SMOOTHED_FROM = 64
SAMPLES = 4


def inside(x, y, box):
    x0, y0, x1, y1 = box
    return x0 <= x < x1 and y0 <= y < y1


def card(x, y, box, body, mark):
    """Colour of a card at (x, y) in 32-unit coordinates, or TRANSPARENT outside it."""
    x0, y0, x1, y1 = box
    if not inside(x, y, box):
        return TRANSPARENT
    if x < x0 + BORDER or x >= x1 - BORDER or y < y0 + BORDER or y >= y1 - BORDER:
        return BLACK
    return mark(x - (x0 + x1) / 2, y - (y0 + y1) / 2) or body


def back_mark(dx, dy):
    return (WHITE if abs(abs(dx) - BACK_LINE_DX) < BACK_LINE_HALF
            or abs(abs(dy) - BACK_LINE_DY) < BACK_LINE_HALF else None)


def diamond_mark(dx, dy):
    return RED if abs(dx) / DIAMOND_DX + abs(dy) / DIAMOND_DY <= 1 else None


def colour16(x, y):
    front = card(x, y, FRONT_BOX, WHITE, diamond_mark)
    if front is not TRANSPARENT:
        return front
    return card(x, y, BACK_BOX, BLUE, back_mark)


def colour2(x, y):
    c = colour16(x, y)
    if c is TRANSPARENT:
        return TRANSPARENT
    return WHITE if c in (WHITE, SILVER) else BLACK


def render(size, colour):
    scale = 32 / size
    return [[colour((col + 0.5) * scale, (row + 0.5) * scale) for col in range(size)]
            for row in range(size)]


def rgba(c):
    return bytes((0, 0, 0, 0)) if c is TRANSPARENT else bytes(PALETTE16[c]) + b'\xff'


def render_smooth(size, colour):
    """RGBA pixels, each the mean of SAMPLES x SAMPLES points of the drawing spread over it.

    Integer arithmetic only, so that every run writes the same bytes."""
    scale = 32 / size
    offsets = [(i + 0.5) / SAMPLES for i in range(SAMPLES)]
    rows = []
    for row in range(size):
        ys = [(row + o) * scale for o in offsets]
        pixels = []
        for col in range(size):
            xs = [(col + o) * scale for o in offsets]
            r = g = b = covered = 0
            for y in ys:
                for x in xs:
                    c = colour(x, y)
                    if c is not TRANSPARENT:
                        cr, cg, cb = PALETTE16[c]
                        r, g, b, covered = r + cr, g + cg, b + cb, covered + 1
            if covered == 0:
                pixels.append(bytes((0, 0, 0, 0)))
                continue
            # The colour is that of the covered samples alone: a pixel half over the edge is the
            # card's colour half transparent, not a darker one.
            half, all_samples = covered // 2, SAMPLES * SAMPLES
            pixels.append(bytes(((r + half) // covered, (g + half) // covered,
                                 (b + half) // covered,
                                 (255 * covered + all_samples // 2) // all_samples)))
        rows.append(pixels)
    return rows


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
    """Writes rows of RGBA pixels, each 4 bytes, as an 8-bit RGBA PNG."""
    size = len(pixels)
    raw = b''.join(b'\0' + b''.join(row) for row in pixels)

    def chunk(kind, data):
        return (struct.pack('>I', len(data)) + kind + data
                + struct.pack('>I', zlib.crc32(kind + data) & 0xffffffff))

    path.write_bytes(b'\x89PNG\r\n\x1a\n'
                     + chunk(b'IHDR', struct.pack('>IIBBBBB', size, size, 8, 6, 0, 0, 0))
                     + chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b''))


def svg_rect(x0, y0, x1, y1, colour):
    return (f'<rect x="{x0:g}" y="{y0:g}" width="{x1 - x0:g}" height="{y1 - y0:g}" '
            f'fill="{svg_colour(colour)}"/>')


def svg_colour(c):
    return '#%02x%02x%02x' % PALETTE16[c]


def svg_card(box, body):
    """A card's border and body, the border drawn as the card's whole area under the body."""
    x0, y0, x1, y1 = box
    return [svg_rect(x0, y0, x1, y1, BLACK),
            svg_rect(x0 + BORDER, y0 + BORDER, x1 - BORDER, y1 - BORDER, body)]


def svg_back_lines(box):
    """The back's white lines, each across the whole body inside the border."""
    x0, y0, x1, y1 = box
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    left, top, right, bottom = x0 + BORDER, y0 + BORDER, x1 - BORDER, y1 - BORDER
    lines = []
    for side in (-1, 1):
        x = cx + side * BACK_LINE_DX
        lines.append(svg_rect(x - BACK_LINE_HALF, top, x + BACK_LINE_HALF, bottom, WHITE))
    for side in (-1, 1):
        y = cy + side * BACK_LINE_DY
        lines.append(svg_rect(left, y - BACK_LINE_HALF, right, y + BACK_LINE_HALF, WHITE))
    return lines


def svg_diamond(box):
    x0, y0, x1, y1 = box
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    points = ((cx - DIAMOND_DX, cy), (cx, cy - DIAMOND_DY), (cx + DIAMOND_DX, cy),
              (cx, cy + DIAMOND_DY))
    return (f'<polygon points="{" ".join(f"{x:g},{y:g}" for x, y in points)}" '
            f'fill="{svg_colour(RED)}"/>')


def write_svg(path):
    """The drawing as shapes, the front card over the back as colour16 has it."""
    shapes = (svg_card(BACK_BOX, BLUE) + svg_back_lines(BACK_BOX) + svg_card(FRONT_BOX, WHITE)
              + [svg_diamond(FRONT_BOX)])
    path.write_text('<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" '
                    'viewBox="0 0 32 32">\n'
                    + ''.join(f'  {shape}\n' for shape in shapes) + '</svg>\n')


def main():
    data = Path('data')
    write_ico(data / 'tovask.ico', [
        (render(32, colour2), 1, [(0, 0, 0), (255, 255, 255)]),
        (render(32, colour16), 4, PALETTE16),
        (render(16, colour16), 4, PALETTE16),
    ])
    (data / 'icons').mkdir(exist_ok=True)
    for size in (16, 32, 48, 64, 128, 256):
        if size < SMOOTHED_FROM:
            pixels = [[rgba(c) for c in row] for row in render(size, colour16)]
        else:
            pixels = render_smooth(size, colour16)
        write_png(data / 'icons' / f'tovask-{size}.png', pixels)
    write_svg(data / 'icons' / 'tovask.svg')


if __name__ == '__main__':
    main()
