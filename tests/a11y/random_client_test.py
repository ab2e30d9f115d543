#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Any client, any request: an AT-SPI client that asks the game whatever AT-SPI lets it ask.

Run inside a private D-Bus session (dbus-run-session); takes the game's executable, and --seed to
replay a run. On a private desktop it first makes the requests that once ended the game, one named
case each, then walks the tree and makes random requests of every object by every interface it
offers: children by any index, points anywhere, rows and columns outside the grid, texts by any
offset, and actions, through which it deals, turns cards, waits for judgements and plays again.
Then it closes the window and goes on asking until the game is gone. It fails on any request left
unanswered, on the game's end before the window closes, and on any exit status but 0 (a sanitizer
report among them).

It speaks D-Bus itself, as libatspi does, one synchronous call at a time: pyatspi's objects cost
more than the requests they make.
"""

import argparse
import collections
import os
import random
import re
import subprocess
import sys
import tempfile
import time

from gi.repository import Gio, GLib

from desktop import Desktop

REQUESTS = 50_000
CALL_SECONDS = 20  # the longest one answer may take, under the sanitizers, before it is a hang
CLOSE_SECONDS = 30  # the longest the game may take to end once its window is closed
TREE_EVERY = 500  # requests between two walks of the tree, which a turn and a deal change

ROOT = "/org/a11y/atspi/accessible/root"
ATSPI = "org.a11y.atspi."
PROPERTIES = "org.freedesktop.DBus.Properties"
FACE_UP = re.compile(r"^(\d+)番のカード、表向き、(\d+)$")
JUDGE = "判定"
# Qt's press of a button is an animated click, which clicks a tenth of a second later: the next
# move waits for it, while the random requests go on.
BUTTON_SECONDS = 0.12
FACE_DOWN = re.compile(r"^(\d+)番のカード、裏向き$")
GONE = {Gio.DBusError.SERVICE_UNKNOWN, Gio.DBusError.NAME_HAS_NO_OWNER, Gio.DBusError.NO_REPLY,
        Gio.DBusError.DISCONNECTED, Gio.DBusError.TIMEOUT, Gio.DBusError.TIMED_OUT}


class GameGone(Exception):
    """The game did not answer: it hung, crashed or ended."""


def integer(rng):
    """An index, row, column, offset or coordinate: mostly near the grid's edges, sometimes any."""
    return rng.choice((-2**31, -1000, -2, -1, 0, 1, 4, 5, 9, 10, 11, 49, 50, 51, 100, 2**31 - 1,
                       rng.randint(-20, 120), rng.randint(-2000, 3000), rng.randint(-2**31, 2**31 - 1)))


def coord_type(rng):
    return rng.choice((0, 1, 2, 3, 2**32 - 1))


def boundary(rng):
    return rng.choice((0, 1, 2, 3, 4, 5, 6, 99))


def text(rng):
    return rng.choice(("", "x", "13", "表向き", "\u0000\uffff" * 3, "a" * 1000))


def rule(rng):
    """A Collection match rule: states, attributes, roles and interfaces, each with a match type."""
    return GLib.Variant("(aiia{ss}iaiiasib)", (
        [integer(rng) & 0x7FFFFFFF for _ in range(rng.randint(0, 2))], rng.randint(0, 4),
        {"k": "v"} if rng.random() < 0.3 else {}, rng.randint(0, 4),
        [rng.randint(0, 130) for _ in range(rng.randint(0, 2))], rng.randint(0, 4),
        rng.sample(["org.a11y.atspi.Action", "org.a11y.atspi.Table", "x"], rng.randint(0, 2)),
        rng.randint(0, 4), rng.random() < 0.5))


def ints(n, signature="i"):
    return signature * n, lambda rng: tuple(integer(rng) for _ in range(n))


