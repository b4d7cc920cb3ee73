#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Prints what making the sounds costs the build: wall and CPU time and peak
# memory of make_sounds, three runs into a scratch folder; then the load on
# the machine, which the wall time depends on.
# Usage: bench/sound/render.sh [build dir]
set -eu
build=$(realpath "${1:-build}")
soundFont=$(sed -n 's/^WOJNA_SOUNDFONT:FILEPATH=//p' "$build/CMakeCache.txt")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
for run in 1 2 3; do
  /usr/bin/time -f "run $run: %e s wall, %U s user, %S s system, %M kB peak" \
    "$build/assets/sounds/make_sounds" "$scratch" "$soundFont" >/dev/null
done
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
