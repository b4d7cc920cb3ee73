#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The screen shrinks under the game (to 640 x 480, by RandR, as a desktop does
# when a monitor changes): the window comes back onto it, and its deal and
# results buttons and its close picture are reachable there. It runs its own
# X server, Xvnc, whose screen can change size (Xvfb's cannot).
# Usage: shrink_test.sh WOJNA PICTURES   (WINDOW_MANAGER=none: no openbox)
set -eu
here=$(dirname "$0")
. "$here/x11.sh"
wojna=$1
PICTURES=$2
. "$here/table_view.sh"
scratch xserver
Xvnc -displayfd 3 -geometry 1024x768 -depth 24 -SecurityTypes None -rfbport -1 -nolisten tcp -noreset \
  3>"$xserver/display" >"$xserver/log" 2>&1 &
HELPERS+=($!)
wait_until 10 "the X server did not start: $(tail -3 "$xserver/log")" test -s "$xserver/display"
export DISPLAY=:$(cat "$xserver/display")
output=$(xrandr | awk '/ connected/ {print $1; exit}')

start_game "$wojna"
[ "$WX,$WY" = "104,88" ] || fail "the window started at $WX,$WY, not centred at 104,88"
xrandr --output "$output" --mode 640x480
# outline_on_screen: the window's outline (x 110..707, y 46..500) lies on 640 x 480.
outline_on_screen() {
  eval "$(xdotool getwindowgeometry --shell "$WIN")"
  [ $((X + 110)) -ge 0 ] && [ $((X + 707)) -le 640 ] && [ $((Y + 46)) -ge 0 ] && [ $((Y + 500)) -le 480 ]
}
wait_until 5 "the window's outline did not come back onto the 640 x 480 screen" outline_on_screen
WX=$X
WY=$Y
echo "ok: on 640 x 480 the window stands at $WX,$WY, its outline on the screen"

click_deal
play_duel 5
toggle_results 5
echo "ok: Rozdaj, the deck, the banner and Wyniki answer where they now are"
click $((633 + 8)) $((59 + 8))
status=0
wait_for_exit 5 || status=$?
[ "$status" = 0 ] || fail "the close picture ended the game with status $status"
echo "ok: the close picture ends the game"
