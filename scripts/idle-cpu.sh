#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
# SPDX-License-Identifier: GPL-3.0-or-later

# What the running countdown costs in CPU time over 10 seconds (platform: offscreen unless a
# display is set).
set -euo pipefail
cd "$(dirname "$0")/.."
SCRIPT_NAME=idle-cpu.sh
. scripts/setup.sh

ensure_packages "${GAME_PACKAGES[@]}"
configure_and_build build/tools tovask-idle-cpu -DTOVASK_BUILD_TESTS=OFF -DTOVASK_BUILD_TOOLS=ON
build/tools/tools/tovask-idle-cpu "${1:-10}"
