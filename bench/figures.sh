#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every figure of the game in one run: start-up and memory against an empty
# Qt window, memory in play, CPU in its three states, the games auto-play
# plays and its CPU at each pace, seeded deals finished at once, instructions
# per tick of each motion, the sound's timing, the cost of making the sounds,
# the window's longest stall in hostile cases, and the soak's ticks per
# second. Nothing here passes or fails on time.
# Usage: bench/figures.sh [build dir] [soak seconds]
set -euo pipefail
here=$(dirname "$0")
build=$(realpath "${1:-build}")
soak=${2:-60}
echo "== start-up: first and complete frame, resident memory, against an empty window"
"$here/startup/run.sh" "$build"
"$here/startup/run.sh" "$build" 2
echo
echo "== resident memory in play: start-up, a duel, ten minutes of auto-play at the fastest pace"
"$here/memory/run.sh" "$build"
echo
echo "== CPU of the game, % of one core"
"$here/cpu/run.sh" "$build"
echo
echo "== \"Graj sam\": seeded games headless, and the CPU of auto-play at each pace"
"$here/autoplay/run.sh" "$build"
echo
echo "== \"Dokończ grę\" over 10,000 seeded deals, and with the house rule"
"$here/finish/run.sh" "$build"
echo
echo "== instructions per tick of each motion (callgrind)"
"$here/motion/run.sh" "$build"
echo
echo "== making the sounds at build time (make_sounds, 3 runs)"
"$here/sound/render.sh" "$build"
echo
echo "== sound: resume accuracy, click on the banner to the first fighting sample"
"$build/bench/sound/sound_bench" "$build"
echo
echo "== the window's longest stall: a hung sound server or session bus, costly music"
"$here/stall/run.sh" "$build"
echo
echo "== soak of the model and the table under the sanitizers"
"$here/soak/run.sh" "$build" "$soak"
