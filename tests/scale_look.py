#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
# SPDX-License-Identifier: GPL-3.0-or-later

"""How the game looks at a scale factor beside how it looks at 1 on the same screen, from two
captures of its maximized window, as `xwd -id` writes them, or of a Wayland output the window
fills, as `grim -t ppm` writes them.

    scale_look.py AT_ONE AT_SCALE LABEL

Finds the grid of backs in each capture, and from it the zoom in device pixels and where each
control lies. Prints, for each bold caption, its mean stroke width in device pixels in both (twice
its ink over the length of its edges) and their ratio; and the widths of the black lines across
and down the card grid, and across and down the box of the seconds, in both. Exits 0 when every
ratio lies within 10 % of 1 and every line is found and as wide as at 1, 1 when not, 2 when a
capture shows no backs. Only the standard library: it runs on the system's Python.
"""

import sys

from backs_extent import backs_in
from game_zoom import (BACK_TWIPS, GRID_COLUMNS, GRID_LEFT, GRID_ROWS, GRID_TOP, TWIPS_PER_PIXEL,
                       nearest)
from xwd_capture import Capture

GRID_WIDTH = BACK_TWIPS * GRID_COLUMNS
TOLERANCE = 0.10

# The bold captions: their rectangle in twips, their background and text colours, and the channel
# in which the two differ most.
CAPTIONS = [
    ("神経衰弱", (1080, 6000, 2535, 735), (192, 192, 255), (0, 128, 0), 2),
    ("the instruction line", (3840, 6240, 7575, 375), (192, 255, 255), (0, 0, 255), 1),
    ("枚数(組)", (5400, 6840, 1575, 495), (192, 255, 255), (0, 0, 0), 1),
    ("残り時間", (5400, 7560, 1575, 495), (192, 255, 255), (0, 0, 0), 1),
]
SECONDS_BOX = (6960, 7560, 1095, 495)
BLACK = (0, 0, 0)
# The lines each scan crosses: the grid's outer lines and those where two cards meet, and a box's
# two sides.
LINES_CROSSED = {"across the grid": GRID_COLUMNS + 1, "down the grid": GRID_ROWS + 1,
                 "across the box": 2, "down the box": 2}


class Placement:
    """Where the design lies in a capture, found from its grid of backs."""

    def __init__(self, capture):
        backs = backs_in(capture)
        if backs is None:
            raise LookupError("no backs")
        left, top, right, _ = backs
        # The backs' colour lies inside the grid's outer lines, one zoomed design pixel each.
        zoom = (right - left + 1) / (GRID_WIDTH / TWIPS_PER_PIXEL)
        line = max(1, nearest(zoom))
        self.zoom = (right - left + 1 + 2 * line) / (GRID_WIDTH / TWIPS_PER_PIXEL)
        self.line = max(1, nearest(self.zoom))
        self.left, self.top = left - line, top - line

    def x(self, twips):
        return nearest(self.left + (twips - GRID_LEFT) * self.zoom / TWIPS_PER_PIXEL)

    def y(self, twips):
        return nearest(self.top + (twips - GRID_TOP) * self.zoom / TWIPS_PER_PIXEL)

    def inside(self, rect):
        """The pixels of a rectangle in twips, clear of any border and its neighbours' lines."""
        left, top, width, height = rect
        margin = 2 * self.line + 2
        return (self.x(left) + margin, self.y(top) + margin,
                self.x(left + width) - margin, self.y(top + height) - margin)


def stroke_width(capture, box, background, text, channel):
    """Twice the ink of the text in `box`, each pixel counted as far as it takes the text's colour,
    over the length of the ink's edges: the mean width of its strokes, in device pixels."""
    left, top, right, bottom = box
    span = background[channel] - text[channel]
    cover = [[min(1.0, max(0.0, (background[channel] - capture.pixel(x, y)[channel]) / span))
              for x in range(left, right)] for y in range(top, bottom)]
    ink = sum(map(sum, cover))
    edges = sum(abs(row[i + 1] - row[i]) for row in cover for i in range(len(row) - 1))
    edges += sum(abs(cover[j + 1][i] - cover[j][i])
                 for j in range(len(cover) - 1) for i in range(len(cover[0])))
    return 2 * ink / edges if edges else 0.0


def black_runs(capture, start, step, count):
    """The lengths of the runs of black pixels along a line: the frame lines it crosses."""
    runs, run = [], 0
    for i in range(count):
        x, y = start[0] + step[0] * i, start[1] + step[1] * i
        if capture.pixel(x, y) == BLACK:
            run += 1
        elif run:
            runs.append(run)
            run = 0
    return runs + ([run] if run else [])


def lines(capture, placement):
    """The frame lines across and down the grid, through the first row and column of cards, and
    across and down the box of the seconds."""
    reach = 3 * placement.line + 3
    grid_left, grid_right = placement.x(GRID_LEFT), placement.x(GRID_LEFT + GRID_WIDTH)
    grid_top, grid_bottom = placement.y(GRID_TOP), placement.y(GRID_TOP + GRID_ROWS * BACK_TWIPS)
    row, column = placement.y(GRID_TOP + BACK_TWIPS // 2), placement.x(GRID_LEFT + BACK_TWIPS // 2)
    box_left, box_top, box_width, box_height = SECONDS_BOX
    box = (placement.x(box_left), placement.y(box_top), placement.x(box_left + box_width),
           placement.y(box_top + box_height))
    box_row, box_column = (box[1] + box[3]) // 2, (box[0] + box[2]) // 2
    return {
        "across the grid": black_runs(capture, (grid_left - reach, row), (1, 0),
                                      grid_right - grid_left + 2 * reach),
        "down the grid": black_runs(capture, (column, grid_top - reach), (0, 1),
                                    grid_bottom - grid_top + 2 * reach),
        "across the box": black_runs(capture, (box[0] - reach, box_row), (1, 0),
                                     box[2] - box[0] + 2 * reach),
        "down the box": black_runs(capture, (box_column, box[1] - reach), (0, 1),
                                   box[3] - box[1] + 2 * reach),
    }


def main(at_one_path, at_scale_path, label):
    at_one, at_scale = Capture(at_one_path), Capture(at_scale_path)
    try:
        placements = Placement(at_one), Placement(at_scale)
    except LookupError:
        print(f"{label}: a capture shows no backs")
        return 2
    print(f"{label}: windows {at_one.width}x{at_one.height} and {at_scale.width}x{at_scale.height}"
          f", zoom in device pixels {placements[0].zoom:.4f} and {placements[1].zoom:.4f}")
    failed = False
    for name, rect, background, text, channel in CAPTIONS:
        one, scaled = (stroke_width(capture, placement.inside(rect), background, text, channel)
                       for capture, placement in zip((at_one, at_scale), placements))
        ratio = scaled / one if one else 0.0
        bad = abs(ratio - 1) > TOLERANCE
        failed |= bad
        print(f"  {name}: strokes {one:.2f} and {scaled:.2f} device pixels, ratio {ratio:.3f}"
              f"{'  OFF' if bad else ''}")
    lines_at_one, lines_at_scale = lines(at_one, placements[0]), lines(at_scale, placements[1])
    for where, widths in lines_at_one.items():
        bad = lines_at_scale[where] != widths or len(widths) != LINES_CROSSED[where]
        failed |= bad
        print(f"  lines {where}: {widths} and {lines_at_scale[where]}{'  OFF' if bad else ''}")
    return 1 if failed else 0


if __name__ == "__main__":
    if len(sys.argv) != 4:
        raise SystemExit(__doc__)
    sys.exit(main(*sys.argv[1:]))
