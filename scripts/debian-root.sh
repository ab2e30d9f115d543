# shellcheck shell=bash
# SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
# SPDX-License-Identifier: GPL-3.0-or-later

# Fresh Debian roots, made by mmdebstrap, for the scripts that prove the game on a clean system.
# Sourced after scripts/setup.sh (for fail and ensure_packages):
#   run_mmdebstrap RELEASE TARGET [OPTION...]   mmdebstrap into TARGET, a folder or a tarball
#   make_root RELEASE DIR [OPTION...]   a minbase root of RELEASE (bookworm, trixie) in DIR, from
#                                       MIRROR
#   in_root DIR CMD...    runs CMD in the root, with a clean environment, in mount, PID, IPC and UTS
#                         namespaces of its own made by bubblewrap, the root its "/"; as this
#                         machine's root, in this machine's user and network namespaces (apt in the
#                         root needs the network)
#   remove_root DIR       removes the root, unless something is still mounted in it
# All of them need root.
#
# Whatever runs in a root runs in namespaces that end with it: the kernel ends every process left
# in its PID namespace when the command ends, and unmounts every mount of its mount namespace, and
# since the namespace's mounts are private, none of them ever reaches this machine's mount table.
# So nothing is unmounted or killed by hand afterwards.

# The Debian mirror this machine's apt is set up with, as apt itself knows it: the first source
# whose Release file, as apt last fetched it, says Origin and Label "Debian". So another vendor's
# list (a cloud SDK's, a browser's) is never taken for Debian's, wherever it sorts, and neither are
# Debian's security, backports or debug archives, whose Labels differ. snapshot.debian.org is passed
# over: it serves the archive as it was, and a root of a moving suite must be of today's. Nothing
# when apt has fetched no Debian Release file (before its first apt-get update).
# shellcheck disable=SC2016
apt_mirror() {
  apt-get indextargets --format '$(SITE)' 'Origin: Debian' 'Label: Debian' 'Identifier: Packages' 2>/dev/null |
    grep -E '^https?://' | grep -v '://snapshot\.' | sed -n 1p | grep .
}

# moving_suite_options RELEASE: what mmdebstrap needs beside its usual options for RELEASE, one a
# line. The
# mirrors of unstable and testing, which change every day, may serve a snapshot whose Release file
# is past its Valid-Until date, and apt refuses such a file. The scratch root of those suites alone
# is told to take it (the option lands in the root's own apt.conf.d, where the root's apt-get keeps
# reading it), for a root is thrown away and its packages come from one snapshot anyway; a stable
# release's file stays checked, and this machine's own apt is never told anything.
moving_suite_options() {
  case $1 in
    sid | unstable | forky | testing) echo '--aptopt=Acquire::Check-Valid-Until "false"' ;;
  esac
}

# private_log_dir WHAT: a new folder only its owner can read, with a name no one can guess, for
# the logs of WHAT.
private_log_dir() {
  mktemp -d "${TMPDIR:-/tmp}/tovask-$1-log.XXXXXXXX" || fail "could not make a folder for the log of $1"
}

# run_mmdebstrap RELEASE TARGET [MMDEBSTRAP_OPTION...]: a Debian system of RELEASE, from MIRROR,
# in TARGET, an empty folder or a tarball's name. On failure, prints mmdebstrap's own error and
# warning lines and its last lines as they stand, and keeps its whole log, outside the root.
run_mmdebstrap() {
  local release=$1 target=$2
  shift 2
  local mirror=${MIRROR:-$(apt_mirror || true)}
  [ -n "$mirror" ] ||
    fail "apt knows no Debian mirror (no source whose Release file says Origin: Debian, Label: Debian; run apt-get update, or set MIRROR to one)"
  ensure_packages "${ROOT_PACKAGES[@]}"
  local logs
  logs=$(private_log_dir "mmdebstrap-$release")
  local suite_options=()
  mapfile -t suite_options < <(moving_suite_options "$release")
  if ! mmdebstrap --mode=unshare "${suite_options[@]}" "$@" "$release" "$target" "$mirror" >"$logs/mmdebstrap.log" 2>&1; then
    {
      echo "$SCRIPT_NAME: mmdebstrap of $release from $mirror failed; its errors and warnings:"
      grep -E '^(E|W): ' "$logs/mmdebstrap.log" || true
      echo "$SCRIPT_NAME: its last lines:"
      tail -n 12 "$logs/mmdebstrap.log"
    } >&2
    fail "mmdebstrap's whole log is kept in $logs/mmdebstrap.log"
  fi
  rm -rf "$logs"
}

