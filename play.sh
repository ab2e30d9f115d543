#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
# SPDX-License-Identifier: GPL-3.0-or-later

# Sets up what the game needs, builds it and starts it; options go to the game.
#   ./play.sh [OPTION...]     ./play.sh --help lists them
set -euo pipefail
cd "$(dirname "$0")"
SCRIPT_NAME=play.sh
. scripts/setup.sh

ensure_packages "${GAME_PACKAGES[@]}"
build_preset game
exec build/game/tovask "$@"
