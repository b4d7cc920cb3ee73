#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A minute of random play on the real window of the game built with the
# sanitizers: clicks anywhere and on the controls, double clicks, drags, keys
# (the options' too), the minimise and close pictures, and every dialog
# answered at random with Enter, Escape or a click. The game must never crash,
# hang or draw a report from a sanitizer; when the player ends it (Nie, the
# close picture) it must end cleanly, and it is started again.
# Usage: monkey_test.sh WOJNA X11_HELPERS SECONDS   (under an X server)
set -eu
wojna=$1
. "$2"
seconds=$3
here=$(cd "$(dirname "$0")" && pwd)
scratch logs
export ASAN_OPTIONS="log_path=$logs/report:detect_leaks=1"
export LSAN_OPTIONS="suppressions=$here/lsan.supp"
export UBSAN_OPTIONS="log_path=$logs/report:print_stacktrace=1"
seed=${MONKEY_SEED:-$(( $(date +%s%N) % 32768 ))}
RANDOM=$seed
echo "seed $seed (MONKEY_SEED repeats the same choice of clicks)"

# A log that only lists the suppressions used is no report.
reports() {
  if grep -qs -e 'ERROR: ' -e 'runtime error' "$logs"/report*; then
    cat "$logs"/report* >&2
    fail "a sanitizer reported the above"
  fi
  rm -f "$logs"/report*
}

# A game that has ended must have ended cleanly.
ended() {
  local status=0
  wait "$GAME" || status=$?
  reports
  [ "$status" = 0 ] || fail "the game ended with status $status"
}

# Places worth hitting, in window coordinates: the deck, the banner, the
# placed cards, Wyniki, the help mark, minimise, the caption band; and now and
# then Rozdaj (rare enough that hands run out) and the close picture.
spots=("214 165" "214 165" "214 165" "411 347" "411 347" "334 245" "489 475" "651 445" "617 67" "400 60")

random_spot() {
  case $((RANDOM % 100)) in
    0) echo "641 67" ;;
    1) echo "345 475" ;;
    *) echo "${spots[RANDOM % ${#spots[@]}]}" ;;
  esac
}

random_point() {
  if [ $((RANDOM % 2)) = 0 ]; then
    random_spot
  else
    echo "$((RANDOM % 816)) $((RANDOM % 592))"
  fi
}

# The dialogs answer to Enter and Escape, or a click on one of their buttons.
# A window may close under any of these: the next round sees what is left.
answer_dialog() {
  local box=$1
  xdotool windowactivate --sync "$box" >/dev/null 2>&1 || true
  case $((RANDOM % 3)) in
    0) xdotool key Return || true ;;
    1) xdotool key Escape || true ;;
    2) eval "$(xdotool getwindowgeometry --shell "$box" || echo "X=0 Y=0 WIDTH=1 HEIGHT=1")"
       xdotool mousemove $((X + RANDOM % WIDTH)) $((Y + HEIGHT - 1 - RANDOM % 50)) click 1 || true ;;
  esac
}

# act SHOWN: SHOWN lists the game's windows now shown.
act() {
  # The window may have been minimised or dragged away: bring it back.
  if ! grep -qx "$WIN" <<<"$1"; then
    xdotool windowactivate "$WIN" >/dev/null 2>&1 || xdotool windowmap "$WIN" >/dev/null 2>&1 || true
    return
  fi
  eval "$(xdotool getwindowgeometry --shell "$WIN" || echo "X=104 Y=88")"
  if [ "$X" -lt -400 ] || [ "$Y" -lt -300 ] || [ "$X" -gt 900 ] || [ "$Y" -gt 700 ]; then
    xdotool windowmove "$WIN" 104 88
    return
  fi
  read -r x y < <(random_point)
  read -r x2 y2 < <(random_point)
  case $((RANDOM % 10)) in
    0) xdotool mousemove $(on_screen $x $y) mousedown 1 mousemove $(on_screen $(((x + x2) / 2)) $(((y + y2) / 2))) \
         mousemove $(on_screen $x2 $y2) mouseup 1 || true ;;
    1) xdotool mousemove $(on_screen $x $y) click --repeat 2 --delay 40 1 || true ;;
    # The options' keys too: auto-play, the pace, the pause, the sound switches.
    2) xdotool key --window "$WIN" "$(shuf -n1 -e Return space Tab Escape a plus minus p m s)" || true ;;
    *) xdotool mousemove $(on_screen $x $y) click 1 || true ;;
  esac
}

