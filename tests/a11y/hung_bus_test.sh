#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A session bus that hangs (stopped with SIGSTOP before the game starts, as in
# a stuck desktop session) costs the accessibility bridge, not the start: the
# window shows, says why the screen reader is left out, and a duel plays. The
# bounds are generous: Qt alone would wait a minute and more on the bus.
set -eu
here=$(dirname "$0")
. "$here/../e2e/x11.sh"
wojna=$1
PICTURES=$2
. "$here/../e2e/table_view.sh"
scratch bus

dbus-daemon --session --nofork --address="unix:path=$bus/socket" >"$bus/log" 2>&1 &
daemon=$!
HELPERS+=($daemon)
export DBUS_SESSION_BUS_ADDRESS="unix:path=$bus/socket"
bus_up() { dbus-send --session --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.GetId >/dev/null 2>&1; }
wait_until 10 "the session bus did not start" bus_up
kill -STOP "$daemon"

start_game sh -c 'exec "$0" 2>"$1"' "$wojna" "$bus/game.err"
echo "ok: the window shows while the session bus hangs"
grep -qx "wojna: magistrala sesji D-Bus nie odpowiada; gra działa bez czytnika ekranu" "$bus/game.err" ||
  fail "no line saying the screen reader is left out: $(cat "$bus/game.err")"
click_deal
play_duel 5
toggle_results 5
echo "ok: a duel plays"

kill -CONT "$daemon"
play_duel 5
echo "ok: the bus answers again: the game plays on"