# Each interface's methods: name, in signature, arguments. Properties are read through
# org.freedesktop.DBus.Properties, as every client reads them.
METHODS = {
    "Accessible": [
        ("GetChildAtIndex", *ints(1)), ("GetChildren", "", None), ("GetIndexInParent", "", None),
        ("GetRelationSet", "", None), ("GetRole", "", None), ("GetRoleName", "", None),
        ("GetLocalizedRoleName", "", None), ("GetState", "", None), ("GetAttributes", "", None),
        ("GetApplication", "", None), ("GetInterfaces", "", None),
    ],
    "Component": [
        ("Contains", "iiu", lambda r: (integer(r), integer(r), coord_type(r))),
        ("GetAccessibleAtPoint", "iiu", lambda r: (integer(r), integer(r), coord_type(r))),
        ("GetExtents", "u", lambda r: (coord_type(r),)),
        ("GetPosition", "u", lambda r: (coord_type(r),)),
        ("GetSize", "", None), ("GetLayer", "", None), ("GetMDIZOrder", "", None),
        ("GrabFocus", "", None), ("GetAlpha", "", None),
        ("SetExtents", "iiiiu", lambda r: (*(integer(r) for _ in range(4)), coord_type(r))),
        ("SetPosition", "iiu", lambda r: (integer(r), integer(r), coord_type(r))),
        ("SetSize", *ints(2)),
        ("ScrollTo", "u", lambda r: (boundary(r),)),
        ("ScrollToPoint", "uii", lambda r: (coord_type(r), integer(r), integer(r))),
    ],
    "Table": [
        ("GetAccessibleAt", *ints(2)), ("GetIndexAt", *ints(2)), ("GetRowAtIndex", *ints(1)),
        ("GetColumnAtIndex", *ints(1)), ("GetRowDescription", *ints(1)),
        ("GetColumnDescription", *ints(1)), ("GetRowExtentAt", *ints(2)),
        ("GetColumnExtentAt", *ints(2)), ("GetRowHeader", *ints(1)),
        ("GetColumnHeader", *ints(1)), ("GetSelectedRows", "", None),
        ("GetSelectedColumns", "", None), ("IsRowSelected", *ints(1)),
        ("IsColumnSelected", *ints(1)), ("IsSelected", *ints(2)), ("AddRowSelection", *ints(1)),
        ("AddColumnSelection", *ints(1)), ("RemoveRowSelection", *ints(1)),
        ("RemoveColumnSelection", *ints(1)), ("GetRowColumnExtentsAtIndex", *ints(1)),
    ],
    "TableCell": [
        ("GetRowHeaderCells", "", None), ("GetColumnHeaderCells", "", None),
        ("GetRowColumnSpan", "", None),
    ],
    "Text": [
        ("GetStringAtOffset", "iu", lambda r: (integer(r), boundary(r))),
        ("GetText", *ints(2)), ("SetCaretOffset", *ints(1)),
        ("GetTextBeforeOffset", "iu", lambda r: (integer(r), boundary(r))),
        ("GetTextAtOffset", "iu", lambda r: (integer(r), boundary(r))),
        ("GetTextAfterOffset", "iu", lambda r: (integer(r), boundary(r))),
        ("GetCharacterAtOffset", *ints(1)),
        ("GetAttributeValue", "is", lambda r: (integer(r), text(r))),
        ("GetAttributes", *ints(1)), ("GetDefaultAttributes", "", None),
        ("GetCharacterExtents", "iu", lambda r: (integer(r), coord_type(r))),
        ("GetOffsetAtPoint", "iiu", lambda r: (integer(r), integer(r), coord_type(r))),
        ("GetNSelections", "", None), ("GetSelection", *ints(1)),
        ("AddSelection", *ints(2)), ("RemoveSelection", *ints(1)),
        ("SetSelection", *ints(3)),
        ("GetRangeExtents", "iiu", lambda r: (integer(r), integer(r), coord_type(r))),
        ("GetBoundedRanges", "iiiiuuu", lambda r: (*(integer(r) for _ in range(4)),
                                                   coord_type(r), boundary(r), boundary(r))),
        ("GetAttributeRun", "ib", lambda r: (integer(r), r.random() < 0.5)),
        ("GetDefaultAttributeSet", "", None),
        ("ScrollSubstringTo", "iiu", lambda r: (integer(r), integer(r), boundary(r))),
    ],
    "EditableText": [
        ("SetTextContents", "s", lambda r: (text(r),)),
        ("InsertText", "isi", lambda r: (integer(r), text(r), integer(r))),
        ("CopyText", *ints(2)), ("CutText", *ints(2)), ("DeleteText", *ints(2)),
        ("PasteText", *ints(1)),
    ],
    "Action": [
        ("GetDescription", *ints(1)), ("GetName", *ints(1)), ("GetLocalizedName", *ints(1)),
        ("GetKeyBinding", *ints(1)), ("GetActions", "", None), ("DoAction", *ints(1)),
    ],
    "Selection": [
        ("GetSelectedChild", *ints(1)), ("SelectChild", *ints(1)),
        ("DeselectSelectedChild", *ints(1)), ("IsChildSelected", *ints(1)),
        ("SelectAll", "", None), ("ClearSelection", "", None), ("DeselectChild", *ints(1)),
    ],
    "Value": [],
    "Application": [("GetLocale", "u", lambda r: (r.choice((0, 1, 2, 5, 99)),)),
                    ("GetApplicationBusAddress", "", None)],
    "Collection": [
        ("GetMatches", "(aiia{ss}iaiiasib)uib",
         lambda r: (rule(r), r.randint(0, 5), integer(r), r.random() < 0.5)),
        ("GetActiveDescendant", "", None),
    ],
}
PROPERTY_NAMES = {
    "Accessible": ["Name", "Description", "Parent", "ChildCount", "Locale", "AccessibleId",
                   "HelpText"],
    "Table": ["NRows", "NColumns", "Caption", "Summary", "NSelectedRows", "NSelectedColumns"],
    "TableCell": ["Position", "RowSpan", "ColumnSpan", "Table"],
    "Text": ["CharacterCount", "CaretOffset"],
    "Action": ["NActions"],
    "Selection": ["NSelectedChildren"],
    "Value": ["MinimumValue", "MaximumValue", "MinimumIncrement", "CurrentValue", "Text"],
    "Application": ["ToolkitName", "Version", "Id", "AtspiVersion", "InterfaceVersion"],
}


