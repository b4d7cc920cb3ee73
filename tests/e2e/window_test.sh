#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start, look at the screen where the decks and the outcome box must be,
# click "Wyniki", close through the window manager.
set -eu
here=$(dirname "$0")
. "$here/x11.sh"
wojna=$1
pictures=$2
scratch shots

start_game "$wojna"
[ "$WX,$WY" = "104,88" ] || fail "the window is at ($WX, $WY), not centred at (104, 88)"

shot "$shots/start.png"
back_centre=$(pixel "$pictures/card_back.bmp" 55 76)
expect_pixel "$shots/start.png" $((159 + 55)) $((89 + 76)) "$back_centre" "the player's deck shows the card back"
expect_pixel "$shots/start.png" $((549 + 55)) $((89 + 76)) "$back_centre" "the computer's deck shows the card back"
expect_pixel "$shots/start.png" 413 98 "0,0,0" "the outcome box is black and empty"
background_there=$(pixel "$pictures/background.bmp" 308 446)
expect_pixel "$shots/start.png" 308 446 "$background_there" "the results panel starts hidden"

click $((453 + 36)) $((463 + 12))
wait_for_pixel 308 446 "128,0,0" "Wyniki shows the results panel"
wait_for_pixel 393 425 "255,255,0" "the player's score field is shown"

status=0
close_game 5 || status=$?
[ "$status" = 0 ] || fail "the game ended with status $status"
echo "ok: closing through the window manager ends the game"
