#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Prints the CPU the game costs, in % of one core: idle before the first deal,
# idle between duels (the table waits, the music step looks at the player),
# and while cards move (a deck click or banner click whenever the table rests).
# Usage: bench/cpu/run.sh [build dir] [seconds per state]   (runs its own Xvfb when there is no display)
set -euo pipefail
build=$(realpath "${1:-build}")
seconds=${2:-10}
if [ -z "${DISPLAY:-}" ]; then exec "$(dirname "$0")/../../tests/x_server.sh" "-screen 0 1024x768x24" "$0" "$build" "$seconds"; fi
export SDL_AUDIODRIVER=dummy

"$build/wojna" 2>/dev/null &
GAME=$!
trap 'kill $GAME 2>/dev/null || true' EXIT
sleep 2
# Without a window manager the window sits centred: (104, 88) on 1024 x 768.
wx=104; wy=88
click() { xdotool mousemove $((wx + $1)) $((wy + $2)) click 1; }

. "$(dirname "$0")/measure.sh"

# Keeps the cards moving: the deck when nothing moves, the banner when it shows.
step=0
keep_moving() {
  step=$(((step + 1) % 8))
  case $step in
    0) click 215 165 ;;   # the player's deck
    4) click 411 347 ;;   # the duel banner
  esac
}

idle_before=$(measure "$seconds")
click 345 475   # Rozdaj
moving=$(measure "$seconds" keep_moving)
sleep 2         # let the last motion end: the table rests between duels
idle_between=$(measure "$seconds")

printf '%-36s %8s\n' "state" "% core"
printf '%-36s %8s\n' "idle before the first deal" "$idle_before"
printf '%-36s %8s\n' "cards moving" "$moving"
printf '%-36s %8s\n' "idle between duels" "$idle_between"
