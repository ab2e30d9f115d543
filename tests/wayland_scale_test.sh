#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
# SPDX-License-Identifier: GPL-3.0-or-later

# The game at a Wayland output's scale looks as at 1 on an output of as many pixels, under a real
# compositor (sway, headless), the game on Qt's Wayland plugin: on outputs of 2400 x 1350,
# 2880 x 1620 and 3840 x 2160 its window, which fills the output, is captured with grim at each
# scale and compared by tests/scale_look.py with the capture at 1: the bold captions' strokes within
# 10 %, the frame lines across and down the card grid and the box of the seconds to the pixel.
# Then a window moved between a laptop's built-in screen of 2880 x 1620 at scale 2 and a monitor of
# 1440 x 810 at 1, one logical size, each way and there and back, looks as one started where it
# ends, but for a large glyph's outline placed a fraction of a pixel apart (tests/same_look.py).
#   wayland_scale_test.sh TOVASK QT_VERSION [PART...]
# PART is an output's mode, 2400x1350, 2880x1620 or 3840x2160, or "moves", the window moved
# between outputs; by default every part, one after another. Each part runs its own sway, so that
# ctest runs the parts side by side.
# QT_VERSION is the Qt the game is built with: fractional scales reach a client through
# wp_fractional_scale from Qt 6.5 on; before it, an output at 1.25 or 1.5 hands the game scale 2
# and the compositor shrinks its pictures, so only scale 2 is compared.
set -euo pipefail
program=$1
qt_version=$2
tests=$(dirname "$0")
SCRIPT_NAME=wayland_scale_test.sh
. "$tests/../scripts/setup.sh"
modes=(2400x1350 2880x1620 3840x2160)
parts=("${@:3}")
[ "${#parts[@]}" -gt 0 ] || parts=("${modes[@]}" moves)
for part in "${parts[@]}"; do
  case " ${modes[*]} moves " in
    *" $part "*) ;;
    *) fail "unknown part $part: the parts are ${modes[*]} and moves" ;;
  esac
done

for tool in sway swaymsg grim; do
  command -v "$tool" >/dev/null || fail "$tool is missing: apt-get install sway grim"
done

app_id=org.tovask.tovask
work=$(mktemp -d)
# sway refuses to run as root: there it runs as nobody, in a runtime folder of its own, which the
# game and grim, run as root, reach by the socket's full path.
sway_dir=$(mktemp -d)
as_sway_user=()
if [ "$(id -u)" -eq 0 ]; then
  chown nobody:"$(id -gn nobody)" "$sway_dir"
  as_sway_user=(setpriv --reuid=nobody --regid="$(id -g nobody)" --clear-groups)
fi
sway_pid='' game_pid=''
cleanup() {
  if [ -n "$game_pid" ]; then kill -KILL "$game_pid" 2>/dev/null || true; fi
  if [ -n "$sway_pid" ]; then
    kill "$sway_pid" 2>/dev/null || true
    wait "$sway_pid" 2>/dev/null || true
  fi
  rm -rf "$work" "$sway_dir"
}
trap cleanup EXIT

# Leaks of Qt's own, in a sanitizer build, are not the game's (tests/leaks.supp).
game_sanitizer_options

# No bar, no borders, no gaps: a window alone on an output fills it, so that a capture of the
# output is one of the window.
cat >"$sway_dir/config" <<'EOF'
xwayland disable
default_border none
default_floating_border none
focus_follows_mouse no
EOF
chmod a+r "$sway_dir/config"
env -i PATH="$PATH" HOME="$sway_dir" XDG_RUNTIME_DIR="$sway_dir" WLR_BACKENDS=headless \
  WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman WLR_HEADLESS_OUTPUTS=1 \
  "${as_sway_user[@]}" sway -c "$sway_dir/config" >"$work/sway.log" 2>&1 &
sway_pid=$!
socket='' SWAYSOCK=''
for _ in $(seq 200); do
  socket=$(find "$sway_dir" -maxdepth 1 -type s -name 'wayland-*' | head -n 1)
  SWAYSOCK=$(find "$sway_dir" -maxdepth 1 -type s -name 'sway-ipc.*.sock' | head -n 1)
  [ -n "$socket" ] && [ -n "$SWAYSOCK" ] && break
  kill -0 "$sway_pid" 2>/dev/null || break
  sleep 0.05
