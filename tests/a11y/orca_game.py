#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Plays a short game with the keyboard while Orca runs, and prints what Orca would have spoken:
the SPEECH OUTPUT lines of its debug log, each after the key that caused it.

Run inside a private D-Bus session (dbus-run-session); takes the game's executable. The game ends
at the time-out, after its 60 seconds of real time.
"""

import os
import re
import sys
import tempfile
import threading
import time
import tty

from desktop import Desktop

WAIT_SECONDS = 20  # the longest any one step waits, but the time-out
GAME_SECONDS = 75  # the game's 60 seconds, with room to spare
KEY_PAUSE = 2  # time for Orca to take in the events of one key

# What a keyboard player does: deal, move, turn, move to the next row, turn, move onto a locked
# back, reach 判定 and judge, then wait for the end.
MOVES = [("Space", 0x20), ("Right", 0xFF53), ("Space", 0x20), ("Down", 0xFF54),
         ("Space", 0x20), ("Right", 0xFF53), ("Tab", 0xFF09), ("Space", 0x20)]

# The quoted text of each SPEECH OUTPUT line, without the voice that follows it.
SPOKEN = re.compile(r"SPEECH OUTPUT: '.*?'(?= ?\{|$)", re.MULTILINE)


def wait_until(predicate, seconds, what):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if predicate():
            return
        time.sleep(0.2)
    raise SystemExit(f"orca_game: no {what} within {seconds} s")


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
                    self.text += chunk.decode("utf-8", errors="replace")

    def read(self):
        with self.lock:
            return self.text


def main(game):
    work = tempfile.mkdtemp(prefix="orca-game-")
    orca_log = OrcaLog(os.path.join(work, "orca-debug.out"))
    read = orca_log.read
    desktop = Desktop()
    try:
        # Orca logs what it would speak without a speech server, which this machine may lack;
        # its own settings stay in the scratch folder.
        desktop.start(["orca", "--replace", "--disable", "speech", "--disable", "braille", "-u",
                       os.path.join(work, "prefs"), "--debug-file", orca_log.name()],
                      quiet=True)
        wait_until(lambda: "ORCA: Starting registry" in read(), WAIT_SECONDS, "start of Orca")
        # Imported only now, with the AT-SPI bus started for this display.
        import gi
        gi.require_version("Atspi", "2.0")
        from gi.repository import Atspi

        start = len(read())
        desktop.start_game(game)
        wait_until(lambda: "'Form1" in read()[start:] or "混ぜ合わせ" in read()[start:],
                   WAIT_SECONDS, "window of the game in Orca's log")
        time.sleep(KEY_PAUSE)
        marks = [(start, "(the game's window opens)")]
        for name, keysym in MOVES:
            marks.append((len(read()), f"(key {name})"))
            Atspi.generate_keyboard_event(keysym, None, Atspi.KeySynthType.SYM)
            time.sleep(KEY_PAUSE)
        marks.append((len(read()), "(the countdown runs out)"))
        wait_until(lambda: "時間切れ" in read()[marks[-1][0]:], GAME_SECONDS, "end of the game")
        time.sleep(KEY_PAUSE)
        text = read()
    finally:
        desktop.close()
    marks.append((len(text), None))
    for (begin, label), (end, _) in zip(marks, marks[1:]):
        print(label)
        for line in SPOKEN.findall(text[begin:end]):
            print("  " + line)
    print(f"Orca's whole debug log: {orca_log.path}")


if __name__ == "__main__":
    main(os.path.abspath(sys.argv[1]))
