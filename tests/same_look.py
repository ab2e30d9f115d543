#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Whether two captures of the game's window are the same as a player sees them, and where they
are not.

    same_look.py EXPECTED CAPTURE LABEL

Both are captures of the window alone, or of an output the window fills, as `xwd -id` or
`grim -t ppm` writes them. Qt draws glyphs of 64 device pixels and more as outlines, placed anew at
each paint to a fraction of a pixel: such a glyph's edges may differ between two paints of the
same window. A pixel counts as differing where it lies outside the colours of the other capture's
pixels around it, a pixel each way, by more than OUTLINE_JITTER, or differs from the other's pixel
by more than LARGEST_OUTLINE_DIFFERENCE: the tolerance that the screen tests allow a window moved
between screens (tests/window/same_picture.h). A stale control differs by far more: its old
text, its old colour, a line a pixel off.

Prints how many pixels differ at all and how many beyond that tolerance and, for each of the
design's places the latter fall in (the bold captions, the seconds' box, the card grid, or
elsewhere), how many and their bounding box in device pixels, (left, top, right, bottom)
inclusive. Exits 0 when no pixel differs beyond the tolerance, 1 when one does, 2 when the
captures differ in size or EXPECTED shows no backs. Only the standard library: it runs on the
system's Python.
"""

import sys

from game_zoom import BACK_TWIPS, GRID_COLUMNS, GRID_LEFT, GRID_ROWS, GRID_TOP
from scale_look import CAPTIONS, SECONDS_BOX, Placement
from xwd_capture import Capture

GRID = (GRID_LEFT, GRID_TOP, BACK_TWIPS * GRID_COLUMNS, BACK_TWIPS * GRID_ROWS)
OUTLINE_JITTER = 24
LARGEST_OUTLINE_DIFFERENCE = 96


def within_neighbours(capture, other, x, y):
    """Whether each channel of `capture` at (x, y) lies within those of `other` around it, a pixel
    each way, give or take OUTLINE_JITTER, and differs from `other` at (x, y) by no more than
    LARGEST_OUTLINE_DIFFERENCE."""
    near = [other.pixel(nx, ny)
            for ny in range(max(0, y - 1), min(other.height, y + 2))
            for nx in range(max(0, x - 1), min(other.width, x + 2))]
    own, same = capture.pixel(x, y), other.pixel(x, y)
    for channel in range(3):
        values = [pixel[channel] for pixel in near]
        if not min(values) - OUTLINE_JITTER <= own[channel] <= max(values) + OUTLINE_JITTER:
            return False
        if abs(own[channel] - same[channel]) > LARGEST_OUTLINE_DIFFERENCE:
            return False
    return True


def places(placement):
    """The design's places that a difference is named by, in device pixels, inclusive."""
    named = [(name, rect) for name, rect, *_ in CAPTIONS]
    named += [("the seconds' box", SECONDS_BOX), ("the card grid", GRID)]
    return [(name, (placement.x(left), placement.y(top), placement.x(left + width) - 1,
                    placement.y(top + height) - 1))
            for name, (left, top, width, height) in named]


def main(expected_path, capture_path, label):
    expected, capture = Capture(expected_path), Capture(capture_path)
    if (expected.width, expected.height) != (capture.width, capture.height):
        print(f"{label}: captures of {expected.width}x{expected.height} and "
              f"{capture.width}x{capture.height}")
        return 2
    try:
        placement = Placement(expected)
    except LookupError:
        print(f"{label}: {expected_path} shows no backs")
        return 2
    found = {}  # place: [count, left, top, right, bottom]
    named = places(placement)
    differing = largest = 0
    for y, (row, other) in enumerate(zip(expected.rows, capture.rows)):
        if row == other:
            continue
        for x in range(expected.width):
            one, two = expected.pixel(x, y), capture.pixel(x, y)
            if one == two:
                continue
            differing += 1
            largest = max(largest, *(abs(a - b) for a, b in zip(one, two)))
            if (within_neighbours(expected, capture, x, y)
                    and within_neighbours(capture, expected, x, y)):
                continue
            place = next((name for name, (left, top, right, bottom) in named
                          if left <= x <= right and top <= y <= bottom), "elsewhere")
            box = found.setdefault(place, [0, x, y, x, y])
            box[0] += 1
            box[1:] = min(box[1], x), min(box[2], y), max(box[3], x), max(box[4], y)
    total = sum(box[0] for box in found.values())
    print(f"{label}: {differing} of {expected.width}x{expected.height} pixels differ, by up to "
          f"{largest} levels; {total} beyond a glyph's outline placed a fraction of a pixel apart")
    for place, (count, *box) in found.items():
        print(f"  {place}: {count} pixels within {tuple(box)}")
    return 1 if total else 0


if __name__ == "__main__":
    if len(sys.argv) != 4:
        raise SystemExit(__doc__)
    sys.exit(main(*sys.argv[1:]))
