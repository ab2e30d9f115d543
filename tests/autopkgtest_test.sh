#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
# SPDX-License-Identifier: GPL-3.0-or-later

# The package's test of the game's window (debian/tests/game-window), run here on the game just
# built, passes; and it fails, saying why, on a program that opens no window.
#   autopkgtest_test.sh SOURCE_DIR GAME
set -uo pipefail
source_dir=$1
game=$2
failed=0

# name|program|a line the test must say|its status
cases=("the game|$game|SIGTERM ends the game with status 0|0"
  "a program that ends with no window|/bin/true|FAIL: the game ended before its window appeared|1")
for row in "${cases[@]}"; do
  IFS='|' read -r name program last expected <<<"$row"
  said=$(sh "$source_dir/debian/tests/game-window" "$program" 2>&1)
  status=$?
  echo "$said" | sed "s/^/$name: /"
  if [ "$status" -ne "$expected" ] || ! grep -qxF -- "$last" <<<"$said"; then
    echo "FAIL: $name: status $status, where $expected and the line '$last' were due"
    failed=1
  fi
done
exit "$failed"
