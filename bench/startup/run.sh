#!/bin/bash
# Prints start-up to the first painted frame and resident memory of the game
# and of an empty Qt window of the same size, side by side (medians of 7 runs).
# Usage: bench/startup/run.sh [build dir]   (runs its own Xvfb when there is no display)
set -eu
build=$(realpath "${1:-build}")
if [ -z "${DISPLAY:-}" ]; then exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$build"; fi
export SDL_AUDIODRIVER=dummy
# The game's probe: the middle of the player's deck, which shows the card back.
back=$(convert "$build/pictures/card_back.bmp" -format '%[hex:p{55,76}]' info: | cut -c1-6)

median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
measure() {
  local times=() rss=()
  for _ in 1 2 3 4 5 6 7; do
    read -r t r < <("$build/bench/startup/bench_first_frame" "$@")
    times+=("$t"); rss+=("$r")
  done
  echo "$(printf '%s\n' "${times[@]}" | median) $(printf '%s\n' "${rss[@]}" | median)"
}
read -r game_ms game_kb < <(measure $((159 + 55)) $((89 + 76)) "$back" "$build/wojna")
read -r empty_ms empty_kb < <(measure 400 300 any "$build/bench/startup/bench_empty_window")
printf '%-28s %12s %12s\n' "" "wojna" "empty window"
printf '%-28s %12s %12s\n' "first painted frame (ms)" "$game_ms" "$empty_ms"
printf '%-28s %12s %12s\n' "resident memory (MB)" "$(awk "BEGIN{printf \"%.1f\", $game_kb/1024}")" \
  "$(awk "BEGIN{printf \"%.1f\", $empty_kb/1024}")"
printf 'start-up ratio: %.2f\n' "$(awk "BEGIN{print $game_ms/$empty_ms}")"
