#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Games played by "Graj sam": the headless figures of 1,000 seeded games
# (duels per game, games that never end, the time of a whole game at each
# pace) and the story of a game of 2,000 duels (its memory and cost), then the
# CPU of auto-play in the real window at each pace, in % of one core, at rest
# with auto-play off for comparison, and at the fastest pace with the story
# window open.
# Usage: bench/autoplay/run.sh [build dir] [seconds per pace]   (runs its own Xvfb for the CPU)
set -euo pipefail
build=$(realpath "${1:-build}")
seconds=${2:-20}
here=$(realpath "$(dirname "$0")")
if [ -z "${DISPLAY:-}" ]; then
  "$build/bench/autoplay/bench_autoplay"
  echo
  "$build/bench/autoplay/bench_autoplay" --story 2000
  echo
  exec "$here/../../tests/x_server.sh" "-screen 0 1024x768x24" "$0" "$build" "$seconds"
fi
export SDL_AUDIODRIVER=dummy
. "$here/../cpu/measure.sh"

# A deal that goes round for ever, so that no game ends while it is measured
# ("bench_autoplay --game 12:00:00" says so); the wall clock only is frozen.
env TZ=UTC FAKETIME="2024-01-01 12:00:00" FAKETIME_DONT_FAKE_MONOTONIC=1 \
  LD_PRELOAD=/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1 "$build/wojna" 2>/dev/null &
GAME=$!
trap 'kill $GAME 2>/dev/null || true' EXIT
sleep 2
# Without a window manager the window sits centred at (104, 88), and keys go
# to the window under the pointer.
xdotool mousemove $((104 + 400)) $((88 + 300))

at_rest=$(measure "$seconds")
xdotool key Return a
normal=$(measure "$seconds")
xdotool key plus
fast=$(measure "$seconds")
xdotool key plus
very_fast=$(measure "$seconds")
# The story window open beside it, following every duel.
xdotool key g
with_story=$(measure "$seconds")

printf '%-40s %8s\n' "CPU of the game" "% core"
printf '%-40s %8s\n' "at rest, auto-play off" "$at_rest"
printf '%-40s %8s\n' "\"Graj sam\" at \"Zwykłe\"" "$normal"
printf '%-40s %8s\n' "\"Graj sam\" at \"Szybkie\"" "$fast"
printf '%-40s %8s\n' "\"Graj sam\" at \"Bardzo szybkie\"" "$very_fast"
printf '%-40s %8s\n' "... with \"Przebieg gry\" open" "$with_story"
