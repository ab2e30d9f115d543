# SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Where the zoom puts the game's design in a window, worked out apart from the program's code,
for the tests that read the real window from outside: the game, 842 x 618 pixels at zoom 1, is
scaled by the largest factor that fits the window (never below a half) and centred in it; each
edge of a rectangle of the design, in twips (15 a pixel), is rounded to a pixel on its own."""

import math

GAME_WIDTH, GAME_HEIGHT = 842, 618  # every control and its margins, at zoom 1
SMALLEST_ZOOM = 0.5
TWIPS_PER_PIXEL = 15
BACK_TWIPS = 975  # a card back's width and height
GRID_LEFT, GRID_TOP = 975, 1000  # the back of 1's top-left corner
GRID_COLUMNS, GRID_ROWS = 10, 5


def nearest(value):
    """Rounded as C's lround rounds the positive values it meets here: halves away from zero."""
    return math.floor(value + 0.5)


class GameZoom:
    """The zoom of a window's client area of `width` x `height` pixels."""

    def __init__(self, width, height):
        self.factor = max(SMALLEST_ZOOM, min(width / GAME_WIDTH, height / GAME_HEIGHT))
        self.left = max(0, nearest((width - GAME_WIDTH * self.factor) / 2))
        self.top = max(0, nearest((height - GAME_HEIGHT * self.factor) / 2))

    def pixels(self, twips):
        return nearest(twips * self.factor / TWIPS_PER_PIXEL)

    def place(self, left, top, width, height):
        """(x, y, width, height) in the client area of a rectangle of the design in twips."""
        x, y = self.pixels(left), self.pixels(top)
        return (self.left + x, self.top + y,
                self.pixels(left + width) - x, self.pixels(top + height) - y)

    def border(self):
        """A line one design pixel wide, zoomed, never thinner than a pixel."""
        return max(1, nearest(self.factor))

    def back(self, position):
        """The back of card `position`, 1 to 50, numbered along the rows."""
        column, row = (position - 1) % GRID_COLUMNS + 1, (position - 1) // GRID_COLUMNS
        return self.place(BACK_TWIPS * column, GRID_TOP + BACK_TWIPS * row, BACK_TWIPS, BACK_TWIPS)

    def grid(self):
        """The whole grid of backs, from the back of 1 to the back of 50."""
        return self.place(GRID_LEFT, GRID_TOP, BACK_TWIPS * GRID_COLUMNS, BACK_TWIPS * GRID_ROWS)
