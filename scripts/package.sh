#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the game's Debian package from a commit, as Debian's build machines build it, and checks
# it as they do:
#   scripts/package.sh [RELEASE] [--commit REV] [--uncommitted]
# RELEASE is bookworm (Debian 12) or trixie (Debian 13), by default this machine's own. REV is the
# commit, HEAD by default; its files as git has them make the source package, so nothing git does
# not track goes in. Edits to tracked files that are not committed stop it, unless --uncommitted
# asks for them to be packed (nothing untracked, even then).
#
# The steps, each with Debian's own tool:
# - dpkg-source makes the source package (.dsc and .tar.xz) from the commit's files;
# - mmdebstrap makes a clean root of RELEASE, with build-essential and nothing more;
# - sbuild builds the binary packages there, in a user namespace: it installs the declared
#   Build-Depends alone, and the build itself has no network;
# - lintian of that release, in the same root, checks the source and binary packages with
#   --pedantic, and any tag fails the build but the one named below;
# - autopkgtest of this machine runs debian/tests against the packages installed in a fresh copy
#   of the same root, in namespaces of its own, after updating apt's lists (--apt-upgrade), which
#   mmdebstrap leaves empty.
# Leaves the packages, the .changes and sbuild's log in build/deb/RELEASE/. Runs as any user with
# subordinate ids (root gets a range of them if it has none), downloads from MIRROR (by default the
# mirror this machine's apt uses), and is not part of ./test.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
SCRIPT_NAME=package.sh
. scripts/setup.sh
. scripts/debian-root.sh

release=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
commit=HEAD
uncommitted=0
while [ $# -gt 0 ]; do
  case $1 in
    --commit) [ $# -ge 2 ] || fail "--commit needs a revision"; commit=$2; shift ;;
    --uncommitted) uncommitted=1 ;;
    bookworm | trixie) release=$1 ;;
    *) fail "unknown argument '$1': usage: scripts/package.sh [bookworm|trixie] [--commit REV] [--uncommitted]" ;;
  esac
  shift
done
case $release in
  bookworm | trixie) ;;
  *) fail "this machine is '$release': name the release, bookworm (Debian 12) or trixie (Debian 13)" ;;
esac

ensure_packages "${PACKAGE_PACKAGES[@]}"

# sbuild and autopkgtest map the root's users onto the caller's subordinate ids.
has_subordinate_ids() {
  grep -qs "^$(id -un):" /etc/subuid && grep -qs "^$(id -un):" /etc/subgid
}
if ! has_subordinate_ids; then
  [ "$(id -u)" -eq 0 ] ||
    fail "$(id -un) has no subordinate ids for sbuild's user namespace: ask root for a range (usermod --add-subuids 100000-165535 --add-subgids 100000-165535 $(id -un))"
  # The first free range above every range given already.
  touch /etc/subuid /etc/subgid
  first=$(cat /etc/subuid /etc/subgid | awk -F: 'BEGIN { end = 100000 } $2 + $3 > end { end = $2 + $3 } END { print end }')
  echo "$SCRIPT_NAME: root has no subordinate ids; giving it $first-$((first + 65535))" >&2
  usermod --add-subuids "$first-$((first + 65535))" --add-subgids "$first-$((first + 65535))" root ||
    fail "usermod could not give root subordinate ids"
fi

# The commit to pack.
rev=$(git rev-parse --verify --quiet "$commit^{commit}") || fail "no commit '$commit' in this repository"
if [ "$uncommitted" -eq 1 ]; then
  [ "$commit" = HEAD ] || fail "--uncommitted packs the working tree's edits on HEAD, not on $commit"
  # A commit of the tracked files as they stand, made without touching the branch or the index.
  rev=$(git stash create) || fail "git could not record the uncommitted edits"
  rev=${rev:-$(git rev-parse HEAD)}
elif [ "$commit" = HEAD ] && ! git diff --quiet HEAD --; then
  fail "tracked files have uncommitted edits ($(git diff --name-only HEAD -- | xargs)): commit them, or pass --uncommitted to pack them"
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/tovask-package.XXXXXXXX")
trap 'rm -rf "$work"' EXIT

version=$(git show "$rev:debian/changelog" | sed -n '1s/^tovask (\([^)]*\)).*/\1/p')
project_version=$(git show "$rev:CMakeLists.txt" | sed -n 's/^project(tovask VERSION \([0-9.]*\).*/\1/p')
if [ -z "$version" ] || [ "$version" != "$project_version" ]; then
  fail "debian/changelog says '$version' but CMakeLists.txt says '$project_version': add a changelog entry (dch -v $project_version)"
