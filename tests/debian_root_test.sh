#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
# SPDX-License-Identifier: GPL-3.0-or-later

# The Debian roots of scripts/debian-root.sh keep their mounts and processes to themselves, and no
# more: a command in a root runs as this machine's root, in its user and network namespaces, but in
# mount, PID, IPC and UTS namespaces of the root's own, with the root as its "/". While it runs, none
# of the root's mounts is in this machine's mount table, even under a shared mount, and it can make
# a user namespace, as sbuild, autopkgtest and piuparts in a root do, and every user can write its
# /dev/shm, as sway running as nobody in the Wayland test does; when it ends, no mount and no
# process of it is left; a root with a mount in it is not removed; and a failed mmdebstrap is
# reported with its own lines whole, its log kept in a private folder outside the root.
#   debian_root_test.sh
# Needs root, for mount namespaces and chroot; exits 77 (skipped) without it.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
SCRIPT_NAME=debian_root_test.sh
. "$here/../scripts/setup.sh"
. "$here/../scripts/debian-root.sh"

if [ "$(id -u)" -ne 0 ] || ! unshare --mount --pid --fork true 2>/dev/null; then
  echo "SKIP: needs root and mount and PID namespaces"
  exit 77
fi

# The test's own mounts live in a mount namespace of its own, so that even a test killed on its
# timeout leaves none on this machine; the roots' namespaces are made inside it, as on the machine.
if [ -z "${DEBIAN_ROOT_TEST_NAMESPACE:-}" ]; then
  exec env DEBIAN_ROOT_TEST_NAMESPACE=1 unshare --mount --propagation private --kill-child -- "$0" "$@"
fi

work=$(mktemp -d)
cleanup() {
  # What a failing case may have left: unmounted deepest first, so that rm cannot reach through.
  awk -v w="$work" 'index($5, w) == 1 { print $5 }' /proc/self/mountinfo | sort -r |
    while read -r mount; do umount -l "$mount" 2>/dev/null || true; done
  rm -rf --one-file-system "$work"
}
trap cleanup EXIT

failed=0
check() {
  local what=$1
  shift
  if "$@"; then echo "ok: $what"; else echo "FAIL: $what"; failed=1; fi
}

# A root of the few programs the cases run, copied with their libraries from this machine: enough
# for in_root, made in no time and with no network.
small_root() {
  local root=$1 program
  mkdir -p "$root"/{proc,sys,dev,tmp}
  for program in /usr/bin/env /bin/bash /usr/bin/sleep /usr/bin/setsid /usr/bin/touch /usr/bin/umount /usr/bin/unshare /usr/bin/setpriv; do
    cp --parents -L "$program" "$root"
    ldd "$program" | grep -oE '/[^ ]+' | while read -r library; do
      cp --parents -L "$library" "$root"
    done
  done
}

# A shared mount, as systemd makes the whole tree: a mount under it in any namespace that has not
# made its copy private lands here as well.
mkdir "$work/shared"
mount -t tmpfs shared "$work/shared"
mount --make-shared "$work/shared"
root=$work/shared/root
small_root "$root"

mounts_under() { awk -v root="$1" '$5 == root || index($5, root "/") == 1' /proc/self/mountinfo; }
# The processes of the sleep left behind in the root, found by its unusual length, as this
# machine sees them: a root inside another root reads /proc/PID/root otherwise.
leftover=600.$$
processes_left() { { pgrep -f "^sleep $leftover\$" || true; } | xargs; }
eventually() {
  for _ in $(seq 100); do "$@" && return 0; sleep 0.05; done
  return 1
}
wait_for() { eventually test -e "$1"; }

echo "== while a command runs in the root"
# It leaves a process behind that would run for ten minutes, then waits to be told to end.
in_root "$root" /bin/bash -c 'setsid sleep "$0" </dev/null >/dev/null 2>&1 &
  touch /tmp/running
  for ((i = 0; i < 1200; i++)); do [ -e /tmp/end ] && break; sleep 0.05; done' "$leftover" &
