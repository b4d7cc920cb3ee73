#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The planet-shaped main window over a plain window: what lies outside the
# outline shows and takes the mouse from behind; the band drags the window;
# the minimise picture iconifies it (under a window manager) and a restore
# brings it back as it was; the close picture ends the program at once.
set -eu
here=$(dirname "$0")
. "$here/x11.sh"
wojna=$1
pictures=$2
scratch shots

start_window_behind
start_window_manager
start_game "$wojna"
white="255,255,255"

shot "$shots/start.png"
for outside in "10 10" "810 585" "400 30" "105 300" "710 150"; do
  expect_pixel "$shots/start.png" $outside "$white" "the window behind shows outside the outline at ($outside)"
done
inside=$(pixel "$pictures/background.bmp" 400 300)
expect_pixel "$shots/start.png" 400 300 "$inside" "the planet shows inside the outline"

# A press on the band, moved in steps, released: the window follows.
before=$(place "$WIN")
xdotool mousemove $((WX + 400)) $((WY + 70)) mousedown 1
for _ in $(seq 1 10); do
  xdotool mousemove_relative -- 6 4
  sleep 0.05
done
xdotool mouseup 1
moved_to() {
  local now
  now=$(place "$WIN")
  dx=$((${now%,*} - ${before%,*}))
  dy=$((${now#*,} - ${before#*,}))
  # Alone we follow the whole drag. A window manager moves the window from
  # where it took over: one step (6, 4) or, on a busy machine, a few more
  # into the drag.
  if [ -z "$WM" ]; then
    [ "$dx,$dy" = "60,40" ]
  else
    [ $((dx * 4)) = $((dy * 6)) ] && [ "$dx" -ge 30 ] && [ "$dx" -le 60 ]
  fi
}
wait_until 5 "a drag on the band did not move the window by the drag (from $before to $(place "$WIN"))" moved_to
echo "ok: a drag on the band moves the window by ($dx, $dy)"
WX=$((WX + dx))
WY=$((WY + dy))

if [ -n "$WM" ]; then
  click $((453 + 36)) $((463 + 12))
  wait_for_pixel 308 446 "128,0,0" "Wyniki shows the results panel"
  # The pointer rests on the minimise picture, as it will after the restore.
  xdotool mousemove $((WX + 608 + 8)) $((WY + 59 + 8))
  settled_shot "$shots/before_minimise.png"
  click $((608 + 8)) $((59 + 8))
  wait_until 5 "the minimise picture did not iconify the window" sh -c "xprop -id $WIN WM_STATE | grep -q Iconic"
  echo "ok: the minimise picture iconifies the window"
  xdotool windowactivate "$WIN"
  wait_until 5 "the window did not come back" sh -c "xprop -id $WIN WM_STATE | grep -q Normal"
  settled_shot "$shots/restored.png"
  crop="816x592+$WX+$WY"
  convert "$shots/before_minimise.png" -crop "$crop" "$shots/a.png"
  convert "$shots/restored.png" -crop "$crop" "$shots/b.png"
  differ=$(compare -metric AE "$shots/a.png" "$shots/b.png" null: 2>&1 || true)
  [ "$differ" = 0 ] || fail "the restored window differs from the one minimised in $differ pixels"
  echo "ok: restoring shows the window as it was"
fi

# A click outside the outline reaches the window behind.
pressed=$(presses_behind)
click 10 10
wait_until 5 "a click outside the outline did not reach the window behind" \
  sh -c "[ \$(grep -c ButtonPress '$BEHIND_LOG') -gt $pressed ]"
echo "ok: a click outside the outline reaches the window behind"

# The close picture ends the program at once, whatever lies in front.
if [ -n "$WM" ]; then xdotool windowactivate --sync "$WIN"; else xdotool windowraise "$WIN"; fi
xdotool mousemove $((WX + 632 + 8)) $((WY + 59 + 8)) click 1
status=0
wait_for_exit 3 || status=$?
[ "$status" = 0 ] || fail "the game ended with status $status"
echo "ok: the close picture ends the game at once"
