#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# "Dokończ grę" by its key in the real window, followed over the
# accessibility bus (finish_test.py): D before any deal on a deal that goes
# round ends in the loop's question; Tak deals again, T turns the house rule
# on, and D then ends in the game's own end question; Nie ends the game.
#
# The game's clock is frozen at a time of day whose deal goes round, so the
# game is the same at every run, and so is the house rule's generator,
# seeded from the clock when T is first pressed. A change to the deal or to
# the rules may need new figures: build/bench/finish/bench_finish --deal
# 12:00:00.000 prints the round.
set -eu
here=$(dirname "$0")
. "$here/x11.sh"
wojna=$1

start_accessibility_bus
start_frozen_game 12:00:00 "$wojna"
game_takes_keys
/usr/bin/python3 "$here/finish_test.py"
status=0
wait_for_exit 10 || status=$?
[ "$status" = 0 ] || fail "the game ended with status $status"
echo "ok: Nie on the game's end question ended the game"
