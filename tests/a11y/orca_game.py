#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Plays whole games by ear while Orca runs: keys in, and only what Orca would have spoken out.
Prints the SPEECH OUTPUT lines of Orca's debug log under the key that caused them, then how many
utterances each kind of key cost.

  orca_game.py [--end time-out|last-pair] [--countdown SECONDS] [--games N]
               [--slow-reader SECONDS] GAME

The player presses a key every 150 to 400 ms, as a player racing the countdown does, and keeps
pressing keys through the end of the game and for some seconds after it.
- time-out: GAME's countdown gives SECONDS after the deal, the game's 60 by default
  (tests/a11y/short_countdown_game.cpp gives fewer); the player knows a card's number only from Orca's speech, turns the nearest unknown
  cards and turns a pair once it has heard both numbers, until the last seconds, then presses
  keys without waiting for what they say, through the time-out.
- last-pair: GAME deals a board the player knows (tests/a11y/known_board_game.cpp: every pair side
  by side), which it clears within the countdown; the last judgement ends the game.

--slow-reader SECONDS has Orca take each event of the game that much later, as a reader on a
machine several times slower falls behind the game, while the keys reach Orca, and through it the
game, at once: Orca 43 loads a customization from its settings folder that holds each object event
back before it joins Orca's queue. Runs only on an Orca that loads it, and fails elsewhere.

Orca runs with speech and braille on, and neither a speech server nor a braille display: its debug
log holds all it would speak (SPEECH OUTPUT) and every line it would show in braille (BRAILLE
LINE).

A game fails when the end is not told by an event of its own (an announcement, or a notification
that shows), that is not through the focus alone, which a late key can take away; when the end is
not shown in a braille line, or is spoken more than once as the game ends; when a key presses
もう一度 before the end was spoken; when a turn is not spoken with its number, a judgement
without its verdict; when anything names the number of a card that lies face down; when the grid
is spoken with more than its name, or with a count of its items anywhere in what a key made Orca
say; or when a key costs more utterances than a timed game can spare (MOST_UTTERANCES).

Reads the logs of Orca 43 (Debian 12), Orca 48 (Debian 13) and Orca 51 (Debian unstable).

