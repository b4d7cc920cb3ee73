#!/bin/bash
# The real game installed where people put things: under a path with spaces
# and Polish letters and started from another working directory, started
# through a symbolic link, and with its card faces gone and no sound card.
# Each time a duel is played to its end and the window closes cleanly.
# Usage: install_test.sh WOJNA X11_HELPERS   (under an X server)
set -eu
wojna=$(realpath "$1")
. "$2"
build=$(dirname "$wojna")
scratch root

# install DIR: the game and its files, as the build lays them out.
install() {
  mkdir -p "$1"
  cp "$wojna" "$1/"
  cp -r "$build/karty" "$build/sound" "$1/"
}

banner_colour=$(pixel "$build/pictures/banner.bmp" 120 20)

# error_boxes: how many windows other than the game's own bear its title.
error_boxes() { xdotool search --onlyvisible --name '^Trebolanda$' 2>/dev/null | grep -vcx "$WIN" || true; }

# play_duel BOXES: Rozdaj, the deck, the banner; the error boxes that come on
# the way are answered with Enter and must number BOXES.
play_duel() {
  click $((309 + 36)) $((463 + 12))
  click $((159 + 55)) $((89 + 76))
  local answered=0 shown=""
  for _ in $(seq 1 60); do
    kill -0 "$GAME" 2>/dev/null || fail "the game died"
    if [ "$(error_boxes)" -gt 0 ]; then
      box=$(xdotool search --onlyvisible --name '^Trebolanda$' | grep -vx "$WIN" | tail -1)
      xdotool windowactivate --sync "$box" >/dev/null 2>&1 || true
      xdotool key Return
      answered=$((answered + 1))
      sleep 0.3
      continue
    fi
    shot "$root/screen.png"
    shown=$(pixel "$root/screen.png" $((WX + 291 + 120)) $((WY + 327 + 20)))
    [ "$shown" = "$banner_colour" ] && break
    sleep 0.2
  done
  [ "$shown" = "$banner_colour" ] || fail "the duel banner never came: play stopped"
  [ "$answered" = "$1" ] || fail "$answered error boxes, expected $1"
  click $((291 + 120)) $((327 + 20))
  sleep 1
  kill -0 "$GAME" 2>/dev/null || fail "the game died in the duel"
}

finish() {
  close_window
  status=0
  wait_for_exit 5 || status=$?
  [ "$status" = 0 ] || fail "the game ended with status $status"
}

odd="$root/Gry planszowe/Wojna – żółć"
install "$odd"
(
  cd /
  start_game "$odd/wojna"
  play_duel 0
  finish
)
echo "ok: under a path with spaces and Polish letters, from another working directory"

mkdir -p "$root/bin"
ln -s "$odd/wojna" "$root/bin/wojna"
(
  cd "$root"
  start_game "$root/bin/wojna"
  play_duel 0
  finish
)
echo "ok: through a symbolic link"

bare="$root/bare"
install "$bare"
rm -r "$bare/karty"
(
  # No card faces, and no sound card: ALSA finds no device here.
  export SDL_AUDIODRIVER=alsa
  start_game "$bare/wojna"
  play_duel 2
  finish
)
echo "ok: without card faces and without a sound card, the error box twice and play goes on"
