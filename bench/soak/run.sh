#!/bin/bash
# Random play over the model and the table under the sanitizers, for longer
# than ./test gives it: prints how long it ran and the ticks per second.
# Usage: bench/soak/run.sh [build dir] [seconds]
set -eu
build=$(realpath "${1:-build}")
seconds=${2:-60}
WOJNA_SOAK_SECONDS=$seconds "$build/tests/soak/soak_tests" --gtest_brief=1 | grep -E '^(seed|ticks|placements)'