# on_screen X Y: the screen place of a window place, kept on the 1024 x 768 screen.
on_screen() {
  local x=$((X + $1)) y=$((Y + $2))
  echo $((x < 0 ? 0 : x > 1023 ? 1023 : x)) $((y < 0 ? 0 : y > 767 ? 767 : y))
}

# Installed with two card faces missing, so that error boxes come too.
scratch install
cp "$wojna" "$install/wojna"
cp -r "$(dirname "$wojna")/karty" "$(dirname "$wojna")/sound" "$install/"
rm "$install/karty/7.bmp" "$install/karty/20.bmp"
wojna=$install/wojna

start_game "$wojna"
starts=1
actions=0
answers=0
end=$((SECONDS + seconds))
while [ $SECONDS -lt $end ]; do
  if ! kill -0 "$GAME" 2>/dev/null; then
    ended
    start_game "$wojna"
    starts=$((starts + 1))
    continue
  fi
  shown=$(xdotool search --onlyvisible --name '^(Trebolanda|Informacja)$' 2>/dev/null || true)
  box=$(grep -vx "$WIN" <<<"$shown" | head -1 || true)
  help=""
  [ $((RANDOM % 8)) = 0 ] && help=$(xdotool search --onlyvisible --name '^Pomoc i informacje$' 2>/dev/null | head -1 || true)
  if [ -n "$box" ]; then
    answer_dialog "$box"
    answers=$((answers + 1))
  elif [ -n "$help" ]; then
    answer_dialog "$help"
  else
    act "$shown"
  fi
  actions=$((actions + 1))
  sleep 0.0$((RANDOM % 3))
done

# Still alive: it must close cleanly through the window manager, whatever is
# shown (Return answers a box: OK, or Tak to the question, which answers to
# its buttons alone; a close of the help window only hides it).
if kill -0 "$GAME" 2>/dev/null; then
  for _ in $(seq 1 40); do
    kill -0 "$GAME" 2>/dev/null || break
    box=$(xdotool search --onlyvisible --name '^(Trebolanda|Informacja)$' 2>/dev/null | grep -vx "$WIN" | head -1 || true)
    help=$(xdotool search --onlyvisible --name '^Pomoc i informacje$' 2>/dev/null | head -1 || true)
    if [ -n "$box" ]; then
      xdotool windowactivate --sync "$box" >/dev/null 2>&1 || true
      xdotool key Return || true
    elif [ -n "$help" ]; then
      xdotool windowactivate --sync "$help" >/dev/null 2>&1 || true
      xdotool key alt+F4 || true
    else
      close_window || true
    fi
    sleep 0.5
  done
  if kill -0 "$GAME" 2>/dev/null; then
    for shown in $(xdotool search --onlyvisible --name . 2>/dev/null); do
      echo "shown: $(xdotool getwindowname "$shown" 2>/dev/null)" >&2
    done
    # Where each of the game's threads waits, for a hang that comes rarely.
    if command -v gdb >/dev/null; then
      gdb -p "$GAME" -batch -ex 'thread apply all bt 15' 2>/dev/null | grep -E '^(Thread|#)' >&2 || true
    fi
    fail "the game did not close within 20 s: it hangs"
  fi
  ended
fi
echo "ok: $actions actions, $answers dialogs answered, $starts starts, no crash, no hang, no sanitizer report"
