#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command, a test program or an end-to-end run of the game, with the
# thread sanitizer's reports written to files of their own, and fails when
# any was written, whatever the command's own status: a game stopped by a
# report may end a script in a way that says nothing of the race.
# Usage: run.sh COMMAND...
set -u
here=$(cd "$(dirname "$0")" && pwd)
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
export TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 suppressions=$here/tsan.supp log_path=$logs/report"
status=0
"$@" || status=$?
if compgen -G "$logs/report*" >/dev/null; then
  cat "$logs"/report* >&2
  echo "FAIL: the thread sanitizer reported the above" >&2
  exit 1
fi
exit "$status"
