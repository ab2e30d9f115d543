#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
# SPDX-License-Identifier: GPL-3.0-or-later

# Proves ./test.sh on a fresh Debian: a minimal root of RELEASE made by mmdebstrap, with only the
# files of the commit checked out copied in, runs ./test.sh as root in namespaces of its own, which
# must install all it needs itself, build and pass.
#   scripts/test-on-debian.sh RELEASE [TEST_OPTION...]
# RELEASE: bookworm (Debian 12), trixie (Debian 13), forky (testing) or sid (unstable).
# The options go to ./test.sh (--plain: the plain pass alone). Runs as root (for namespaces,
# chroot and mount) and downloads a Debian system from MIRROR (by default the mirror this
# machine's apt uses). The root lives in a scratch directory under /var/tmp, removed at the end,
# and the time each step took is printed as it ends.
set -euo pipefail
cd "$(dirname "$0")/.."
SCRIPT_NAME=test-on-debian.sh
. scripts/setup.sh
. scripts/debian-root.sh

[ $# -ge 1 ] || fail "usage: scripts/test-on-debian.sh bookworm|trixie|forky|sid [TEST_OPTION...]"
release=$1
shift
case $release in
  bookworm | trixie | forky | sid) ;;
  *) fail "unknown release $release: bookworm (Debian 12), trixie (Debian 13), forky (testing) or sid (unstable)" ;;
esac
[ "$(id -u)" -eq 0 ] || fail "namespaces, chroot and mount need root: run it as root"
ensure_packages mmdebstrap git

root=$(mktemp -d "/var/tmp/tovask-$release-root.XXXXXX")
chmod 755 "$root"
trap 'remove_root "$root"' EXIT

started=$SECONDS
step_started=$SECONDS
step() { echo "== $*"; step_started=$SECONDS; }
took() { echo "== $1 took $((SECONDS - step_started)) s"; }

step "mmdebstrap --variant=minbase $release $root"
make_root "$release" "$root"
took mmdebstrap

# The files of the commit checked out, as git has them: no build directory, nothing a build left,
# and none of the working tree's changes, which may be half made.
mkdir -p "$root/src/tovask"
git archive HEAD | tar -xf - -C "$root/src/tovask" ||
  fail "could not copy the project's files into $root"

step "./test.sh $* in the $release root"
# Each line after the seconds since the step began, which show where the time goes: apt, the
# build, each test.
status=0
in_root "$root" /bin/bash -c 'cd /src/tovask && exec ./test.sh "$@"' test.sh "$@" 2>&1 |
  while IFS= read -r line; do printf '%5d s | %s\n' "$((SECONDS - step_started))" "$line"; done ||
  status=$?
took "./test.sh $*"
echo "== in all $((SECONDS - started)) s"
[ "$status" -eq 0 ] || fail "./test.sh $* fails on a fresh $release (see above)"
echo "$SCRIPT_NAME: ./test.sh $* passes on a fresh $release"
