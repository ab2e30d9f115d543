#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
# SPDX-License-Identifier: GPL-3.0-or-later

# Start-up beside an earlier version's, in one run: the time from starting the game to its window
# mapped and viewable, maximized, on a real X server with a window manager (Xvfb and openbox),
# RUNS starts of each, taken in turn so that both meet the same machine; prints the medians and
# their ratio. BASELINE is any commit of this repository, built in a scratch work tree; by default
# the last one before the board was zoomed to its window.
#   scripts/startup.sh [BASELINE] [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
SCRIPT_NAME=startup.sh
. scripts/setup.sh

baseline_ref=${1:-7a5184e}
runs=${2:-15}
ensure_packages "${GAME_PACKAGES[@]}" xvfb x11-utils openbox
git rev-parse --verify --quiet "$baseline_ref^{commit}" >/dev/null ||
  fail "no commit $baseline_ref in this repository"

work=$(mktemp -d)
xvfb_pid=
wm_pid=
cleanup() {
  [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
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

Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "Xvfb did not start"
export DISPLAY=:$(cat "$work/display")
openbox --sm-disable --startup "touch $work/wm-ready" >"$work/wm.log" 2>&1 &
wm_pid=$!
for _ in $(seq 100); do [ -e "$work/wm-ready" ] && break; sleep 0.1; done
[ -e "$work/wm-ready" ] || fail "openbox did not start"

# start_time PROGRAM: milliseconds from its start to its window viewable.
start_time() {
  local begin end game
  begin=$(date +%s%N)
  env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$work" "$1" 2>>"$work/game.log" &
  game=$!
  until xwininfo -name Form1 2>/dev/null | grep -q IsViewable; do
    kill -0 "$game" 2>/dev/null || fail "$1 ended before its window showed (see $work/game.log)"
    sleep 0.002  # leaves the game the processor it is being timed on
  done
  end=$(date +%s%N)
  kill -TERM "$game"
  wait "$game" || true
  echo $(((end - begin) / 1000000))
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

start_time "$current" >/dev/null  # the first start of all fills the system's caches
: >"$work/current"
: >"$work/baseline-times"
for _ in $(seq "$runs"); do
  start_time "$baseline" >>"$work/baseline-times"
  start_time "$current" >>"$work/current"
done
then=$(median <"$work/baseline-times")
now=$(median <"$work/current")
echo "start-up to a viewable window, median of $runs starts on Xvfb with openbox:"
echo "  $baseline_ref: $then ms   (all: $(xargs <"$work/baseline-times"))"
echo "  this tree: $now ms   (all: $(xargs <"$work/current"))"
awk -v now="$now" -v then="$then" -v base="$baseline_ref" \
  'BEGIN { printf "  ratio, this tree to %s: %.2f\n", base, now / then }'
