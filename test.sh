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

build_preset tests
ctest --preset tests || fail "tests failed (see above)"
[ "$plain_only" -eq 0 ] || exit 0

# The preset sets the sanitizers' options, under which any report ends the test that made it, and
# so fails the run.
build_preset asan
ctest --preset asan || fail "tests failed under the sanitizers (see above)"
