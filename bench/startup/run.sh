#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up of the game against an empty Qt window of the same size, run in
# turns, one of each a round, so that a busy moment of a shared machine falls
# on both: the first painted frame, the complete start state (every control
# of it painted, its text included) and the resident memory a second later.
# Prints the medians, and the medians of each round's ratio to the empty
# window's first paint.
# Usage: bench/startup/run.sh [build dir] [scale] [rounds]   (runs its own Xvfb when there is no display)
# At scale 2 both run as on a screen that doubles everything.
set -euo pipefail
build=$(realpath "${1:-build}")
scale=${2:-1}
rounds=${3:-9}
if [ -z "${DISPLAY:-}" ]; then
  exec "$(dirname "$0")/../../tests/x_server.sh" "-screen 0 $((1024 * scale))x$((768 * scale))x24" "$0" "$build" "$scale" "$rounds"
fi
export SDL_AUDIODRIVER=dummy QT_SCALE_FACTOR=$scale
frame=$build/bench/startup/bench_first_frame
s() { local out=(); for v in "$@"; do out+=($((v * scale))); done; local IFS=,; echo "${out[*]}"; }

# The controls of the start state, in window pixels: the first is the
# player's deck, whose card back makes the first frame; then the computer's
# deck, the two buttons with their captions, the help mark, the minimise and
# close marks, and the table's background between the decks.
rects=("$(s 159 89 111 152)" "$(s 549 89 111 152)" "$(s 309 463 73 25)" "$(s 453 463 73 25)"
       "$(s 639 423 20 36)" "$(s 609 59 16 16)" "$(s 633 59 16 16)" "$(s 300 130 200 150)")
mapfile -t picked < <("$frame" --pick "${rects[@]}" -- "$build/wojna")
[ "${#picked[@]}" = "${#rects[@]}" ] || { echo "bench/startup: no window to take the probes from" >&2; exit 1; }
probes=()
for line in "${picked[@]}"; do probes+=($line); done

median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
game=() ; empty=()
for _ in $(seq "$rounds"); do
  game+=("$("$frame" "${probes[@]}" -- "$build/wojna")")
  empty+=("$("$frame" "$(s 400 300),any" -- "$build/bench/startup/bench_empty_window")")
done
column() { for row in "$@"; do echo "$row"; done | awk -v c="$column" '{print $c}' | median; }
ratios() {
  for i in "${!game[@]}"; do
    read -r gf gc _ <<<"${game[$i]}"
    read -r ef _ _ <<<"${empty[$i]}"
    awk "BEGIN{print ($1 == 1 ? $gf : $gc) / $ef}"
  done | median
}
column=1; game_first=$(column "${game[@]}"); empty_first=$(column "${empty[@]}")
column=2; game_complete=$(column "${game[@]}")
column=3; game_kb=$(column "${game[@]}"); empty_kb=$(column "${empty[@]}")
mb() { awk "BEGIN{printf \"%.1f\", $1/1024}"; }
echo "scale $scale, $rounds rounds"
printf '%-34s %12s %12s\n' "" "wojna" "empty window"
printf '%-34s %12s %12s\n' "first painted frame (ms)" "$game_first" "$empty_first"
printf '%-34s %12s %12s\n' "complete start state (ms)" "$game_complete" "$empty_first"
printf '%-34s %12s %12s\n' "resident memory at rest (MB)" "$(mb "$game_kb")" "$(mb "$empty_kb")"
printf 'ratio to the empty window, median of rounds: first frame %.2f, complete %.2f\n' "$(ratios 1)" "$(ratios 2)"
