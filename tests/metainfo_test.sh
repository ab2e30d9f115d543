#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
# SPDX-License-Identifier: GPL-3.0-or-later

# The metainfo gives the addresses a packager configures and no other, and names the developer in
# the form this release's AppStream reads. Configures the source in scratch build directories, with
# and without addresses and with each form of the developer chosen, and reads the metainfo each
# writes.
#   metainfo_test.sh CMAKE SOURCE_DIR
set -euo pipefail
# shellcheck source=tests/metainfo_checks.sh
. "$(dirname "$0")/metainfo_checks.sh"

cmake=$1
source=$2
app_id=org.tovask.tovask
developer='Seed 962dcda1 maintainers'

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

# The form the metainfo takes when none is chosen is the one this AppStream reads.
if [ "${appstream_version%%.*}" -ge 1 ]; then
  readable=developer
else
  readable=developer_name
fi
echo "AppStream $appstream_version reads <$readable>"

# Each configuration: its addresses, then its choice of the developer's form (none: detected).
home=https://tovask.test/
shot=https://tovask.test/screenshot.png
for configuration in "$home $shot -" "- - -" "$home - developer_name" "- $shot developer"; do
  read -r HOMEPAGE_URL SCREENSHOT_URL form <<<"$configuration"
  [ "$HOMEPAGE_URL" = - ] && HOMEPAGE_URL=
  [ "$SCREENSHOT_URL" = - ] && SCREENSHOT_URL=
  [ "$form" = - ] && form=
  echo "== home page '$HOMEPAGE_URL', screenshot '$SCREENSHOT_URL'," \
    "developer form '${form:-detected}'"
  configure "${form:-detected}${HOMEPAGE_URL:+-homepage}${SCREENSHOT_URL:+-screenshot}" \
    -DTOVASK_HOMEPAGE_URL="$HOMEPAGE_URL" -DTOVASK_SCREENSHOT_URL="$SCREENSHOT_URL" \
    -DTOVASK_APPSTREAM_DEVELOPER="$form"
  [ -f "$metainfo" ] || { fail "no metainfo written"; continue; }
  check_addresses "$metainfo"
  expected=${form:-$readable}
  if [ "$expected" = developer ]; then
    tr -d '\n' <"$metainfo" |
      grep -qE "<developer id=\"org\.tovask\"> *<name>$developer</name> *</developer>" ||
      fail "the metainfo does not name the developer in <developer id=\"org.tovask\"><name>"
  else
    grep -qF "<developer_name>$developer</developer_name>" "$metainfo" ||
      fail "the metainfo does not name the developer in <developer_name>"
  fi
  [ "$(grep -c '<developer' "$metainfo")" = 1 ] ||
    fail "the metainfo names the developer more than once"
  # The form this AppStream reads passes its validator; the other is there for another release.
  if [ "$expected" = "$readable" ]; then appstream_validate validate "$metainfo"; fi
done

# The form detected does not hang on the language the build runs in, though appstreamcli
# translates the line that gives its version.
echo "== developer form detected, configured in French"
LANGUAGE=fr LC_ALL=C.UTF-8 configure detected-french
grep -q "<$readable[ >]" "$metainfo" ||
  fail "configured in French, the metainfo names the developer in another form than <$readable>"

exit "$failed"
