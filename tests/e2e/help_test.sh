#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The help window: "?" shows one, centred, at the outer size 274 x 430; a
# second "?" changes nothing; "Zamknij" and the close box hide it, and it
# comes back where the player left it; closing the main window ends the game.
set -eu
here=$(dirname "$0")
. "$here/x11.sh"
wojna=$1
help='^Pomoc i informacje$'

start_game "$wojna"
help_mark() { click 650 440; }

help_mark
wait_until 10 "the help mark did not show the help window" shown "$help"
HELP=$(shown_windows "$help")
[ "$(echo "$HELP" | wc -l)" = 1 ] || fail "more than one help window: $HELP"
at() { [ "$(place "$HELP")" = "$1" ] && [ "$(outer_size "$HELP")" = "274,430" ]; }
wait_until 5 "the help window is at $(place "$HELP") $(outer_size "$HELP"), not 375,169 274,430" at 375,169
echo "ok: the help window shows centred, 274 x 430 with its frame"

help_mark
# The game gets the keyboard from the click under a window manager; alone,
# the help window keeps it, and a click on the table is free to raise.
if [ -n "$WM" ]; then game_caught_up; else game_caught_up 150 300; fi
[ "$(shown_windows "$help" | wc -l)" = 1 ] || fail "a second \"?\" showed another help window"
at 375,169 || fail "a second \"?\" moved the help window to $(place "$HELP")"
if [ -n "$WM" ]; then
  stacking=$(xprop -root _NET_CLIENT_LIST_STACKING | tr -d ',' | tr ' ' '\n' | grep 0x)
  top=$(printf '%s\n' "$stacking" | grep -n -i -x -e "$(printf '0x%x' "$WIN")" -e "$(printf '0x%x' "$HELP")" |
        tail -1 | cut -d: -f2)
  [ "$((top))" = "$WIN" ] || fail "a second \"?\" brought the help window to the front"
fi
echo "ok: a second \"?\" changes nothing"

# The player moves the help window: by its title bar, or without a window
# manager as a program would.
if [ -n "$WM" ]; then
  xdotool windowactivate --sync "$HELP"
  xdotool mousemove $((375 + 60)) $((169 + 8)) mousedown 1
  for _ in $(seq 1 10); do
    xdotool mousemove_relative -- -20 10
    sleep 0.05
  done
  xdotool mouseup 1
else
  xdotool windowmove "$HELP" 175 269
fi
moved() { [ "$(place "$HELP")" != 375,169 ]; }
wait_until 5 "the help window did not move" moved
left=
came_to_rest() {
  local now
  now=$(place "$HELP")
  [ "$now" = "$left" ] && return 0
  left=$now
  return 1
}
wait_until 5 "the help window did not come to rest" came_to_rest
left=$(place "$HELP")
echo "ok: the help window moved to $left"

client_x=$(xwininfo -id "$HELP" | awk '/Absolute upper-left X/ {print $NF}')
client_y=$(xwininfo -id "$HELP" | awk '/Absolute upper-left Y/ {print $NF}')
xdotool mousemove $((client_x + 96 + 37)) $((client_y + 376 + 12)) click 1
hidden() { ! shown "$help"; }
wait_until 5 "Zamknij did not hide the help window" hidden
echo "ok: Zamknij hides the help window"

help_mark
wait_until 10 "the help mark did not show the help window again" shown "$help"
wait_until 5 "the help window came back at $(place "$HELP") $(outer_size "$HELP"), not where it was left, $left" at "$left"
echo "ok: the help window comes back where it was left"

if [ -n "$WM" ]; then
  # Minimised by its picture and restored as a task bar does, the game brings
  # the help window back with it and keeps the keyboard: the player restored
  # the game, and its keys must go on working.
  xdotool windowactivate --sync "$WIN"
  click $((608 + 8)) $((59 + 8))
  iconic() { xprop -id "$1" WM_STATE | grep -q Iconic; }
  wait_until 5 "the minimise picture did not iconify both windows" eval 'iconic "$WIN" && iconic "$HELP"'
  xdotool windowactivate "$WIN"
  wait_until 5 "the help window did not come back with the game" shown "$help"
  game_caught_up
  echo "ok: restored, the game brings the help window back and keeps the keyboard"
fi

if [ -n "$WM" ]; then
  xdotool windowactivate --sync "$HELP"
  xdotool key alt+F4
  wait_until 5 "the close box did not hide the help window" hidden
  kill -0 "$GAME" 2>/dev/null || fail "closing the help window ended the game"
  help_mark
  wait_until 10 "the help mark did not show the help window after its close box" shown "$help"
  echo "ok: the close box hides the help window, and \"?\" shows it again"
  # Closing the main window ends the game, the help window shown or not.
  status=0
  close_game 5 || status=$?
else
  click $((632 + 8)) $((59 + 8))
  status=0
  wait_for_exit 5 || status=$?
fi
[ "$status" = 0 ] || fail "the game ended with status $status"
echo "ok: the game ends with the help window shown"
