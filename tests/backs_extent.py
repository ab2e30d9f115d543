#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Where the card backs lie in a capture of the game's window, beside where the zoom puts them.

    backs_extent.py CAPTURE [WIDTH HEIGHT]

CAPTURE is the window alone, as `xwd -id` writes it, or an output the window fills, as
`grim -t ppm` writes it, so that its size is the window's client size at the moment of the
capture; given WIDTH and HEIGHT (as xwininfo reads them), it must be a capture of a window of that
size. Prints the zoom for the size, the rectangle that the back colour must fill and the one it
fills, as (left, top, right, bottom), inclusive. Exits 0 when they agree within a pixel, 1 when
they do not, 2 when no back shows at all (the window is not painted yet).
Only the standard library: it runs on the system's Python.
"""

import sys

from game_zoom import GameZoom
from xwd_capture import Capture, colour_extent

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


def backs_in(capture):
    """The inclusive bounding box of the pixels in the backs' colour, or None."""
    pattern, offset = capture.colour_bytes(BACK_COLOUR)
    return colour_extent(capture.rows, capture.size, pattern, offset)


def main(path, size_read=None):
    capture = Capture(path)
    width, height = capture.width, capture.height
    if size_read and size_read != (width, height):
        print(f"a capture of a window of {width}x{height}, not {size_read[0]}x{size_read[1]}")
        return 1
    zoom, expected = expected_backs(width, height)
    found = backs_in(capture)
    print(f"window {width}x{height}, zoom {zoom:.4f}: backs expected at {expected}, "
          f"found at {found}")
    if found is None:
        return 2
    return 0 if all(abs(a - b) <= TOLERANCE for a, b in zip(found, expected)) else 1


if __name__ == "__main__":
    if len(sys.argv) not in (2, 4):
        raise SystemExit(__doc__)
    sys.exit(main(sys.argv[1], tuple(int(n) for n in sys.argv[2:]) or None))
