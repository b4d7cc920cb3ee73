#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The longest the game's window goes without answering, case by case: the
# sound server stopped with SIGSTOP before the first deal and during the
# music, the session bus stopped before the start, and the music as 62 MB of
# IMA ADPCM, one frame long, and without frames; the healthy game first, for
# comparison. A probe pings the window every 5 ms (bench_window_ping) while
# the case's clicks come at a fixed pace (a deal, duels, "Wyniki"), and gives
# the longest and the median wait for an answer; a window frozen when the
# clicks are done is waited for, up to a minute. Also, where they matter:
# close to exit (given up after 40 s), start to the first painted frame, the
# window thread's wake-ups a second at rest, and the game's peak memory.
# Each case runs in an X server of its own, without a window manager; on a
# shared machine a busy moment shows as tens of ms in any case.
# Usage: bench/stall/run.sh [build dir] [game...]
#   the game defaults to the build's; several games run case by case in turn.
set -euo pipefail
here=$(realpath "$(dirname "$0")")
build=$(realpath "${1:-build}")
tests=$here/../../tests

if [ "${STALL_CASE:-}" = "" ]; then
  games=("${@:2}")
  [ ${#games[@]} -gt 0 ] || games=("$build/wojna")
  printf '%-40s %-22s %9s %7s  %s\n' "case" "game" "worst ms" "median" "other figures"
  for name in healthy server-before-deal server-during-music bus-stopped adpcm-62mb one-frame no-frames; do
    for game in "${games[@]}"; do
      STALL_CASE=$name "$tests/x_server.sh" "-screen 0 1024x768x24 -noreset" "$0" "$build" "$(realpath "$game")" 2>"$build/stall.log" ||
        { echo "$name: the case failed with $game:"; grep -v XDG_RUNTIME_DIR "$build/stall.log" | tail -5; }
    done
  done
  exit 0
fi
game=$2

export WINDOW_MANAGER=none SDL_AUDIODRIVER=dummy
. "$tests/e2e/x11.sh"
PICTURES=$build/pictures
. "$tests/e2e/table_view.sh"

# The game in a folder of its own, so that a case may replace its music.
scratch install
cp "$game" "$install/"
cp -r "$(dirname "$game")/karty" "$(dirname "$game")/sound" "$install/"
wojna=$install/wojna

pinger=
start_pings() {
  "$build/bench/stall/bench_window_ping" "$WIN" >"$install/pings" &
  pinger=$!
}
# stop_pings: sets worst and median, once the probe has had its last answer.
stop_pings() {
  kill -TERM "$pinger"
  wait "$pinger" || true
  read -r _ worst median <"$install/pings"
}
# closing_ms: clicks the close picture; the time until the process is gone,
# or "over 40000" when it is not gone by then.
closing_ms() {
  local start
  start=$(date +%s%N)
  xdotool mousemove $((WX + 633 + 8)) $((WY + 59 + 8)) click 1
  while kill -0 "$GAME" 2>/dev/null; do
    if [ $(($(date +%s%N) - start)) -gt 40000000000 ]; then
      echo "over 40000"
      return
    fi
    sleep 0.005
  done
  echo $((($(date +%s%N) - start) / 1000000))
}
# wakeups_at_rest: voluntary switches of the window's thread in 3 s, a second.
wakeups_at_rest() {
  local before after
  local status=/proc/$GAME/task/$GAME/status
  before=$(awk '/^voluntary_ctxt_switches/ {print $2}' "$status" 2>/dev/null) || { echo "?"; return; }
  sleep 3
  after=$(awk '/^voluntary_ctxt_switches/ {print $2}' "$status" 2>/dev/null) || { echo "?"; return; }
  echo $(((after - before) / 3))
}
peak_mb() { awk '/^VmHWM/ {printf "%d", $2 / 1024}' "/proc/$GAME/status" 2>/dev/null || echo "?"; }
report() { printf '%-40s %-22s %9s %7s  %s\n' "$1" "$(basename "$(dirname "$game")")/$(basename "$game")" "$2" "$3" "$4"; }
# The table's clicks at a fixed pace, with no screenshot to load the X server:
# each motion of the healthy game is over well within 1.5 s.
pause() { sleep 1.5; }
duels() {
  for _ in $(seq "$1"); do
    click_deck
    pause
    click_banner
    pause
  done
}

case $STALL_CASE in
  healthy)
    start_game "$wojna"
    start_pings
    click_deal
    duels 3
    click_results
    pause
    stop_pings
    report "healthy (dummy sound device)" "$worst" "$median" "close to exit $(closing_ms) ms"
    ;;
  server-before-deal | server-during-music)
    start_sound_server
    start_game "$wojna"
    start_pings
    if [ "$STALL_CASE" = server-during-music ]; then
      click_deal
      wait_until 10 "no stream of the game" game_stream
      kill -STOP "$SOUND_SERVER"
    else
      kill -STOP "$SOUND_SERVER"
      click_deal
    fi
    duels 1
    click_results
    pause
    stop_pings
    when="before the deal"
    [ "$STALL_CASE" = server-during-music ] && when="during the music"
    report "sound server stopped $when" "$worst" "$median" "close to exit $(closing_ms) ms"
    ;;
  bus-stopped)
    scratch bus
    dbus-daemon --session --nofork --address="unix:path=$bus/socket" >"$bus/log" 2>&1 &
    HELPERS+=($!)
    export DBUS_SESSION_BUS_ADDRESS="unix:path=$bus/socket"
    bus_up() { dbus-send --session --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.GetId >/dev/null 2>&1; }
    wait_until 10 "the session bus did not start" bus_up
    # first_frame -> ms from the start to the first painted frame ("over 20000": none by then)
    first_frame() {
      "$build/bench/startup/bench_first_frame" "400,300,any" -- "$wojna" 2>/dev/null |
        awk '{print $1 < 0 ? "over 20000" : $1}'
    }
    running=$(first_frame)
    kill -STOP "${HELPERS[-1]}"
    stopped=$(first_frame)
    frames="first frame $stopped ms (bus running: $running ms)"
    "$wojna" 2>/dev/null &
    GAME=$!
    WIN=$(timeout 20 xdotool search --sync --onlyvisible --name '^Trebolanda$' | head -1 || true)
    if [ -z "$WIN" ]; then
      report "session bus stopped before the start" "-" "-" "no window in 20 s; $frames"
      exit 0
    fi
    eval "$(xdotool getwindowgeometry --shell "$WIN")"
    WX=$X
    WY=$Y
    start_pings
    click_deal
    duels 1
    stop_pings
    report "session bus stopped before the start" "$worst" "$median" "$frames"
    ;;
  adpcm-62mb | one-frame | no-frames)
    "$build/bench/stall/bench_costly_music" "${STALL_CASE%-62mb}" "$install/sound/music.wav"
    start_game "$wojna"
    start_pings
    click_deal
    duels 3
    stop_pings
    sleep 1
    report "music: $STALL_CASE" "$worst" "$median" \
      "peak memory $(peak_mb) MB, window thread wakes $(wakeups_at_rest)/s at rest"
    ;;
esac
