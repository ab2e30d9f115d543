#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the game's Debian package from a copy of this tree and checks it with lintian:
#   scripts/package.sh
# Leaves tovask_<version>_amd64.deb, the source package (.dsc and .tar.xz) and their .buildinfo and
# .changes in build/deb/, so that the source tree and its parent stay clean. The source package is
# built too so that lintian reads debian/ (control, rules, the Standards-Version) as well as the
# .deb. Works on Debian 12 and 13 alike, the package built on each depending on that release's
# libraries. Installs the packaging tools it needs; it is not part of ./test.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
SCRIPT_NAME=package.sh
. scripts/setup.sh

ensure_packages "${PACKAGE_PACKAGES[@]}"

# The package's version is the project's: debian/changelog must follow CMakeLists.txt.
project_version=$(sed -n 's/^project(tovask VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
package_version=$(dpkg-parsechangelog -S Version)
[ "$project_version" = "$package_version" ] ||
  fail "debian/changelog says $package_version but CMakeLists.txt says $project_version: add a changelog entry (dch -v $project_version)"

out=build/deb
source_copy=$out/tovask-$package_version
rm -rf "$out"
mkdir -p "$source_copy"
# dpkg-buildpackage writes into the tree it builds and puts the packages beside it; a copy of the
# tree without its builds keeps both out of the way.
tar -c --exclude=./build --exclude=./.git --exclude=./.cache . | tar -x -C "$source_copy"

echo "$SCRIPT_NAME: building in $source_copy" >&2
(cd "$source_copy" && dpkg-buildpackage -us -uc) >"$out/build.log" 2>&1 ||
  fail "dpkg-buildpackage failed: see $out/build.log"
rm -rf "$source_copy"

changes=$out/tovask_${package_version}_$(dpkg-architecture -q DEB_HOST_ARCH).changes
echo "$SCRIPT_NAME: $(lintian --version) on $(. /etc/os-release && echo "$PRETTY_NAME"): $changes" >&2
lintian --info --display-info --fail-on error,warning "$changes" ||
  fail "lintian reports errors or warnings (see above)"
ls -1 "$out"/*.deb
