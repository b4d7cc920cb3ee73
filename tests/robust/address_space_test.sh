#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real game under a limit of its address space (prlimit --as, as
# ulimit -v sets it), which would keep Qt from starting its painting threads
# and leave a window that never paints. The game plays, or says so in one
# line and ends with status 1 before any window: far too little room is
# refused; at the limit it names as enough it shows its window, plays a duel,
# opens the story window, plays by itself at the fastest pace and still
# answers; at the limit a hostile run met (250 MB) it does one or the other.
# Usage: address_space_test.sh WOJNA PICTURES   (under an X server)
set -eu
here=$(dirname "$0")
. "$here/../e2e/x11.sh"
wojna=$1
PICTURES=$2
. "$here/../e2e/table_view.sh"
scratch logs
shortage='^wojna: za mało przestrzeni adresowej: limit \(ulimit -v\) to [0-9]+ MB, a gra potrzebuje co najmniej ([0-9]+) MB$'

# refused MB: the game under that limit ended with status 1 and the one line
# that names the shortage, and showed no window. Sets NEED from the line. A
# game that has not ended in 10 s runs, and is ended.
refused() {
  local status=0
  timeout 10 prlimit --as=$(($1 << 20)) "$wojna" >"$logs/out" 2>"$logs/err" || status=$?
  [ "$status" = 1 ] || return 1
  [ "$(wc -l <"$logs/err")" = 1 ] && grep -Eq "$shortage" "$logs/err" || fail "$1 MB: ended with 1 but said: $(cat "$logs/err")"
  ! shown '^Trebolanda$' || fail "$1 MB: a window was shown"
  NEED=$(sed -E "s/$shortage/\1/" "$logs/err")
  echo "ok: $1 MB: refused in one line: $(cat "$logs/err")"
}

# plays MB: the game under that limit shows its window, plays a duel, opens
# the story window, plays by itself for a while at the fastest pace, still
# answers, and ends cleanly; none of its threads failed to start.
plays() {
  start_game sh -c 'exec prlimit --as="$0" "$1" 2>"$2"' $(($1 << 20)) "$wojna" "$logs/err"
  game_takes_keys
  click_deal
  play_duel 10
  xdotool key g
  wait_until 10 "$1 MB: the story window did not open" shown '^Przebieg gry$'
  xdotool windowactivate --sync "$WIN" >/dev/null 2>&1 || true
  xdotool key a plus plus
  sleep 3
  game_caught_up
  local status=0
  close_game 10 || status=$?
  [ "$status" = 0 ] || fail "$1 MB: the game ended with status $status"
  ! grep -q 'Thread creation error' "$logs/err" || fail "$1 MB: a thread could not start: $(cat "$logs/err")"
  echo "ok: $1 MB: the game played and ended cleanly"
}

refused 120 || fail "120 MB: the game did not refuse so little room"
plays "$NEED"
if ! refused 250; then
  plays 250
fi
