#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the build in BUILD_DIR into a scratch DESTDIR under the prefix /usr, lists what was
# installed, checks it is exactly what a desktop needs, validates the launcher and the metainfo as
# a packager's tools would, and composes a distribution's catalog from it.
#   install_test.sh CMAKE BUILD_DIR
set -euo pipefail
# shellcheck source=tests/metainfo_checks.sh
. "$(dirname "$0")/metainfo_checks.sh"

cmake=$1
build=$2
prefix=/usr
app_id=org.tovask.tovask

destdir=$(mktemp -d)
composed=$(mktemp -d)
trap 'rm -rf "$destdir" "$composed"' EXIT

DESTDIR=$destdir "$cmake" --install "$build" --prefix "$prefix" >/dev/null

echo "installed:"
installed=$(cd "$destdir" && find . -type f -printf '/%P\n' | sort)
echo "$installed"

expected=$(sort <<LIST
$prefix/bin/tovask
$prefix/share/applications/$app_id.desktop
$prefix/share/icons/hicolor/16x16/apps/tovask.png
$prefix/share/icons/hicolor/32x32/apps/tovask.png
$prefix/share/icons/hicolor/48x48/apps/tovask.png
$prefix/share/icons/hicolor/64x64/apps/tovask.png
$prefix/share/icons/hicolor/128x128/apps/tovask.png
$prefix/share/icons/hicolor/256x256/apps/tovask.png
$prefix/share/icons/hicolor/scalable/apps/tovask.svg
$prefix/share/metainfo/$app_id.metainfo.xml
$prefix/share/man/man6/tovask.6
LIST
)
[ "$installed" = "$expected" ] ||
  fail "installed files differ from the expected ones:"$'\n'"$(diff <(echo "$expected") <(echo "$installed"))"

[ -x "$destdir$prefix/bin/tovask" ] || fail "the game is not executable"

# A PNG's width and height are the big-endian words at bytes 16 and 20.
png_size() {
  od -An -tu1 -j16 -N8 "$1" |
    awk '{ printf "%dx%d", $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8 }'
}
for size in 16x16 32x32 48x48 64x64 128x128 256x256; do
  icon=$destdir$prefix/share/icons/hicolor/$size/apps/tovask.png
  [ -f "$icon" ] || continue
  actual=$(png_size "$icon")
  [ "$actual" = "$size" ] || fail "the $size icon is $actual"
done

desktop=$destdir$prefix/share/applications/$app_id.desktop
grep -qx 'Icon=tovask' "$desktop" || fail "the launcher names another icon"
grep -qx 'Exec=tovask' "$desktop" || fail "the launcher starts another program"
echo "desktop-file-validate:"
desktop-file-validate "$desktop" || fail "desktop-file-validate rejects the launcher"

metainfo=$destdir$prefix/share/metainfo/$app_id.metainfo.xml
HOMEPAGE_URL=$(sed -n 's/^TOVASK_HOMEPAGE_URL:STRING=//p' "$build/CMakeCache.txt")
SCREENSHOT_URL=$(sed -n 's/^TOVASK_SCREENSHOT_URL:STRING=//p' "$build/CMakeCache.txt")
appstream_validate validate "$metainfo"
appstream_validate validate-tree "$destdir$prefix"
check_addresses "$metainfo"
if grep -rl 'example\.org' "$destdir"; then
  fail "a placeholder address is installed"
fi
# A distribution's catalog is composed from the installed tree, and a software centre shows the
# icon that the composer takes from it, at 64 and 128 pixels: any hint of it about the icon (none
# found of a size it takes, one scaled up) leaves the game without an icon there, or a blurred one.
# Its other hints are the validator's, which the lines above judge.
echo "appstreamcli compose:"
appstreamcli compose --no-net --prefix="$prefix" --origin=tovask --result-root="$composed/result" \
  --hints-dir="$composed/hints" "$destdir" || fail "appstreamcli compose fails on the installed tree"
hints=$composed/hints/tovask.hints.yaml
if [ -f "$hints" ]; then
  # The report's last part names each hint as "- tag: TAG" under the component.
  while read -r tag; do
    echo "compose hint: $tag"
    if [[ $tag == *icon* ]]; then
      fail "appstreamcli compose hints of the icon: $tag"
    fi
  done < <(sed -n 's/^ *- tag: *//p' "$hints")
else
  fail "appstreamcli compose wrote no report of hints"
fi
# The developer's name reaches the catalog only in the form this AppStream reads: <developer> from
# 1.0 on, <developer_name> before.
catalog=$(find "$composed/result" -name 'tovask.xml.gz')
if [ -z "$catalog" ]; then
  fail "appstreamcli compose wrote no catalog"
else
  # The catalog names each icon it took, in the format this AppStream stores them: PNG up to 1.0,
  # JPEG XL from 1.2 on. A software centre finds the file by that name in the folder of its size.
  for size in 64 128; do
    icon=$(zcat "$catalog" |
      sed -n "s|.*<icon type=\"cached\" width=\"$size\" height=\"$size\">\([^<]*\)</icon>.*|\1|p")
    if [ -z "$icon" ]; then
      fail "appstreamcli compose took no ${size}x$size icon for the catalog"
    elif [ ! -f "$composed/result$prefix/share/swcatalog/icons/tovask/${size}x$size/$icon" ]; then
      fail "the catalog names the ${size}x$size icon $icon, which compose did not write"
    else
      echo "the catalog's ${size}x$size icon: $icon"
    fi
  done
  echo "the catalog's developer:" "$(zcat "$catalog" | grep -E '<developer|Seed 962dcda1')"
  zcat "$catalog" | grep -q 'Seed 962dcda1 maintainers' ||
    fail "the composed catalog names no developer: AppStream $appstream_version did not read it"
fi

grep -q '<project_license>GPL-3.0-or-later</project_license>' "$metainfo" ||
  fail "the metainfo does not name the game's licence, GPL-3.0-or-later"

exit "$failed"