Run inside a private D-Bus session (dbus-run-session). A game that runs out of time takes its
countdown's seconds of real time, and some seconds more.
"""

import argparse
import codecs
import json
import os
import random
import re
import shutil
import sys
import tempfile
import threading
import time
import tty

from desktop import Desktop

COLUMNS, ROWS = 10, 5
WAIT_SECONDS = 20  # the longest Orca may take to start, or to speak for one key
COUNTDOWN_SECONDS = 60  # what the game's countdown gives after the deal, unless --countdown
PACE_SECONDS = (0.15, 0.4)  # from one key to the next
RACE_SECONDS = 6  # before the time-out, the player stops listening and presses on
PAST_END_SECONDS = 4  # the player goes on pressing keys this long after the end
SKIPPED = 77  # the exit status of a run skipped, as ctest is told
SETTLE_SECONDS = 0.5  # after the window opens, and after the last key, for what they cause
# Keys a player racing the countdown presses without waiting for what they say.
RACING_KEYS = ["Space", "Space", "Right", "Left", "Down", "Up", "Tab"]

KEYSYMS = {"Space": 0x20, "Tab": 0xFF09, "Left": 0xFF51, "Up": 0xFF52, "Right": 0xFF53,
           "Down": 0xFF54}

# Orca logs each key it receives before the events the key causes in the game, so the log splits
# at these lines into what each key made it say. Orca 43 names the key as event_string=(space),
# Orca 48 only as keyval_name='space'.
KEY_PRESS = re.compile(r"KEYBOARD_EVENT:\s+type=ATSPI_KEY_PRESSED_EVENT(?:(?!KEYBOARD_EVENT).)*?"
                       r"(?:event_string=\((\w+)\)|keyval_name='(\w+)')", re.DOTALL)
# The line Orca writes once it listens to the desktop's events: Orca 43's, then Orca 48's.
ORCA_STARTED = re.compile(r"ORCA: Starting registry|ORCA: Starting Atspi main event loop")
# The quoted text of each SPEECH OUTPUT line, without the voice that follows it: a dictionary, the
# voice's name, or None where Orca has none.
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*?)'(?= ?(?:\{|None\b|voice=)|\s*$)", re.MULTILINE)
FACE_UP = re.compile(r"(\d+)番のカード、表向き、(\d+)")
# The grid as Orca speaks it when the focus enters it: its name alone, the shape or a verdict, and
# no count of its items, which Orca 48 got wrong ("0 items") while the pane held no canvas.
GRID_NAMES = ["カード、5行10列", "カード、そろいました", "カード、はずれ"]
VERDICT = re.compile(r"そろいました|はずれ")

# Words of the end of a game: time out, or every pair found with the seconds left.
END_WORDS = {"time-out": re.compile(r"時間切れ"),
             "last-pair": re.compile(r"全部そろいました、残り時間 \d+秒")}
# What Orca speaks as a key leaves a finished board for a new one: play again gives the deal
# button the focus.
NEW_BOARD = "混ぜ合わせ"
# What Orca speaks once the focus has left もう一度 after the end: the deal button, the grid or a
# card.
FOCUS_LEFT_PLAY_AGAIN = re.compile(NEW_BOARD + r"|番のカード|^カード、")
# Each line Orca would show on a braille display, and where the end of a game begins in the log:
# the focus reaching もう一度.
BRAILLE_LINE = re.compile(r"BRAILLE LINE:  '(.*)'\s*$", re.MULTILINE)
PLAY_AGAIN = "もう一度"
# An event as Orca takes it from its queue to process it, Orca 43 and 48 alike: what it says up
# to the next is what the event made it say. An end must be told by an event of its own.
PROCESSED_EVENT = re.compile(r"EVENT MANAGER: Dequeued (\S+)")
TELLING_EVENTS = ("object:announcement", "object:state-changed:showing")
# A count of the grid's items, or a role word for it, anywhere in what Orca says: the grid is
# announced by its name alone.
GRID_COUNT = re.compile(r"\d+ items?\b|\bitems\b|list with|table with|layered pane|\bcanvas\b",
                        re.IGNORECASE)

# The kinds of key counted in the figures, in the order printed; any other key counts only in the
# total.
ARROW_ACROSS, ARROW_DOWN_UP = "Left / Right", "Down / Up into another row"
JUDGING_SPACE, TURNING_SPACE = "Space that judges", "Space that turns"
TAB_INTO_GRID = "Tab into the grid"
COUNTED_KINDS = [ARROW_ACROSS, ARROW_DOWN_UP, JUDGING_SPACE, TURNING_SPACE, TAB_INTO_GRID]
# The most each kind may say, for a timed game: the key's own echo where Orca speaks one ("space",
# "tab"), the grid's name as the focus enters it (the verdict after a judgement), and the card
# under the cursor.
MOST_UTTERANCES = {ARROW_ACROSS: 1, ARROW_DOWN_UP: 2, JUDGING_SPACE: 4, TURNING_SPACE: 2,
                   TAB_INTO_GRID: 3}


# Loaded by Orca from its settings folder for --slow-reader: each object event joins Orca's queue
# that many milliseconds after it came; keys and braille keep their way.
SLOW_READER = """
from gi.repository import GLib
from orca import debug, event_manager, input_event

_add = event_manager.EventManager._addToQueue


def _later(self, event, asyncMode):
    if isinstance(event, (input_event.KeyboardEvent, input_event.BrailleEvent)):
        return _add(self, event, asyncMode)
    GLib.timeout_add({milliseconds}, lambda: _add(self, event, True) and False)


