#!/usr/bin/env bash
# Sets up what the tests need, builds the game with its tests and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
SCRIPT_NAME=test.sh
. scripts/setup.sh

ensure_packages "${GAME_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
configure_and_build build/tests all -DTOVASK_BUILD_TESTS=ON
(cd build/tests && ctest --output-on-failure) || fail "tests failed (see above)"
