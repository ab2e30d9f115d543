#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
# SPDX-License-Identifier: GPL-3.0-or-later

# Every file of the project says its licence. In a git checkout reuse passes over what git ignores,
# the build trees among them; elsewhere (a release tarball) it lints a copy without them.
#   reuse_lint.sh SOURCE_DIR
set -euo pipefail
root=$1
if git -C "$root" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  exec reuse --root "$root" lint
fi
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
tar -C "$root" --exclude='./build*' --exclude='__pycache__' -cf - . | tar -C "$copy" -xf -
reuse --root "$copy" lint
