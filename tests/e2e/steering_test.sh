#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Auto-play steered at every moment, by real X events on the real window.
# First a whole game on the frozen clock's deal (as in autoplay_test.sh), read
# over the accessibility bus by steering_test.py: the keys while a notice waits
# on the table and while the story window has the focus, and nothing coming
# forward while the game is behind or minimised. Then the moments that used
# to lose a request to close: Alt+F4 and the close mark, each with a notice on
# the table and with cards moving, each in a game of its own that must end at
# once with status 0. Last, the error boxes auto-play meets: after their OK
# the keys are back on the deck they were on, not on Rozdaj.
set -eu
here=$(dirname "$0")
. "$here/x11.sh"
wojna=$1
pictures=$2
frozen=(env TZ=UTC FAKETIME="2024-01-01 00:58:00" FAKETIME_DONT_FAKE_MONOTONIC=1
  LD_PRELOAD=/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1)

start_accessibility_bus
start_game "${frozen[@]}" "$wojna"
game_takes_keys
/usr/bin/python3 "$here/steering_test.py" "$WIN"
status=0
wait_for_exit 10 || status=$?
[ "$status" = 0 ] || fail "the game ended with status $status after Nie"

# A notice shows on the table: its maroon ground left of its text.
notice_on_table() { [ "$(screen_pixel 284 221)" = 128,0,0 ]; }
close_mark() { click 641 67; }

# Cards move: a placement has the table locked. Paused, it stays locked.
# The player's card is on its way out of the deck and not yet on its spot,
# the computer's in its deck or on its way, never both (that is a war,
# whose motion leaves the table open), and neither spot holds a card.
scratch shots
background=$pictures/background.bmp
free() { [ "$(pixel "$shots/now.png" $((WX + $1)) $((WY + $2)))" = "$(pixel "$background" "$1" "$2")" ]; }
placing() {
  shot "$shots/now.png"
  free 334 245 && free 484 245 || return 1
  if free 276 200; then ! free 543 200; else free 543 200; fi
}
pause_while_placing() {
  local try
  for try in $(seq 1 200); do
    xdotool key p
    sleep 0.3
    placing && return 0
    xdotool key p
    sleep 0.0$((RANDOM % 4))
  done
  fail "no pause came while a card was placed"
}

# close_at WHAT HOW: a game of its own, auto-play, WHAT comes, HOW closes it.
close_at() {
  start_game "${frozen[@]}" "$wojna"
  game_takes_keys
  case $1 in
    notice) xdotool key Return plus plus a
            wait_until 120 "no notice came on the table" notice_on_table ;;
    moving) xdotool key Return a
            pause_while_placing ;;
  esac
  $2
  local status=0
  wait_for_exit 5 || status=$?
  [ "$status" = 0 ] || fail "$2 with $1 ended the game with status $status"
  echo "ok: $2 with $1 ends the game at once"
}
for how in close_window close_mark; do
  close_at notice "$how"
  close_at moving "$how"
done

# Two faces missing: auto-play meets an error box.
scratch install
cp "$wojna" "$install/wojna"
cp -r "$(dirname "$wojna")/karty" "$(dirname "$wojna")/sound" "$install/"
rm "$install/karty/3.bmp" "$install/karty/7.bmp" "$install/karty/11.bmp" "$install/karty/20.bmp"
start_game "$install/wojna"
game_takes_keys
xdotool key Return shift+Tab
deck_mark=(156 165)
wait_until 10 "Shift+Tab did not reach the deck" focused_at "${deck_mark[@]}"
xdotool key a
error_box() { xdotool search --onlyvisible --name '^Trebolanda$' 2>/dev/null | grep -vqx "$WIN"; }
wait_until 60 "auto-play met no error box" error_box
# One error may wait behind another.
for _ in 1 2 3 4; do
  error_box || break
  box=$(xdotool search --onlyvisible --name '^Trebolanda$' | grep -vx "$WIN" | head -1)
  xdotool windowactivate --sync "$box" >/dev/null 2>&1 || true
  xdotool key Return
  sleep 1
done
error_box && fail "the error boxes did not close by Return"
wait_until 10 "after the error box the keys are not on the deck" focused_at "${deck_mark[@]}"
echo "ok: after the error box of auto-play the keys are back on the deck"
