#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Every AT-SPI event of a whole game, as a client that listens to all of them hears it: each names
an object that a client reaches by walking the tree from the application, and a lock of the board
is a handful of events, not one for each object that draws a card.

  event_sources_test.py GAME

GAME deals a board that the test knows (tests/a11y/known_board_game.cpp: every pair side by side).
The game is played with the keyboard, as a player who cannot see it plays: a mismatch, then every
pair in turn, to the end at the last pair; then, once the end could be heard, もう一度. Run
inside a private D-Bus session (dbus-run-session); prints how many events each moment sent.
"""

import collections
import os
import sys
import unittest

from game_session import GameSession, sent_by_the_game

GAME = None  # the executable, from the command line
SETTLE_SECONDS = 1.0  # after a key, for the events it causes to arrive
QUIET_SECONDS = 1.2  # longer than the moment after the end in which もう一度 takes no key
# The most events a lock of the board may send: what the card under the cursor needs, and the
# button that the second card offers.
MOST_LOCK_EVENTS = 12

KEY_TAB, KEY_RIGHT, KEY_LEFT, KEY_DOWN, KEY_SPACE = 0xFF09, 0xFF53, 0xFF51, 0xFF54, 0x20
COLUMNS, ROWS = 10, 5

SESSION = None


def setUpModule():
    global SESSION, pyatspi, pump
    SESSION = GameSession(GAME)
    pyatspi, pump = SESSION.pyatspi, SESSION.pump


def tearDownModule():
    # The known board's game is the window alone, without the program's clean end on SIGTERM.
    SESSION.close()


def where(accessible):
    """Whether a client reaches `accessible` by walking down from the application, as it stands
    now: each object on the way up is the child of its parent at the index it gives. An object
    that cannot be asked is reached by no walk."""
    node = accessible
    try:
        for _ in range(32):
            if node.getRole() == pyatspi.ROLE_APPLICATION:
                return True
            index, parent = node.getIndexInParent(), node.parent
            if parent is None or index < 0 or parent.getChildAtIndex(index) != node:
                return False
            node = parent
    except Exception:  # an object the application no longer knows
        return False
    return False


def describe(accessible):
    try:
        return f"{accessible.getRoleName()} {accessible.name!r}"
    except Exception as error:  # the very fault this test is after
        return f"an object that cannot be asked ({error})"


class Recorder:
    """Every object, focus and window event of the game, with whether its source lay in the tree
    as it came.

    Qt's bridge tells the object that had the focus that it lost it as the next gains it: after a
    turn, that is the side of the card that went down, which the grid no longer holds. That one
    event, which names nothing and moves the focus nowhere, counts as in the tree."""

    TYPES = ["object:", "focus:", "window:"]

    def __init__(self, application):
        self.application = application
        self.events = []  # (type, detail1, in tree, source as described)
        self.focus = None  # the source of the last focus gained
        for event_type in self.TYPES:
            pyatspi.Registry.registerEventListener(self.record, event_type)

    def record(self, event):
        if not sent_by_the_game(event):
            return
        try:
            if event.source.getApplication() != self.application:
                return
        except Exception:
            pass  # counted: a source that cannot be asked is the game's, which alone runs
        focus_lost = event.type == "object:state-changed:focused" and not event.detail1 \
            and event.source == self.focus
        if event.type == "object:state-changed:focused" and event.detail1:
            self.focus = event.source
        self.events.append((event.type, event.detail1, focus_lost or where(event.source),
                            describe(event.source)))

    def mark(self):
        pump()
        return len(self.events)

    def since(self, mark):
        return self.events[mark:]


class WholeGameEvents(unittest.TestCase):

    @classmethod
    def setUpClass(cls):
        cls.app = SESSION.application()
        cls.window = SESSION.active_window(cls.app)
        cls.recorder = Recorder(cls.app)
        cls.moments = []  # (what, events)
        cls.cursor = 1
        cls.play_whole_game()

    @classmethod
    def key(cls, keysym, settle=SETTLE_SECONDS):
        mark = cls.recorder.mark()
        SESSION.press(keysym)
        pump(settle)
        return cls.recorder.since(mark)

    @classmethod
    def move_to(cls, position):
        while cls.cursor != position:
            row, target_row = (cls.cursor - 1) // COLUMNS, (position - 1) // COLUMNS
            if row < target_row:
                cls.key(KEY_DOWN, 0.1)
                cls.cursor += COLUMNS
            elif cls.cursor < position:
                cls.key(KEY_RIGHT, 0.1)
                cls.cursor += 1
            else:
                cls.key(KEY_LEFT, 0.1)
                cls.cursor -= 1

    @classmethod
    def turn(cls, position, settle=0.1):
        cls.move_to(position)
        return cls.key(KEY_SPACE, settle)

    @classmethod
    def judge(cls, settle=0.3):
        cls.key(KEY_TAB, 0.1)  # 判定, the next enabled stop after the grid
        return cls.key(KEY_SPACE, settle)

    @staticmethod
    def pairs():
        """The known board's pairs, row by row, snaking: along the first row to the right, back
        along the second to the left, and so on, so that the cursor moves one card at a time."""
        order = []
        for row in range(ROWS):
            cards = list(range(row * COLUMNS + 1, (row + 1) * COLUMNS + 1))
            order += cards if row % 2 == 0 else cards[::-1]
        return list(zip(order[0::2], order[1::2]))

    @classmethod
    def play_whole_game(cls):
        """Deal; a mismatch, 1 and 3; then every pair to the last, which ends the game; then
        もう一度 once the end could be heard. Keeps the events of each moment."""
        cls.moments.append(("the deal", cls.key(KEY_SPACE)))
        cls.turn(1)
        cls.moments.append(("the second card of a pair, which locks the board",
                            cls.turn(3, SETTLE_SECONDS)))
        cls.moments.append(("a mismatch judged, which unlocks the board",
                            cls.judge(SETTLE_SECONDS)))
        pairs = cls.pairs()
        for first, second in pairs:
            cls.turn(first)
            cls.turn(second)
            judged = cls.judge(SETTLE_SECONDS if (first, second) == pairs[-1] else 0.3)
        cls.moments.append(("the last pair judged, which ends the game", judged))
        pump(QUIET_SECONDS)
        cls.moments.append(("もう一度", cls.key(KEY_SPACE)))
        print(file=sys.stderr)
        for what, events in cls.moments:
            print(f"{len(events):4d} events: {what}", file=sys.stderr)
        print(f"{len(cls.recorder.events):4d} events in the whole game, of which:", file=sys.stderr)
        kinds = collections.Counter(kind for kind, _, _, _ in cls.recorder.events)
        for kind, count in kinds.most_common():
            print(f"     {count:4d} {kind}", file=sys.stderr)

    def test_1_every_event_names_an_object_in_the_tree(self):
        # No event comes from an object that a client cannot reach from the application: not from
        # the labels that draw the cards, nor from the side of a card that is down.
        outside = [f"{kind} ({detail}) from {source}"
                   for kind, detail, in_tree, source in self.recorder.events if not in_tree]
        self.assertEqual(len(outside), 0, f"events from outside the tree, the first: {outside[:8]}")

    def test_2_a_lock_sends_a_handful_of_events(self):
        # The second card locks every back: the player hears that card, and a client that asks
        # finds the backs locked, without an event for each of them.
        what, events = self.moments[1]
        self.assertLessEqual(len(events), MOST_LOCK_EVENTS,
                             f"{what}: {[(kind, source) for kind, _, _, source in events]}")

    def test_3_the_game_ended_and_played_again(self):
        # The whole game was played: the end moved the focus to もう一度, and Space on it dealt
        # nothing but turned every card face down, leaving 混ぜ合わせ with the focus.
        _, ended = self.moments[-2]
        self.assertTrue(any(kind == "object:state-changed:focused" and detail == 1
                            and "もう一度" in source for kind, detail, _, source in ended),
                        "the focus did not go to もう一度 at the last pair")
        _, again = self.moments[-1]
        self.assertTrue(any(kind == "object:state-changed:focused" and detail == 1
                            and "混ぜ合わせ" in source for kind, detail, _, source in again),
                        "もう一度 did not play again")


if __name__ == "__main__":
    GAME = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
