#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
# SPDX-License-Identifier: GPL-3.0-or-later

# Plays whole games by ear, with the keyboard, while the Orca screen reader runs, a key every 150
# to 400 ms through the end of each game, and prints what Orca would have spoken after each key,
# then how many utterances each kind of key cost. Fails when the end goes untold, when a key plays
# again before the end was spoken, when a turn or a judgement goes unspoken, or a face-down card's
# number is spoken. Each game takes about 70 s, as the countdown runs in real time.
#   scripts/orca-game.sh [--end time-out|last-pair] [--games N]
# last-pair plays a board it knows, which it clears before the time-out.
set -euo pipefail
cd "$(dirname "$0")/.."
SCRIPT_NAME=orca-game.sh
. scripts/setup.sh

game=build/tests/tovask
for argument in "$@"; do
  case $argument in
    *last[-_]pair) game=build/tests/tests/known_board_game ;;
  esac
done
ensure_packages "${GAME_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
configure_and_build build/tests tovask -DTOVASK_BUILD_TESTS=ON
configure_and_build build/tests known_board_game -DTOVASK_BUILD_TESTS=ON
dbus-run-session -- /usr/bin/python3 tests/a11y/orca_game.py "$@" "$game" ||
  fail "the game by ear failed (see above)"