def no_place(answer):
    """GetRowColumnExtentsAtIndex of no cell: refused, or a place no card of the grid has."""
    success, row, column = answer[:3]
    return not success or not (0 <= row < 5 and 0 <= column < 10)


# The requests that ended the game on Qt 6.4, whose bridge used the cell it asked the table for
# without checking it: each must be answered, and answered truly.
NAMED_CASES = [
    ("RowExtentBelowTheGrid", "GetRowExtentAt", "ii", (5, 0), lambda a: a == (0,)),
    ("ColumnExtentLeftOfTheGrid", "GetColumnExtentAt", "ii", (-1, 0), lambda a: a == (0,)),
    ("ColumnExtentRightOfTheGrid", "GetColumnExtentAt", "ii", (0, 10), lambda a: a == (0,)),
    ("SelectedBelowTheGrid", "IsSelected", "ii", (5, 0), lambda a: a == (False,)),
    ("ExtentsOfTheRingsLayer", "GetRowColumnExtentsAtIndex", "i", (50,), no_place),
    ("ExtentsBeforeTheFirstCard", "GetRowColumnExtentsAtIndex", "i", (-1,), no_place),
    ("RowHeaderBelowTheGrid", "GetRowHeader", "i", (5,), lambda a: a[0][1] == "/org/a11y/atspi/null"),
]


