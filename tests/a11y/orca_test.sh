#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The game heard through a real screen reader: Orca with speech-dispatcher
# and espeak-ng speaking into a null sink of a PulseAudio server of the
# test's own, all in this session bus and X server (run inside
# dbus-run-session and tests/x_server.sh). What Orca said is the "SPEECH OUTPUT:"
# lines of its debug log. Exits 77 (skipped) where Orca cannot start.
set -eu
here=$(dirname "$0")
. "$here/../e2e/x11.sh"
wojna=$1

skip() {
  echo "SKIP: $*"
  exit 77
}
command -v orca >/dev/null || skip "Orca is not installed (./setup installs it)"
# Orca refuses to start beside another Orca of the same user.
for _ in $(seq 1 120); do
  pgrep -u "$(id -u)" -x orca >/dev/null || break
  sleep 0.5
done
pgrep -u "$(id -u)" -x orca >/dev/null && skip "another Orca of this user kept running for a minute"

# Orca's preferences, speech-dispatcher's socket, the sound server: all private.
scratch home
export HOME=$home XDG_RUNTIME_DIR=$home/run XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data
export XDG_CACHE_HOME=$home/cache PULSE_RUNTIME_PATH=$home/pulse PULSE_STATE_PATH=$home/pulse
export PULSE_SERVER=unix:$home/pulse/native
mkdir -p -m 700 "$XDG_RUNTIME_DIR"
mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher" "$XDG_DATA_HOME/orca" "$home/pulse"
# Speech in Polish, as a player of this game hears it.
{ cat /etc/speech-dispatcher/speechd.conf; echo 'DefaultLanguage "pl"'; } \
  >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf"
pulseaudio -n --daemonize=no --system=false --disallow-exit --exit-idle-time=-1 --use-pid-file=false \
  -L "module-null-sink sink_name=ear" \
  -L "module-native-protocol-unix socket=$home/pulse/native auth-anonymous=1" >"$home/pulse/log" 2>&1 &
HELPERS+=($!)
quietly() { "$@" >/dev/null 2>&1; }
# The accessibility bus, launched by the session bus, puts its socket in the
# runtime folder: this test's own, not one another test may be using.
quietly dbus-update-activation-environment HOME XDG_RUNTIME_DIR XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME
wait_until 10 "the sound server did not start: $(tail -3 "$home/pulse/log")" quietly pactl info
wait_until 10 "no accessibility bus came" quietly dbus-send --session --print-reply --dest=org.a11y.Bus \
  /org/a11y/bus org.a11y.Bus.GetAddress

start_window_manager
log=$home/orca.log
/usr/bin/python3 "$here/orca_line_log.py" -u "$XDG_DATA_HOME/orca" --debug-file="$log" >"$home/orca.out" 2>&1 &
ORCA=$!
HELPERS+=($ORCA)
# Orca takes its time to end, and the next test must not find it still there.
stop_orca() {
  kill "$ORCA" 2>/dev/null || return 0
  for _ in $(seq 1 30); do
    kill -0 "$ORCA" 2>/dev/null || return 0
    sleep 0.1
  done
  kill -9 "$ORCA" 2>/dev/null || true
}
trap 'stop_orca; clean_up' EXIT
for _ in $(seq 1 300); do
  grep -q "SPEECH OUTPUT" "$log" 2>/dev/null && break
  kill -0 "${HELPERS[-1]}" 2>/dev/null || skip "Orca ended at start: $(tail -3 "$home/orca.out")"
  sleep 0.1
done
grep -q "SPEECH OUTPUT" "$log" 2>/dev/null || skip "Orca said nothing within 30 s of its start"
echo "ok: Orca $(orca --version) speaks (its log: SPEECH OUTPUT lines)"

start_game "$wojna"
xdotool windowactivate --sync "$WIN" >/dev/null 2>&1 || xdotool windowfocus --sync "$WIN"
status=0
/usr/bin/python3 "$here/orca_test.py" "$log" || status=$?
# Orca's own account of what it heard and said, for whoever looks into it.
[ -z "${ORCA_LOG_KEPT:-}" ] || cp "$log" "$ORCA_LOG_KEPT"
exit $status
