#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command beside an X server of its own (Xvfb), as "xvfb-run -a" does,
# but the server takes a free display itself (-displayfd) and says which.
# xvfb-run picks a number by looking at lock files, so two runs that start at
# once can pick the same one, and the later fails to start its server.
# Usage: x_server.sh "XVFB ARGUMENTS" COMMAND [ARGUMENT...]
set -eu
arguments=$1
shift
folder=$(mktemp -d)
server= command=
end() {
  [ -z "$command" ] || kill "$command" 2>/dev/null || true
  if [ -n "$server" ]; then
    kill "$server" 2>/dev/null || true
    wait "$server" 2>/dev/null || true
  fi
  rm -rf "$folder"
}
trap end EXIT
trap 'exit 143' TERM INT HUP
mkfifo "$folder/display"
# shellcheck disable=SC2086  # the arguments are words, as xvfb-run's -s takes them
Xvfb -displayfd 3 -nolisten tcp $arguments 3>"$folder/display" >"$folder/log" 2>&1 &
server=$!
# The number comes once the server listens; nothing comes if it fails.
read -r display <"$folder/display" || true
[ -n "${display:-}" ] || { echo "x_server.sh: Xvfb did not start: $(tail -3 "$folder/log")" >&2; exit 1; }
export DISPLAY=:$display
# In the background, so that a TERM (a test's time-out) ends it and the server.
"$@" &
command=$!
status=0
wait "$command" || status=$?
command=
exit "$status"
