#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The game's sound stream through a real PulseAudio server of the test's own,
# with a null sink: after "Rozdaj" the server knows the stream by the game's
# name and the role "game", and the sound reaches the sink. A role the user
# set for the program is kept.
set -eu
here=$(dirname "$0")
. "$here/x11.sh"
wojna=$1
start_sound_server

start_game env -u PULSE_PROP_media.role "$wojna"  # a role the caller set would hide ours
click $((309 + 36)) $((463 + 12))
wait_until 10 "no stream of the game reached the server after Rozdaj" game_stream
for property in media.name media.role; do
  echo "ok: $property \"$(stream_property $property)\""
done
[ -n "$(stream_property media.name)" ] || fail "the stream has no media.name"
[ "$(stream_property media.role)" = game ] || fail "the stream's media.role is \"$(stream_property media.role)\", not game"
echo "ok: the stream is the game's: application.name Trebolanda, media.role game"

# The three seconds that follow, however long the machine takes to record them.
wait_heard 20 3
rms=$(rms "$HEARD" 3)
echo "ok: the sink's monitor heard three seconds at RMS amplitude $rms"
awk -v rms="$rms" 'BEGIN {exit !(rms > 0.001)}' || fail "the sink heard silence (RMS amplitude $rms)"
echo "ok: the game's sound reached the sink"
kill "$GAME"
wait "$GAME" 2>/dev/null || true

# The user's own role for the program stays.
start_game env PULSE_PROP_media.role=music "$wojna"
click $((309 + 36)) $((463 + 12))
wait_until 10 "no stream of the game reached the server after Rozdaj" game_stream
[ "$(stream_property media.role)" = music ] ||
  fail "the user's media.role music became \"$(stream_property media.role)\""
echo "ok: the user's own media.role music is kept"
