#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
# SPDX-License-Identifier: GPL-3.0-or-later

# Proves ./test.sh on a fresh Debian: a minimal root of RELEASE made by mmdebstrap, with only the
# files of the commit checked out copied in, runs ./test.sh as root in namespaces of its own, which
# must install all it needs itself, build and pass. With --package it proves scripts/package.sh
# RELEASE there in the same way, from a clone of this repository at the commit checked out: the
# package for RELEASE built and checked on a fresh machine of RELEASE, which makes its own roots;
# what it leaves is copied to build/deb-on-RELEASE/ (build/deb-on-RELEASE-ARCH/ for --arch ARCH).
#   scripts/test-on-debian.sh RELEASE [TEST_OPTION...]
#   scripts/test-on-debian.sh RELEASE --package [--arch ARCH]
# RELEASE: bookworm (Debian 12), trixie (Debian 13), forky (testing) or sid (unstable).
# The options go to ./test.sh (--plain: the plain pass alone); --arch to package.sh, which
# cross-builds for ARCH. Runs as root (for namespaces,
# chroot and mount) and downloads a Debian system from MIRROR (by default the mirror this
# machine's apt uses). The root lives in a scratch directory under /var/tmp, removed at the end,
# and the time each step took is printed as it ends.
set -euo pipefail
cd "$(dirname "$0")/.."
SCRIPT_NAME=test-on-debian.sh
. scripts/setup.sh
. scripts/debian-root.sh

[ $# -ge 1 ] || fail "usage: scripts/test-on-debian.sh bookworm|trixie|forky|sid [TEST_OPTION...|--package [--arch ARCH]]"
release=$1
shift
case $release in
  bookworm | trixie | forky | sid) ;;
  *) fail "unknown release $release: bookworm (Debian 12), trixie (Debian 13), forky (testing) or sid (unstable)" ;;
esac
[ "$(id -u)" -eq 0 ] || fail "namespaces, chroot and mount need root: run it as root"
ensure_packages "${ROOT_PACKAGES[@]}" git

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

package=0
package_options=()
if [ "${1:-}" = --package ]; then
  package=1
  shift
  case $# in
    0) ;;
    2) [ "$1" = --arch ] || fail "--package takes --arch ARCH alone"; package_options=("$@") ;;
    *) fail "--package takes --arch ARCH alone" ;;
  esac
fi
# Copied in by the root's own tar and git, for nothing is written into a root from outside once
# packages' scripts have run in it.
mkdir -p "$root/src"
if [ "$package" -eq 1 ]; then
  # A clone, for package.sh packs a commit and looks for the release's tag; the commit checked
  # out and the tags go in a bundle.
  step "git clone of $(git rev-parse --short HEAD) in the $release root"
  work=$(mktemp -d)
  trap 'remove_root "$root"; rm -rf "$work"' EXIT
  git bundle create -q "$work/repo.bundle" HEAD --tags 2>/dev/null ||
    git bundle create -q "$work/repo.bundle" HEAD || fail "git could not bundle HEAD"
  in_root "$root" /bin/sh -c 'apt-get update -qq && apt-get install -y -qq --no-install-recommends git >/dev/null &&
    cat >/tmp/repo.bundle && git clone -q /tmp/repo.bundle /src/tovask && rm /tmp/repo.bundle' \
    <"$work/repo.bundle" || fail "could not clone the project into $root"
  took "git clone"
  command=(scripts/package.sh "$release" "${package_options[@]}")
else
  # The files of the commit checked out, as git has them: no build directory, nothing a build left,
  # and none of the working tree's changes, which may be half made.
  git archive HEAD | in_root "$root" /bin/sh -c 'mkdir -p /src/tovask && tar -xf - -C /src/tovask' ||
    fail "could not copy the project's files into $root"
  command=(./test.sh "$@")
fi

step "${command[*]} in the $release root"
# Each line after the seconds since the step began, which show where the time goes: apt, the
# build, each test.
status=0
in_root "$root" /bin/bash -c 'cd /src/tovask && exec "$@"' run "${command[@]}" 2>&1 |
  while IFS= read -r line; do printf '%5d s | %s\n' "$((SECONDS - step_started))" "$line"; done ||
  status=$?
took "${command[*]}"
if [ "$package" -eq 1 ]; then
  # What package.sh left, its logs among it, read out by the root's own tar before the root goes.
  # A folder of each run's own, so that builds for other architectures may run beside it.
  left=build/deb-on-$release${package_options[1]:+-${package_options[1]}}
  rm -rf "$left"
  mkdir -p "$left"
  in_root "$root" /bin/sh -c 'cd /src/tovask/build/deb 2>/dev/null && tar -c .' |
    tar -x -C "$left" || true
  echo "== what package.sh left is in $left/"
fi
echo "== in all $((SECONDS - started)) s"
[ "$status" -eq 0 ] || fail "${command[*]} fails on a fresh $release (see above)"
echo "$SCRIPT_NAME: ${command[*]} passes on a fresh $release"