fi

# The suite the changelog names goes into the .changes; the release built on is in the .buildinfo.
distribution=$(git show "$rev:debian/changelog" | sed -n '1s/^[^;]*) \([^;]*\);.*/\1/p')

out=build/deb/$release
rm -rf "$out"
mkdir -p "$out"
out=$(cd "$out" && pwd)

echo "== the source package of $(git rev-parse --short "$rev")"
git archive --prefix="tovask-$version/" "$rev" | tar -x -C "$work" ||
  fail "git archive could not unpack $rev"
(cd "$work" && dpkg-source --build "tovask-$version") >"$work/dpkg-source.log" 2>&1 ||
  { cat "$work/dpkg-source.log" >&2; fail "dpkg-source could not build the source package"; }
cp "$work/tovask_$version.dsc" "$work/tovask_$version.tar.xz" "$out/"
dsc=$out/tovask_$version.dsc

echo "== mmdebstrap --variant=buildd $release"
started=$SECONDS
tarball=$work/$release-buildd.tar
# The root is thrown away after the run, so dpkg need not wait for each file to reach the disk.
run_mmdebstrap "$release" "$tarball" --variant=buildd --dpkgopt=force-unsafe-io
echo "== took $((SECONDS - started)) s"

# Any lintian tag fails, info and pedantic ones too, but one: the Standards-Version. Debian 12's
# lintian (2.116.3) knows no policy newer than 4.6.2 and warns of a newer one, while Debian 13's
# (2.122.0) notes 4.6.2 as out of date, an info. The package states the newest that both accept.
suppressed=out-of-date-standards-version
# A package built without a home page (TOVASK_HOMEPAGE_URL) has none in its metainfo, for none is
# made up, and AppStream 1.0 (Debian 13) warns of that, which lintian's appstream check reports as
# appstream-metadata-validation-failed. The same validation runs in autopkgtest's desktop-metadata
# test, which lets that one warning pass, and no other.
# Debian 12's lintian (2.116.3) has no such check, nor the tag.
if [ -z "${TOVASK_HOMEPAGE_URL:-}" ] && [ "$release" = trixie ]; then
  suppressed+=,appstream-metadata-validation-failed
  echo "$SCRIPT_NAME: no home page given (TOVASK_HOMEPAGE_URL): the metainfo has none" >&2
fi
lintian_options=(--pedantic --display-info --display-experimental
  --fail-on=error,warning,info,pedantic,experimental --suppress-tags="$suppressed")
# The addresses for the metainfo reach the build only as given here: sbuild clears the rest of
# the environment.
cat >"$work/sbuild.conf" <<'EOF'
$lintian_require_success = 1;
$autopkgtest_require_success = 1;
$build_environment = { map { $_ => $ENV{$_} } grep { ($ENV{$_} // '') ne '' }
  qw(TOVASK_HOMEPAGE_URL TOVASK_SCREENSHOT_URL) };
1;
EOF

autopkgtest_options=(--apt-upgrade -- unshare --release "$release" --tarball "$tarball")

echo "== sbuild, lintian and autopkgtest in $release"
started=$SECONDS
status=0
(cd "$out" && SBUILD_CONFIG=$work/sbuild.conf sbuild --chroot-mode=unshare --chroot="$tarball" \
  --dist="$distribution" --no-apt-upgrade --no-apt-distupgrade --no-run-piuparts \
  --run-lintian "${lintian_options[@]/#/--lintian-opt=}" \
  --run-autopkgtest --autopkgtest-root-arg= \
  "${autopkgtest_options[@]/#/--autopkgtest-opt=}" \
  --nolog "$dsc") >"$out/sbuild.log" 2>&1 || status=$?
echo "== took $((SECONDS - started)) s"
# sbuild's own summary, lintian's tags and autopkgtest's results.
sed -n '/^| Summary /,$p' "$out/sbuild.log" | grep -E '^(Autopkgtest|Build-Time|Lintian|Status|Package-Time):' || true
sed -n '/^| Run lintian /,/^| Post Build/p;/^autopkgtest .*: @@@@* summary/,/^$/p' "$out/sbuild.log" |
  grep -E '^(E|W|I|P|X|O): |^[a-z-]+ +(PASS|FAIL|SKIP)' || true
[ "$status" -eq 0 ] || {
  tail -n 30 "$out/sbuild.log" >&2
  fail "sbuild failed for $release (status $status): see $out/sbuild.log"
}
ls -1 "$out"/*.deb
