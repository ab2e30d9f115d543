#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Whether two captures of the game's window are the same to the pixel, and where they are not.

    same_look.py EXPECTED CAPTURE LABEL

Both are captures of the window alone, or of an output the window fills, as `xwd -id` or
`grim -t ppm` writes them. Prints how many pixels differ and, for each of the design's places
they fall in (the bold captions, the seconds' box, the card grid, or elsewhere), how many and
their bounding box in device pixels, (left, top, right, bottom) inclusive. Exits 0 when every
pixel is the same, 1 when not, 2 when the captures differ in size or EXPECTED shows no backs.
Only the standard library: it runs on the system's Python.
"""

import sys

from game_zoom import BACK_TWIPS, GRID_COLUMNS, GRID_LEFT, GRID_ROWS, GRID_TOP
from scale_look import CAPTIONS, SECONDS_BOX, Placement
from xwd_capture import Capture

GRID = (GRID_LEFT, GRID_TOP, BACK_TWIPS * GRID_COLUMNS, BACK_TWIPS * GRID_ROWS)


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
    for y, (row, other) in enumerate(zip(expected.rows, capture.rows)):
        if row == other:
            continue
        for x in range(expected.width):
            if expected.pixel(x, y) == capture.pixel(x, y):
                continue
            place = next((name for name, (left, top, right, bottom) in named
                          if left <= x <= right and top <= y <= bottom), "elsewhere")
            box = found.setdefault(place, [0, x, y, x, y])
            box[0] += 1
            box[1:] = min(box[1], x), min(box[2], y), max(box[3], x), max(box[4], y)
    total = sum(box[0] for box in found.values())
    print(f"{label}: {total} of {expected.width}x{expected.height} pixels differ")
    for place, (count, *box) in found.items():
        print(f"  {place}: {count} pixels within {tuple(box)}")
    return 1 if total else 0


if __name__ == "__main__":
    if len(sys.argv) != 4:
        raise SystemExit(__doc__)
    sys.exit(main(*sys.argv[1:]))
