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

# Qt makes a runtime folder of its own in /tmp, and leaves it, for a user who has none (no login
# session, as in CI or under su): the tests' Qt programs get one that goes with the run.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  XDG_RUNTIME_DIR=$(mktemp -d) || fail "could not make a runtime folder for the tests"
  export XDG_RUNTIME_DIR
  trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
fi

build_preset tests
ctest --preset tests || fail "tests failed (see above)"
[ "$plain_only" -eq 0 ] || exit 0

# The preset sets the sanitizers' options, under which any report ends the test that made it, and
# so fails the run.
build_preset asan
ctest --preset asan || fail "tests failed under the sanitizers (see above)"
