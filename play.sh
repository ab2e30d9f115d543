#!/usr/bin/env bash
# Sets up what the game needs, builds it and starts it.
set -euo pipefail
cd "$(dirname "$0")"
SCRIPT_NAME=play.sh
. scripts/setup.sh

ensure_packages "${GAME_PACKAGES[@]}"
configure_and_build build/game tovask -DTOVASK_BUILD_TESTS=OFF
exec build/game/tovask
