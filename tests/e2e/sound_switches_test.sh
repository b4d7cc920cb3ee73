#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The sound switches and the pause heard through a PulseAudio server of the
# test's own: with "Muzyka" and "Odgłosy walki" off the game opens no stream
# at all while duels are fought; "Odgłosy walki" on brings the fighting
# sounds, and with the music still off silence follows the last of them;
# "Muzyka" on brings the music back at once; "Pauza" silences it and goes on;
# "Muzyka" off silences it. All by keys, the duels fought by "Graj sam"; each
# step waits for what is heard or seen, never for a set time.
set -eu
here=$(dirname "$0")
. "$here/x11.sh"
wojna=$1
scratch shots
start_sound_server

start_game "$wojna"
game_takes_keys

# outcome_shown: red text in the outcome box: a duel was fought.
outcome_shown() {
  import -window root -crop "185x34+$((WX + 321))+$((WY + 81))" +repage "$shots/outcome.png"
  [ "$(convert "$shots/outcome.png" -fill black +opaque red -format %c histogram:info: | grep -c red)" -gt 0 ]
}

xdotool key m s Return a
wait_until 60 "auto-play fought no duel" outcome_shown
game_stream && fail "a stream of the game opened with both sounds off"
silent || fail "the sink heard the game with both sounds off (RMS $(rms "$HEARD" 0.5))"
echo "ok: both sounds off: duels fought, no stream opened, silence"

xdotool key s
wait_until 30 "no stream came with the fighting sounds on" game_stream
wait_until 15 "no fighting sound was heard" loud
echo "ok: S: the fighting sounds are heard"
xdotool key a
wait_until 20 "silence did not follow the last fighting sound with the music off" silent
echo "ok: auto-play off, the last fighting sound over: silence, the music stays off"

xdotool key m
wait_until 10 "the music did not come back with M" loud
echo "ok: M: the music comes back"
xdotool key p
wait_until 10 "the pause did not silence the music" silent
xdotool key p
wait_until 10 "the music did not go on after the pause" loud
echo "ok: P silences the music, P again brings it back"
xdotool key m
wait_until 10 "M did not silence the music" silent
echo "ok: M again: silence"
kill -0 "$GAME" || fail "the game ended"
