#!/bin/bash
# Prints start-up to the first painted frame and resident memory of the game
# and of an empty Qt window of the same size, side by side (medians of 7 runs).
# Usage: bench/startup/run.sh [build dir] [scale]   (runs its own Xvfb when there is no display)
# At scale 2 both run as on a screen that doubles everything.
set -euo pipefail
build=$(realpath "${1:-build}")
scale=${2:-1}
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 $((1024 * scale))x$((768 * scale))x24" "$0" "$build" "$scale"
fi
export SDL_AUDIODRIVER=dummy QT_SCALE_FACTOR=$scale
# The game's probe: the middle of the player's deck, which shows the card back.
if [ "$scale" = 1 ]; then picture=card_back.bmp; else picture=card_back@${scale}x.bmp; fi
back=$(convert "$build/pictures/$picture" -format "%[hex:p{$((55 * scale)),$((76 * scale))}]" info: | cut -c1-6)

median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
measure() {
  local times=() rss=()
  for _ in 1 2 3 4 5 6 7; do
    read -r t r < <("$build/bench/startup/bench_first_frame" "$@")
    times+=("$t"); rss+=("$r")
  done
  echo "$(printf '%s\n' "${times[@]}" | median) $(printf '%s\n' "${rss[@]}" | median)"
}
read -r game_ms game_kb < <(measure $(((159 + 55) * scale)) $(((89 + 76) * scale)) "$back" "$build/wojna")
read -r empty_ms empty_kb < <(measure $((400 * scale)) $((300 * scale)) any "$build/bench/startup/bench_empty_window")
echo "scale $scale"
printf '%-28s %12s %12s\n' "" "wojna" "empty window"
printf '%-28s %12s %12s\n' "first painted frame (ms)" "$game_ms" "$empty_ms"
printf '%-28s %12s %12s\n' "resident memory (MB)" "$(awk "BEGIN{printf \"%.1f\", $game_kb/1024}")" \
  "$(awk "BEGIN{printf \"%.1f\", $empty_kb/1024}")"
printf 'start-up ratio: %.2f\n' "$(awk "BEGIN{print $game_ms/$empty_ms}")"
