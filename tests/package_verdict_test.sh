#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
# SPDX-License-Identifier: GPL-3.0-or-later

# package.sh fails unless sbuild's own log shows every check run and passed: a lintian that could
# not be installed, a skipped or missing autopkgtest, or a piuparts that failed or never ran fails
# it, though sbuild itself exits 0 for the first two.
#   package_verdict_test.sh SOURCE_DIR
set -uo pipefail
source_dir=$1
# shellcheck source=../scripts/sbuild-verdict.sh
. "$source_dir/scripts/sbuild-verdict.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# sbuild_log STATUS LINTIAN PIUPARTS AUTOPKGTEST RESULT...: the end of a log of sbuild's, as sbuild
# 0.85 (Debian 12) to 0.91 (unstable) write it; an empty field is a line sbuild left out, RESULT autopkgtest's summary.
sbuild_log() {
  local status=$1 lintian=$2 piuparts=$3 autopkgtest=$4
  shift 4
  echo "autopkgtest [12:00:00]: @@@@@@@@@@@@@@@@@@@@ summary"
  printf '%s\n' "$@"
  echo
  echo "+------------------------------------------------------------------------------+"
  echo "| Summary                                                                      |"
  echo "+------------------------------------------------------------------------------+"
  echo
  [ -z "$autopkgtest" ] || echo "Autopkgtest: $autopkgtest"
  echo "Build Architecture: amd64"
  [ -z "$lintian" ] || echo "Lintian: $lintian"
  [ -z "$piuparts" ] || echo "Piuparts: $piuparts"
  echo "Status: $status"
}

passed=("command-line PASS (superficial)" "game-window PASS" "desktop-metadata PASS")
# name|expected verdict|status|lintian|piuparts|autopkgtest|the summary's lines, ; between
cases=(
  "every check passed|0|successful|pass|pass|pass|${passed[0]};${passed[1]};${passed[2]}"
  "lintian passed, as sbuild 0.91 says|0|successful|successful|pass|pass|${passed[0]};${passed[1]};${passed[2]}"
  "lintian could not be installed|1|successful|error|pass|pass|${passed[0]};${passed[1]};${passed[2]}"
  "lintian found tags, as sbuild 0.91 says|1|failed|failed - policy violation (worst tag: W)|pass|pass|${passed[0]};${passed[1]};${passed[2]}"
  "lintian found tags|1|failed|fail|pass|pass|${passed[0]};${passed[1]};${passed[2]}"
  "lintian never ran|1|successful||pass|pass|${passed[0]};${passed[1]};${passed[2]}"
  "piuparts failed|1|failed|pass|fail|pass|${passed[0]};${passed[1]};${passed[2]}"
  "piuparts never ran|1|successful|pass||pass|${passed[0]};${passed[1]};${passed[2]}"
  "a test skipped, autopkgtest's status 2|1|successful|pass|pass|pass|${passed[0]};game-window SKIP Test needs root;${passed[2]}"
  "no test, autopkgtest's status 8|1|successful|pass|pass|no tests|"
  "a test missing from the summary|1|successful|pass|pass|pass|${passed[0]};${passed[2]}"
  "a test failed|1|failed|pass|pass|fail|${passed[0]};game-window FAIL non-zero exit status 1;${passed[2]}"
  "the build failed|1|failed|||||"
)
failed=0
for row in "${cases[@]}"; do
  IFS='|' read -r name expected status lintian piuparts autopkgtest results <<<"$row"
  IFS=';' read -r -a lines <<<"$results"
  sbuild_log "$status" "$lintian" "$piuparts" "$autopkgtest" "${lines[@]}" >"$work/sbuild.log"
  verdict=0
  said=$(sbuild_verdict "$work/sbuild.log" Lintian Piuparts Autopkgtest -- command-line game-window desktop-metadata) ||
    verdict=$?
  echo "$name: verdict $verdict${said:+: $(echo "$said" | paste -sd';' -)}"
  [ "$verdict" -eq "$expected" ] || { echo "FAIL: $name: verdict $verdict, where $expected was due"; failed=1; }
done
exit "$failed"
