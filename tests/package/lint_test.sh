#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The checks a distribution runs on the packages: lintian on the .changes
# (the source package and every binary package of the build), pedantic,
# with no tag at all, the AppStream
# file and the desktop entry through their validators, and both manual
# pages rendered by man without a warning. A check whose tool is missing is
# skipped with a line saying so; ./setup installs them all.
# Usage: lint_test.sh DEB_DIR
set -u
changes=$(ls "$1"/wojna_*_amd64.changes) || exit 1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
dpkg-deb -x "$(ls "$1"/wojna_*_amd64.deb)" "$work" || exit 1

failed=0
skipped=0
# check TOOL WHAT COMMAND...: runs the command if the tool is there.
check() {
  local tool=$1 what=$2
  shift 2
  if ! command -v "$tool" >/dev/null; then
    echo "skip: $what: $tool is not installed (./setup installs it)"
    skipped=1
  elif "$@"; then
    echo "ok: $what"
  else
    echo "FAIL: $what"
    failed=1
  fi
}

# Any tag fails, down to the pedantic ones: none is left, so none is
# explained in doc/.
check lintian "lintian, pedantic: no tag" \
  lintian --pedantic -I --fail-on error,warning,info,pedantic "$changes"
check appstreamcli "the AppStream file is valid, pedantically" \
  appstreamcli validate --no-net --pedantic "$work/usr/share/metainfo/pl.fonderka.wojna.metainfo.xml"
check desktop-file-validate "the desktop entry is valid" \
  desktop-file-validate "$work/usr/share/applications/wojna.desktop"
man_warnings() {
  local said
  said=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l "$1" 2>&1 >/dev/null)
  [ -z "$said" ] || { echo "$said"; return 1; }
}
for page in man6 pl/man6; do
  check man "the manual page $page/wojna.6 renders without a warning" \
    man_warnings "$work/usr/share/man/$page/wojna.6.gz"
done

[ "$failed" = 0 ] || exit 1
[ "$skipped" = 0 ] || exit 77
