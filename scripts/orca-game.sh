#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
# SPDX-License-Identifier: GPL-3.0-or-later

# Plays a whole game by ear, with the keyboard, while the Orca screen reader runs, and prints what
# Orca would have spoken after each key, then how many utterances each kind of key cost. Fails when
# a turn, a judgement or the end goes unspoken, or a face-down card's number is spoken. Takes about
# 70 s, as the game ends at its time-out.
set -euo pipefail
cd "$(dirname "$0")/.."
SCRIPT_NAME=orca-game.sh
. scripts/setup.sh

ensure_packages "${GAME_PACKAGES[@]}" "${TEST_PACKAGES[@]}" orca
configure_and_build build/tests tovask -DTOVASK_BUILD_TESTS=ON
dbus-run-session -- /usr/bin/python3 tests/a11y/orca_game.py build/tests/tovask ||
  fail "the game by ear failed (see above)"
