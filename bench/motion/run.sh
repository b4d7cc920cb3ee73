#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Prints the instructions per tick of each card motion (the tick and the
# drawing it causes, counted by callgrind) and how many pixels of the table's
# background each tick repaints, of the 816 x 592 window.
# Usage: bench/motion/run.sh [build dir]   (needs valgrind: apt-get install valgrind)
set -euo pipefail
build=$(realpath "${1:-build}")
command -v valgrind >/dev/null || { echo "bench/motion: valgrind is not installed (apt-get install valgrind)" >&2; exit 1; }
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
printf '%-16s %6s %22s %26s\n' "motion" "ticks" "instructions per tick" "background px per tick"
for motion in player-out computer-out player-takes computer-takes war-out idle; do
  valgrind --tool=callgrind --toggle-collect='*MeasuredTicks*' --callgrind-out-file="$out/$motion" \
    "$build/bench_motion" "$motion" >"$out/$motion.txt" 2>/dev/null
  read -r _ ticks pixels <"$out/$motion.txt"
  instructions=$(awk '/^(summary|totals):/ {print $2; exit}' "$out/$motion")
  printf '%-16s %6s %22s %26s\n' "$motion" "$ticks" "$((instructions / ticks))" "$pixels"
done
