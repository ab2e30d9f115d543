#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
# SPDX-License-Identifier: GPL-3.0-or-later

# Plays scripted whole games on the real window under valgrind's memcheck. Fails on any memory
# error or any definitely lost block.
set -euo pipefail
cd "$(dirname "$0")/.."
SCRIPT_NAME=memcheck.sh
. scripts/setup.sh

ensure_packages "${GAME_PACKAGES[@]}" "${TEST_PACKAGES[@]}" valgrind
configure_and_build build/tests window_tests -DTOVASK_BUILD_TESTS=ON
log=$(mktemp)
trap 'rm -f "$log"' EXIT
tests=(WindowTest.WholeGameIsPlayedAndReadOffTheWidgets WindowTest.TimeOutLocksTheCardsWhereTheyLie
  WindowTest.PlayAgainCannotBePressedMidGame)
valgrind --tool=memcheck --leak-check=full --show-leak-kinds=definite \
  --errors-for-leak-kinds=definite --error-exitcode=3 \
  build/tests/tests/window_tests --gtest_filter="$(IFS=:; echo "${tests[*]}")" \
  2>&1 | tee "$log" || fail "memcheck found errors or leaks (see above)"
# A renamed test would drop out of the filter and pass without being checked.
grep -Eq "^\[  PASSED  \] ${#tests[@]} tests?\.$" "$log" ||
  fail "memcheck did not run all ${#tests[@]} of its tests: a name in the filter matches none"
