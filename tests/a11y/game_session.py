# SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The game on a private desktop, read from outside the process through AT-SPI: what the AT-SPI
tests share. Used from inside a private D-Bus session (dbus-run-session)."""

import os
import time

from desktop import Desktop

WAIT_SECONDS = 10  # the longest any one poll waits


def sent_by_the_game(event):
    """Whether the game sent `event`, rather than the client library itself. On Debian unstable
    (at-spi2-core 2.62, Qt 6.11) the library tells its own listeners that an object is defunct as
    it lets go of its copy of it (atspi_accessible_dispose), which it did after every event of the
    game; that event comes from no application: it has no sender, where each event that came over
    the bus names the application that sent it. A defunct state the game sent still counts."""
    if event.type != "object:state-changed:defunct":
        return True
    return getattr(event, "sender", None) is not None


class GameSession:
    """The desktop, the game on it, and pyatspi, imported only once the AT-SPI bus has started
    with the display. Every wait is a bounded poll that fails as soon as the game ends."""

    def __init__(self, executable):
        self.executable = executable
        self.desktop = Desktop()
        # Nothing started may outlive a failure here, for which no caller's clean-up runs.
        try:
            self.process = self.desktop.start_game(executable)
            import gi
            gi.require_version("Atspi", "2.0")
            import pyatspi
            from gi.repository import Atspi, GLib
        except BaseException:
            self.desktop.close()
            raise
        self.pyatspi, self.Atspi, self.GLib = pyatspi, Atspi, GLib

    def close(self):
        self.desktop.close()

    def pump(self, seconds=0.05):
        context = self.GLib.MainContext.default()
        end = time.monotonic() + seconds
        while True:
            while context.pending():
                context.iteration(False)
            if time.monotonic() >= end:
                return
            time.sleep(0.01)

    def poll(self, predicate, what):
        end = time.monotonic() + WAIT_SECONDS
        while time.monotonic() < end:
            self.pump()
            result = predicate()
            if result:
                return result
            if self.process.poll() is not None:
                raise AssertionError(
                    f"the game ended ({self.process.returncode}) waiting for {what}")
        raise AssertionError(f"no {what} within {WAIT_SECONDS} s")

    def application(self):
        """The game's application in the AT-SPI tree, once it is there."""
        def find_game():
            for application in self.pyatspi.Registry.getDesktop(0):
                if application is not None and \
                        application.name == os.path.basename(self.executable):
                    return application
            return None

        return self.poll(find_game, "game in the AT-SPI tree")

    def active_window(self, application):
        """The game's window, once the window manager has activated it."""
        window = self.poll(lambda: application[0] if application.childCount else None,
                           "game window")
        self.poll(lambda: self.pyatspi.STATE_ACTIVE in set(window.getState().getStates()),
                  "active game window")
        return window

    def press(self, keysym):
        self.Atspi.generate_keyboard_event(keysym, None, self.Atspi.KeySynthType.SYM)