event_manager.EventManager._addToQueue = _later
debug.println(debug.LEVEL_SEVERE, "ORCA_GAME: each event {milliseconds} ms late", True)
"""
SLOW_READER_SET = re.compile(r"ORCA_GAME: each event \d+ ms late")


class CheckFailed(Exception):
    """What a player by ear did not hear, or heard but should not have."""


class RaceOn(Exception):
    """The player stops listening, some seconds before the time-out, and presses on."""


def wait_until(predicate, seconds, what):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if predicate():
            return
        time.sleep(0.02)
    raise CheckFailed(f"no {what} within {seconds} s")


def spoken(text):
    return SPOKEN.findall(text)


class OrcaLog:
    """Orca's debug log as it is written. Orca buffers a log file, but writes a terminal line by
    line, so it gets a pseudo-terminal whose other end this reads into a file."""

    def __init__(self, path):
        self.path = path
        self.master, self.terminal = os.openpty()
        tty.setraw(self.terminal)  # the lines as written, without the terminal's changes
        self.lock = threading.Lock()
        self.text = ""
        threading.Thread(target=self._copy, daemon=True).start()

    def name(self):
        return os.ttyname(self.terminal)

    def _copy(self):
        # A chunk may end inside a character.
        decoder = codecs.getincrementaldecoder("utf-8")(errors="replace")
        with open(self.path, "wb") as copy:
            while True:
                try:
                    chunk = os.read(self.master, 65536)
                except OSError:
                    return
                if not chunk:
                    return
                copy.write(chunk)
                copy.flush()
                with self.lock:
                    self.text += decoder.decode(chunk)

    def read(self):
        with self.lock:
            return self.text


class Segment:
    """A stretch of the log: what one key (`key` its name), or the game on its own, made Orca
    say."""

    def __init__(self, label, begin, face_up, key=None, kind=None):
        self.label, self.begin, self.key, self.kind = label, begin, key, kind
        # The cards face up before it and after it; None where the player did not keep count.
        self.face_up = None if face_up is None else set(face_up)
        self.utterances = []


class EarPlayer:
    """Presses keys at a player's pace, as a player who hears Orca but does not see the board,
    and keeps what each key made Orca say."""

    def __init__(self, log, pace, countdown):
        self.log = log
        self.pace = pace  # a random source of the time from one key to the next
        self.countdown = countdown  # the seconds from the deal to the time-out
        self.atspi = None  # Atspi, once its bus runs
        self.segments = []
        self.cursor = 1  # the grid's cursor opens on the first card
        self.numbers = {}  # position -> number, as heard
        self.known = {}  # the same, of the cards not yet paired
        self.paired = set()
        self.face_up = set()
        self.dealt_at = None
        self.next_key_at = 0.0

    def open(self, start):
        self.segments.append(Segment("(the game's window opens)", start, ()))

    def send(self, key, label, kind=None, face_up=None):
        """Presses `key` once the pace allows, and opens its segment of the log."""
        time.sleep(max(0.0, self.next_key_at - time.monotonic()))
        self.segments.append(Segment(label, len(self.log.read()), face_up, key, kind))
        self.atspi.generate_keyboard_event(KEYSYMS[key], None, self.atspi.KeySynthType.SYM)
        self.next_key_at = time.monotonic() + self.pace.uniform(*PACE_SECONDS)

    def press(self, key, label, kind, expected):
        """Presses `key` and waits until Orca has said something that matches `expected` since.
        Returns what it said by then."""
        if self.dealt_at and time.monotonic() > self.dealt_at + self.countdown - RACE_SECONDS:
            raise RaceOn()
        presses = len(KEY_PRESS.findall(self.log.read()))
        self.send(key, label, kind, self.face_up)

        def heard():
            text = self.log.read()
            keys = list(KEY_PRESS.finditer(text))
            if len(keys) <= presses:
                return []
            return spoken(text[keys[presses].end():])

        wait_until(lambda: any(re.search(expected, u) for u in heard()), WAIT_SECONDS,
                   f"speech matching {expected!r} after {label}")
        return heard()

    def visit_grid(self):
        """Before the deal: Tab into the grid, which has the only other enabled stop, and back."""
        self.press("Tab", "Tab, into the grid", TAB_INTO_GRID, self.card_name(self.cursor))
        self.press("Tab", "Tab, back to 混ぜ合わせ", None, "混ぜ合わせ")

    def deal(self):
        self.press("Space", "Space on 混ぜ合わせ, deals", None, self.card_name(self.cursor))
        self.dealt_at = time.monotonic()

    def move_to(self, target):
        while self.cursor != target:
            key, step, kind = self.step_towards(target)
            self.cursor += step
            self.press(key, f"{key}, to card {self.cursor}", kind, self.card_name(self.cursor))

    def step_towards(self, target):
        row, column = divmod(self.cursor - 1, COLUMNS)
        target_row, target_column = divmod(target - 1, COLUMNS)
        if row != target_row:
            return ("Down", COLUMNS, ARROW_DOWN_UP) if row < target_row else \
                ("Up", -COLUMNS, ARROW_DOWN_UP)
        return ("Right", 1, ARROW_ACROSS) if column < target_column else \
            ("Left", -1, ARROW_ACROSS)

    def turn(self, position):
        self.move_to(position)
        self.face_up.add(position)
        heard = self.press("Space", f"Space, turns card {position}", TURNING_SPACE,
                           rf"^{position}番のカード、表向き、\d+")
        number = next(int(m.group(2)) for m in map(FACE_UP.match, heard)
                      if m and int(m.group(1)) == position)
        self.numbers[position] = self.known[position] = number
        return number

    def judge(self, first, second):
        self.press("Tab", "Tab, to 判定", None, "判定")
        heard = self.press("Space", "Space on 判定, judges", JUDGING_SPACE,
                           self.card_name(self.cursor))
        verdicts = [m.group(0) for m in map(VERDICT.search, heard) if m]
        pair = self.known[first] == self.known[second]
        if verdicts != ["そろいました" if pair else "はずれ"]:
            raise CheckFailed(f"cards {first} and {second} were judged, and Orca said {heard}")
        if pair:
            self.paired |= {first, second}
            del self.known[first], self.known[second]
        else:
            self.face_up -= {first, second}

    def play_round(self):
        first, second = self.known_pair() or (None, None)
        if first is None:
            first = self.nearest_unknown()
            number = self.turn(first)
            second = self.position_of(number, other_than=first) or self.nearest_unknown()
        else:
            self.turn(first)
        self.turn(second)
        self.judge(first, second)

    def known_pair(self):
        for position, number in self.known.items():
            partner = self.position_of(number, other_than=position)
            if partner:
                return position, partner
        return None

    def position_of(self, number, other_than):
        return next((p for p, n in self.known.items() if n == number and p != other_than), None)

    def nearest_unknown(self):
        def distance(p):
            return abs((p - 1) // COLUMNS - (self.cursor - 1) // COLUMNS) + \
                abs((p - 1) % COLUMNS - (self.cursor - 1) % COLUMNS)
        unknown = [p for p in range(1, COLUMNS * ROWS + 1)
                   if p not in self.known and p not in self.paired and p not in self.face_up]
        return min(unknown, key=distance)

    def race(self, until):
        """Presses keys without waiting for what they say, as a player does who hears the
        seconds run out, until `until`. What is face up is then no longer counted."""
        while time.monotonic() < until:
            key = self.pace.choice(RACING_KEYS)
            self.send(key, f"{key}, racing")

    def clear_known_board(self):
        """Clears the board whose pairs lie side by side, row by row, snaking: along the first row
        to the right, back along the second to the left, and so on. Keys follow at the pace
        without waiting for what they say, so what a key made Orca say may spill into the next
        key's part of the log: none of them counts in the figures."""
        order = []
        for row in range(ROWS):
            cards = list(range(row * COLUMNS + 1, (row + 1) * COLUMNS + 1))
            order += cards if row % 2 == 0 else cards[::-1]
        pairs = list(zip(order[0::2], order[1::2]))
        for first, second in pairs:
            self.go_to(first)
            self.turn_known(first)
            self.go_to(second)
            self.turn_known(second)
            self.send("Tab", "Tab, to 判定", None, self.face_up)
            self.send("Space", f"Space on 判定, judges {first} and {second}", None,
                      self.face_up)

    def go_to(self, target):
        while self.cursor != target:
            key, step, _ = self.step_towards(target)
            self.cursor += step
            self.send(key, f"{key}, to card {self.cursor}", None, self.face_up)

    def turn_known(self, position):
        self.face_up.add(position)
        self.numbers[position] = (position + 1) // 2
        self.send("Space", f"Space, turns card {position}", None, self.face_up)

    @staticmethod
    def card_name(position):
        return rf"^{position}番のカード"


