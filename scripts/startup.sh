#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
# SPDX-License-Identifier: GPL-3.0-or-later

# Start-up beside an earlier version's, in one run: the time from starting the game to its first
# frame sent to a real X server with a window manager (Xvfb and openbox, 1920 x 1080 unless another
# screen size is given), and that
# frame's size, RUNS starts of each taken in turn, so that both meet the same machine; prints the
# medians and their ratio. The frame is caught by tools/first_frame.c, loaded into the game. Then,
# as a figure that other work on the machine does not move, the instructions each runs from its
# start until it waits, its first frame shown, counted by valgrind's callgrind.
# BASELINE is any commit of this repository, built in a scratch work tree; by default the last one
# before the board was zoomed to its window.
#   scripts/startup.sh [BASELINE] [RUNS] [WIDTHxHEIGHT]
set -euo pipefail
cd "$(dirname "$0")/.."
SCRIPT_NAME=startup.sh
. scripts/setup.sh

baseline_ref=${1:-7a5184e}
runs=${2:-15}
size=${3:-1920x1080}
[[ $runs =~ ^[1-9][0-9]*$ ]] || fail "RUNS is a whole number above 0, not $runs"
[[ $size =~ ^[1-9][0-9]*x[1-9][0-9]*$ ]] || fail "the screen size is WIDTHxHEIGHT, such as 3840x2160, not $size"
ensure_packages "${GAME_PACKAGES[@]}" xvfb openbox valgrind
git rev-parse --verify --quiet "$baseline_ref^{commit}" >/dev/null ||
  fail "no commit $baseline_ref in this repository"

work=$(mktemp -d)
cleanup() {
  stop_desktop
  git worktree remove --force "$work/baseline" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

configure_and_build build/game tovask -DTOVASK_BUILD_TESTS=OFF
git worktree add --detach --quiet "$work/baseline" "$baseline_ref" ||
  fail "cannot check out $baseline_ref"
(cd "$work/baseline" && configure_and_build build tovask -DTOVASK_BUILD_TESTS=OFF) >/dev/null
current=build/game/tovask
baseline=$work/baseline/build/tovask

start_desktop "$size" "$work"

gcc -shared -fPIC -O2 -o "$work/first-frame.so" tools/first_frame.c -ldl ||
  fail "cannot build tools/first_frame.c"

# start_time PROGRAM: milliseconds from its start to its first frame, and the frame's size.
start_time() {
  local begin game frame width height
  rm -f "$work/frame"
  begin=$(date +%s%N)
  env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$work" FIRST_FRAME_LOG="$work/frame" \
    LD_PRELOAD="$work/first-frame.so" "$1" 2>>"$work/game.log" &
  game=$!
  until [ -s "$work/frame" ]; do
    kill -0 "$game" 2>/dev/null || fail "$1 ended before its first frame (see $work/game.log)"
    sleep 0.05  # the game notes the time itself; polling seldom leaves it the processor
  done
  kill -TERM "$game"
  wait "$game" || true
  read -r frame width height _ <"$work/frame"
  echo "$(((frame - begin) / 1000000)) ${width}x$height"
}

# instructions PROGRAM: what it runs from its start until it idles with its first frame shown.
instructions() {
  local game
  rm -f "$work/frame" "$work/callgrind.out"
  env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$work" FIRST_FRAME_LOG="$work/frame" \
    LD_PRELOAD="$work/first-frame.so" valgrind --tool=callgrind \
    --callgrind-out-file="$work/callgrind.out" "$1" 2>>"$work/game.log" &
  game=$!
  until [ -s "$work/frame" ]; do
    kill -0 "$game" 2>/dev/null || fail "$1 ended under valgrind before its first frame"
    sleep 0.2
  done
  sleep 3
  kill -TERM "$game"
  wait "$game" || true
  awk '/^summary:/ { print $2 }' "$work/callgrind.out"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

start_time "$current" >/dev/null  # the first start of all fills the system's caches
: >"$work/current"
: >"$work/baseline-times"
for _ in $(seq "$runs"); do
  start_time "$baseline" >>"$work/baseline-times"
  start_time "$current" >>"$work/current"
done
then=$(cut -d' ' -f1 "$work/baseline-times" | median)
now=$(cut -d' ' -f1 "$work/current" | median)
echo "start-up to the first frame, median of $runs starts on Xvfb with openbox, ${size/x/ x }:"
echo "  $baseline_ref: $then ms   (all: $(cut -d' ' -f1 "$work/baseline-times" | xargs))"
echo "  this tree: $now ms   (all: $(cut -d' ' -f1 "$work/current" | xargs))"
echo "  first frames: $baseline_ref $(cut -d' ' -f2 "$work/baseline-times" | sort | uniq -c | xargs)," \
  "this tree $(cut -d' ' -f2 "$work/current" | sort | uniq -c | xargs)"
awk -v now="$now" -v then="$then" -v base="$baseline_ref" \
  'BEGIN { printf "  ratio, this tree to %s: %.2f\n", base, now / then }'
then=$(instructions "$baseline")
now=$(instructions "$current")
echo "instructions from the start until it waits with its first frame shown (callgrind):"
echo "  $baseline_ref: $then   this tree: $now"
awk -v now="$now" -v then="$then" -v base="$baseline_ref" \
  'BEGIN { printf "  ratio, this tree to %s: %.2f\n", base, now / then }'
