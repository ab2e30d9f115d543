# SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash

# Sourced by the tests that read the metainfo, which set HOMEPAGE_URL and SCREENSHOT_URL to the
# addresses the build was configured with, each empty when none, and exit with $failed:
#   fail MESSAGE                      tells a failure, and the test goes on to find more;
#   appstream_validate COMMAND FILE   appstreamcli COMMAND (validate or validate-tree) on FILE fails
#                                     on every issue it does not let pass;
#   check_addresses METAINFO          the addresses given are there, and the others' elements not.

# The test exits with $failed, once it has found all it can.
# shellcheck disable=SC2034
failed=0
fail() {
  echo "FAIL: $*" >&2
  failed=1
}

# A software centre shows what the validator finds, so every issue it reports fails, whatever its
# severity and whether or not this appstreamcli's status says so. Two kinds pass, each by its exact
# tag, and the test says which and why:
# - the infos that the first word of the summary and of the description has no capital: the
#   untranslated texts are Japanese, which has no capitals;
# - the warning of AppStream 1.0 that the metainfo has no home page, when the build was given none:
#   only a packager knows where the game's home page is, and a made-up one is worse than none.
appstream_version=$(appstreamcli --version | sed -n 's/^AppStream version: *//p')
let_pass() {
  local severity=$1 tag=$2
  case $severity:$tag in
    I:summary-first-word-not-capitalized | I:description-first-word-not-capitalized)
      echo "the untranslated text is Japanese, which has no capital letters"
      ;;
    [IW]:url-homepage-missing)
      [ -z "$HOMEPAGE_URL" ] || return 1
      echo "the build was given no home page (TOVASK_HOMEPAGE_URL)"
      ;;
    *) return 1 ;;
  esac
}
appstream_validate() {
  local report line severity location tag hint why status=0 issues=0
  echo "appstreamcli $1 (AppStream $appstream_version):"
  # appstreamcli fails on a warning, even one let pass below: its status alone decides nothing,
  # but a failure with no issue to read is one.
  report=$(appstreamcli "$1" --no-net --pedantic "$2") || status=$?
  echo "$report"
  # An issue reads "S: LOCATION: TAG[ HINT]", S being E, W, I or P.
  while read -r line; do
    if ! [[ $line =~ ^([EWIP]):\ ([^\ ]+):\ ([^\ ]+)(\ (.*))?$ ]]; then
      # A report in a form this does not read could hide an issue.
      [[ $line =~ ^[EWIP]: ]] && fail "cannot read the validator's line: $line"
      continue
    fi
    issues=$((issues + 1))
    severity=${BASH_REMATCH[1]}
    location=${BASH_REMATCH[2]}
    tag=${BASH_REMATCH[3]}
    hint=${BASH_REMATCH[5]}
    if why=$(let_pass "$severity" "$tag"); then
      echo "let pass: $tag${hint:+ $hint} at $location, for $why"
    else
      fail "appstreamcli $1 reports of $2: $line"
    fi
  done <<<"$report"
  [ "$status" -eq 0 ] || [ "$issues" -gt 0 ] ||
    fail "appstreamcli $1 rejects $2 (status $status) and names no issue"
}

# A software centre shows whatever address the metainfo gives: a made-up one, or an empty element,
# would send a player nowhere.
check_addresses() {
  local metainfo=$1
  if grep -n 'example\.org' "$metainfo"; then
    fail "the metainfo gives a placeholder address"
  fi
  if grep -nE '<(url|image)[^>]*(/>|>[[:space:]]*</(url|image)>)' "$metainfo"; then
    fail "the metainfo has an empty address"
  fi
  if [ -n "$HOMEPAGE_URL" ]; then
    grep -qF "<url type=\"homepage\">$HOMEPAGE_URL</url>" "$metainfo" ||
      fail "the metainfo does not give the home page $HOMEPAGE_URL"
  elif grep -q '<url type="homepage"' "$metainfo"; then
    fail "the metainfo names a home page, though the build was given none"
  fi
  if [ -n "$SCREENSHOT_URL" ]; then
    grep -qF "<image>$SCREENSHOT_URL</image>" "$metainfo" ||
      fail "the metainfo does not give the screenshot $SCREENSHOT_URL"
  elif grep -q '<screenshots' "$metainfo"; then
    fail "the metainfo has screenshots, though the build was given no address of one"
  fi
}