def key_name(key_press):
    return key_press.group(1) or key_press.group(2)


def split(segments, text):
    """Hands each SPEECH OUTPUT line of the log to the segment of the key that caused it: a key's
    segment begins where Orca logs the key, and ends where the next begins."""
    keys = iter(KEY_PRESS.finditer(text))
    for segment in segments:
        if segment.key:
            logged = next(keys, None)
            if logged and key_name(logged).lower() != segment.key.lower():
                raise CheckFailed(f"Orca logged {key_name(logged)} for {segment.label}")
            segment.begin = logged.start() if logged else len(text)
    ends = [s.begin for s in segments[1:]] + [len(text)]
    for segment, end in zip(segments, ends):
        segment.utterances = spoken(text[segment.begin:end])


def check_no_hidden_number(segments, numbers):
    """Only a card that is face up is named face up, and with the number heard as it turned."""
    for segment in segments:
        if segment.face_up is None:
            continue
        for utterance in segment.utterances:
            for position, number in FACE_UP.findall(utterance):
                position, number = int(position), int(number)
                if position not in segment.face_up or numbers.get(position) != number:
                    raise CheckFailed(f"{segment.label}: Orca said {utterance!r} of a card that "
                                      "lies face down")


def check_grid_name_alone(segments):
    """The grid is spoken by its name alone, and nothing a key makes Orca say counts items."""
    for segment in segments:
        for utterance in segment.utterances:
            if utterance.startswith("カード、") and utterance.strip() not in GRID_NAMES:
                raise CheckFailed(f"{segment.label}: Orca said {utterance!r} of the grid")
            if GRID_COUNT.search(utterance):
                raise CheckFailed(f"{segment.label}: Orca said {utterance!r}, a count or a role "
                                  "where the grid has its name alone")


