# SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the Debian packages that are missing, and nothing else. Sourced by play.sh and test.sh:
#   ensure_packages NAME...
# Prints one clear line and exits non-zero when a package cannot be had.

fail() {
  echo "$SCRIPT_NAME: $*" >&2
  exit 1
}

missing_packages() {
  local package
  for package in "$@"; do
    if [ "$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null)" != "installed" ]; then
      echo "$package"
    fi
  done
}

ensure_packages() {
  command -v dpkg-query >/dev/null 2>&1 ||
    fail "this machine has no dpkg; install by hand: $*"
  local missing
  missing=$(missing_packages "$@" | xargs)
  [ -z "$missing" ] && return 0

  local run_as_root=()
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null 2>&1 ||
      fail "missing packages ($missing), and no sudo to install them: as root, run: apt-get install $missing"
    # sudo asks for a password only where it has a terminal to ask on; without one its own two
    # lines would say that it could not ask, which is not the player's fault to puzzle out.
    if ! sudo -n true 2>/dev/null; then
      { : </dev/tty; } 2>/dev/null ||
        fail "missing packages ($missing), and sudo cannot be used without asking for a password, with no terminal to ask on: run: sudo apt-get install $missing"
      sudo -v || fail "missing packages ($missing), and sudo refused: as root, run: apt-get install $missing"
    fi
    run_as_root=(sudo)
  fi
  echo "$SCRIPT_NAME: installing $missing" >&2
  # sudo resets the environment, so the setting goes on the command line.
  run_as_root+=(env DEBIAN_FRONTEND=noninteractive)
  # apt-get and dpkg print a thousand lines, some of them alarming and harmless (a service that
  # could not be reloaded in a machine without one running): they go to a log, shown only when
  # apt-get fails, and kept then.
  local log
  log=$(mktemp "${TMPDIR:-/tmp}/tovask-apt-get.XXXXXXXX") || fail "could not make a file for apt-get's log"
  "${run_as_root[@]}" apt-get update -qq >"$log" 2>&1 ||
    { tail -n 20 "$log" >&2; fail "apt-get update failed (its log: $log): check the network and /etc/apt/sources.list"; }
  # shellcheck disable=SC2086
  "${run_as_root[@]}" apt-get install -y -qq --no-install-recommends $missing >"$log" 2>&1 ||
    { tail -n 20 "$log" >&2; fail "apt-get could not install $missing (its log: $log)"; }
  rm -f "$log"
  missing=$(missing_packages "$@" | xargs)
  [ -z "$missing" ] || fail "still missing after apt-get: $missing"
}

# What the scratch Debian roots need on this machine: mmdebstrap to make them, and bubblewrap to
# run commands in them, each root its namespaces' "/".
ROOT_PACKAGES=(mmdebstrap bubblewrap)
# What building and running the game needs.
GAME_PACKAGES=(g++ make cmake qt6-base-dev qt6-wayland fonts-ipafont-gothic)
# What the tests and the benchmark need beside it: an X server, a window manager and tools to read
# and steer windows for the X11 window test, with xwd (x11-apps) to capture the window's pixels
# from the X server; the AT-SPI bus and pyatspi beside them for the AT-SPI client test, and the
# Orca screen reader for the games played by ear; a Wayland compositor for the Wayland process test;
# reuse to check that every file names its licence; Qt's private headers, through which the screen
# tests tell Qt of screens of new scales; appstreamcli's compose, which takes the icon for a
# distribution's catalog from the installed tree, with the SVG loader (librsvg2-common) through
# which it reads the scalable icon, as a distribution's catalog builder has it; xdotool to press a key in the package's test of
# the game's window; what the scratch Debian roots need, for their own test.
TEST_PACKAGES=(libgtest-dev libgmock-dev qt6-base-private-dev libbenchmark-dev desktop-file-utils appstream
  appstream-compose xvfb x11-utils x11-apps wmctrl openbox dbus-daemon dbus-bin at-spi2-core python3-pyatspi
  orca weston sway grim reuse xdotool librsvg2-common "${ROOT_PACKAGES[@]}")
