#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
# SPDX-License-Identifier: GPL-3.0-or-later

# The metainfo gives the addresses a packager configures and no other. Configures the source in
# scratch build directories, with and without addresses, and reads the metainfo each writes.
#   metainfo_test.sh CMAKE SOURCE_DIR
set -euo pipefail
# shellcheck source=tests/metainfo_checks.sh
. "$(dirname "$0")/metainfo_checks.sh"

cmake=$1
source=$2
app_id=org.tovask.tovask

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# configure NAME [CMAKE_OPTION...]: configures a build of its own, and sets metainfo to the path of
# the metainfo it writes.
configure() {
  local dir=$scratch/$1
  shift
  metainfo=$dir/$app_id.metainfo.xml
  "$cmake" -S "$source" -B "$dir" -DTOVASK_BUILD_TESTS=OFF "$@" >"$dir.log" 2>&1 ||
    { cat "$dir.log" >&2; fail "cmake cannot configure $*"; }
}

# Each configuration: its addresses.
for configuration in "https://tovask.test/ https://tovask.test/screenshot.png" "- -" \
  "https://tovask.test/ -" "- https://tovask.test/screenshot.png"; do
  read -r HOMEPAGE_URL SCREENSHOT_URL <<<"$configuration"
  [ "$HOMEPAGE_URL" = - ] && HOMEPAGE_URL=
  [ "$SCREENSHOT_URL" = - ] && SCREENSHOT_URL=
  echo "== home page '$HOMEPAGE_URL', screenshot '$SCREENSHOT_URL'"
  configure "build${HOMEPAGE_URL:+-homepage}${SCREENSHOT_URL:+-screenshot}" \
    -DTOVASK_HOMEPAGE_URL="$HOMEPAGE_URL" -DTOVASK_SCREENSHOT_URL="$SCREENSHOT_URL"
  [ -f "$metainfo" ] || { fail "no metainfo written"; continue; }
  check_addresses "$metainfo"
  appstream_validate validate "$metainfo"
done

exit "$failed"
