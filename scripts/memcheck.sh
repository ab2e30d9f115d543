#!/usr/bin/env bash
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
valgrind --tool=memcheck --leak-check=full --show-leak-kinds=definite \
  --errors-for-leak-kinds=definite --error-exitcode=3 \
  build/tests/tests/window_tests \
  --gtest_filter='WindowTest.WholeGame*:WindowTest.TimeOutLocksTheCardsWhereTheyLie:WindowTest.PlayAgainMidGame*' \
  2>&1 | tee "$log" || fail "memcheck found errors or leaks (see above)"
# A filter that no longer matches any test would pass without checking anything.
grep -Eq '^\[  PASSED  \] [1-9][0-9]* test' "$log" || fail "memcheck ran no test: the filter matches none"
