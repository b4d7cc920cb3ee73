#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The resident memory of the game in play: at rest after start-up, after a
# deal and one duel (the music and a fighting sound decoded and played), and
# through MINUTES of "Graj sam" at "Bardzo szybkie", sampled every 10 s (the
# highest sample and the last). Each figure is split into what only the game
# holds (private) and the libraries' pages it shares with other programs,
# and the largest block of its own is named: the decoded music.
# Usage: bench/memory/run.sh [build dir] [minutes]   (runs its own Xvfb when there is no display)
set -euo pipefail
build=$(realpath "${1:-build}")
minutes=${2:-10}
if [ -z "${DISPLAY:-}" ]; then exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$build" "$minutes"; fi
export SDL_AUDIODRIVER=dummy

# A deal that goes round for ever, so that no game ends while it is measured;
# the wall clock only is frozen.
env TZ=UTC FAKETIME="2024-01-01 12:00:00" FAKETIME_DONT_FAKE_MONOTONIC=1 \
  LD_PRELOAD=/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1 "$build/wojna" 2>/dev/null &
GAME=$!
trap 'kill $GAME 2>/dev/null || true' EXIT
# Without a window manager the window sits centred: (104, 88) on 1024 x 768.
click() { xdotool mousemove $((104 + $1)) $((88 + $2)) click 1; }

kb() { awk -v key="$1:" '$1 == key {print $2}' "/proc/$GAME/smaps_rollup"; }
largest_own() {
  awk '/^[0-9a-f]+-[0-9a-f]+ / {anon = NF == 5} /^Private_Dirty:/ && anon && $2 > most {most = $2} END {print most + 0}' \
    "/proc/$GAME/smaps"
}
mb() { awk "BEGIN{printf \"%.1f\", $1/1024}"; }
row() {
  printf '%-40s %9s %9s %9s %14s\n' "$1" "$(mb "$(kb Rss)")" "$(mb $(($(kb Private_Clean) + $(kb Private_Dirty))))" \
    "$(mb $(($(kb Shared_Clean) + $(kb Shared_Dirty))))" "$(mb "$(largest_own)")"
}

printf '%-40s %9s %9s %9s %14s\n' "MB" "resident" "private" "shared" "largest block"
sleep 2
row "at rest after start-up"
click 345 475   # Rozdaj
sleep 1
click 215 165   # the player's deck
sleep 1.5
click 411 347   # the banner: a fighting sound, then the music again
sleep 3
row "after a deal and a duel"

# Keys go to the window under the pointer.
xdotool mousemove $((104 + 400)) $((88 + 300))
xdotool key a plus plus
highest=0
highest_row=""
for _ in $(seq 1 $((minutes * 6))); do
  sleep 10
  now=$(kb Rss)
  if [ "$now" -gt "$highest" ]; then
    highest=$now
    highest_row=$(row "auto-play, highest of the samples")
  fi
done
echo "$highest_row"
row "auto-play, after $minutes min"
