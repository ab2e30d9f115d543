#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
# SPDX-License-Identifier: GPL-3.0-or-later

# Click to screen, as a player meets it: the game maximized on a real X server with a window
# manager (Xvfb and openbox) at the screen size given, its cards and 判定 clicked through XTest
# by tools/click_latency.c, which reads the X server's pixels until each click shows. Prints, in
# one run, the times of the first card of a pair, the second card and 判定: count, median, 90th
# percentile and worst, also the worst of the clicks during which the machine did not stall, and
# the second card's median and worsts over the first's. Games follow one another until PAIRS
# pairs are timed.
#   scripts/click-latency.sh [WIDTHxHEIGHT] [PAIRS]
set -euo pipefail
cd "$(dirname "$0")/.."
SCRIPT_NAME=click-latency.sh
. scripts/setup.sh

size=${1:-1920x1080}
pairs=${2:-40}
[[ $size =~ ^[1-9][0-9]*x[1-9][0-9]*$ ]] || fail "the screen size is WIDTHxHEIGHT, such as 3840x2160, not $size"
[[ $pairs =~ ^[1-9][0-9]*$ ]] || fail "PAIRS is a whole number above 0, not $pairs"
ensure_packages "${GAME_PACKAGES[@]}" gcc xvfb openbox x11-utils libx11-dev libxtst-dev

work=$(mktemp -d)
game_pid=
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null
  stop_desktop
  rm -rf "$work"
}
trap cleanup EXIT

configure_and_build build/game tovask -DTOVASK_BUILD_TESTS=OFF
gcc -O2 -Wall -o "$work/click-latency" tools/click_latency.c -lXtst -lX11 -lm ||
  fail "cannot build tools/click_latency.c"

start_desktop "$size" "$work"

# At scale 1, whatever the caller's desktop sets: the tool places its clicks by the design's zoom.
env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u QT_SCALE_FACTOR -u QT_SCREEN_SCALE_FACTORS \
  -u QT_FONT_DPI -u QT_AUTO_SCREEN_SCALE_FACTOR XDG_RUNTIME_DIR="$work" \
  build/game/tovask 2>"$work/game.log" &
game_pid=$!
window=$(game_window "$game_pid")
[ -n "$window" ] || fail "no window called Form1 appeared: $(head -n 1 "$work/game.log")"

# Their processor time is the measurement's own; what else runs meanwhile, the tool reports.
"$work/click-latency" "$window" "$pairs" "$xvfb_pid" "$wm_pid" "$game_pid"
