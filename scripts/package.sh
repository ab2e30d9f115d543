#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the game's Debian package from a commit, as Debian's build machines build it, and checks
# it with Debian's own tools, failing unless every check ran and passed:
#   scripts/package.sh [sid|trixie|bookworm] [--arch ARCH] [--commit REV] [--uncommitted]
# sid is unstable, where an upload is built: the package is the changelog's version, 1.0.0-1 for
# unstable. trixie (Debian 13) and bookworm (Debian 12) get a backport of it, made here from the same
# changelog as Debian's backports are made: 1.0.0-1~bpo13+1 for trixie-backports, 1.0.0-1~bpo12+1
# for bookworm-backports. Without a release, this machine's own (Debian 12 or 13). REV is the
# commit whose debian/ is packed, HEAD by default; edits to tracked files that are not committed
# stop it, unless --uncommitted asks for them to be packed (nothing untracked, even then).
#
# The steps, each with Debian's own tool:
# - the upstream tarball is git archive of the release's tag, v1.0.0, compressed by xz with fixed
#   options, so the same bytes every time; before the release is tagged, of REV itself. The source
#   package (3.0 (quilt)) is that tarball and REV's debian/, made by dpkg-source, which refuses
#   upstream files that differ from the tarball's: a change to the game is a new upstream release;
# - mmdebstrap makes a clean root of the release with build-essential and nothing more;
# - sbuild builds the binary packages there, in a user namespace: it installs the declared
#   Build-Depends alone, runs the tests that need no display (dh_auto_test), and the build has no
#   network; then, in the same root, that release's lintian --pedantic, where any tag fails (the
#   package's exceptions are overrides in debian/, with their reasons); piuparts installs, removes
#   and purges the package on a clean minimal root of the release; autopkgtest runs debian/tests
#   against the packages installed in a fresh copy of the build's root;
# - blhc, of the release, reads the build's log: every compile and link has the hardening flags;
# - sbuild builds the package again as a binNMU (+b1), as Debian rebuilds it for a library's
#   transition, and autopkgtest runs against that too.
# The verdict is read from sbuild's own log, not from its exit status (scripts/sbuild-verdict.sh).
#
# With --arch ARCH (arm64, armhf, ...), the package for unstable is cross-built for ARCH as Debian
# cross-builds: sbuild --host=ARCH in the amd64 build root, the build profile "cross" and not
# "nocheck", so that the build's own tests run, under qemu-user through binfmt_misc (set up here);
# then lintian and blhc as above. piuparts, autopkgtest and the binNMU need a system of ARCH, and are
# the native build's. The build is made with unstable's own sbuild, as Debian 12's cannot resolve a
# cross build's dependencies in an unstable root (its resolver needs a libapt-pkg that unstable no
# longer has): from any other release it runs in a fresh unstable root (scripts/test-on-debian.sh
# sid --package), and what it leaves is in build/deb-on-sid-ARCH/sid-ARCH/.
# Leaves the source package, the packages, the .changes and the logs in build/deb/RELEASE/ (the
# binNMU in its binnmu/). Runs as root, or as a user with subordinate ids (root gets a range if it
# has none) and sudo for piuparts; installs what it needs; downloads from MIRROR (by default the
# mirror this machine's apt uses); not part of ./test.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
SCRIPT_NAME=package.sh
. scripts/setup.sh
. scripts/debian-root.sh
. scripts/sbuild-verdict.sh

usage="usage: scripts/package.sh [sid|trixie|bookworm] [--arch ARCH] [--commit REV] [--uncommitted]"
release=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
commit=HEAD
uncommitted=0
host_arch=
while [ $# -gt 0 ]; do
  case $1 in
    --commit) [ $# -ge 2 ] || fail "--commit needs a revision"; commit=$2; shift ;;
    --uncommitted) uncommitted=1 ;;
    --arch) [ $# -ge 2 ] || fail "--arch needs a Debian architecture (arm64, armhf, ...)"; host_arch=$2; shift ;;
    sid | unstable) release=sid ;;
    bookworm | trixie) release=$1 ;;
    *) fail "unknown argument '$1': $usage" ;;
  esac
  shift
done
# A backport's version sorts below unstable's and names the Debian release it is for.
case $release in
  sid) backport= ;;
  trixie) backport=13 ;;
  bookworm) backport=12 ;;
  *) fail "this machine is '$release': name the release, sid (unstable), trixie (Debian 13) or bookworm (Debian 12)" ;;
