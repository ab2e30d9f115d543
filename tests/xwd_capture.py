# SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Captures of a window as `xwd` writes them, and of a Wayland output as `grim -t ppm` writes them,
read with the standard library alone, for the tests that read the real window from outside, on
the system's Python."""

import struct


class Capture:
    """A true-colour capture as `xwd` or `grim -t ppm` writes it: its size, its rows of pixels as
    bytes, and how a pixel's bytes hold its colour."""

    def __init__(self, path):
        with open(path, "rb") as capture:
            data = capture.read()
        if data.startswith(b"P6"):
            self._read_ppm(path, data)
            return
        # The header is 25 big-endian 32-bit words, then the window's name.
        header = struct.unpack(">25I", data[:100])
        (header_size, version, pixmap_format, _depth, width, height, _xoffset, byte_order, _unit,
         _bit_order, _pad, bits_per_pixel, bytes_per_line, _visual_class, red_mask, green_mask,
         blue_mask, _bits_per_rgb, _colormap_entries, colours) = header[:20]
        if version != 7 or pixmap_format != 2 or bits_per_pixel not in (24, 32):
            raise SystemExit(f"{path}: not a true-colour ZPixmap capture (version {version}, "
                             f"format {pixmap_format}, {bits_per_pixel} bits a pixel)")
        for mask in (red_mask, green_mask, blue_mask):
            if mask == 0 or (mask >> (mask & -mask).bit_length() - 1) != 0xFF:
                raise SystemExit(f"{path}: a colour mask of {mask:#x}, not eight bits a channel")
        pixels_start = header_size + 12 * colours
        self.width, self.height = width, height
        self.rows = [data[pixels_start + y * bytes_per_line:pixels_start + (y + 1) * bytes_per_line]
                     for y in range(height)]
        self.size = bits_per_pixel // 8
        self.byte_order = "little" if byte_order == 0 else "big"
        self.shifts = [(mask & -mask).bit_length() - 1 for mask in (red_mask, green_mask, blue_mask)]
        self.used = (red_mask | green_mask | blue_mask).to_bytes(self.size, self.byte_order)

    def _read_ppm(self, path, data):
        # A binary PPM: "P6", the width, the height and the largest value, each after white space
        # (and any comment), one white space character, then the rows of red, green, blue bytes.
        fields, at = [], 2
        while len(fields) < 3:
            while data[at:at + 1].isspace():
                at += 1
            if data[at:at + 1] == b"#":
                at = data.index(b"\n", at)
                continue
            start = at
            while data[at:at + 1].isdigit():
                at += 1
            if start == at:
                raise SystemExit(f"{path}: a broken PPM header")
            fields.append(int(data[start:at]))
        width, height, largest = fields
        if largest != 255:
            raise SystemExit(f"{path}: a PPM of values up to {largest}, not eight bits a channel")
        pixels_start, bytes_per_line = at + 1, 3 * width
        self.width, self.height = width, height
        self.rows = [data[pixels_start + y * bytes_per_line:pixels_start + (y + 1) * bytes_per_line]
                     for y in range(height)]
        self.size = 3
        self.byte_order = "big"
        self.shifts = [16, 8, 0]
        self.used = b"\xff\xff\xff"

    def pixel(self, x, y):
        """The (red, green, blue) of the pixel at (x, y)."""
        value = int.from_bytes(self.rows[y][x * self.size:(x + 1) * self.size], self.byte_order)
        return tuple((value >> shift) & 0xFF for shift in self.shifts)

    def colour_bytes(self, colour):
        """The bytes that carry `colour` in a pixel, and their offset in it: the rest of a 32-bit
        pixel is padding."""
        value = 0
        for shift, channel in zip(self.shifts, colour):
            value |= channel << shift
        encoded = value.to_bytes(self.size, self.byte_order)
        first = next(i for i, b in enumerate(self.used) if b)
        last = max(i for i, b in enumerate(self.used) if b)
        return encoded[first:last + 1], first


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