session=$!
check "the command starts in the root" wait_for "$root/tmp/running"
during=$(mounts_under "$root")
[ -z "$during" ] || printf 'mounts of the root in this machine'"'"'s table:\n%s\n' "$during"
check "none of the root's mounts is in this machine's table" test -z "$during"
# The touch may come before the sleep it started has its name.
runs_left() { [ -n "$(processes_left)" ]; }
check "what it started runs" eventually runs_left
check "a command in the root can make a user namespace" in_root "$root" /usr/bin/unshare --user /bin/bash -c :
# sway, which refuses to run as root, runs as nobody in the tests and shares its buffers with grim
# through /dev/shm.
check "a user other than root can write the root's /dev/shm" in_root "$root" \
  /usr/bin/setpriv --reuid=65534 --regid=65534 --clear-groups /usr/bin/touch /dev/shm/nobody
touch "$root/tmp/end"
wait "$session"

echo "== once it has ended"
after=$(mounts_under "$root")
left=$(processes_left)
check "no mount of the root is left" test -z "$after"
[ -z "$left" ] || { ps -o pid,args -p "$left" || true; }
check "no process is left in the root" test -z "$left"

echo "== remove_root with a mount in the root"
mkdir "$work/planted"
mount -t tmpfs planted "$work/planted"
touch "$work/planted/keep"
mkdir -p "$root/mnt"
mount --bind "$work/planted" "$root/mnt"
said=$(remove_root "$root" 2>&1)
echo "remove_root: $said"
check "the root stays while something is mounted in it" test -e "$root/mnt/keep"
check "remove_root says why" grep -q 'still has mounts' <<<"$said"
umount "$root/mnt"
remove_root "$root"
check "the root goes once nothing is mounted in it" test ! -e "$root"
check "what was mounted in it is untouched" test -e "$work/planted/keep"

echo "== a failed mmdebstrap"
# name|how mmdebstrap is reached: the real one from a mirror that refuses, or a stand-in that
# fails with a line holding a quote, which word splitting would mangle.
printf '#!/bin/sh\necho "I: downloading packages..."\necho "E: Couldn'"'"'t download packages: it'"'"'s the \\"mirror\\" (dpkg)"\nexit 1\n' \
  >"$work/mmdebstrap"
chmod 755 "$work/mmdebstrap"
cases=("refused mirror|$(command -v mmdebstrap || true)" "quoted error|$work/mmdebstrap")
for row in "${cases[@]}"; do
  name=${row%%|*}
  tool=${row#*|}
  [ -n "$tool" ] || { echo "FAIL: $name: no mmdebstrap"; failed=1; continue; }
  target=$work/$name/root
  mkdir -p "$target" "$work/bin"
  ln -sf "$tool" "$work/bin/mmdebstrap"
  status=0
  said=$(PATH=$work/bin:$PATH MIRROR=http://127.0.0.1:1/debian TMPDIR=$work \
    bash -c 'SCRIPT_NAME=make_root; . "$1/../scripts/setup.sh"; . "$1/../scripts/debian-root.sh"; make_root trixie "$2"' \
    make_root "$here" "$target" 2>&1) || status=$?
  echo "$said" | sed "s/^/  $name: /"
  check "$name: make_root fails" test "$status" -ne 0
  log=$(sed -n 's/.*whole log is kept in \(.*\)$/\1/p' <<<"$said")
  check "$name: the log is kept, and named" test -n "$log" -a -f "$log"
  if [ -n "$log" ] && [ -f "$log" ]; then
    check "$name: the log is outside the root" test "${log#"$target"/}" = "$log"
    check "$name: the log's folder is its owner's alone" test "$(stat -c %a "$(dirname "$log")")" = 700
    errors=$(grep '^E: ' "$log" || true)
    check "$name: mmdebstrap said an error" test -n "$errors"
    while IFS= read -r line; do
      check "$name: its line is printed whole: $line" grep -qxF -- "$line" <<<"$said"
    done <<<"$errors"
  fi
  rm -f "$work/bin/mmdebstrap"
done

[ "$failed" -eq 0 ] || { echo "debian_root_test: some checks failed (see FAIL above)"; exit 1; }
echo "debian_root_test: all checks pass"
