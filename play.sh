#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
# SPDX-License-Identifier: GPL-3.0-or-later

# Sets up what the game needs, builds it and starts it; options go to the game.
#   ./play.sh [OPTION...]     ./play.sh --help lists them
set -euo pipefail
cd "$(dirname "$0")"
SCRIPT_NAME=play.sh
. scripts/setup.sh

# Without a display the game could only say so: say it before the set-up and the build, which take
# a while. The game checks again itself, for whoever starts it otherwise.
display_chosen=0
[ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}${QT_QPA_PLATFORM:-}" ] && display_chosen=1
for option in "$@"; do
  case $option in
    -platform* | --platform* | -display* | --display* | -h | -help | --help | -v | --version)
      display_chosen=1 ;;
  esac
done
[ "$display_chosen" -eq 1 ] ||
  fail "no display to open the window on: neither DISPLAY nor WAYLAND_DISPLAY nor QT_QPA_PLATFORM is set, nor -platform or -display given; run it in a desktop session"

ensure_packages "${GAME_PACKAGES[@]}"
build_preset game
exec build/game/tovask "$@"