def told_ends(text, end_words):
    """Where in the log Orca spoke the end as an event of its own made it: an announcement, or a
    notification that showed. Offsets of the SPEECH OUTPUT lines."""
    marks = [(m.start(), m.group(1)) for m in PROCESSED_EVENT.finditer(text)]
    marks += [(m.start(), "key") for m in KEY_PRESS.finditer(text)]
    marks.sort()
    told = []
    for (begin, event), (end, _) in zip(marks, marks[1:] + [(len(text), None)]):
        if event not in TELLING_EVENTS:
            continue
        told += [begin + m.start() for m in SPOKEN.finditer(text[begin:end])
                 if end_words.search(m.group(1))]
    return told


def check_all_speech_read(text):
    """Every SPEECH OUTPUT line is read, so that no check passes for want of a line it missed."""
    lines = text.count("SPEECH OUTPUT:")
    if lines != len(SPOKEN.findall(text)):
        raise CheckFailed(f"{lines - len(SPOKEN.findall(text))} SPEECH OUTPUT lines not read")


def check_end_heard(text, race_begin, end_words):
    """The end was told by an event of its own, and before any key left the board for a new
    one."""
    told = [at for at in told_ends(text, end_words) if at >= race_begin]
    if not told:
        raise CheckFailed(f"the end ({end_words.pattern}) was never told but through the focus")
    new_board = [m.start() for m in SPOKEN.finditer(text, race_begin)
                 if NEW_BOARD in m.group(1)]
    if new_board and new_board[0] < told[0]:
        raise CheckFailed("a key pressed もう一度 before the end was spoken")
    return told[0]


def end_spoken(text, begin, end_words):
    """The utterances from the first that tells the end until the focus leaves もう一度, and how
    many of them tell the end."""
    utterances = [m.group(1) for m in SPOKEN.finditer(text, begin)]
    first = next((i for i, u in enumerate(utterances) if end_words.search(u)), len(utterances))
    spoken_then = []
    for utterance in utterances[first:]:
        if FOCUS_LEFT_PLAY_AGAIN.search(utterance):
            break
        spoken_then.append(utterance)
    return spoken_then, sum(1 for u in spoken_then if end_words.search(u))


def check_end_told_once(text, race_begin, end_words):
    """The end is spoken once as the game ends: no second utterance tells it again before the
    focus leaves もう一度, as もう一度's description did when it was spoken with the button."""
    spoken_then, times = end_spoken(text, race_begin, end_words)
    if times != 1:
        raise CheckFailed(f"the end was spoken {times} times as the game ended: {spoken_then}")


def check_end_in_braille(text, race_begin, end_words):
    """A braille reader gets the end too: Orca shows it in a line of its own."""
    lines = [m.group(1) for m in BRAILLE_LINE.finditer(text, race_begin)]
    if not any(end_words.search(line) for line in lines):
        raise CheckFailed(f"the end ({end_words.pattern}) was shown in no braille line: "
                          f"{lines[-8:]}")


