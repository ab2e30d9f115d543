# SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
# SPDX-License-Identifier: GPL-3.0-or-later

"""A private desktop for the game: an X server, a window manager and the game with Qt's AT-SPI
bridge on. Used from inside a private D-Bus session (dbus-run-session)."""

import os
import shutil
import subprocess
import tempfile
import time

WAIT_SECONDS = 10  # the longest the window manager may take to start


def start_x_server():
    """Xvfb on a display it picks itself, so that parallel runs do not collide."""
    read_end, write_end = os.pipe()
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
        pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as pipe:
        display = pipe.readline().strip()
    if not display:
        raise RuntimeError("Xvfb did not start")
    return server, ":" + display


class Desktop:
    """Started in order, ended in reverse: the X server, the window manager (which activates the
    game's window, as on a real desktop), then whatever the caller starts."""

    def __init__(self):
        self.processes = []
        server, display = start_x_server()
        self.processes.append(server)
        try:
            self._start_session(display)
        except BaseException:
            self.close()
            raise

    def _start_session(self, display):
        os.environ["DISPLAY"] = display
        # The AT-SPI bus and its registry start on demand, from this session bus; they must know
        # the display, to synthesise keys on it. Nothing may connect to them before this.
        subprocess.run(["dbus-update-activation-environment", "DISPLAY"], check=True)
        # A window mapped before the window manager runs is never activated: wait until it says
        # it has started.
        self.scratch = tempfile.mkdtemp(prefix="tovask-desktop-")
        ready = os.path.join(self.scratch, "window-manager-ready")
        self.start(["openbox", "--sm-disable", "--startup", "touch " + ready], quiet=True)
        end = time.monotonic() + WAIT_SECONDS
        while not os.path.exists(ready):
            if time.monotonic() > end:
                raise RuntimeError("the window manager did not start")
            time.sleep(0.05)

    def start(self, command, quiet=False, env=None, stderr=None):
        output = subprocess.DEVNULL if quiet else None
        process = subprocess.Popen(command, stdout=output, stderr=stderr or output, env=env)
        self.processes.append(process)
        return process

    def start_game(self, executable, stderr=None):
        return self.start([executable], env=dict(os.environ, QT_QPA_PLATFORM="xcb",
                                                 QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1"),
                          stderr=stderr)

    def close(self, wait_seconds=10):
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(timeout=wait_seconds)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
        shutil.rmtree(getattr(self, "scratch", ""), ignore_errors=True)