class Client:
    def __init__(self, bus, name, rng):
        self.bus, self.name, self.rng = bus, name, rng
        # The registry starts on demand; the game is not started by a request.
        self.flags = Gio.DBusCallFlags.NONE if name.startswith("org.") else \
            Gio.DBusCallFlags.NO_AUTO_START
        self.requests = 0
        self.refused = 0
        self.pressed = collections.Counter()  # actions done in play, by button name
        self.buttons = {}  # path: name
        self.table = None
        self.pairs_seen = 0  # the most pairs face up at once
        self.button_done = 0.0
        self.turned = []  # the cards turned since the last button
        self.objects = {}  # path: the interfaces it offers
        self.known = {}  # position: the number its face showed
        # Qt's bridge up to 6.8 at least reads a second argument of every request of Properties,
        # and GetAll has one: the game cannot keep the request from the bridge, which ends it. Qt
        # 6.11's answers.
        self.get_all = True
        self.last = collections.deque(maxlen=5)  # the latest requests, told on a failure

    def call(self, path, interface, method, signature="", args=None, reply_type=None):
        """One request, answered or refused; GameGone if nothing answers."""
        self.requests += 1
        self.last.append(f"{interface}.{method}{tuple(args or ())} on {path}")
        parameters = GLib.Variant(f"({signature})", tuple(args)) if signature else None
        try:
            reply = self.bus.call_sync(self.name, path, interface, method, parameters, reply_type,
                                       self.flags, CALL_SECONDS * 1000, None)
        except GLib.Error as error:
            if any(error.matches(Gio.DBusError.quark(), code) for code in GONE):
                raise GameGone(f"{interface}.{method}{tuple(args or ())} on {path}: "
                               f"{error.message}") from None
            if "Timeout" in error.message or "timed out" in error.message:
                raise GameGone(f"{interface}.{method} on {path}: {error.message}") from None
            self.refused += 1
            return None
        return reply.unpack()

    def get(self, path, interface, prop):
        answer = self.call(path, PROPERTIES, "Get", "ss", (interface, prop))
        return answer[0] if answer else None

    def walk(self):
        """Every object under the application's root, and the interfaces each offers."""
        self.objects = {}
        self.buttons = {}
        pending = [ROOT]
        while pending and len(self.objects) < 2000:
            path = pending.pop()
            if path in self.objects:
                continue
            interfaces = self.call(path, ATSPI + "Accessible", "GetInterfaces")
            self.objects[path] = [i[len(ATSPI):] for i in (interfaces or ([],))[0]
                                  if i.startswith(ATSPI)]
            if "Table" in self.objects[path]:
                self.table = path
            if self.call(path, ATSPI + "Accessible", "GetRoleName") == ("push button",):
                self.buttons[path] = self.get(path, ATSPI + "Accessible", "Name")
            children = self.call(path, ATSPI + "Accessible", "GetChildren")
            for _, child in (children or ([],))[0]:
                if child.startswith("/org/a11y/atspi/accessible/") and child != \
                        "/org/a11y/atspi/null":
                    pending.append(child)

    def random_request(self):
        path = self.rng.choice(list(self.objects))
        interfaces = self.objects[path] or ["Accessible"]
        interface = self.rng.choice(interfaces)
        properties = PROPERTY_NAMES.get(interface, [])
        methods = METHODS.get(interface, [])
        if interface == "Value" and self.rng.random() < 0.3:
            value = GLib.Variant("d", self.rng.choice((-1e300, -1.0, 0.0, 1.0, 1e300,
                                                       float("nan"))))
            return self.call(path, PROPERTIES, "Set", "ssv",
                             (ATSPI + interface, "CurrentValue", value))
        if properties and (not methods or self.rng.random() < 0.3):
            if self.get_all and self.rng.random() < 0.1:
                return self.call(path, PROPERTIES, "GetAll", "s", (ATSPI + interface,))
            return self.get(path, ATSPI + interface, self.rng.choice(properties))
        if not methods:
            return self.call(path, ATSPI + "Accessible", "GetRole")
        method, signature, make = self.rng.choice(methods)
        return self.call(path, ATSPI + interface, method, signature,
                         make(self.rng) if make else None)

    def play(self):
        """A move of a player who remembers: the judgement of the two cards it turned, now and then
        any button (the deal, play again), else the partner of a card it turned, else a pair it
        has seen, else a card it has not seen."""
        if time.monotonic() < self.button_done:
            return
        answer = self.call(self.table, ATSPI + "Accessible", "GetChildren")
        cards = {}
        shown = collections.Counter()  # numbers face up
        for _, path in answer[0] if answer else []:
            name = self.get(path, ATSPI + "Accessible", "Name") or ""
            up, down = FACE_UP.match(name), FACE_DOWN.match(name)
            if up:
                self.known[int(up.group(1))] = up.group(2)
                shown[up.group(2)] += 1
            elif down:
                cards[int(down.group(1))] = path
        by_number = {}
        for position in cards:
            if position in self.known:
                by_number.setdefault(self.known[position], []).append(position)
        pairs = [p for n, p in by_number.items() if shown[n] % 2] or \
            [p for p in by_number.values() if len(p) == 2]
        unseen = [p for p in cards if p not in self.known]
        self.pairs_seen = max(self.pairs_seen, sum(count // 2 for count in shown.values()))
        judge = [path for path, name in self.buttons.items() if name == JUDGE]
        if judge and len(self.turned) >= 2:
            target = judge[0]
        elif self.buttons and (self.rng.random() < 0.1 or not (pairs or unseen)):
            target = self.rng.choice(list(self.buttons))
        elif pairs:
            target = cards[self.rng.choice(pairs)[0]]
        elif unseen:
            target = cards[self.rng.choice(unseen)]
        else:
            return
        done = self.call(target, ATSPI + "Action", "DoAction", "i", (0,)) == (True,)
        self.pressed[self.buttons.get(target, "card")] += done
        if target in self.buttons:
            self.turned = []
            self.button_done = time.monotonic() + BUTTON_SECONDS
        else:
            self.turned.append(target)


def a11y_bus():
    session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    address = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress",
                                None, GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE, 10000,
                                None).unpack()[0]
    return Gio.DBusConnection.new_for_address_sync(
        address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT |
        Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)


def find_game(bus, executable, process):
    """The game's name on the AT-SPI bus, once it has joined the registry."""
    end = time.monotonic() + 20
    registry = Client(bus, "org.a11y.atspi.Registry", random.Random())
    while time.monotonic() < end:
        if process.poll() is not None:
            raise AssertionError(f"the game ended ({process.returncode}) before it was found")
        for name, _ in (registry.call(ROOT, ATSPI + "Accessible", "GetChildren") or ([],))[0]:
            client = Client(bus, name, random.Random())
            try:
                if client.get(ROOT, ATSPI + "Accessible", "Name") == \
                        os.path.basename(executable):
                    children = client.call(ROOT, ATSPI + "Accessible", "GetChildren")
                    if children and children[0]:
                        return name
            except GameGone:
                pass
        time.sleep(0.1)
    raise AssertionError("the game never joined the AT-SPI registry")


def window_of(pid):
    """The X window of the game, by its process, as a window manager's client finds it."""
    listing = subprocess.run(["wmctrl", "-lp"], capture_output=True, text=True).stdout
    for line in listing.splitlines():
        fields = line.split()
        if len(fields) > 2 and fields[2] == str(pid):
            return fields[0]
    return None


def run(executable, seed, requests, only_case=None):
    rng = random.Random(seed)
    desktop = Desktop()
    log = tempfile.TemporaryFile(mode="w+")
    try:
        process = desktop.start_game(executable, stderr=log)
        bus = a11y_bus()
        client = Client(bus, find_game(bus, executable, process), rng)
        version = client.get(ROOT, ATSPI + "Application", "Version") or ""
        client.get_all = tuple(int(n) for n in version.split(".")[:2]) >= (6, 11)
        print(f"Qt {version}: {'' if client.get_all else 'no '}GetAll of Properties", flush=True)
        client.walk()
        table = client.table
        if table is None:
            raise AssertionError("no object offers a table")
        started = time.monotonic()
        failures = []
        for name, method, signature, args, truthful in NAMED_CASES:
            if only_case not in (None, name):
                continue
            try:
                answer = client.call(table, ATSPI + "Table", method, signature, args)
                client.call(ROOT, ATSPI + "Accessible", "GetRole")
            except GameGone as gone:
                raise GameGone(f"case {name}: {gone}") from None
            if answer is None or not truthful(answer):
                failures.append(f"{name}: {method}{args} answered {answer}")
            print(f"case {name}: {method}{args} -> {answer}", flush=True)
        while client.requests < requests:
            if client.requests // TREE_EVERY != (client.requests + 1) // TREE_EVERY:
                client.walk()
            if rng.random() < 0.03:
                client.play()
            else:
                client.random_request()
        asked = client.requests
        took = time.monotonic() - started
        # The window closes as its close button closes it, while the client goes on asking.
        window = window_of(process.pid)
        if window is None:
            failures.append("no window of the game to close")
            process.terminate()
        else:
            subprocess.run(["wmctrl", "-i", "-c", window], check=True)
        end = time.monotonic() + CLOSE_SECONDS
        while process.poll() is None and time.monotonic() < end:
            try:
                client.random_request()
            except GameGone:
                time.sleep(0.01)
        if process.poll() is None:
            failures.append(f"the game did not end within {CLOSE_SECONDS} s of closing")
        print(f"seed {seed}: {asked} requests ({client.refused} refused, moves {dict(client.pressed)}, "
              f"{len(client.known)} cards seen, up to {client.pairs_seen} pairs found) in {took:.1f} s, {asked / took:.0f}/s; "
              f"{client.requests - asked} more while the window closed", flush=True)
        return failures, process, client
    finally:
        desktop.close()
        log.seek(0)
        output = log.read()
        if output:
            sys.stderr.write(output)
        run.output = output


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("executable")
    parser.add_argument("--seed", type=int, default=None, help="replays the run of this seed")
    parser.add_argument("--requests", type=int, default=REQUESTS)
    parser.add_argument("--case", choices=[case[0] for case in NAMED_CASES],
                        help="makes this named request alone before the random ones")
    options = parser.parse_args()
    seed = options.seed if options.seed is not None else random.SystemRandom().randrange(2**32)
    print(f"seed {seed} (replay with --seed {seed})", flush=True)
    try:
        failures, process, client = run(options.executable, seed, options.requests, options.case)
    except GameGone as gone:
        print(f"FAIL (seed {seed}): the game stopped answering: {gone}", flush=True)
        return 1
    if failures:
        print("the latest requests:", *client.last, sep="\n  ", flush=True)
    if process.returncode != 0:
        failures.append(f"the game exited with {process.returncode}")
    for report in ("runtime error", "AddressSanitizer", "LeakSanitizer"):
        if report in run.output:
            failures.append(f"a sanitizer reported: {report}")
    for failure in failures:
        print(f"FAIL (seed {seed}): {failure}", flush=True)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
