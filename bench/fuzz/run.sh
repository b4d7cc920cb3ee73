#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs both fuzz targets for longer than ./test gives them and prints what
# they did: runs, runs per second, new inputs found.
# Usage: bench/fuzz/run.sh [build dir] [seconds per target]
set -euo pipefail
build=$(realpath "${1:-build}")
seconds=${2:-300}
here=$(dirname "$0")
export QT_QPA_PLATFORM=offscreen
for target in region card_picture; do
  echo "$target:"
  "$here/../../tests/fuzz/fuzz.sh" "$build/tests/fuzz/project/${target}_fuzz" \
    "$build/tests/fuzz/project/seeds/$target" "$seconds" | sed 's/^/  /'
done