done
{ [ -n "$socket" ] && [ -n "$SWAYSOCK" ]; } || fail "sway did not start: $(tail -n 1 "$work/sway.log")"
export SWAYSOCK
echo "$(sway --version), grim, the game built with Qt $qt_version"

sway_do() {
  swaymsg "$@" >"$work/swaymsg.log" 2>&1 || fail "swaymsg $* failed: $(tail -n 1 "$work/swaymsg.log")"
}

# window_place: the game's window as sway has it, "TITLE OUTPUT X Y WIDTH HEIGHT OUTPUT_WIDTH
# OUTPUT_HEIGHT", in logical pixels, X and Y from the output's corner; nothing while there is none.
window_place() {
  swaymsg -t get_tree -r 2>/dev/null | /usr/bin/python3 -c '
import json, sys
def walk(node, output):
    if node.get("type") == "output":
        output = node
    if node.get("app_id") == sys.argv[1]:
        r, o = node["rect"], output["rect"]
        print(node.get("name"), output["name"], r["x"] - o["x"], r["y"] - o["y"], r["width"],
              r["height"], o["width"], o["height"])
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        walk(child, output)
walk(json.load(sys.stdin), None)' "$app_id"
}

# wait_filling OUTPUT: waits until the game's window, Form1, fills OUTPUT.
wait_filling() {
  local place=
  for _ in $(seq 400); do
    place=$(window_place)
    read -r title output x y width height output_width output_height <<<"$place" || true
    [ "${title:-}" = Form1 ] && [ "${output:-}" = "$1" ] && [ "${x:-} ${y:-}" = "0 0" ] &&
      [ "${width:-} ${height:-}" = "${output_width:-} ${output_height:-}" ] && return 0
    kill -0 "$game_pid" 2>/dev/null || { cat "$work/game.log" >&2; fail "the game ended"; }
    sleep 0.05
  done
  cat "$work/game.log" >&2
  fail "the window Form1 of $app_id did not come to fill $1 (sway has: ${place:-no window})"
}

# start_game OUTPUT: the game, on Qt's Wayland plugin, opening its window on OUTPUT.
start_game() {
  sway_do focus output "$1"
  env -u DISPLAY -u QT_SCALE_FACTOR -u QT_SCREEN_SCALE_FACTORS -u QT_FONT_DPI \
    -u QT_AUTO_SCREEN_SCALE_FACTOR -u QT_ENABLE_HIGHDPI_SCALING -u QT_WAYLAND_SHELL_INTEGRATION \
    -u QT_WAYLAND_DISABLE_WINDOWDECORATION QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY="$socket" \
    XDG_RUNTIME_DIR="$work" LSAN_OPTIONS="$lsan" ASAN_OPTIONS="$asan" "$program" \
    2>"$work/game.log" &
  game_pid=$!
  wait_filling "$1"
}

stop_game() {
  kill -TERM "$game_pid" 2>/dev/null || true
  wait "$game_pid" || fail "the game ended in error: $(tail -n 5 "$work/game.log")"
  game_pid=
}

grab() {
  env -u DISPLAY WAYLAND_DISPLAY="$socket" XDG_RUNTIME_DIR="$work" grim -t ppm -o "$1" "$2" \
    2>"$work/grim.log"
}

# settle OUTPUT OUT: captures OUTPUT until two captures running agree and show the backs where the
# zoom for the output's whole size puts them: the window painted at its size. Sway has the window
# at its size as soon as it configures it; a game slow to paint (under the sanitizers, on a busy
# machine) may still show the frame of its size before, for longer than between two captures.
settle() {
  local placed=
  : >"$2.before"
  for _ in $(seq 100); do
    if grab "$1" "$2" && cmp -s "$2" "$2.before"; then
      placed=$(/usr/bin/python3 "$tests/backs_extent.py" "$2") && return 0
    fi
    cp "$2" "$2.before" 2>/dev/null || true
    sleep 0.2
  done
  fail "no capture of $1 showed the backs at the window's size: ${placed:-$(tail -n 1 "$work/grim.log")}"
}

