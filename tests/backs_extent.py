#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Where the card backs lie in a capture of the game's window, beside where the zoom puts them.

    backs_extent.py CAPTURE.xwd [WIDTH HEIGHT]

CAPTURE is the window alone, as `xwd -id` writes it, so that its size is the window's client size
at the moment of the capture; given WIDTH and HEIGHT (as xwininfo reads them), it must be a capture
of a window of that size. Prints the zoom for the size, the rectangle that the back colour must
fill and the one it fills, as (left, top, right, bottom), inclusive. Exits 0 when they agree within
a pixel, 1 when they do not, 2 when no back shows at all (the window is not painted yet).
Only the standard library: it runs on the system's Python.
"""

import struct
import sys

from game_zoom import GameZoom

BACK_COLOUR = (128, 128, 255)
# Each edge is rounded to the nearest pixel on its own, and the window's size is read in whole
# pixels: a pixel either way is rounding, more is a different place or size.
TOLERANCE = 1


def expected_backs(width, height):
    """The zoom for a window of this size and the rectangle the back colour fills inside the
    grid's black borders, one line of the zoomed width at each card's edge."""
    zoom = GameZoom(width, height)
    left, top, grid_width, grid_height = zoom.grid()
    border = zoom.border()
    return zoom.factor, (left + border, top + border,
                         left + grid_width - 1 - border, top + grid_height - 1 - border)


def read_xwd(path):
    """(width, height, rows, bytes per pixel, the colour's bytes, their offset in a pixel)."""
    with open(path, "rb") as capture:
        data = capture.read()
    # The header is 25 big-endian 32-bit words, then the window's name.
    header = struct.unpack(">25I", data[:100])
    (header_size, version, pixmap_format, _depth, width, height, _xoffset, byte_order, _unit,
     _bit_order, _pad, bits_per_pixel, bytes_per_line, _visual_class, red_mask, green_mask,
     blue_mask, _bits_per_rgb, _colormap_entries, colours) = header[:20]
    if version != 7 or pixmap_format != 2 or bits_per_pixel not in (24, 32):
        raise SystemExit(f"{path}: not a true-colour ZPixmap capture (version {version}, "
                         f"format {pixmap_format}, {bits_per_pixel} bits a pixel)")
    pixels_start = header_size + 12 * colours
    rows = [data[pixels_start + y * bytes_per_line:pixels_start + (y + 1) * bytes_per_line]
            for y in range(height)]
    size = bits_per_pixel // 8
    value = 0
    for mask, channel in zip((red_mask, green_mask, blue_mask), BACK_COLOUR):
        if mask == 0 or (mask >> (mask & -mask).bit_length() - 1) != 0xFF:
            raise SystemExit(f"{path}: a colour mask of {mask:#x}, not eight bits a channel")
        value |= channel << (mask & -mask).bit_length() - 1
    encoded = value.to_bytes(size, "little" if byte_order == 0 else "big")
    # Only the bytes that carry colour are compared: the rest of a 32-bit pixel is padding.
    used = (red_mask | green_mask | blue_mask).to_bytes(size, "little" if byte_order == 0 else "big")
    first = next(i for i, b in enumerate(used) if b)
    last = max(i for i, b in enumerate(used) if b)
    return width, height, rows, size, encoded[first:last + 1], first


def colour_extent(rows, size, pattern, offset):
    """The inclusive bounding box of the pixels whose colour bytes are `pattern`, or None."""
    found = None
    for y, row in enumerate(rows):
        xs = []
        at = row.find(pattern)
        while at != -1 and not xs:
            if (at - offset) % size == 0:
                xs.append((at - offset) // size)
            at = row.find(pattern, at + 1)
        if not xs:
            continue
        at = row.rfind(pattern)
        while at != -1 and len(xs) < 2:
            if (at - offset) % size == 0:
                xs.append((at - offset) // size)
            at = row.rfind(pattern, 0, at + len(pattern) - 1)
        left, right = min(xs), max(xs)
        if found is None:
            found = [left, y, right, y]
        else:
            found = [min(found[0], left), found[1], max(found[2], right), y]
    return tuple(found) if found else None


def main(path, size_read=None):
    width, height, rows, size, pattern, offset = read_xwd(path)
    if size_read and size_read != (width, height):
        print(f"a capture of a window of {width}x{height}, not {size_read[0]}x{size_read[1]}")
        return 1
    zoom, expected = expected_backs(width, height)
    found = colour_extent(rows, size, pattern, offset)
    print(f"window {width}x{height}, zoom {zoom:.4f}: backs expected at {expected}, "
          f"found at {found}")
    if found is None:
        return 2
    return 0 if all(abs(a - b) <= TOLERANCE for a, b in zip(found, expected)) else 1


if __name__ == "__main__":
    if len(sys.argv) not in (2, 4):
        raise SystemExit(__doc__)
    sys.exit(main(sys.argv[1], tuple(int(n) for n in sys.argv[2:]) or None))
