#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
# SPDX-License-Identifier: GPL-3.0-or-later

# Sets up what the tests need, builds the game with its tests and runs every test: once in a plain
# build, once built with AddressSanitizer and UndefinedBehaviorSanitizer.
#   ./test.sh [--plain]     --plain: the plain build's pass alone
set -euo pipefail
cd "$(dirname "$0")"
SCRIPT_NAME=test.sh
. scripts/setup.sh

plain_only=0
for option in "$@"; do
  case $option in
    --plain) plain_only=1 ;;
    *) fail "unknown option $option: the one option is --plain, the plain build's pass alone" ;;
  esac
done

ensure_packages "${GAME_PACKAGES[@]}" "${TEST_PACKAGES[@]}"

# Tests that share nothing run side by side. Most of the suite's time is tests that wait on a
# display, a compositor or a screen reader, so twice as many run as there are cores.
test_jobs=$(($(nproc) * 2))

configure_and_build build/tests all -DTOVASK_BUILD_TESTS=ON
# The sanitizers' build runs beside the plain build's tests, at a lower priority than theirs: it
# takes the processor time that their waiting leaves. In a process group of its own, so that a
# failure of the plain tests ends it too; its output follows theirs.
if [ "$plain_only" -eq 0 ]; then
  mkdir -p build/asan
  set -m
  (renice -n 10 "$BASHPID" >/dev/null
   configure_and_build build/asan all -DTOVASK_BUILD_TESTS=ON -DTOVASK_SANITIZE=ON) \
    </dev/null >build/asan/build.log 2>&1 &
  asan_build=$!
  set +m
  trap 'kill -- "-$asan_build" 2>/dev/null || true' EXIT
fi
(cd build/tests && ctest --output-on-failure --parallel "$test_jobs") || fail "tests failed (see above)"
[ "$plain_only" -eq 0 ] || exit 0

# The plain tests are done: the rest of the build runs at the usual priority, where this user may
# raise it again (root may; another user keeps the lower one).
renice -n 0 -g "$asan_build" >/dev/null 2>&1 || true
wait "$asan_build" || { cat build/asan/build.log >&2; exit 1; }
trap - EXIT
cat build/asan/build.log
# Any sanitizer report ends the test that made it, and so fails the run.
export ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:abort_on_error=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
(cd build/asan && ctest --output-on-failure --parallel "$test_jobs") || fail "tests failed under the sanitizers (see above)"
