#!/bin/sh
# SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
# SPDX-License-Identifier: GPL-3.0-or-later

# The version has one source, the project's line in CMakeLists.txt, which hands it in here; the
# latest entry of the Debian changelog must be a Debian revision of it (1.0.0-1 of 1.0.0), and the
# man page's header must name it.
#   version_test.sh SOURCE_DIR VERSION
set -eu
source_dir=$1
version=$2
failed=0

changelog=$(sed -n '1s/^tovask (\([^)]*\)).*/\1/p' "$source_dir/debian/changelog")
upstream=${changelog#*:}
upstream=${upstream%-*}
if [ "$upstream" = "$changelog" ] || [ "$upstream" != "$version" ]; then
  echo "FAIL: debian/changelog says '$changelog', not a Debian revision of $version: add an entry (dch -v $version-1)" >&2
  failed=1
fi
if ! grep -q "^\.TH TOVASK 6 [0-9-]* \"tovask $version\"" "$source_dir/data/tovask.6"; then
  echo "FAIL: the .TH line of data/tovask.6 does not name tovask $version" >&2
  failed=1
fi
[ "$failed" -eq 0 ] && echo "debian/changelog and data/tovask.6 name version $version"
exit "$failed"
