#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
# SPDX-License-Identifier: GPL-3.0-or-later

# Sets up what the game needs, builds it and starts it.
set -euo pipefail
cd "$(dirname "$0")"
SCRIPT_NAME=play.sh
. scripts/setup.sh

ensure_packages "${GAME_PACKAGES[@]}"
configure_and_build build/game tovask -DTOVASK_BUILD_TESTS=OFF
exec build/game/tovask
