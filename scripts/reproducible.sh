#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
# SPDX-License-Identifier: GPL-3.0-or-later

# Proves that the package comes out the same, byte for byte, whoever builds it: reprotest builds
# the source package twice in a clean root of RELEASE, the second time varying all that Debian's
# reproducibility checks vary (the build path, the time, the time zone, the locale, the umask,
# the user and group, the order of files in a directory, the host and domain name, the kernel
# version, the number of CPUs, the environment, HOME and PATH), and compares the .deb files. Where
# they differ, diffoscope says where, and its report is kept.
#   scripts/reproducible.sh [RELEASE] [DSC]
# RELEASE is sid (unstable), trixie (Debian 13) or bookworm (Debian 12), by default this machine's
# own. DSC is the source package, by default the one scripts/package.sh left in build/deb/RELEASE/. Runs as root
# (for namespaces and chroot), downloads from MIRROR (by default the mirror this machine's apt
# uses), and is not part of ./test.sh. The builds have no network.
set -euo pipefail
cd "$(dirname "$0")/.."
SCRIPT_NAME=reproducible.sh
. scripts/setup.sh
. scripts/debian-root.sh

release=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
[ $# -ge 1 ] && release=$1
case $release in
  sid | unstable) release=sid ;;
  bookworm | trixie) ;;
  *) fail "unknown release '$release': sid (unstable), trixie (Debian 13) or bookworm (Debian 12)" ;;
esac
[ "$(id -u)" -eq 0 ] || fail "namespaces and chroot need root: run it as root"
ensure_packages "${ROOT_PACKAGES[@]}" dpkg-dev
if [ $# -ge 2 ]; then
  dsc=$2
else
  dsc=$(ls build/deb/"$release"/tovask_*.dsc 2>/dev/null | head -n 1 || true)
  dsc=${dsc:-build/deb/$release/tovask_VERSION.dsc}
fi
[ -f "$dsc" ] || fail "no source package at $dsc: build it first with scripts/package.sh $release"

root=$(mktemp -d "/var/tmp/tovask-reprotest-$release.XXXXXXXX")
chmod 755 "$root"
trap 'remove_root "$root"' EXIT
out=build/deb/$release/reprotest
rm -rf "$out"
mkdir -p "$out"

echo "== mmdebstrap --variant=buildd $release, with reprotest and what its variations use"
started=$SECONDS
# disorderfs shuffles the order of files in a directory, faketime moves the clock, locales-all
# holds the locale the second build runs in, sudo changes the user, and diffoscope-minimal says
# where two builds differ.
make_root "$release" "$root" --variant=buildd \
  --include=reprotest,disorderfs,faketime,locales-all,tzdata,sudo,diffoscope-minimal
echo "== took $((SECONDS - started)) s"

# The .dsc and the files it lists, copied in by the root's own tar: nothing is written into a root
# from outside.
sed -n '/^Files:/,/^[^ ]/s/^ [0-9a-f]* [0-9]* //p' "$dsc" |
  tar -c -C "$(dirname "$dsc")" -f - "$(basename "$dsc")" -T - |
  in_root "$root" /bin/sh -c 'mkdir -p /build/source && tar -x -C /build/source -f -' ||
  fail "could not copy the source package into $root"
source_name=$(basename "$dsc")

echo "== apt-get build-dep ./$source_name"
in_root "$root" /bin/sh -c "cd /build/source && apt-get update -qq && apt-get build-dep -y -qq ./$source_name" \
  >"$out/build-dep.log" 2>&1 || {
  tail -n 20 "$out/build-dep.log" >&2
  fail "apt-get could not install the build dependencies: see $out/build-dep.log"
}
# The second build's user, who owns nothing here. fusermount reads the mount table from /etc/mtab,
# and sudo looks up the host's own name.
in_root "$root" /bin/sh -c 'useradd --create-home --user-group builder &&
  ln -sf ../proc/self/mounts /etc/mtab && echo "127.0.1.1 $1" >>/etc/hosts' setup "$(hostname)"

# Debian 12's reprotest (0.7.23) runs sudo -h localhost to change the user back, which Debian 12's
# sudo refuses outside of listing privileges, and with it the host name's change, which it also
# makes through sudo there (a root cannot make a user namespace): those two stay the same.
variations=+all,domain_host.use_sudo=1,user_group.available+=builder:builder
[ "$release" = bookworm ] && variations=+all,-user_group,-domain_host

echo "== reprotest, two builds with no network"
started=$SECONDS
status=0
# --store-dir keeps both builds' .deb files and, where they differ, diffoscope's report. The user
# changes through sudo, and so must the host name, for reprotest takes no other way with both.
in_root "$root" /bin/sh -c "cd /build/source && exec unshare --net -- reprotest \
  --vary=$variations \
  --store-dir=/build/reprotest $source_name -- null" >"$out/reprotest.log" 2>&1 || status=$?
echo "== took $((SECONDS - started)) s"
cp -r "$root/build/reprotest/." "$out/" 2>/dev/null || true
grep -E '^(Reproduced|Build|=======|[0-9a-f]{64}  )|reproduc' "$out/reprotest.log" | tail -n 20 || true
if [ "$status" -ne 0 ]; then
  tail -n 40 "$out/reprotest.log" >&2
  fail "the two builds differ, or reprotest failed (status $status): see $out/ (diffoscope's report is there when they differ)"
fi
echo "$SCRIPT_NAME: the two builds of $(basename "$dsc") on $release give the same .deb files"