# make_root RELEASE DIR [MMDEBSTRAP_OPTION...]: DIR must exist and be empty.
make_root() {
  local release=$1 root=$2
  shift 2
  run_mmdebstrap "$release" "$root" --variant=minbase "$@"
  # Written from inside the root, as everything written into a root once packages' scripts have
  # run in it. Nothing started by a package's set-up belongs to this machine: services stay down.
  # A root that a crash would leave half written is removed anyway: dpkg need not wait for every
  # file it unpacks to reach the disk.
  in_root "$root" /bin/sh -c 'printf "#!/bin/sh\nexit 101\n" >/usr/sbin/policy-rc.d &&
    chmod 755 /usr/sbin/policy-rc.d && echo force-unsafe-io >/etc/dpkg/dpkg.cfg.d/tovask-scratch-root'
}

# in_root DIR CMD...: bubblewrap makes the root its namespaces' own "/" (by pivot_root, so that
# this machine's tree is let go and, unlike in a chroot, the kernel grants the user namespaces that
# sbuild, autopkgtest and piuparts in the root make), with a /proc of the root's PID namespace, a
# /dev of the harmless devices alone (not this machine's disks) with a devpts and a /dev/shm of its
# own, and /sys read-only. /dev/shm is open to every user, as on any Debian system: sway, which
# refuses to run as root, runs as nobody in the tests and shares its buffers with grim there. Its
# mounts are private to its namespace, whatever this machine shares. The root's /tmp is its own
# folder, already the root's alone: a tmpfs there would hold sbuild's roots in memory.
# bwrap runs as this machine's root, which keeps its capabilities: mount, binfmt_misc and the
# subordinate ids' maps work in the root as they do here. --die-with-parent: if this script is
# killed, so is all that runs in the root.
in_root() {
  local root=$1
  shift
  # A console that leads nowhere: Debian 12's autopkgtest-virt-unshare and sbuild bind theirs to
  # it; and FUSE, where this machine has it, for a root's tests of it.
  bwrap --bind "$root" / --proc /proc --dev /dev --ro-bind /sys /sys \
    --dev-bind /dev/null /dev/console --dev-bind-try /dev/fuse /dev/fuse --perms 1777 --tmpfs /dev/shm \
    --unshare-pid --unshare-ipc --unshare-uts --die-with-parent --chdir / -- \
    /usr/bin/env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    HOME=/root LANG=C.UTF-8 DEBIAN_FRONTEND=noninteractive "$@"
}

# The mount points at or under DIR in this machine's mount table, deepest first.
root_mounts() {
  local root
  root=$(realpath -e "$1") || return 1
  [ -n "$root" ] && [ "$root" != / ] || return 1
  awk -v root="$root" '$5 == root || index($5, root "/") == 1 { print $5 }' /proc/self/mountinfo |
    sort -r
}

# remove_root DIR: never fails, for it runs from traps; but it removes nothing while something is
# mounted in DIR, and says so: rm through a mounted file system would empty what is mounted.
remove_root() {
  local root=$1 mounts
  [ -d "$root" ] || return 0
  if ! mounts=$(root_mounts "$root"); then
    echo "$SCRIPT_NAME: left $root in place, for its path cannot be resolved" >&2
    return 0
  fi
  if [ -n "$mounts" ]; then
    echo "$SCRIPT_NAME: left $root in place, for it still has mounts: $(echo "$mounts" | xargs)" >&2
    return 0
  fi
  rm -rf --one-file-system "$root"
}

# qemu_cpu ARCH: the name qemu-user gives the processor of the Debian architecture ARCH.
qemu_cpu() {
  case $1 in
    arm64) echo aarch64 ;;
    armhf | armel) echo arm ;;
    ppc64el) echo ppc64le ;;
    i386) echo i386 ;;
    *) echo "$1" ;;
  esac
}

# ensure_emulation ARCH: this machine runs programs of ARCH, through qemu-user-static registered in
# the kernel's binfmt_misc with the fix-binary flag, so that the kernel holds the emulator open and
# a program of ARCH runs in any root or namespace, with no emulator inside it. Mounts binfmt_misc
# and enables qemu's entry where they are not yet (a machine without systemd, or a root's own
# /proc); needs root.
ensure_emulation() {
  local entry=/proc/sys/fs/binfmt_misc/qemu-$(qemu_cpu "$1")
  [ "$(dpkg --print-architecture)" != "$1" ] || return 0
  if [ ! -e /proc/sys/fs/binfmt_misc/register ]; then
    mount -t binfmt_misc binfmt_misc /proc/sys/fs/binfmt_misc ||
      fail "could not mount binfmt_misc, which runs programs of $1 under qemu-user"
  fi
  if ! grep -qx enabled "$entry" 2>/dev/null; then
    ensure_packages "${EMULATION_PACKAGES[@]}"
    update-binfmts --enable "qemu-$(qemu_cpu "$1")" >/dev/null 2>&1 || true
    grep -qx enabled "$entry" 2>/dev/null || fail "binfmt_misc has no qemu entry for $1 ($entry)"
  fi
  grep -qx 'flags: .*F.*' "$entry" ||
    fail "binfmt_misc's qemu entry for $1 lacks the fix-binary flag (F), without which roots cannot run it"
}