esac

# iproute2: sbuild brings up the loopback of the build's network namespace with ip.
ensure_packages "${PACKAGE_PACKAGES[@]}"

build_arch=$(dpkg --print-architecture)
host_arch=${host_arch:-$build_arch}
cross=0
if [ "$host_arch" != "$build_arch" ]; then
  cross=1
  [ "$release" = sid ] || fail "a cross build is of the package for unstable: scripts/package.sh sid --arch $host_arch"
  # grep reads the whole list: with -q it would stop at the match, and dpkg-architecture fail on the
  # broken pipe.
  dpkg-architecture -L | grep -x -- "$host_arch" >/dev/null || fail "'$host_arch' is no Debian architecture"
  [ "$(id -u)" -eq 0 ] || fail "the build's tests for $host_arch run under qemu-user through binfmt_misc, which needs root: run it as root"
  ensure_emulation "$host_arch"
  # Unstable's (and testing's) /etc/debian_version ends in "/sid"; its os-release names testing.
  if ! grep -q '/sid$' /etc/debian_version; then
    if [ "$commit" != HEAD ] || [ "$uncommitted" -ne 0 ]; then
      fail "a cross build from outside unstable packs HEAD as committed, in a fresh unstable root: no --commit or --uncommitted"
    fi
    git diff --quiet HEAD -- ||
      fail "tracked files have uncommitted edits ($(git diff --name-only HEAD -- | xargs)): commit them first"
    echo "$SCRIPT_NAME: a cross build is made with unstable's own sbuild: building in a fresh unstable root" >&2
    exec scripts/test-on-debian.sh sid --package --arch "$host_arch"
  fi
fi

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
chmod 755 "$work" # sbuild's and autopkgtest's mapped users read the tarballs
jobs_to_end=()
cleanup() {
  local job
  for job in "${jobs_to_end[@]}"; do kill "$job" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

changelog() { git show "$rev:debian/changelog" | dpkg-parsechangelog -l - "$@"; }
version=$(changelog -S Version)
upstream=${version#*:}
upstream=${upstream%-*}
[ "$upstream" != "$version" ] || fail "debian/changelog's version $version has no Debian revision: the package is not native"
project_version=$(git show "$rev:CMakeLists.txt" | sed -n 's/^project(tovask VERSION \([0-9.]*\).*/\1/p')
[ "$upstream" = "$project_version" ] ||
  fail "debian/changelog's upstream version is '$upstream' but CMakeLists.txt says '$project_version': add a changelog entry (dch -v $project_version-1)"
distribution=$(changelog -S Distribution)
if [ -n "$backport" ]; then
  version=$version~bpo$backport+1
  distribution=$release-backports
fi

out=build/deb/$release
[ "$cross" -eq 0 ] || out=$out-$host_arch
rm -rf "$out"
mkdir -p "$out"
out=$(cd "$out" && pwd)

echo "== the upstream tarball of $upstream"
tag=v$upstream
orig=tovask_$upstream.orig.tar.xz
if git rev-parse --verify --quiet "refs/tags/$tag^{commit}" >/dev/null; then
  git diff --quiet "$tag" "$rev" -- . ':(exclude)debian' ||
    fail "$(git rev-parse --short "$rev") changes the game since $tag ($(git diff --name-only "$tag" "$rev" -- . ':(exclude)debian' | head -n 5 | xargs)…): a new upstream release needs its own version in CMakeLists.txt, its tag and a changelog entry"
  upstream_rev=$tag
else
  echo "$SCRIPT_NAME: no tag $tag yet: the upstream tarball is $(git rev-parse --short "$rev")'s tree, the release as it would be tagged" >&2
  upstream_rev=$rev
fi
# The release's tree but its debian/: the packaging is the Debian revision's, in its own tarball, and
# a later revision's packaging must not sit stale in the upstream tarball.
mkdir "$work/source"
git archive --format=tar --prefix="tovask-$upstream/" "$upstream_rev" -- . ':(exclude)debian' |
  xz --format=xz --threads=1 -6 --check=crc64 >"$work/source/$orig" || fail "git archive of $upstream_rev failed"
echo "$orig from $upstream_rev: sha256 $(sha256sum <"$work/source/$orig" | cut -d' ' -f1)"

echo "== the source package $version ($distribution) of $(git rev-parse --short "$rev")"
tree=$work/source/tovask-$upstream
tar -xJf "$work/source/$orig" -C "$work/source"
git archive "$rev" debian | tar -x -C "$tree" || fail "git archive could not unpack debian/ of $rev"
if [ -n "$backport" ]; then
  # A backport keeps the lintian overrides for its release alone: a paragraph of an overrides file
  # that begins "# Only for sid, trixie: ..." is for those releases, whose lintian raises its tags;
  # another release's lintian would find it unused, or its tags unknown.
  for file in "$tree/debian/source/lintian-overrides" "$tree"/debian/*.lintian-overrides; do
    [ -f "$file" ] || continue
    awk -v release="$release" 'BEGIN { RS = ""; ORS = "\n\n" }
      match($0, /^# Only for [a-z, ]+:/) {
        split(substr($0, 12, RLENGTH - 12), names, /, */)
        keep = 0
        for (i in names) if (names[i] == release) keep = 1
        if (!keep) next
      }
      { print }' "$file" >"$work/overrides"
    sed -i '$d' "$work/overrides"
    cat "$work/overrides" >"$file"
  done
  # What dch --bpo writes, dated after the entry it rebuilds (at the commit's time when that is
  # later), so that the same commit gives the same source package.
  stamp=$(dpkg-parsechangelog -l "$tree/debian/changelog" -S Timestamp)
  committed=$(git show -s --format=%ct "$rev")
  if [ "$committed" -gt "$stamp" ]; then stamp=$committed; else stamp=$((stamp + 1)); fi
  {
    printf 'tovask (%s) %s; urgency=medium\n\n  * Rebuild for %s.\n  * Keep the lintian overrides for %s alone.\n\n -- %s  %s\n\n' \
      "$version" "$distribution" "$distribution" "$release" \
      "$(dpkg-parsechangelog -l "$tree/debian/changelog" -S Maintainer)" "$(LC_ALL=C date -u -R -d "@$stamp")"
    cat "$tree/debian/changelog"
  } >"$work/changelog"
  mv "$work/changelog" "$tree/debian/changelog"
