# SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
# SPDX-License-Identifier: GPL-3.0-or-later

# Fresh Debian roots, made by debootstrap, for the scripts that prove the game on a clean system.
# Sourced after scripts/setup.sh (for fail):
#   make_root RELEASE DIR      a minbase root of RELEASE (bookworm, trixie) in DIR, from MIRROR
#   mount_root DIR             mounts what programs in it expect: proc, sys, dev, devpts, /dev/shm
#   in_root DIR CMD...         runs CMD in the root as root, with a clean environment
#   remove_root DIR            ends what still runs in it, unmounts it and removes it
# All of them need root.

# The Debian mirror this machine's apt is set up with, security and snapshot archives aside.
apt_mirror() {
  local file
  for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
    if [ -f "$file" ]; then grep -v '^[[:space:]]*#' "$file" || true; fi
  done | grep -oE 'https?://[^[:space:]]+' | grep -v -e security -e snapshot | sed -n 1p
}

# make_root RELEASE DIR: DIR must exist and be empty. debootstrap's output goes to DIR.log beside
# it, and its last lines into the failure message.
make_root() {
  local release=$1 root=$2
  local mirror=${MIRROR:-$(apt_mirror || true)}
  [ -n "$mirror" ] || fail "no Debian mirror in apt's sources: set MIRROR to one"
  command -v debootstrap >/dev/null 2>&1 || ensure_packages debootstrap
  [ -e "/usr/share/debootstrap/scripts/$release" ] ||
    fail "this debootstrap does not know the release $release"
  debootstrap --variant=minbase "$release" "$root" "$mirror" >"$root.log" 2>&1 ||
    fail "debootstrap of $release from $mirror failed: $(tail -n 3 "$root.log" | xargs)"
  rm -f "$root.log"
  # Nothing started by a package's set-up belongs to this machine: services stay down.
  printf '#!/bin/sh\nexit 101\n' >"$root/usr/sbin/policy-rc.d"
  chmod 755 "$root/usr/sbin/policy-rc.d"
  # A root that a crash would leave half written is removed anyway: dpkg need not wait for every
  # file it unpacks to reach the disk.
  echo force-unsafe-io >"$root/etc/dpkg/dpkg.cfg.d/tovask-scratch-root"
}

# The mount points in the root, deepest first.
root_mounts() {
  local root
  root=$(realpath "$1")
  awk -v root="$root" '$5 == root || index($5, root "/") == 1 { print $5 }' /proc/self/mountinfo |
    sort -r
}

mount_root() {
  local root=$1
  mount -t proc proc "$root/proc" || fail "could not mount proc in $root"
  mount -t sysfs sys "$root/sys" || fail "could not mount sys in $root"
  mount --bind /dev "$root/dev" || fail "could not mount /dev in $root"
  # On a machine whose mounts are shared, as systemd makes them, what is mounted under the root's
  # /dev would otherwise land on this machine's /dev as well.
  mount --make-rslave "$root/dev" || fail "could not keep the mounts of $root/dev its own"
  # A pty namespace and a shared-memory file system of the root's own: what runs inside opens
  # neither this machine's terminals nor its /dev/shm.
  mount -t devpts devpts "$root/dev/pts" -o newinstance,ptmxmode=0666 ||
    fail "could not mount devpts in $root"
  mount -t tmpfs shm "$root/dev/shm" || fail "could not mount /dev/shm in $root"
}

in_root() {
  local root=$1
  shift
  chroot "$root" /usr/bin/env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    HOME=/root LANG=C.UTF-8 DEBIAN_FRONTEND=noninteractive "$@"
}

# Processes whose root is DIR: what the commands run in it left behind.
root_processes() {
  local root pid
  root=$(realpath "$1")
  for pid in /proc/[0-9]*; do
    [ "$(readlink "$pid/root" 2>/dev/null)" = "$root" ] && echo "${pid#/proc/}"
  done
  return 0
}

# remove_root DIR: never fails, for it runs from traps; but it removes nothing while something is
# still mounted in DIR, and says so: rm through a mounted /dev would empty this machine's.
remove_root() {
  local root=$1 pids mount
  [ -d "$root" ] || return 0
  pids=$(root_processes "$root" | xargs)
  if [ -n "$pids" ]; then
    # shellcheck disable=SC2086
    kill -KILL $pids 2>/dev/null || true
    for _ in $(seq 50); do
      [ -z "$(root_processes "$root")" ] && break
      sleep 0.1
    done
  fi
  for mount in $(root_mounts "$root"); do
    umount "$mount" 2>/dev/null || umount --lazy "$mount" 2>/dev/null || true
  done
  if [ -n "$(root_mounts "$root")" ]; then
    echo "$SCRIPT_NAME: left $root in place, for it still has mounts: $(root_mounts "$root" | xargs)" >&2
    return 0
  fi
  rm -rf --one-file-system "$root" "$root.log"
}