# What building and checking the Debian package needs on this machine: the package itself is built
# in a clean root with only its Build-Depends, and lintian and blhc of the release run in roots of
# the release too. uidmap maps the roots' users onto subordinate ids; sbuild brings up the loopback
# of the build's network namespace with iproute2's ip; piuparts runs on this machine, in a root of
# the release.
PACKAGE_PACKAGES=(git dpkg-dev xz-utils "${ROOT_PACKAGES[@]}" sbuild autopkgtest piuparts uidmap iproute2)
# What runs the build's tests of a package built for another architecture: qemu-user, which
# binfmt-support registers in the kernel.
EMULATION_PACKAGES=(qemu-user-static binfmt-support)

# configure_and_build BUILD_DIR TARGET [CMAKE_OPTION...]
configure_and_build() {
  local dir=$1 target=$2
  shift 2
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null ||
    fail "cmake could not configure $dir (see above)"
  cmake --build "$dir" --target "$target" --parallel "$(nproc)" ||
    fail "the build in $dir failed (see above)"
}

# build_preset NAME: configures and builds the preset NAME of CMakePresets.json, in its build dir.
build_preset() {
  cmake --preset "$1" >/dev/null || fail "cmake could not configure the preset $1 (see above)"
  cmake --build --preset "$1" --parallel "$(nproc)" || fail "the build of the preset $1 failed (see above)"
}

# game_sanitizer_options: sets lsan and asan, the options under which a test runs the game, built
# with the sanitizers, on a real display: the caller's own, then the leaks of Qt's own that
# tests/leaks.supp names, found by their whole call stacks, which the fast unwinder cuts short in
# libraries built without frame pointers.
game_sanitizer_options() {
  local suppressions
  suppressions="$(cd "$(dirname "${BASH_SOURCE[0]}")/../tests" && pwd)/leaks.supp"
  lsan="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$suppressions:print_suppressions=0"
  asan="${ASAN_OPTIONS:+$ASAN_OPTIONS:}fast_unwind_on_malloc=0"
}

# start_desktop SIZE DIR: a real X server (Xvfb) with a screen of SIZE (WIDTHxHEIGHT) and a window
# manager (openbox), their logs in DIR. Sets DISPLAY, and xvfb_pid and wm_pid, which stop_desktop
# ends.
start_desktop() {
  local size=$1 dir=$2
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$dir/display" 2>"$dir/xvfb.log" &
  xvfb_pid=$!
  for _ in $(seq 100); do [ -s "$dir/display" ] && break; sleep 0.1; done
  [ -s "$dir/display" ] || fail "Xvfb did not start at $size: $(tail -n 1 "$dir/xvfb.log")"
  export DISPLAY=:$(cat "$dir/display")
  # A window mapped before the window manager runs is never managed: wait until it has started.
  openbox --sm-disable --startup "touch $dir/wm-ready" >"$dir/wm.log" 2>&1 &
  wm_pid=$!
  for _ in $(seq 100); do [ -e "$dir/wm-ready" ] && break; sleep 0.1; done
  [ -e "$dir/wm-ready" ] || fail "openbox did not start"
}

# game_window PID: the id of the game's window, called Form1, once it exists; nothing when the game
# PID ends first or no such window appears within 20 s.
game_window() {
  local window=
  for _ in $(seq 1000); do
    window=$(xwininfo -name Form1 2>/dev/null | awk '/Window id:/ { print $4 }') || true
    [ -n "$window" ] && break
    kill -0 "$1" 2>/dev/null || break
    sleep 0.02
  done
  echo "$window"
}

# Ends what start_desktop started, once; a process that has ended already is no fault.
stop_desktop() {
  if [ -n "${wm_pid:-}" ]; then kill "$wm_pid" 2>/dev/null || true; fi
  if [ -n "${xvfb_pid:-}" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  wm_pid= xvfb_pid=
}