# capture OUTPUT OUT: the game started on OUTPUT, once it shows the backs at its size.
capture() {
  start_game "$1"
  settle "$1" "$2"
  stop_game
}

failed=0
case $qt_version in
  [0-5].* | 6.[0-4] | 6.[0-4].*)
    scales=(2)
    echo "scale 2 only: Qt $qt_version takes an output's scale in whole numbers (wp_fractional_scale from Qt 6.5)"
    ;;
  *)
    scales=(1.25 1.5 2)
    echo "scales 1.25, 1.5 and 2: Qt $qt_version takes fractional scales through wp_fractional_scale"
    ;;
esac
for mode in "${parts[@]}"; do
  [ "$mode" != moves ] || continue
  sway_do output HEADLESS-1 mode "$mode" scale 1 pos 0 0
  capture HEADLESS-1 "$work/at-1.ppm"
  for scale in "${scales[@]}"; do
    sway_do output HEADLESS-1 scale "$scale"
    capture HEADLESS-1 "$work/at-$scale.ppm"
    /usr/bin/python3 "$tests/scale_look.py" "$work/at-1.ppm" "$work/at-$scale.ppm" \
      "output $mode, scale $scale beside 1" || failed=1
  done
done
case " ${parts[*]} " in
  *" moves "*) ;;
  *) exit "$failed" ;;
esac

# A laptop's built-in screen beside a monitor, one logical size: a window moved from one to the
# other must be drawn anew at the new scale, as a window started there is.
sway_do output HEADLESS-1 mode 2880x1620 scale 2 pos 0 0
sway_do create_output
sway_do output HEADLESS-2 mode 1440x810 scale 1 pos 1440 0
capture HEADLESS-1 "$work/built-in.ppm"
capture HEADLESS-2 "$work/monitor.ppm"

# started_on OUTPUT: the capture of the game started on OUTPUT.
started_on() {
  case $1 in
    HEADLESS-1) echo "$work/built-in.ppm" ;;
    HEADLESS-2) echo "$work/monitor.ppm" ;;
  esac
}

# moved OUTPUT...: the game started on the first OUTPUT, then moved to each next one in turn and
# focused there. At each stop, captures until the window sits still, two captures running alike,
# and looks as the game started there, for up to 10 s, then reports what differs: every stop is
# painted, and compared, before the next move. A large glyph's outline may be placed a fraction of
# a pixel apart at each paint, so that a capture the same to the byte may never come.
moved() {
  local from=$1 way=$1 to started result=0
  shift
  start_game "$from"
  settle "$from" "$work/before-move.ppm"
  for to in "$@"; do
    way="$way to $to"
    started=$(started_on "$to")
    sway_do "[app_id=$app_id]" move container to output "$to"
    sway_do "[app_id=$app_id]" focus
    wait_filling "$to"
    : >"$work/moved.ppm.before"
    for _ in $(seq 50); do
      if grab "$to" "$work/moved.ppm" && cmp -s "$work/moved.ppm" "$work/moved.ppm.before"; then
        cmp -s "$work/moved.ppm" "$started" && break
        /usr/bin/python3 "$tests/same_look.py" "$started" "$work/moved.ppm" "" >/dev/null && break
      fi
      cp "$work/moved.ppm" "$work/moved.ppm.before" 2>/dev/null || true
      sleep 0.2
    done
    /usr/bin/python3 "$tests/same_look.py" "$started" "$work/moved.ppm" \
      "moved $way, beside started on $to" || result=1
  done
  stop_game
  return "$result"
}
# Each way, and there and back: a window drawn anew for each scale it meets keeps nothing of the
# one before. Qt 6.4 tells a moved window of its new screen, Qt 6.6 and later of its new device
# pixel ratio too; the window is drawn for the ratio it paints at on either.
moved HEADLESS-2 HEADLESS-1 || failed=1
moved HEADLESS-1 HEADLESS-2 || failed=1
moved HEADLESS-1 HEADLESS-2 HEADLESS-1 || failed=1
moved HEADLESS-2 HEADLESS-1 HEADLESS-2 || failed=1
exit "$failed"
