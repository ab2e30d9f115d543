#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
# SPDX-License-Identifier: GPL-3.0-or-later

# Guards against a Debian root made from another vendor's archive: apt_mirror of
# scripts/debian-root.sh must give the Debian mirror apt is set up with, whatever other sources sort
# before it, and run_mmdebstrap must stop in one line when apt knows none. Each case is an apt
# configuration of its own (APT_CONFIG, with its own sources and fetched lists); this machine's
# /etc/apt is only read, for the apt.conf.d it always holds.
#   apt_mirror_test.sh
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
SCRIPT_NAME=apt_mirror_test.sh
. "$here/../scripts/setup.sh"
. "$here/../scripts/debian-root.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# fetched SITE SUITE ORIGIN LABEL: what apt-get update leaves for a source: its Release file (not
# signed: indextargets reads it as it is) and its amd64 Packages index.
fetched() {
  local name
  name=$(echo "$1/dists/$2" | sed 's|^[a-z]*://||; s|/|_|g')
  printf 'Origin: %s\nLabel: %s\nSuite: %s\nCodename: %s\n' "$3" "$4" "$2" "$2" >"$lists/${name}_InRelease"
  : >"$lists/${name}_main_binary-amd64_Packages"
}

# One apt configuration per case, the machine's architecture fixed so that the lists' names are.
new_apt() {
  apt=$work/$1
  lists=$apt/lists
  mkdir -p "$apt/sources.list.d" "$lists/partial"
  : >"$apt/sources.list"
  cat >"$apt/apt.conf" <<CONF
APT::Architecture "amd64";
APT::Architectures { "amd64"; };
Dir::Etc::sourcelist "$apt/sources.list";
Dir::Etc::sourceparts "$apt/sources.list.d";
Dir::State::lists "$lists/";
Dir::Cache "$apt/cache/";
CONF
  mkdir -p "$apt/cache"
}

debian=http://deb.debian.org/debian
vendor=https://packages.cloud.google.com/apt
case_vendor_first() {
  echo "deb $vendor cloud-sdk main" >"$apt/sources.list.d/0-cloud-sdk.list"
  echo "deb $debian bookworm main" >"$apt/sources.list.d/debian.list"
  fetched "$vendor" cloud-sdk cloud-sdk cloud-sdk
  fetched "$debian" bookworm Debian Debian
}
case_vendor_in_sources_list() {
  echo "deb [signed-by=/nowhere] $vendor cloud-sdk main" >"$apt/sources.list"
  printf 'Types: deb\nURIs: %s\nSuites: trixie\nComponents: main\n' "$debian" >"$apt/sources.list.d/debian.sources"
  fetched "$vendor" cloud-sdk Google Google
  fetched "$debian" trixie Debian Debian
}
case_security_and_backports_first() {
  printf 'Types: deb\nURIs: http://security.debian.org/debian-security\nSuites: bookworm-security\nComponents: main\n\n' >"$apt/sources.list.d/debian.sources"
  printf 'Types: deb\nURIs: http://ftp.de.debian.org/debian\nSuites: bookworm-backports bookworm\nComponents: main\n' >>"$apt/sources.list.d/debian.sources"
  fetched http://security.debian.org/debian-security bookworm-security Debian Debian-Security
  fetched http://ftp.de.debian.org/debian bookworm-backports Debian "Debian Backports"
  fetched http://ftp.de.debian.org/debian bookworm Debian Debian
}
case_snapshot_first() {
  echo "deb http://snapshot.debian.org/archive/debian/20260101T000000Z bookworm main" >"$apt/sources.list"
  echo "deb $debian bookworm main" >"$apt/sources.list.d/debian.list"
  fetched http://snapshot.debian.org/archive/debian/20260101T000000Z bookworm Debian Debian
  fetched "$debian" bookworm Debian Debian
}
case_vendor_alone() {
  echo "deb $vendor cloud-sdk main" >"$apt/sources.list.d/cloud-sdk.list"
  fetched "$vendor" cloud-sdk cloud-sdk cloud-sdk
}
case_never_fetched() {
  echo "deb $debian bookworm main" >"$apt/sources.list"
}

# name|the mirror apt_mirror must give, or "none" where run_mmdebstrap must stop in one line
cases=(
  "vendor_first|$debian"
  "vendor_in_sources_list|$debian"
  "security_and_backports_first|http://ftp.de.debian.org/debian"
  "snapshot_first|$debian"
  "vendor_alone|none"
  "never_fetched|none"
)

failed=0
check() {
  local what=$1
  shift
  if "$@"; then echo "ok: $what"; else echo "FAIL: $what"; failed=1; fi
}
for row in "${cases[@]}"; do
  name=${row%%|*}
  want=${row#*|}
  new_apt "$name"
  "case_$name"
  got=$(APT_CONFIG=$apt/apt.conf apt_mirror || true)
  if [ "$want" = none ]; then
    check "$name: no mirror ($got)" test -z "$got"
    status=0
    said=$(APT_CONFIG=$apt/apt.conf MIRROR='' bash -c 'SCRIPT_NAME=run_mmdebstrap; . "$1/../scripts/setup.sh"
      . "$1/../scripts/debian-root.sh"; mmdebstrap() { echo "mmdebstrap ran"; }; run_mmdebstrap sid "$2"' \
      run_mmdebstrap "$here" "$work/$name/root" 2>&1) || status=$?
    echo "  $name: $said"
    check "$name: run_mmdebstrap fails" test "$status" -ne 0
    check "$name: in one line, naming the cause" test "$(wc -l <<<"$said")" -eq 1 -a -n "$(grep -F 'no Debian mirror' <<<"$said")"
  else
    check "$name: $want ($got)" test "$got" = "$want"
  fi
done

[ "$failed" -eq 0 ] || { echo "apt_mirror_test: some checks failed (see FAIL above)"; exit 1; }
echo "apt_mirror_test: all checks pass"
