# A PulseAudio server of the test's own, with a null sink named "table": its
# files, its socket and its cookie in a scratch folder. Sourced after x11.sh.

# start_pulse: starts it and points SDL at it; sets PULSE (the folder) and
# PULSE_PID. A test that stops the server with SIGSTOP has it continued by
# the clean-up, which could not end it otherwise.
start_pulse() {
  scratch PULSE
  export HOME=$PULSE PULSE_RUNTIME_PATH=$PULSE PULSE_STATE_PATH=$PULSE
  export PULSE_SERVER=unix:$PULSE/native SDL_AUDIODRIVER=pulse
  pulseaudio -n --daemonize=no --system=false --disallow-exit --exit-idle-time=-1 --use-pid-file=false \
    -L "module-null-sink sink_name=table" \
    -L "module-native-protocol-unix socket=$PULSE/native auth-anonymous=1" >"$PULSE/log" 2>&1 &
  PULSE_PID=$!
  HELPERS+=($!)
  wait_until 10 "the sound server did not start: $(tail -3 "$PULSE/log" 2>/dev/null)" server_up
}
server_up() { pactl info >/dev/null 2>&1; }

# stream_property NAME -> its value on the game's stream, none if no stream
stream_property() {
  pactl list sink-inputs | sed -n "s/^\t\t$1 = \"\(.*\)\"$/\1/p" | head -1
}
game_stream() { [ "$(stream_property application.name)" = Trebolanda ]; }

# heard_rms SECONDS -> the RMS amplitude of what the sink plays meanwhile
heard_rms() {
  local recording=$PULSE/heard.raw recorder
  parec -d table.monitor --format=s16le --rate=44100 --channels=2 --raw >"$recording" &
  recorder=$!
  sleep "$1"
  kill "$recorder"
  wait "$recorder" 2>/dev/null || true
  sox -t raw -r 44100 -e signed -b 16 -c 2 "$recording" -n stat 2>&1 | awk '/RMS +amplitude/ {print $3}'
}
