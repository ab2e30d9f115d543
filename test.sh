#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
# SPDX-License-Identifier: GPL-3.0-or-later

# Sets up what the tests need, builds the game with its tests and runs every test: once in a plain
# build, once built with AddressSanitizer and UndefinedBehaviorSanitizer. Each step is a preset of
# CMakePresets.json (tests, then asan), which an IDE or cmake --preset runs alone.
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

# What the run leaves behind goes at its end: the sanitizers' build, if still going, and the
# runtime folder made below.
asan_build= runtime_made=
finish() {
  if [ -n "$asan_build" ]; then kill -- "-$asan_build" 2>/dev/null || true; fi
  if [ -n "$runtime_made" ]; then rm -rf "$runtime_made"; fi
}
trap finish EXIT

# Qt makes a runtime folder of its own in /tmp, and leaves it, for a user who has none (no login
# session, as in CI or under su): the tests' Qt programs get one that goes with the run.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  XDG_RUNTIME_DIR=$(mktemp -d) || fail "could not make a runtime folder for the tests"
  export XDG_RUNTIME_DIR
  runtime_made=$XDG_RUNTIME_DIR
fi

# Tests that share nothing run side by side. Most of the suite's time is tests that wait on a
# display, a compositor or a screen reader, so twice as many run as there are cores.
test_jobs=$(($(nproc) * 2))

build_preset tests
# The sanitizers' build runs beside the plain build's tests, at a lower priority than theirs: it
# takes the processor time that their waiting leaves. In a process group of its own, so that a
# failure of the plain tests ends it too; its output follows theirs.
if [ "$plain_only" -eq 0 ]; then
  mkdir -p build/asan
  set -m
  (renice -n 10 "$BASHPID" >/dev/null
   build_preset asan) </dev/null >build/asan/build.log 2>&1 &
  asan_build=$!
  set +m
fi
ctest --preset tests --parallel "$test_jobs" || fail "tests failed (see above)"
[ "$plain_only" -eq 0 ] || exit 0

# The plain tests are done: the rest of the build runs at the usual priority, where this user may
# raise it again (root may; another user keeps the lower one).
renice -n 0 -g "$asan_build" >/dev/null 2>&1 || true
built=0
wait "$asan_build" || built=$?
asan_build=
cat build/asan/build.log
[ "$built" -eq 0 ] || exit "$built"
# The preset sets the sanitizers' options, under which any report ends the test that made it, and
# so fails the run.
ctest --preset asan --parallel "$test_jobs" || fail "tests failed under the sanitizers (see above)"
