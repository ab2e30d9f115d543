#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
# SPDX-License-Identifier: GPL-3.0-or-later

# Plays a short keyboard game with the Orca screen reader running and prints what Orca would have
# spoken: an arrow move, turned cards, a judgement and the end of the game. Takes about 90 s, as
# the game ends at its time-out.
set -euo pipefail
cd "$(dirname "$0")/.."
SCRIPT_NAME=orca-game.sh
. scripts/setup.sh

ensure_packages "${GAME_PACKAGES[@]}" "${TEST_PACKAGES[@]}" orca
configure_and_build build/tests tovask -DTOVASK_BUILD_TESTS=ON
dbus-run-session -- /usr/bin/python3 tests/a11y/orca_game.py build/tests/tovask ||
  fail "the game with Orca did not run to its end (see above)"
