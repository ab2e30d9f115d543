#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The game as a screen reader sees it, from outside the process, through AT-SPI.

Run inside a private D-Bus session (dbus-run-session); takes the game's executable. Starts a
private X server with a window manager, so that the window is active as on a desktop, then the
game with Qt's AT-SPI bridge, and reads the accessibility tree and its events with pyatspi. Keys
are typed through AT-SPI's own keyboard synthesis. Every wait is a bounded poll.
"""

import os
import re
import sys
import unittest

from game_session import GameSession, sent_by_the_game

# The zoom as the tests outside the process work it out, beside this directory.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from game_zoom import BACK_TWIPS, TWIPS_PER_PIXEL, GameZoom  # noqa: E402

GAME = None  # the executable, from the command line

FACE_UP = re.compile(r"^(\d+)番のカード、表向き、(\d+)$")
BARE_NUMBER = re.compile(r"^\d+$")

# The most events a turn of the second card may cause, the lock of all 50 backs among it: the
# turned card's focus, and the judgement offered.
MOST_EVENTS_OF_A_TURN = 12

KEY_TAB = 0xFF09
KEY_RIGHT = 0xFF53
KEY_SPACE = 0x20

SESSION = None


def setUpModule():
    global SESSION, pyatspi, Atspi, pump, poll
    SESSION = GameSession(GAME)
    pyatspi, Atspi, pump, poll = SESSION.pyatspi, SESSION.Atspi, SESSION.pump, SESSION.poll


def tearDownModule():
    SESSION.close()
    # The game ends cleanly on SIGTERM; anything else, a sanitizer's report among them, fails.
    if SESSION.process.returncode != 0:
        raise AssertionError(f"the game exited with {SESSION.process.returncode}")


def states(accessible):
    return set(accessible.getState().getStates())


def walk(accessible):
    yield accessible
    for child in accessible:
        if child is not None:
            yield from walk(child)


class Events:
    """Every event of the given types, as (type, source, detail1, any_data)."""

    TYPES = ["object:state-changed", "object:property-change", "object:text-changed",
             "object:children-changed", "focus:"]

    def __init__(self):
        self.seen = []
        for event_type in self.TYPES:
            pyatspi.Registry.registerEventListener(self.record, event_type)

    def record(self, event):
        if sent_by_the_game(event):
            self.seen.append((event.type, event.source, event.detail1, event.any_data))

    def clear(self):
        pump(0.2)
        self.seen.clear()

    def focus_on(self, pattern):
        """The first card that gained the focus with a name matching `pattern`."""
        for event_type, source, detail1, _ in self.seen:
            if event_type == "object:state-changed:focused" and detail1 == 1:
                if source.getRole() == pyatspi.ROLE_LIST_ITEM and re.match(pattern, source.name):
                    return source
        return None

    def card_focus_count(self):
        """How many times a card gained the focus."""
        return sum(1 for event_type, source, detail1, _ in self.seen
                   if event_type == "object:state-changed:focused" and detail1 == 1
                   and source.getRole() == pyatspi.ROLE_LIST_ITEM)

    def texts(self):
        """What the events say: their string data, and the names of the objects they carry."""
        for _, source, _, data in self.seen:
            if isinstance(data, str):
                yield source, data
            elif isinstance(data, Atspi.Accessible):
                yield source, data.get_name()


class GameSeenThroughAtSpi(unittest.TestCase):
    """One game, played in order: each test goes on from where the one before left the window."""

    @classmethod
    def setUpClass(cls):
        cls.app = SESSION.application()
        cls.window = SESSION.active_window(cls.app)
        cls.grid = poll(lambda: next((c for c in walk(cls.window)
                                      if c.getRole() == pyatspi.ROLE_LAYERED_PANE), None),
                        "card grid")
        cls.events = Events()

    def cell(self, position):
        return self.grid.queryTable().getAccessibleAt((position - 1) // 10, (position - 1) % 10)

    def press(self, keysym):
        SESSION.press(keysym)

    def focus_after(self, keysym, pattern, what):
        self.events.clear()
        self.press(keysym)
        return poll(lambda: self.events.focus_on(pattern), what)

    def assert_no_hidden_number(self, face_up=()):
        """No object in the tree, and no event since the last clear, names a number that lies face
        down: the only cards named face up are `face_up`, and a bare number is a box's text."""
        def check(source, text, where):
            text = text or ""
            up = FACE_UP.match(text)
            if up:
                self.assertIn(int(up.group(1)), face_up, f"{where} names {text!r}")
            else:
                self.assertNotIn("表向き", text, where)
            if BARE_NUMBER.match(text):
                labels = [r for r in source.getRelationSet()
                          if r.getRelationType() == pyatspi.RELATION_LABELLED_BY]
                self.assertTrue(labels, f"{where}: {source.getRoleName()} says {text!r}, no box")

        for accessible in walk(self.window):
            for text in (accessible.name, accessible.description):
                check(accessible, text, f"{accessible.getRoleName()} {accessible.name!r}")
            if "Text" in pyatspi.listInterfaces(accessible):
                check(accessible, accessible.queryText().getText(0, -1), "text of an object")
        for source, text in self.events.texts():
            check(source, text, "an event")

    def test_0_cards_lie_where_the_zoom_of_the_maximized_window_puts_them(self):
        # A card's extents, where a screen reader points, are its back's at the window's zoom.
        def maximized():
            extents = self.window.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            return extents if extents.width > 1200 and extents.height > 900 else None

        window = poll(maximized, "the maximized window's extents")
        zoom = GameZoom(window.width, window.height)
        self.assertGreater(zoom.factor, 1.2, f"a window of {window.width}x{window.height}")
        # The grid's corners: each edge is rounded on its own, and the last lies farthest out.
        for position in (1, 10, 41, 50):
            with self.subTest(card=position):
                card = self.cell(position).queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
                found = (card.x - window.x, card.y - window.y, card.width, card.height)
                expected = zoom.back(position)
                message = (f"card {position} at {found} in a window of {window.width}x"
                           f"{window.height} at zoom {zoom.factor:.4f}, expected at {expected}")
                for edge, (a, b) in zip(("x", "y", "width", "height"), zip(found, expected)):
                    self.assertLessEqual(abs(a - b), 1, f"{edge}: {message}")
                self.assertLessEqual(abs(card.width - BACK_TWIPS * zoom.factor / TWIPS_PER_PIXEL),
                                     1, message)

    def test_1_grid_is_a_pane_of_fifty_cards_reached_by_row_and_column(self):
        # The grid, named with its shape, is a pane of 50 items, the cards, face down before any
        # deal: no table or table cell, whose rows Orca reads whole, yet each card by row and
        # column through the grid's table interface.
        self.assertEqual(self.grid.name, "カード、5行10列")
        self.assertFalse([c for c in walk(self.window) if c.getRole() in (
            pyatspi.ROLE_TABLE, pyatspi.ROLE_TABLE_CELL)], "a table, whose rows Orca reads whole")
        table = self.grid.queryTable()
        self.assertEqual((table.nRows, table.nColumns), (5, 10))
        self.assertEqual(self.grid.childCount, 51, "the cards, then the ring's layer")
        for position in range(1, 51):
            cell = self.cell(position)
            self.assertEqual(cell.getRole(), pyatspi.ROLE_LIST_ITEM)
            self.assertEqual(cell.name, f"{position}番のカード、裏向き")
            index = cell.getIndexInParent()
            self.assertEqual(index, position - 1)
            self.assertEqual((table.getRowAtIndex(index), table.getColumnAtIndex(index)),
                             ((position - 1) // 10, (position - 1) % 10))
            self.assertIn(pyatspi.STATE_FOCUSABLE, states(cell))
            self.assertIn(pyatspi.STATE_ENABLED, states(cell))

    def test_1a_pane_holds_a_canvas_so_that_no_reader_calls_it_empty(self):
        # Orca 48 says "0 items" of a layered pane unless a child is an icon or a canvas, Orca 43
        # unless a child shows: the cards show, and after them lies the layer of the focus ring,
        # a canvas that shows to no reader and names nothing.
        children = [self.grid.getChildAtIndex(i) for i in range(self.grid.childCount)]
        roles = [child.getRole() for child in children]
        self.assertEqual(roles.count(pyatspi.ROLE_LIST_ITEM), 50)
        self.assertEqual(roles.count(pyatspi.ROLE_CANVAS), 1)
        layer = children[50]
        self.assertEqual(layer.getRole(), pyatspi.ROLE_CANVAS)
        self.assertEqual(layer.name, "")
        self.assertEqual(layer.getIndexInParent(), 50)
        self.assertNotIn(pyatspi.STATE_SHOWING, states(layer))
        self.assertNotIn(pyatspi.STATE_FOCUSABLE, states(layer))
        self.assertTrue(all(pyatspi.STATE_SHOWING in states(c) for c in children[:50]))
        # It covers no part of the screen: it offers no extents, or empty ones; and what lies
        # under a card's middle is the card.
        if "Component" in pyatspi.listInterfaces(layer):
            extents = layer.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            self.assertEqual((extents.width, extents.height), (0, 0))
        card = self.cell(23).queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        middle = (card.x + card.width // 2, card.y + card.height // 2)
        self.assertEqual(self.grid.queryComponent().getAccessibleAtPoint(
            *middle, pyatspi.DESKTOP_COORDS), self.cell(23))

    def test_1b_each_card_is_in_the_tree_once(self):
        # A walk of the window meets 50 objects named as cards, the grid's items, and no label
        # that draws one: Orca's flat review and any other client meet each card once.
        named = [a for a in walk(self.window) if a is not None and "番のカード" in (a.name or "")]
        self.assertEqual(len(named), 50)
        self.assertTrue(all(a.parent == self.grid for a in named))

    def test_2_deal_focuses_the_first_card_and_names_no_number(self):
        # Space on 混ぜ合わせ deals and hands the focus to the grid's card under the cursor; no
        # object or event of the deal names a hidden number.
        cell = self.focus_after(KEY_SPACE, r"1番のカード、裏向き$", "focus on card 1 after the deal")
        self.assertEqual(cell, self.cell(1))
        self.assertIn(pyatspi.STATE_FOCUSED, states(cell))
        self.assert_no_hidden_number()

    def test_3_arrow_focuses_the_next_card_and_space_turns_it(self):
        # Right moves the focus to card 2, by name; Space turns it and focuses its face, with its
        # number, while every other card keeps its number to itself.
        cell = self.focus_after(KEY_RIGHT, r"2番のカード", "focus on card 2 after Right")
        self.assertEqual(cell.name, "2番のカード、裏向き")
        self.assertEqual(cell, self.cell(2))
        turned = self.focus_after(KEY_SPACE, FACE_UP.pattern, "focus on card 2's face after Space")
        number = int(FACE_UP.match(turned.name).group(2))
        self.assertEqual(FACE_UP.match(turned.name).group(1), "2")
        self.assertIn(number, range(1, 26))
        self.assertEqual(turned, self.cell(2))
        self.assertIn(pyatspi.STATE_FOCUSED, states(turned))
        self.assert_no_hidden_number(face_up=(2,))
        # The back hid and the face showed, each a change the grid's accessibility hears of: the
        # card is announced once for both, not once for each.
        pump(0.5)
        self.assertEqual(self.events.card_focus_count(), 1, "the turned card gained the focus once")

    def test_4_second_turn_locks_the_backs_and_the_judgement_unlocks_them(self):
        # With two cards turned every back reads as disabled, and the lock is a handful of events,
        # not one for each card: a reader learns that a back locked as the focus comes to it,
        # before the card itself. After 判定 the focus comes back to the card under the cursor,
        # which a reader learns has unlocked, and every back is enabled again.
        self.focus_after(KEY_RIGHT, r"3番のカード、裏向き$", "focus on card 3")
        self.focus_after(KEY_SPACE, r"3番のカード、表向き、\d+$", "focus on card 3's face")
        pump(0.5)
        for position in (4, 10, 50):
            self.assertNotIn(pyatspi.STATE_ENABLED, states(self.cell(position)))
            self.assertNotIn(pyatspi.STATE_SENSITIVE, states(self.cell(position)))
        self.assertLessEqual(len(self.events.seen), MOST_EVENTS_OF_A_TURN,
                             [(t, s.name) for t, s, _, _ in self.events.seen])
        # No event names a card but the grid's own items: not the back labels, which lock too.
        self.assertFalse([s.name for t, s, d, _ in self.events.seen
                          if "番のカード" in (s.name or "") and s.parent != self.grid],
                         "a card named outside the grid")
        self.focus_after(KEY_RIGHT, r"4番のカード、裏向き$", "focus on card 4")
        self.assert_told_before_focus(4, locked=True)
        self.events.clear()
        self.press(KEY_TAB)  # to 判定, the next enabled stop
        poll(lambda: any(t == "object:state-changed:focused" and d == 1 and s.name == "判定"
                         for t, s, d, _ in self.events.seen), "focus on 判定")
        judged = self.focus_after(KEY_SPACE, r"4番のカード", "focus back on card 4 after 判定")
        self.assertEqual(judged, self.cell(4))
        self.assert_told_before_focus(4, locked=False)
        # The grid, which a reader names as the focus enters it, tells what the judgement found.
        verdict = "カード、そろいました" if FACE_UP.match(self.cell(3).name) else "カード、はずれ"
        self.assertEqual(self.grid.name, verdict)
        self.assertIn(pyatspi.STATE_ENABLED, states(self.cell(4)))
        self.assertIn(pyatspi.STATE_ENABLED, states(self.cell(50)))

    def assert_told_before_focus(self, position, locked):
        """The card at `position` was told locked or unlocked before it gained the focus."""
        cell = self.cell(position)
        kinds = [(t, d) for t, s, d, _ in self.events.seen if s == cell]
        told = ("object:state-changed:enabled", 0 if locked else 1)
        self.assertIn(told, kinds, f"card {position}: {kinds}")
        self.assertLess(kinds.index(told), kinds.index(("object:state-changed:focused", 1)))

    def test_5_press_action_turns_a_card_like_a_click(self):
        # A client's press on a face-down cell turns that card, as a click would.
        cell = self.cell(10)
        self.assertEqual(cell.name, "10番のカード、裏向き")
        action = cell.queryAction()
        self.assertEqual([action.getName(i) for i in range(action.nActions)], ["Press"])
        # The key that presses the card, as a reader may say it with the action.
        self.assertEqual(action.getKeyBinding(0), "Space")
        action.doAction(0)
        poll(lambda: FACE_UP.match(self.cell(10).name), "card 10 face up after its press")
        self.assertEqual(FACE_UP.match(self.cell(10).name).group(1), "10")


if __name__ == "__main__":
    GAME = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
