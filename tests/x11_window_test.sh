#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
# SPDX-License-Identifier: GPL-3.0-or-later

# The game on a real X server (Xvfb) with a window manager (openbox): its window opens maximized,
# with the card grid zoomed to fill it from the first frame that shows the cards, as the X server's
# own pixels show; it offers its icon in both sizes; restored, it is never smaller than what holds
# every control, 842 x 618, however small the window manager is asked to make it; and the game ends
# with status 0 on SIGTERM.
#   x11_window_test.sh TOVASK
set -euo pipefail
program=$1
# Finds the game's window; the test's own fail, below, goes on to the next check.
SCRIPT_NAME=x11_window_test.sh
. "$(dirname "$0")/../scripts/setup.sh"
# Reads a capture of the window: where the backs lie, and where the zoom puts them.
backs_extent=(/usr/bin/python3 "$(dirname "$0")/backs_extent.py")

work=$(mktemp -d)
xvfb_pid=
wm_pid=
game_pid=
cleanup() {
  [ -n "$game_pid" ] && kill -KILL "$game_pid" 2>/dev/null
  [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

failed=0
fail() {
  echo "FAIL: $*" >&2
  failed=1
}

# Xvfb picks a free display itself and writes its number to fd 3.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { cat "$work/xvfb.log" >&2; echo "FAIL: Xvfb did not start" >&2; exit 1; }
export DISPLAY=:$(cat "$work/display")

# A window mapped before the window manager runs is never managed: wait until it has started.
openbox --sm-disable --startup "touch $work/wm-ready" >"$work/wm.log" 2>&1 &
wm_pid=$!
for _ in $(seq 100); do [ -e "$work/wm-ready" ] && break; sleep 0.1; done
[ -e "$work/wm-ready" ] || { cat "$work/wm.log" >&2; echo "FAIL: openbox did not start" >&2; exit 1; }

# poll SECONDS COMMAND...: runs COMMAND every 0.1 s until it succeeds, for SECONDS at most.
poll() {
  local tries=$(($1 * 10))
  shift
  for _ in $(seq "$tries"); do "$@" && return 0; sleep 0.1; done
  return 1
}
geometry() {
  xwininfo -id "$window" | awk '/Absolute upper-left X:/ { x = $4 } /Absolute upper-left Y:/ { y = $4 }
    /Width:/ { w = $2 } /Height:/ { h = $2 } END { print x, y, w, h }'
}
maximized() { xprop -id "$window" _NET_WM_STATE | grep -q _NET_WM_STATE_MAXIMIZED_VERT; }
at_least_the_game() {
  read -r _ _ w h <<<"$(geometry)"
  [ "$w" -ge 842 ] && [ "$h" -ge 618 ]
}

# Leaks of Qt's own, in a sanitizer build, are not the game's (tests/leaks.supp).
game_sanitizer_options
# The sizes below are at scale 1, whatever the caller's desktop sets.
env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u QT_SCALE_FACTOR -u QT_SCREEN_SCALE_FACTORS \
  -u QT_FONT_DPI -u QT_AUTO_SCREEN_SCALE_FACTOR XDG_RUNTIME_DIR="$work" LSAN_OPTIONS="$lsan" \
  ASAN_OPTIONS="$asan" "$program" 2>"$work/game.log" &
game_pid=$!
window=$(game_window "$game_pid")
[ -n "$window" ] || { cat "$work/game.log" >&2; echo "FAIL: no window called Form1 appeared" >&2; exit 1; }
echo "window $window on $DISPLAY"

# The window exists before it is mapped, and is painted after: it is captured again and again from
# now on, and the first capture that shows any back is kept. A capture takes tens of milliseconds,
# so a wrong frame that lasted less could slip between two.
first_shown=2
deadline=$((SECONDS + 20))
while [ "$first_shown" -eq 2 ] && [ "$SECONDS" -lt "$deadline" ] && kill -0 "$game_pid" 2>/dev/null; do
  xwd -silent -id "$window" -out "$work/first.xwd" 2>/dev/null || continue
  first_shown=0
  "${backs_extent[@]}" "$work/first.xwd" >/dev/null || first_shown=$?
done

poll 10 maximized || fail "the window did not open maximized"
echo "maximized: $(geometry)"
read -r _ _ width height <<<"$(geometry)"
[ "$width" -gt 1200 ] && [ "$height" -gt 900 ] || fail "the maximized window does not fill the screen"

# The grid of backs, from the back of 1 to the back of 50, fills the zoomed rectangle of the
# window's client size, inside its black borders, as the X server holds the window's pixels.
backs_fit() {
  xwd -silent -id "$window" -out "$work/window.xwd" &&
    "${backs_extent[@]}" "$work/window.xwd" "$width" "$height" >"$work/backs.txt"
}
poll 10 backs_fit || fail "the card grid does not fill the maximized window at its zoom"
cat "$work/backs.txt"
# The player never sees the game at its own size first: the first frame that shows the cards is
# already the maximized window's, with the grid at its zoom.
if [ "$first_shown" -eq 2 ]; then
  fail "no capture showed the cards in 20 s"
else
  echo -n "first frame with cards: "
  "${backs_extent[@]}" "$work/first.xwd" "$width" "$height" ||
    fail "the first frame with cards is not the maximized window's at its zoom"
fi

icons=$(xprop -id "$window" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | sort -u)
echo "$icons"
for size in '32 x 32' '16 x 16'; do
  grep -q "Icon ($size)" <<<"$icons" || fail "the window offers no $size icon"
done

# Restored, as a double click on the title bar does, then asked to shrink: it stays as large as the
# game, which its size hints tell the window manager.
wmctrl -i -r "$window" -b remove,maximized_vert,maximized_horz
poll 10 eval '! maximized' || fail "the window did not leave the maximized state"
hints=$(xprop -id "$window" WM_NORMAL_HINTS)
echo "$hints"
grep -q 'program specified minimum size: 842 by 618' <<<"$hints" ||
  fail "restored, the window's minimum size is not 842 by 618"
wmctrl -i -r "$window" -e 0,40,30,300,200
poll 10 eval 'read -r x y _ _ <<<"$(geometry)"; [ "$x" -ge 40 ] && [ "$x" -le 50 ]' ||
  fail "the window manager did not move the window"
echo "restored and asked for 300 x 200: $(geometry)"
at_least_the_game || fail "the restored window is smaller than the game"

kill -TERM "$game_pid"
status=0
wait "$game_pid" || status=$?
game_pid=
[ "$status" -eq 0 ] || { cat "$work/game.log" >&2; fail "the game ended with status $status on SIGTERM"; }

exit "$failed"
