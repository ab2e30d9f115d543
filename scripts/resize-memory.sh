#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
# SPDX-License-Identifier: GPL-3.0-or-later

# The process's memory before and after resizing the real window through hundreds of sizes, each a
# zoom of its own, on the display that is set, or else, as on a player's desktop, on a real X
# server with a window manager (Xvfb and openbox, 1920 x 1080), where the window's picture of
# itself lies in memory shared with the server rather than in the process's heap.
#   scripts/resize-memory.sh [COUNT]
set -euo pipefail
cd "$(dirname "$0")/.."
SCRIPT_NAME=resize-memory.sh
. scripts/setup.sh

ensure_packages "${GAME_PACKAGES[@]}"
configure_and_build build/tools tovask-resize-memory -DTOVASK_BUILD_TESTS=OFF -DTOVASK_BUILD_TOOLS=ON
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  ensure_packages xvfb openbox
  work=$(mktemp -d)
  trap 'stop_desktop; rm -rf "$work"' EXIT
  start_desktop 1920x1080 "$work"
  export XDG_RUNTIME_DIR=$work
fi
build/tools/tools/tovask-resize-memory "${1:-300}"
