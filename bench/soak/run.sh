#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Random play over the model and the table under the sanitizers, for longer
# than ./test gives it: prints how long it ran and the ticks per second. A
# failing run prints the whole report and fails.
# Usage: bench/soak/run.sh [build dir] [seconds]
set -euo pipefail
build=$(realpath "${1:-build}")
seconds=${2:-60}
status=0
report=$(WOJNA_SOAK_SECONDS=$seconds "$build/tests/soak/soak_tests" --gtest_brief=1 2>&1) || status=$?
if [ "$status" != 0 ]; then
  echo "$report" >&2
  echo "bench/soak: the soak failed (status $status)" >&2
  exit "$status"
fi
grep -E '^(seed|ticks|placements)' <<<"$report"
