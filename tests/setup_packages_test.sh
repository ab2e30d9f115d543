#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
# SPDX-License-Identifier: GPL-3.0-or-later

# The set-up says in one line what keeps a package from being installed, and shows apt-get's own
# output only when apt-get fails: a sudo that can only ask for a password with no terminal to ask
# on, no sudo, no dpkg, a failed install, and the quiet installs as root and through sudo.
#   setup_packages_test.sh SOURCE_DIR
set -uo pipefail
source_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The commands ensure_packages runs, each a stub that does what the case asks of it through the
# files in $work: installed (the packages dpkg knows), uid, sudo (nopasswd or password), apt (ok or
# fails). Only the tools it needs besides are on its PATH, so that the machine's own sudo, apt-get
# and dpkg never run.
stubs=$work/bin
mkdir "$stubs"
for tool in env xargs mktemp tail rm cat echo grep seq true; do ln -s "$(type -P "$tool")" "$stubs/$tool"; done
cat >"$stubs/dpkg-query" <<'STUB'
#!/bin/bash
package=${!#}
grep -qx "$package" "$STUB_STATE/installed" && printf installed || printf not-installed
STUB
cat >"$stubs/id" <<'STUB'
#!/bin/bash
cat "$STUB_STATE/uid"
STUB
cat >"$stubs/sudo" <<'STUB'
#!/bin/bash
if [ "$(cat "$STUB_STATE/sudo")" = password ]; then
  echo "sudo: a terminal is required to read the password; either use the -S option to read from standard input or configure an askpass helper" >&2
  echo "sudo: a password is required" >&2
  exit 1
fi
[ "$1" = -n ] && shift
exec "$@"
STUB
cat >"$stubs/apt-get" <<'STUB'
#!/bin/bash
for line in $(seq 40); do echo "Unpacking package $line ..."; done
echo 'invoke-rc.d: initscript dbus, action "reload" failed.' >&2
[ "$1" = update ] && exit 0
if [ "$(cat "$STUB_STATE/apt")" = fails ]; then
  echo "E: Unable to locate package ${!#}"
  exit 100
fi
echo "${!#}" >>"$STUB_STATE/installed"
STUB
chmod +x "$stubs"/dpkg-query "$stubs"/id "$stubs"/sudo "$stubs"/apt-get

# name|uid|sudo (nopasswd, password, none)|apt (ok, fails)|installed|exit status|lines on stderr|what the last line says
cases=(
  "nothing missing: nothing said|1000|password|ok|wmctrl|0|0|"
  "as root: installs, saying so in one line|0|none|ok||0|1|installing wmctrl"
  "sudo without a password: installs, saying so in one line|1000|nopasswd|ok||0|1|installing wmctrl"
  "sudo asks, no terminal: one line saying what to run|1000|password|ok||1|1|cannot be used without asking for a password, with no terminal to ask on: run: sudo apt-get install wmctrl"
  "no sudo: one line saying to run it as root|1000|none|ok||1|1|as root, run: apt-get install wmctrl"
  "apt-get fails: its output's end, then one line naming its log|0|none|fails||1|22|apt-get could not install wmctrl (its log: $work/tmp/tovask-apt-get."
  "no dpkg: one line saying what to install|1000|none|ok||1|1|this machine has no dpkg; install by hand: wmctrl"
)

failures=0
for row in "${cases[@]}"; do
  IFS='|' read -r name uid sudo apt installed want_status want_lines want_says <<<"$row"
  state=$work/state
  rm -rf "$state" "$work/tmp"
  mkdir -p "$state" "$work/tmp"
  echo "$uid" >"$state/uid"
  echo "$sudo" >"$state/sudo"
  echo "$apt" >"$state/apt"
  printf '%s\n' "$installed" >"$state/installed"
  path=$stubs
  if [ "$sudo" = none ] || [[ $name == "no dpkg"* ]]; then
    rm -rf "$work/bin-less" && cp -a "$stubs" "$work/bin-less" && path=$work/bin-less
    [ "$sudo" = none ] && rm "$path/sudo"
    [[ $name == "no dpkg"* ]] && rm "$path/dpkg-query"
  fi
  # setsid: no controlling terminal, as under CI or an IDE.
  # shellcheck disable=SC2016
  setsid -w env -i PATH="$path" STUB_STATE="$state" TMPDIR="$work/tmp" BASH="$BASH" \
    "$BASH" -c '. "$1"; SCRIPT_NAME=test.sh; ensure_packages wmctrl' bash "$source_dir/scripts/setup.sh" \
    </dev/null >"$work/stdout" 2>"$work/stderr"
  status=$?
  lines=$(wc -l <"$work/stderr")
  last=$(tail -n 1 "$work/stderr")
  left=$(ls "$work/tmp")
  problem=
  if [ "$status" -ne "$want_status" ]; then problem="exit status $status, not $want_status"
  elif [ "$lines" -ne "$want_lines" ]; then problem="$lines lines, not $want_lines"
  elif [[ $last != *"$want_says"* ]]; then problem="the last line does not say: $want_says"
  elif [ "$want_status" -eq 0 ] && [ -n "$left" ]; then problem="left behind: $left"
  elif [ -s "$work/stdout" ]; then problem="printed on standard output"
  fi
  if [ -n "$problem" ]; then
    echo "FAIL $name: $problem"
    sed 's/^/  | /' "$work/stderr"
    failures=$((failures + 1))
  else
    echo "ok   $name"
  fi
done
[ "$failures" -eq 0 ]
