#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# "Dokończ grę" over 10,000 seeded deals, headless: which end, which are
# proven to go round, the time of one press of D per deal and what the loop
# check holds, and the same deals with the house rule.
# Usage: bench/finish/run.sh [build dir]
set -euo pipefail
build=$(realpath "${1:-build}")
"$build/bench/finish/bench_finish"
