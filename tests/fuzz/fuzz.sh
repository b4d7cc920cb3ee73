#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a fuzz target for a while from its seeds, keeping what it finds apart
# from the seeds; a crash leaves its input beside the report.
# Usage: fuzz.sh TARGET SEEDS SECONDS
set -eu
target=$1
seeds=$2
seconds=$3
work=$(mktemp -d)
status=0
TMPDIR="$work" "$target" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 -artifact_prefix="$work/" \
  "$work" "$seeds" 2>"$work/log" || status=$?
grep -E '^(stat::|#[0-9]+ *DONE)' "$work/log" || true
if [ "$status" != 0 ]; then
  tail -60 "$work/log"
  echo "the input that failed is kept in $work" >&2
  exit "$status"
fi
rm -rf "$work"
