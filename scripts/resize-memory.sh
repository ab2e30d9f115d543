#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
# SPDX-License-Identifier: GPL-3.0-or-later

# The process's memory before and after resizing the real window through hundreds of sizes, each a
# zoom of its own (platform: offscreen unless a display is set).
#   scripts/resize-memory.sh [COUNT]
set -euo pipefail
cd "$(dirname "$0")/.."
SCRIPT_NAME=resize-memory.sh
. scripts/setup.sh

ensure_packages "${GAME_PACKAGES[@]}"
configure_and_build build/tools tovask-resize-memory -DTOVASK_BUILD_TESTS=OFF -DTOVASK_BUILD_TOOLS=ON
build/tools/tools/tovask-resize-memory "${1:-300}"
