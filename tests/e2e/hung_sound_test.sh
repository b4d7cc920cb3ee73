#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A sound server that hangs (stopped with SIGSTOP, as a stuck PulseAudio or
# PipeWire is) costs the sound, never the window: the deal, the deck, the
# banner and "Wyniki" each answer, the game picks the sound up once the
# server answers again, and a close ends it whatever the server does.
# The bounds are generous: they catch a window frozen for the half minute
# the server makes it wait, not a slow machine (bench/stall measures).
set -eu
here=$(dirname "$0")
. "$here/x11.sh"
wojna=$1
PICTURES=$2
. "$here/table_view.sh"
start_sound_server

start_game "$wojna"
kill -STOP "$SOUND_SERVER"
click_deal
play_duel 5
toggle_results 5
echo "ok: the server stopped before the first deal: the deal, the deck, the banner and Wyniki answered"

kill -CONT "$SOUND_SERVER"
wait_until 40 "the game's sound never reached the server once it answered again" game_stream
wait_heard 20 2
rms=$(rms "$HEARD" 2)
awk -v rms="$rms" 'BEGIN {exit !(rms > 0.001)}' || fail "the sink heard silence once the server answered (RMS $rms)"
echo "ok: the server answers again: the game's sound reaches the sink (RMS amplitude $rms)"

kill -STOP "$SOUND_SERVER"
play_duel 5
toggle_results 5
echo "ok: the server stopped during the music: the deck, the banner and Wyniki answered"
status=0
close_game 5 || status=$?
[ "$status" = 0 ] || fail "the game ended with status $status"
echo "ok: closed while the server hangs, the game ended"
