#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Keys after a storm. During "Graj sam" the option keys and the keys of the
# table (A, +, -, P, M, S, G, Return, Space, Menu, Shift+F10, the arrows) come
# as fast as xdotool sends them, a few ms apart, for SECONDS, with LOAD busy
# loops beside the game if asked. At its end every key the storm used is
# lifted, so that none stays down. Then the game is asked, as a player would:
# a box still shown is answered by Return, an open menu closed by Escape, the
# window activated, and Shift+F10 must open the game's menu and Escape close
# it again. Prints each run's keys, the load, and how long each answer took,
# or what was left when no answer came.
# Usage: bench/storm/run.sh [build dir] [runs] [seconds] [busy loops] [game...]
#   the game defaults to the build's; several games take their runs in turn.
set -euo pipefail
here=$(realpath "$(dirname "$0")")
build=$(realpath "${1:-build}")
runs=${2:-5}
seconds=${3:-60}
load=${4:-0}
tests=$here/../../tests

if [ "${STORM_RUN:-}" = "" ]; then
  busy=()
  for _ in $(seq 1 "$load"); do
    (while :; do :; done) &
    busy+=($!)
  done
  trap '[ ${#busy[@]} = 0 ] || kill "${busy[@]}" 2>/dev/null || true' EXIT
  games=("${@:5}")
  [ ${#games[@]} -gt 0 ] || games=("$build/wojna")
  printf '%-4s %-22s %6s %6s %6s  %s\n' run game keys load1 load2 "after the storm"
  for run in $(seq 1 "$runs"); do
    for game in "${games[@]}"; do
      STORM_RUN=$run "$tests/x_server.sh" "-screen 0 1024x768x24 -noreset" "$0" "$build" "$runs" "$seconds" 0 \
        "$(realpath "$game")" 2>"$build/storm.log" ||
        { echo "run $run failed:"; grep -v XDG_RUNTIME_DIR "$build/storm.log" | tail -5; }
    done
  done
  exit 0
fi
game=$5

export SDL_AUDIODRIVER=dummy
. "$tests/e2e/x11.sh"
name=$(basename "$(dirname "$game")")/$(basename "$game")
keys=(a plus minus p m s g Return space Menu shift+F10 Up Down Left Right)
# Every key a press above may leave down: each key, and the Shift that "+"
# and Shift+F10 are typed with.
lift=(a plus minus equal p m s g Return space Menu F10 Up Down Left Right Shift_L Shift_R)
# keys_down -> how many keys the X server holds down now (XQueryKeymap)
keys_down() {
  python3 -c 'import ctypes
x = ctypes.CDLL("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
keys = ctypes.create_string_buffer(32)
x.XQueryKeymap(ctypes.c_void_p(x.XOpenDisplay(None)), keys)
print(sum(bin(b).count("1") for b in keys.raw))'
}
load_now() { cut -d' ' -f1 /proc/loadavg; }
ms_since() { echo $((($(date +%s%N) - $1) / 1000000)); }

start_game "$game"
game_takes_keys
xdotool key Return a
sent=0
end=$((SECONDS + seconds))
while [ $SECONDS -lt $end ] && kill -0 "$GAME" 2>/dev/null; do
  xdotool key "${keys[RANDOM % ${#keys[@]}]}" 2>/dev/null || true
  sent=$((sent + 1))
  sleep 0.00$((RANDOM % 10))
done
before=$(load_now)
held=$(keys_down)
xdotool keyup "${lift[@]}" 2>/dev/null || true
kill -0 "$GAME" 2>/dev/null || { printf '%-4s %-22s %6s %6s %6s  %s\n' "$STORM_RUN" "$name" "$sent" "$before" - "the game ended"; exit 0; }

# What the storm left open, closed as a player would: the end question or a
# notice by Return (the question's default plays on), the menu by Escape.
said=()
for _ in 1 2 3 4 5; do
  if [ -n "$(message_boxes)" ]; then
    box=$(message_boxes | head -1)
    start=$(date +%s%N)
    xdotool windowactivate --sync "$box" >/dev/null 2>&1 || true
    xdotool key Return
    box_gone() { ! message_boxes | grep -qx "$box"; }
    if (wait_until 10 "" box_gone) 2>/dev/null; then said+=("a box closed by Return in $(ms_since "$start") ms"); fi
  elif shown '^Opcje gry$'; then
    xdotool key Escape
    menu_gone() { ! shown '^Opcje gry$'; }
    (wait_until 10 "" menu_gone) 2>/dev/null || true
  else
    break
  fi
done
# menu_by_keys -> ms until Shift+F10 opened the game's menu, closed again by
# Escape; fails if it did not open within 10 s.
menu_by_keys() {
  local start
  xdotool windowactivate --sync "$WIN" >/dev/null 2>&1 || xdotool windowfocus --sync "$WIN"
  start=$(date +%s%N)
  xdotool key shift+F10
  (wait_until 10 "" shown '^Opcje gry$') 2>/dev/null || return 1
  ms_since "$start"
  xdotool key Escape
  menu_gone() { ! shown '^Opcje gry$'; }
  (wait_until 10 "" menu_gone) 2>/dev/null
}
# Asked at once; else after Escape, which closes a menu the storm opened
# elsewhere (the help text's own, which bears no name); else after a click
# on the table.
if ms=$(menu_by_keys); then
  said+=("Shift+F10 opened the menu in $ms ms")
elif xdotool key Escape && ms=$(menu_by_keys); then
  said+=("Shift+F10 opened the menu in $ms ms after Escape")
elif xdotool mousemove $((WX + 400)) $((WY + 300)) click 1 && ms=$(menu_by_keys); then
  said+=("Shift+F10 opened the menu in $ms ms after a click on the table")
else
  shot "$build/storm-$STORM_RUN.png"
  said+=("NO ANSWER to Shift+F10 (screen in $build/storm-$STORM_RUN.png): the keyboard on
    \"$(xdotool getwindowfocus getwindowname 2>/dev/null)\", $(keys_down) keys down, shown: $(
    xdotool search --onlyvisible --name . 2>/dev/null | while read -r w; do
      printf '"%s" ' "$(xdotool getwindowname "$w")"
    done)")
fi
said+=("$held keys were down at the storm's end")
IFS=';'
printf '%-4s %-22s %6s %6s %6s  %s\n' "$STORM_RUN" "$name" "$sent" "$before" "$(load_now)" "${said[*]}"