def print_end(text, race_begin, end_words):
    """Orca's speech and braille lines from the focus reaching もう一度 until it leaves it."""
    arrived = next((m.start() for m in SPOKEN.finditer(text, race_begin)
                    if PLAY_AGAIN in m.group(1) or end_words.search(m.group(1))), len(text))
    left = next((m.start() for m in SPOKEN.finditer(text, arrived)
                 if FOCUS_LEFT_PLAY_AGAIN.search(m.group(1))), len(text))
    print("Orca's log at the end of the game:")
    for line in text[arrived:left].splitlines():
        if "SPEECH OUTPUT:" in line or "BRAILLE LINE:" in line:
            print(f"  {line.strip()}")


def print_heard(segments):
    for segment in segments:
        print(segment.label)
        for utterance in segment.utterances:
            print(f"  {utterance}")


def print_figures(segments):
    print("\n| key | presses | utterances per press | at most |\n| --- | --- | --- | --- |")
    for kind in COUNTED_KINDS:
        counts = [len(s.utterances) for s in segments if s.kind == kind]
        if not counts:
            print(f"| {kind} | 0 | - | {MOST_UTTERANCES[kind]} |")
            continue
        low, high = min(counts), max(counts)
        per_press = str(low) if low == high else f"{low} to {high}"
        print(f"| {kind} | {len(counts)} | {per_press} (mean {sum(counts) / len(counts):.1f}) "
              f"| {MOST_UTTERANCES[kind]} |")
    keys = sum(1 for s in segments if s.key)
    total = sum(len(s.utterances) for s in segments)
    print(f"| total, the whole game | {keys} keys | {total} utterances | |")


def check_utterance_limits(segments):
    for segment in segments:
        most = MOST_UTTERANCES.get(segment.kind)
        if most is not None and len(segment.utterances) > most:
            raise CheckFailed(f"{segment.label}: {len(segment.utterances)} utterances, more than "
                              f"{most} for a {segment.kind}")


def start_orca(player, desktop, slow_reader):
    read = player.log.read
    # Orca's defaults, with speech on but no speech server, which this machine may lack, and braille
    # on with no display: Orca then logs all it would speak and each line it would show. With
    # speech off it would leave out its messages. Its settings stay in the scratch folder. Orca 51
    # takes neither a settings folder nor --enable, and says so: its defaults have both on.
    prefs = os.path.join(os.path.dirname(player.log.path), "prefs")
    os.makedirs(prefs)
    with open(os.path.join(prefs, "user-settings.conf"), "w", encoding="utf-8") as settings:
        json.dump({"general": {"enableSpeech": True, "speechServerFactory": "",
                               "enableBraille": True},
                   "profiles": {"default": {"profile": ["Default", "default"]}},
                   "pronunciations": {}, "keybindings": {}}, settings)
    if slow_reader:
        with open(os.path.join(prefs, "orca-customizations.py"), "w", encoding="utf-8") as late:
            late.write(SLOW_READER.format(milliseconds=round(slow_reader * 1000)))
    # In English whatever the machine's locale, so that a count of items reads as such.
    desktop.start(["orca", "--enable", "braille", "-u", prefs, "--debug-file", player.log.name()],
                  quiet=True, env=dict(os.environ, LC_ALL="C.UTF-8", LANGUAGE="C"))
    wait_until(lambda: ORCA_STARTED.search(read()), WAIT_SECONDS, "start of Orca")
    if slow_reader:
        wait_until(lambda: SLOW_READER_SET.search(read()), WAIT_SECONDS,
                   "customization of a slow reader loaded by this Orca")
    # Imported only now, with the AT-SPI bus started for this display.
    import gi
    gi.require_version("Atspi", "2.0")
    from gi.repository import Atspi
    player.atspi = Atspi