fi
(cd "$work/source" && dpkg-source --build "tovask-$upstream") >"$work/dpkg-source.log" 2>&1 ||
  { cat "$work/dpkg-source.log" >&2; fail "dpkg-source could not build the source package"; }
dsc=tovask_${version#*:}.dsc
sed -n '/^Files:/,/^[^ ]/s/^ [0-9a-f]* [0-9]* //p' "$work/source/$dsc" | while read -r file; do
  cp "$work/source/$file" "$out/"
done
cp "$work/source/$dsc" "$out/"
# The tests that autopkgtest must show as passed: every one debian/tests/control names.
mapfile -t tests < <(sed -n 's/^Tests: *//p' "$tree/debian/tests/control" | tr ', ' '\n\n' | sed '/^$/d')

echo "== mmdebstrap $release: the build's root (buildd) and piuparts' (minbase)"
started=$SECONDS
buildd=$work/$release-buildd.tar
# A .tar.gz: Debian 12's piuparts unpacks its root with tar -z.
minbase=$work/$release-minbase.tar.gz
# Both roots are thrown away after the run, so dpkg need not wait for each file to reach the disk.
if [ "$cross" -eq 0 ]; then
  run_mmdebstrap "$release" "$minbase" --variant=minbase --dpkgopt=force-unsafe-io &
  jobs_to_end+=($!)
fi
run_mmdebstrap "$release" "$buildd" --variant=buildd --dpkgopt=force-unsafe-io
if [ "$cross" -eq 0 ]; then wait "${jobs_to_end[-1]}" || fail "mmdebstrap could not make piuparts' root"; fi
echo "== took $((SECONDS - started)) s"

# perl_list WORD...: the words as a Perl list of strings, for sbuild's configuration.
perl_list() { printf "'%s', " "$@"; }
# The options go in sbuild's configuration, not on its command line: from Debian 13 on, sbuild's
# defaults for a build in a user namespace name a testbed of their own, to which options given on
# the command line are only added.
lintian_options=(--pedantic --display-info --display-experimental
  --fail-on=error,warning,info,pedantic,experimental)
# piuparts' own sources.list and apt settings are those of its root, made by mmdebstrap: the
# mirror, and for unstable a Release file taken past its Valid-Until date. The folder that debconf's
# dpkg-preconfigure keeps for the templates it extracts is no package's: unstable's debconf uses
# the apt-extracttemplates that apt itself now holds, so apt makes it in every root there without
# apt-utils; piuparts 1.6 (Debian 13, unstable) passes it over, Debian 12's 1.1.7 does not.
piuparts_options=(--basetgz="$minbase" --keep-sources-list --distribution="$release"
  --ignore=/var/cache/debconf/tmp.ci/)
autopkgtest_options=(--apt-upgrade -- unshare --release "$release" --tarball "$buildd")
# Root needs no sudo for piuparts; a user goes through sudo.
# sbuild hands piuparts no PATH, and piuparts finds chroot in /usr/sbin.
piuparts_root="\$piuparts_root_args = ['sudo', '--'];"
[ "$(id -u)" -eq 0 ] && piuparts_root="\$piuparts_root_args = ['env', 'PATH=/usr/sbin:/usr/bin:/sbin:/bin'];"
write_sbuild_conf() {
  cat >"$1" <<EOF
\$lintian_require_success = 1;
\$piuparts_require_success = 1;
\$autopkgtest_require_success = 1;
\$lintian_opts = [$(perl_list "${lintian_options[@]}")];
\$piuparts_opts = [$(perl_list "${piuparts_options[@]}")];
\$autopkgtest_opts = [$(perl_list "${autopkgtest_options[@]}")];
\$autopkgtest_root_args = [''];
$piuparts_root
1;
EOF
}
write_sbuild_conf "$work/sbuild.conf"

# A backport's .changes carries the changelog since the release it comes from, as backports' own
# uploads do, and so the unstable entry too.
build_options=()
[ -n "$backport" ] && build_options=(--debbuildopt=-v0)
# A cross build's profile is "cross" alone, and DEB_BUILD_OPTIONS is set, for sbuild otherwise adds
# nocheck to both and the build's tests would not run; it says crossbuildcanrunhostbinaries, which
# tells debhelper that this machine runs the programs built (through qemu-user, set up above).
build_env_options=${DEB_BUILD_OPTIONS-}
if [ "$cross" -eq 1 ]; then
  build_options=(--host="$host_arch" --profiles=cross)
  build_env_options="crossbuildcanrunhostbinaries${build_env_options:+ $build_env_options}"
fi
# sbuild_run LOG OPTION...: sbuild in the build's root, its status on failure.
sbuild_run() {
  local log=$1 status=0
  shift
  (cd "$(dirname "$log")" && DEB_BUILD_OPTIONS=$build_env_options SBUILD_CONFIG=$work/sbuild.conf sbuild --chroot-mode=unshare \
    --chroot="$buildd" --dist="$distribution" --no-apt-upgrade --no-apt-distupgrade --nolog \
    "${build_options[@]}" "$@") >"$log" 2>&1 || status=$?
  return "$status"
}
# show_checks LOG: sbuild's summary, lintian's tags and autopkgtest's and piuparts' results.
show_checks() {
  sed -n '/^| Summary /,$p' "$1" | grep -E '^(Autopkgtest|Build-Time|Lintian|Piuparts|Status|Version):' || true
  sed -n '/^| Run lintian /,/^| Post Build/p' "$1" | grep -E '^(E|W|I|P|X|O|N): ' || true
  grep -E '^[0-9.ms]+ (INFO: PASS: All tests|ERROR: )' "$1" | sed 's/^[0-9.ms]* /piuparts: /' || true
  autopkgtest_results "$1"
}
# judge LOG WHAT CHECK... -- TEST...: fails the script unless every check and test passed.
judge() {
  local log=$1 what=$2 said
  shift 2
  if ! said=$(sbuild_verdict "$log" "$@"); then
    tail -n 40 "$log" >&2
    echo "$said" | sed "s/^/$SCRIPT_NAME: /" >&2
    fail "$what did not pass every check on $release: see $log"
  fi
}

# build_tests_ran LOG: the build's own tests ran and passed, as ctest reports them in the log.
build_tests_ran() {
  grep -E '^[0-9]+% tests passed, 0 tests failed out of [1-9]' "$1" ||
    fail "the build's own tests did not run or did not pass for $host_arch: see $1"
}

if [ "$cross" -eq 1 ]; then
  echo "== sbuild --host=$host_arch and lintian in $release, the build's tests under qemu-user"
  started=$SECONDS
  status=0
  sbuild_run "$out/sbuild.log" --run-lintian --no-run-piuparts --no-run-autopkgtest "$out/$dsc" || status=$?
  echo "== took $((SECONDS - started)) s (sbuild's status $status)"
  show_checks "$out/sbuild.log"
  judge "$out/sbuild.log" "the cross build for $host_arch" Lintian --
  build_tests_ran "$out/sbuild.log"
else
  echo "== sbuild, lintian, piuparts and autopkgtest in $release"
  started=$SECONDS
  status=0
  sbuild_run "$out/sbuild.log" --run-lintian --run-piuparts --run-autopkgtest "$out/$dsc" || status=$?
  echo "== took $((SECONDS - started)) s (sbuild's status $status)"
  show_checks "$out/sbuild.log"
  judge "$out/sbuild.log" "the build" Lintian Piuparts Autopkgtest -- "${tests[@]}"
fi

if [ "$cross" -eq 1 ]; then
  echo "== blhc on the build's log, of $release"
else
  echo "== blhc on the build's log, of $release, beside a binNMU's build and autopkgtest"
fi
started=$SECONDS
# blhc of the release runs in a root of its own that only reads the log, never in the build's. It
# judges the flags of the architecture the package is built for, which a cross build's log does
# not name where blhc looks (it would ask an arm64 build for amd64's -fcf-protection).
# CMake prints "[ 34%] Building CXX object ..." before each compile's command; in a parallel build
# the command may come more lines later than blhc looks (as many as the build's jobs), and blhc
# would call the build silent. Those lines hold no command and are passed over; every compile's
# command is still judged, and a build that hid them all would show blhc none.
blhc_options="--ignore-line='\[[0-9 ]+%\] Building (C|CXX) object .*'"
[ "$cross" -eq 0 ] || blhc_options="$blhc_options --arch=$host_arch"
run_mmdebstrap "$release" /dev/null --variant=apt --include=blhc \
  --customize-hook="upload $out/sbuild.log /tmp/sbuild.log" \
  --customize-hook='chroot "$1" sh -c "blhc --version; blhc --all --debian '"$blhc_options"' /tmp/sbuild.log > /tmp/blhc.txt 2>&1; echo \$? > /tmp/blhc.status"' \
  --customize-hook="download /tmp/blhc.txt $out/blhc.txt" \
  --customize-hook="download /tmp/blhc.status $work/blhc.status" &
jobs_to_end+=($!)
blhc_job=$!

# A binNMU is rebuilt natively, where autopkgtest can test it.
if [ "$cross" -eq 0 ]; then
  mkdir "$out/binnmu"
  cp "$out/$dsc" "$out/binnmu/"
  sed -n '/^Files:/,/^[^ ]/s/^ [0-9a-f]* [0-9]* //p' "$out/$dsc" | while read -r file; do
    cp "$out/$file" "$out/binnmu/"
  done
  status=0
  # The rebuild's changelog entry is dated after the package's, as a build daemon's would be.
  sbuild_run "$out/binnmu/sbuild.log" --binNMU=1 --make-binNMU="Rebuild to test the package after a binNMU." \
    --binNMU-timestamp="$(LC_ALL=C date -u -R -d "@$(($(dpkg-parsechangelog -l "$tree/debian/changelog" -S Timestamp) + 1))")" \
    --maintainer="$(dpkg-parsechangelog -l "$tree/debian/changelog" -S Maintainer)" \
    --no-run-lintian --no-run-piuparts --run-autopkgtest "$out/binnmu/$dsc" || status=$?
  echo "== the binNMU (sbuild's status $status):"
  show_checks "$out/binnmu/sbuild.log"
  judge "$out/binnmu/sbuild.log" "the binNMU" Autopkgtest -- "${tests[@]}"
fi

wait "$blhc_job" || fail "mmdebstrap could not make blhc's root"
echo "== took $((SECONDS - started)) s"
blhc_status=$(cat "$work/blhc.status")
echo "blhc --all --debian $blhc_options, status $blhc_status: $(wc -l <"$out/blhc.txt") lines"
cat "$out/blhc.txt"
[ "$blhc_status" -eq 0 ] && [ ! -s "$out/blhc.txt" ] ||
  fail "blhc finds compiles or links without the hardening flags (status $blhc_status): see $out/blhc.txt"

if [ "$cross" -eq 1 ]; then
  ls -1 "$out"/*.deb
  echo "$SCRIPT_NAME: $version for $distribution cross-built for $host_arch in $release, its own tests passed under qemu-user, and lintian and blhc passed"
  exit 0
fi
ls -1 "$out"/*.deb "$out"/binnmu/*.deb
echo "$SCRIPT_NAME: $version for $distribution built in $release, and lintian, piuparts, autopkgtest (after a binNMU too) and blhc passed"
