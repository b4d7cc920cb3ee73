#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# "Graj sam" at "Bardzo szybkie" from the deal to the game's end, by keys
# alone, followed over the accessibility bus (autoplay_test.py); Nie then
# answers the question at the end, and the game ends.
#
# A game of War may go round for ever, and most deals here never end (see
# bench/autoplay). So the game's clock is frozen at a time of day whose deal
# is known to end, and the game is the same at every run: it cannot take
# longer on one run than on another, only slower. A change to the deal or to
# the rules may need a new time: build/bench/autoplay/bench_autoplay --find
# 30 60 prints one, with the side that loses.
set -eu
here=$(dirname "$0")
. "$here/x11.sh"
wojna=$1
loser=player

start_accessibility_bus
start_frozen_game 00:58:00 "$wojna"
game_takes_keys
/usr/bin/python3 "$here/autoplay_test.py" "$loser"
status=0
wait_for_exit 10 || status=$?
[ "$status" = 0 ] || fail "the game ended with status $status"
echo "ok: Nie on the question ended the game"
