# shellcheck shell=bash
# SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
# SPDX-License-Identifier: GPL-3.0-or-later

# What a build by sbuild proved, read from its own log. Sourced by scripts/package.sh:
#   sbuild_verdict LOG CHECK... -- TEST...
# CHECK is each line of sbuild's summary that must say "pass" (or, for lintian from sbuild 0.91 on,
# "successful"): Lintian, Piuparts, Autopkgtest (the build's "Status: successful" is always due). TEST is each test of debian/tests/control, which
# autopkgtest's own summary must show as PASS. Prints one line for each fault and returns 1 when
# there is one.
#
# sbuild's exit status does not tell: it counts a lintian it could not install as no failure
# ("Lintian: error"), and autopkgtest's statuses 2 (a test skipped) and 8 (no test at all) as a
# pass. So every check must have run and passed, and every test too.

# summary_field LOG NAME: the value of NAME in the summary at the end of sbuild's log.
summary_field() {
  sed -n '/^| Summary /,$p' "$1" | sed -n "s/^$2: //p" | tail -n 1
}

# autopkgtest_results LOG: the lines of autopkgtest's closing summary, "TEST RESULT [DETAIL]".
autopkgtest_results() {
  sed -n '/^autopkgtest \[[0-9:]*\]: @@@@* summary$/,/^$/p' "$1" | sed '1d;/^$/d'
}

sbuild_verdict() {
  local log=$1 faults=0 value test results
  shift
  [ -f "$log" ] || { echo "no log of sbuild at $log"; return 1; }
  value=$(summary_field "$log" Status)
  [ "$value" = successful ] || { echo "sbuild's Status: ${value:-none}, not successful"; faults=1; }
  while [ $# -gt 0 ] && [ "$1" != -- ]; do
    value=$(summary_field "$log" "$1")
    case $value in
      pass | successful) ;;
      *) echo "sbuild's $1: ${value:-did not run}, not pass"; faults=1 ;;
    esac
    shift
  done
  if [ "${1:-}" = -- ]; then shift; fi
  results=$(autopkgtest_results "$log")
  for test in "$@"; do
    value=$(awk -v test="$test" '$1 == test { print $2; exit }' <<<"$results")
    [ "$value" = PASS ] || { echo "autopkgtest's $test: ${value:-did not run}, not PASS"; faults=1; }
  done
  value=$(awk 'NF && $2 != "PASS" { print $1 ": " $2 }' <<<"$results" | paste -sd, -)
  [ -z "$value" ] || { echo "autopkgtest reports more than passes: $value"; faults=1; }
  return "$faults"
}
