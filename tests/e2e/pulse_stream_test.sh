#!/bin/bash
# The game's sound stream through a real PulseAudio server of the test's own,
# with a null sink: after "Rozdaj" the server knows the stream by the game's
# name and the role "game", and the sound reaches the sink. A role the user
# set for the program is kept.
set -eu
here=$(dirname "$0")
. "$here/x11.sh"
wojna=$1
scratch pulse

# The server's files, its socket and its cookie all in the scratch folder.
export HOME=$pulse PULSE_RUNTIME_PATH=$pulse PULSE_STATE_PATH=$pulse
export PULSE_SERVER=unix:$pulse/native SDL_AUDIODRIVER=pulse
pulseaudio -n --daemonize=no --system=false --disallow-exit --exit-idle-time=-1 --use-pid-file=false \
  -L "module-null-sink sink_name=table" \
  -L "module-native-protocol-unix socket=$pulse/native auth-anonymous=1" >"$pulse/log" 2>&1 &
HELPERS+=($!)
server_up() { pactl info >/dev/null 2>&1; }
wait_until 10 "the sound server did not start: $(tail -3 "$pulse/log")" server_up

# stream_property NAME -> its value on the game's stream, none if no stream
stream_property() {
  pactl list sink-inputs | sed -n "s/^\t\t$1 = \"\(.*\)\"$/\1/p" | head -1
}
game_stream() { [ "$(stream_property application.name)" = Trebolanda ]; }

parec -d table.monitor --format=s16le --rate=44100 --channels=2 --raw >"$pulse/heard.raw" &
HELPERS+=($!)
start_game env -u PULSE_PROP_media.role "$wojna"  # a role the caller set would hide ours
click $((309 + 36)) $((463 + 12))
wait_until 10 "no stream of the game reached the server after Rozdaj" game_stream
for property in media.name media.role; do
  echo "ok: $property \"$(stream_property $property)\""
done
[ -n "$(stream_property media.name)" ] || fail "the stream has no media.name"
[ "$(stream_property media.role)" = game ] || fail "the stream's media.role is \"$(stream_property media.role)\", not game"
echo "ok: the stream is the game's: application.name Trebolanda, media.role game"

sleep 3
kill "${HELPERS[1]}"
rms=$(sox -t raw -r 44100 -e signed -b 16 -c 2 "$pulse/heard.raw" -n stat 2>&1 | awk '/RMS +amplitude/ {print $3}')
echo "ok: the sink's monitor heard $(stat -c %s "$pulse/heard.raw") bytes, RMS amplitude $rms"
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
