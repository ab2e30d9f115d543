#!/usr/bin/env bash
# The game on a real X server (Xvfb): its window asks to open maximized, offers its icon in both
# sizes, is never smaller than what holds every control, and the game ends with status 0 on
# SIGTERM.
#   x11_window_test.sh TOVASK
set -euo pipefail
program=$1

work=$(mktemp -d)
xvfb_pid=
game_pid=
cleanup() {
  [ -n "$game_pid" ] && kill -KILL "$game_pid" 2>/dev/null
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

# On X, Qt talks to the session bus, and libdbus keeps a buffer of its own to the end of the
# process: in a sanitizer build that is not the game's leak.
echo "leak:libdbus-1.so" >"$work/leaks.supp"
lsan="suppressions=$work/leaks.supp:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
# The sizes below are at scale 1, whatever the caller's desktop sets.
env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u QT_SCALE_FACTOR -u QT_SCREEN_SCALE_FACTORS \
  -u QT_FONT_DPI -u QT_AUTO_SCREEN_SCALE_FACTOR XDG_RUNTIME_DIR="$work" LSAN_OPTIONS="$lsan" \
  "$program" 2>"$work/game.log" &
game_pid=$!
window=
for _ in $(seq 200); do
  window=$(xwininfo -name Form1 2>/dev/null | awk '/Window id:/ { print $4 }') || true
  [ -n "$window" ] && break
  kill -0 "$game_pid" 2>/dev/null || break
  sleep 0.1
done
[ -n "$window" ] || { cat "$work/game.log" >&2; echo "FAIL: no window called Form1 appeared" >&2; exit 1; }
echo "window $window on $DISPLAY"

state=$(xprop -id "$window" _NET_WM_STATE)
echo "$state"
for wanted in _NET_WM_STATE_MAXIMIZED_HORZ _NET_WM_STATE_MAXIMIZED_VERT; do
  grep -q "$wanted" <<<"$state" || fail "the window does not ask to be maximized ($wanted)"
done

icons=$(xprop -id "$window" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | sort -u)
echo "$icons"
for size in '32 x 32' '16 x 16'; do
  grep -q "Icon ($size)" <<<"$icons" || fail "the window offers no $size icon"
done

# With no window manager to maximize it, the window has the size it may not go below.
hints=$(xprop -id "$window" WM_NORMAL_HINTS)
echo "$hints"
grep -q 'program specified minimum size: 842 by 618' <<<"$hints" ||
  fail "the window's minimum size is not 842 by 618"
size=$(xwininfo -id "$window" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }')
echo "size $size"
[ "$size" = 842x618 ] || fail "the window is $size, not 842x618"

kill -TERM "$game_pid"
status=0
wait "$game_pid" || status=$?
game_pid=
[ "$status" -eq 0 ] || { cat "$work/game.log" >&2; fail "the game ended with status $status on SIGTERM"; }

exit "$failed"
