#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
# SPDX-License-Identifier: GPL-3.0-or-later

# Proves the Debian package built on a release on a fresh root of that release: a minimal root made
# by mmdebstrap installs it with apt and every dependency, finds the game on a player's PATH and
# its launcher under Games, runs it, and removes and purges it without leaving a file behind.
#   scripts/check-package.sh [RELEASE [DEB]]
# RELEASE is bookworm (Debian 12) or trixie (Debian 13), by default this machine's own. DEB
# defaults to the package that scripts/package.sh RELEASE leaves in build/deb/RELEASE/. Runs as root (for
# namespaces and chroot) and downloads a Debian system from MIRROR (by default the mirror this
# machine's apt uses), so it is not part of ./test.sh. The root lives in a scratch directory under /var/tmp, removed at
# the end.
set -euo pipefail
cd "$(dirname "$0")/.."
SCRIPT_NAME=check-package.sh
. scripts/setup.sh
. scripts/debian-root.sh

[ "$(id -u)" -eq 0 ] || fail "namespaces and chroot need root: run it as root"
ensure_packages mmdebstrap desktop-file-utils dpkg-dev

# The package's dependencies are those of the release it was built on, so it is checked on that
# release alone.
own_release=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
release=${1:-$own_release}
case $release in
  bookworm) debian="Debian 12" ;;
  trixie) debian="Debian 13" ;;
  *) fail "unknown release '$release': bookworm (Debian 12) or trixie (Debian 13)" ;;
esac
if [ $# -ge 2 ]; then
  deb=$2
else
  deb=build/deb/$release/tovask_$(dpkg-parsechangelog -S Version)_$(dpkg-architecture -qDEB_HOST_ARCH).deb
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

# Every package installed in the root, by name.
list_packages() {
  in_root "$root" dpkg-query -W -f='${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p' |
    sort
}

# Every file and link of the root, leaving out what the system changes by itself: apt's and
# dpkg's own state, caches, logs and the kernel's file systems.
list_files() {
  (cd "$root" && find . -xdev \( -path ./proc -o -path ./sys -o -path ./dev -o -path ./run \
    -o -path ./tmp -o -path ./var/cache -o -path ./var/lib/apt -o -path ./var/lib/dpkg \
    -o -path ./var/log \) -prune -o ! -type d -printf '/%P\n' | sort)
}

step "mmdebstrap --variant=minbase $release $root"
make_root "$release" "$root"
cp "$deb" "$root/tmp/"
in_root "$root" apt-get update -qq
list_files >"$work/before"
list_packages >"$work/packages-before"
echo "$(wc -l <"$work/before") files in the fresh root"

step "apt-get install ./$(basename "$deb")"
in_root "$root" apt-get install -y "./tmp/$(basename "$deb")" >"$work/install.log" 2>&1 ||
  { cat "$work/install.log"; fail "apt-get could not install the package"; }
grep -E '^[0-9]+ upgraded, [0-9]+ newly installed' "$work/install.log"
grep -E '^(Adding|Creating|Created|Setting up dbus)' "$work/install.log" || true
check "tovask is installed" test "$(in_root "$root" dpkg-query -W -f='${db:Status-Status}' tovask)" = installed
check "apt finds every dependency met" in_root "$root" apt-get check -qq
check "the Wayland plugin came with it (Recommends)" in_root "$root" dpkg-query -W qt6-wayland
check "the font came with it" in_root "$root" dpkg-query -W fonts-ipafont-gothic
in_root "$root" dpkg -L tovask | sort >"$work/package-files"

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

step "apt-get remove tovask"
list_files >"$work/installed"
in_root "$root" apt-get remove -y tovask >"$work/remove.log" 2>&1 ||
  { cat "$work/remove.log"; fail "apt-get could not remove the package"; }
grep -E '^[0-9]+ upgraded, [0-9]+ newly installed' "$work/remove.log"
list_files >"$work/removed"
left=$(while read -r path; do
  if [ -e "$root$path" ] && [ ! -d "$root$path" ]; then echo "$path"; fi
done <"$work/package-files")
echo "files of the package left: ${left:-none}"
check "no file of the package is left" test -z "$left"
comm -23 "$work/installed" "$work/removed" >"$work/gone"
echo "files that went beside the package's own, which its triggers made:"
comm -13 "$work/package-files" "$work/gone" | sed 's/^/  /'
check "no file came" test -z "$(comm -13 "$work/installed" "$work/removed")"

# apt knew the package only from its file, so the purge goes through dpkg; the dependencies that
# came with it go with apt's autoremove.
step "dpkg --purge tovask; apt-get autoremove --purge"
in_root "$root" dpkg --purge tovask
in_root "$root" apt-get autoremove -y --purge >"$work/purge.log" 2>&1 ||
  { cat "$work/purge.log"; fail "apt-get could not remove the dependencies"; }
grep -E '^[0-9]+ upgraded, [0-9]+ newly installed' "$work/purge.log"
state=$(in_root "$root" dpkg-query -W -f='${db:Status-Status}' tovask 2>/dev/null || true)
echo "dpkg's state of tovask: ${state:-unknown to dpkg}"
check "dpkg keeps nothing of tovask" test -z "$state" -o "$state" = not-installed
list_files >"$work/after"
check "no file went from the fresh root" test -z "$(comm -23 "$work/before" "$work/after")"
comm -13 "$work/before" "$work/after" >"$work/new"
# apt's autoremove keeps a package that its release marks protected, and what that package needs:
# on Debian 13, systemd-sysv with systemd and D-Bus.
list_packages >"$work/packages-after"
kept=$(comm -13 "$work/packages-before" "$work/packages-after" | xargs)
echo "packages that came with tovask and that apt keeps: ${kept:-none}"
# Debian leaves behind on purge what those packages hold, and what the dependencies' maintainer
# scripts made for the whole system, such as the system accounts of D-Bus (and the shadow files'
# backups) and the machine id.
echo "files new since the fresh root, of the packages apt keeps or made by maintainer scripts:"
sed 's/^/  /' "$work/new"
check "none of them is the package's" test -z "$(comm -12 "$work/package-files" "$work/new")"

[ "$failed" -eq 0 ] || fail "the package fails on a fresh $debian (see FAIL above)"
echo "$SCRIPT_NAME: the package installs, runs and goes away cleanly on a fresh $debian ($release)"
