#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
# SPDX-License-Identifier: GPL-3.0-or-later

# The game at the scale factors a desktop sets, 1.25, 1.5 and 2, looks as at 1 on a real X server
# (Xvfb with openbox) of as many pixels: on screens of 2400 x 1350, 2880 x 1620 and 3840 x 2160,
# its maximized window is captured from the X server at each factor, and tests/scale_look.py
# compares each capture with the one at 1: the bold captions' strokes within 10 %, the frame lines
# across and down the card grid and the box of the seconds to the pixel.
#   x11_scale_test.sh TOVASK
set -euo pipefail
program=$1
tests=$(dirname "$0")
SCRIPT_NAME=x11_scale_test.sh
. "$tests/../scripts/setup.sh"

work=$(mktemp -d)
game_pid=
cleanup() {
  if [ -n "$game_pid" ]; then kill -KILL "$game_pid" 2>/dev/null || true; fi
  stop_desktop
  rm -rf "$work"
}
trap cleanup EXIT

# Leaks of Qt's own, in a sanitizer build, are not the game's (tests/leaks.supp).
game_sanitizer_options

# capture SCALE OUT: the game's maximized window at SCALE, once it shows the backs at its size.
capture() {
  local scale=$1 out=$2 window shown
  env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u QT_SCREEN_SCALE_FACTORS -u QT_FONT_DPI \
    -u QT_AUTO_SCREEN_SCALE_FACTOR QT_SCALE_FACTOR="$scale" XDG_RUNTIME_DIR="$work" \
    LSAN_OPTIONS="$lsan" ASAN_OPTIONS="$asan" "$program" 2>"$work/game.log" &
  game_pid=$!
  window=$(game_window "$game_pid")
  [ -n "$window" ] || { cat "$work/game.log" >&2; fail "no window called Form1 appeared at scale $scale"; }
  for _ in $(seq 200); do
    xprop -id "$window" _NET_WM_STATE | grep -q _NET_WM_STATE_MAXIMIZED_VERT && break
    sleep 0.05
  done
  # Captured until two captures running agree and show the backs: the window painted at its size.
  : >"$out.before"
  for _ in $(seq 100); do
    if xwd -silent -id "$window" -out "$out" 2>/dev/null && cmp -s "$out" "$out.before"; then
      shown=0
      /usr/bin/python3 "$tests/backs_extent.py" "$out" >/dev/null || shown=$?
      [ "$shown" -ne 2 ] && break
    fi
    cp "$out" "$out.before" 2>/dev/null || true
    sleep 0.2
  done
  kill -TERM "$game_pid" 2>/dev/null || true
  wait "$game_pid" || true
  game_pid=
}

failed=0
for screen in 2400x1350 2880x1620 3840x2160; do
  start_desktop "$screen" "$work"
  capture 1 "$work/at-1.xwd"
  for scale in 1.25 1.5 2; do
    capture "$scale" "$work/at-$scale.xwd"
    /usr/bin/python3 "$tests/scale_look.py" "$work/at-1.xwd" "$work/at-$scale.xwd" \
      "screen $screen, scale $scale beside 1" || failed=1
  done
  stop_desktop
  rm -f "$work/wm-ready" "$work/display"
done
exit "$failed"