def play(game, end, player, desktop, slow_reader):
    """One game, to its `end`, with Orca `slow_reader` seconds behind the game."""
    read = player.log.read
    start_orca(player, desktop, slow_reader)
    player.open(len(read()))
    desktop.start_game(game)
    wait_until(lambda: "混ぜ合わせ" in read()[player.segments[0].begin:], WAIT_SECONDS,
               "window of the game in Orca's log")
    time.sleep(SETTLE_SECONDS)
    try:
        player.visit_grid()
        player.deal()
        race_begin = len(read())
        if end == "last-pair":
            player.clear_known_board()
            player.race(time.monotonic() + PAST_END_SECONDS)
        else:
            try:
                while True:
                    player.play_round()
            except RaceOn:
                pass
            race_begin = len(read())
            player.race(player.dealt_at + player.countdown + PAST_END_SECONDS)
        time.sleep(SETTLE_SECONDS)
        check_all_speech_read(read())
        print_end(read(), race_begin, END_WORDS[end])
        check_end_heard(read(), race_begin, END_WORDS[end])
        check_end_told_once(read(), race_begin, END_WORDS[end])
        check_end_in_braille(read(), race_begin, END_WORDS[end])
    except CheckFailed:
        try:  # for what is printed; the failure at hand is the one to report
            split(player.segments, read())
        except CheckFailed:
            pass
        raise
    split(player.segments, read())
    check_no_hidden_number(player.segments, player.numbers)
    check_grid_name_alone(player.segments)


def one_game(game, end, pace, countdown, slow_reader):
    # Orca's settings and its debug log, some 14 MB a game: removed when the game passes, kept for
    # the one who reads why it failed.
    scratch = tempfile.mkdtemp(prefix="orca-game-")
    orca_log = OrcaLog(os.path.join(scratch, "orca-debug.out"))
    player = EarPlayer(orca_log, pace, countdown)
    try:
        desktop = Desktop()
        try:
            play(game, end, player, desktop, slow_reader)
        except CheckFailed as failure:
            print_heard(player.segments)
            raise SystemExit(f"orca_game: {failure}")
        finally:
            desktop.close()
        print_heard(player.segments)
        print_figures(player.segments)
        try:
            check_utterance_limits(player.segments)
        except CheckFailed as failure:
            raise SystemExit(f"orca_game: {failure}")
    except BaseException:
        print(f"orca_game: Orca's settings and whole debug log are kept in {scratch}", flush=True)
        raise
    shutil.rmtree(scratch, ignore_errors=True)


def another_orca():
    """The process of an Orca already running for this user, if any: Orca will not start beside
    it, and this must not end a player's own screen reader."""
    for entry in os.listdir("/proc"):
        try:
            with open(f"/proc/{entry}/cmdline", "rb") as cmdline:
                words = cmdline.read().split(b"\0")
            if os.stat(f"/proc/{entry}").st_uid == os.getuid() and \
                    any(os.path.basename(w) == b"orca" for w in words[:2]):
                return int(entry)
        except (OSError, ValueError):
            continue
    return None


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--end", choices=["time-out", "last-pair"], default="time-out",
                        type=lambda end: end.replace("_", "-"))
    parser.add_argument("--countdown", type=int, default=COUNTDOWN_SECONDS,
                        help="the seconds GAME's countdown gives after the deal")
    parser.add_argument("--games", type=int, default=1)
    parser.add_argument("--slow-reader", type=float, default=0, metavar="SECONDS")
    parser.add_argument("game")
    arguments = parser.parse_args()
    # Seeded, so that a failing run can be played again key for key.
    seed = int(os.environ.get("ORCA_GAME_SEED", time.time_ns() % 1000000))
    print(f"orca_game: seed {seed} (ORCA_GAME_SEED)")
    pace = random.Random(seed)
    running = another_orca()
    if running:
        # A skip in CI would pass a run that never played: there, no other Orca may be seen.
        if os.environ.get("CI") == "true":
            sys.exit(f"orca_game: Orca already runs (process {running}), in CI, where no other "
                     "Orca may be seen: the game could not be played")
        print(f"orca_game: skipped: Orca already runs (process {running}), and is left alone")
        sys.exit(SKIPPED)
    for number in range(1, arguments.games + 1):
        print(f"== game {number} of {arguments.games}, to the {arguments.end}")
        one_game(os.path.abspath(arguments.game), arguments.end, pace, arguments.countdown,
                 arguments.slow_reader)
        print(f"== game {number}: the end was heard")


if __name__ == "__main__":
    main()
