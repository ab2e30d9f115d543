#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
# SPDX-License-Identifier: GPL-3.0-or-later

# What piuparts cannot prove of the Debian package built for a release (scripts/package.sh, whose
# piuparts installs, removes and purges it on a clean root of the release): that on a fresh root of
# that release, installed with apt, it brings the font and the Wayland plugin, puts the game on a
# player's PATH and its launcher under Games with every icon, and that the game runs.
#   scripts/check-package.sh [RELEASE [DEB]]
# RELEASE is sid (unstable), trixie (Debian 13) or bookworm (Debian 12), by default this machine's
# own. DEB defaults to the package that scripts/package.sh RELEASE leaves in build/deb/RELEASE/.
# Runs as root (for namespaces) and downloads a Debian system from MIRROR (by default the mirror
# this machine's apt uses), so it is not part of ./test.sh. The root lives in a scratch directory
# under /var/tmp, removed at the end.
set -euo pipefail
cd "$(dirname "$0")/.."
SCRIPT_NAME=check-package.sh
. scripts/setup.sh
. scripts/debian-root.sh

[ "$(id -u)" -eq 0 ] || fail "namespaces and chroot need root: run it as root"
ensure_packages "${ROOT_PACKAGES[@]}" desktop-file-utils dpkg-dev

# The package's dependencies are those of the release it was built on, so it is checked on that
# release alone.
own_release=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
release=${1:-$own_release}
case $release in
  sid | unstable) release=sid debian="Debian unstable" ;;
  bookworm) debian="Debian 12" ;;
  trixie) debian="Debian 13" ;;
  *) fail "unknown release '$release': sid (unstable), trixie (Debian 13) or bookworm (Debian 12)" ;;
esac
if [ $# -ge 2 ]; then
  deb=$2
else
  deb=$(ls build/deb/"$release"/tovask_*_"$(dpkg-architecture -qDEB_HOST_ARCH)".deb 2>/dev/null | tail -n 1 || true)
  deb=${deb:-build/deb/$release/tovask_VERSION_ARCH.deb}
fi
[ -f "$deb" ] || fail "no package at $deb: build it first with scripts/package.sh $release"
launcher=/usr/share/applications/org.tovask.tovask.desktop

root=$(mktemp -d /var/tmp/tovask-fresh-root.XXXXXX)
chmod 755 "$root" # a player must reach it too
work=$(mktemp -d)
trap 'remove_root "$root"; rm -rf "$work"' EXIT

step() { echo "== $*"; }
failed=0
check() {
  local what=$1
  shift
  if "$@"; then echo "ok: $what"; else echo "FAIL: $what"; failed=1; fi
}

# Runs a login shell command in the root as a player would: not root, with the PATH that
# /etc/profile gives every user.
as_player() {
  in_root "$root" /usr/bin/setpriv --reuid=nobody --regid=nogroup --clear-groups \
    /usr/bin/env -i HOME=/tmp LANG=C.UTF-8 /bin/bash -lc "$1"
}

step "mmdebstrap --variant=minbase $release $root"
make_root "$release" "$root"
# Copied in by the root's own cat: nothing is written into a root from outside.
in_root "$root" /bin/sh -c 'cat >"/tmp/$1"' copy "$(basename "$deb")" <"$deb"
in_root "$root" apt-get update -qq

step "apt-get install ./$(basename "$deb")"
in_root "$root" apt-get install -y "./tmp/$(basename "$deb")" >"$work/install.log" 2>&1 ||
  { cat "$work/install.log"; fail "apt-get could not install the package"; }
grep -E '^[0-9]+ upgraded, [0-9]+ newly installed' "$work/install.log"
grep -E '^(Adding|Creating|Created|Setting up dbus)' "$work/install.log" || true
check "tovask is installed" test "$(in_root "$root" dpkg-query -W -f='${db:Status-Status}' tovask)" = installed
check "apt finds every dependency met" in_root "$root" apt-get check -qq
check "the Wayland plugin came with it (Recommends)" in_root "$root" dpkg-query -W qt6-wayland
check "the font came with it, the first of its alternatives" in_root "$root" dpkg-query -W fonts-ipafont-gothic

step "a player's PATH finds the game"
found=$(as_player 'command -v tovask' || true)
echo "command -v tovask: ${found:-(nothing)}"
check "tovask is on a player's PATH" test -n "$found"

step "the launcher"
grep -E '^(Exec|Icon|Categories)=' "$root$launcher"
check "the launcher is in Categories with Game" grep -qE '^Categories=(.*;)?Game;' "$root$launcher"
check "desktop-file-validate accepts the launcher" desktop-file-validate "$root$launcher"
for size in 16 32 48 64 128 256; do
  check "the ${size}px icon is installed" test -f "$root/usr/share/icons/hicolor/${size}x${size}/apps/tovask.png"
done
check "the scalable icon is installed" test -f "$root/usr/share/icons/hicolor/scalable/apps/tovask.svg"

step "the game runs"
# Offscreen, for there is no display here. It must start, stay up and end with status 0 on
# SIGTERM; the signal goes only once the game has its handler, which can take long on a first
# start that builds the font cache. All of it runs in the root, where the game's process is seen.
# shellcheck disable=SC2016
run_game='QT_QPA_PLATFORM=offscreen tovask &
game=$!
catching_term() {
  [ "$(cat "/proc/$game/comm" 2>/dev/null)" = tovask ] || return 1
  local caught
  caught=$(awk "/^SigCgt:/ { print \$2 }" "/proc/$game/status")
  (((16#$caught >> (15 - 1)) & 1))
}
for _ in $(seq 600); do catching_term && break; sleep 0.1; done
catching_term && echo "handles SIGTERM"
sleep 3
kill -0 "$game" 2>/dev/null && echo "still up 3 s later"
kill -TERM "$game" 2>/dev/null
status=0
wait "$game" || status=$?
echo "status $status on SIGTERM"'
ran=$(as_player "$run_game" 2>&1) || true
echo "$ran"
check "the game started and handles SIGTERM" grep -qx "handles SIGTERM" <<<"$ran"
check "the game is still up 3 s later" grep -qx "still up 3 s later" <<<"$ran"
check "the game ends with status 0 on SIGTERM" grep -qx "status 0 on SIGTERM" <<<"$ran"
status=0
said=$(as_player 'DISPLAY=:77 tovask' 2>&1) || status=$?
echo "DISPLAY=:77: status $status: $said"
check "with no X server it says one line and exits with 1" \
  test "$status" -eq 1 -a "$(printf '%s\n' "$said" | wc -l)" -eq 1

[ "$failed" -eq 0 ] || fail "the package fails on a fresh $debian (see FAIL above)"
echo "$SCRIPT_NAME: the package installs and runs on a fresh $debian ($release)"
