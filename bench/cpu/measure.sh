# SPDX-License-Identifier: GPL-3.0-or-later
# The CPU a running game costs, for the benches that source this: set GAME to
# its pid first.
cpu_ticks() { awk '{print $14 + $15}' "/proc/$GAME/stat"; }
# measure SECONDS [ACTION]: % of one core over SECONDS, running ACTION every 0.1 s.
measure() {
  local start end t0 t1 hz
  hz=$(getconf CLK_TCK)
  t0=$(cpu_ticks); start=$(date +%s.%N)
  end=$(awk "BEGIN{printf \"%.3f\", $start + $1}")
  while awk "BEGIN{exit !($(date +%s.%N) < $end)}"; do
    [ $# -gt 1 ] && "$2"
    sleep 0.1
  done
  t1=$(cpu_ticks)
  awk "BEGIN{printf \"%.2f\", 100 * ($t1 - $t0) / $hz / ($(date +%s.%N) - $start)}"
}
