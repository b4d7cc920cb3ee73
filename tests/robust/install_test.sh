#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real game installed by its own install rules where people put things:
# under a path with spaces and Polish letters and started through its
# launcher from another working directory, started through a symbolic link
# to that launcher, with its card faces gone and no sound card, with its
# executable replaced while it runs and with a scale factor of 0. Each time a
# duel is played to its end and the window closes cleanly. And a display that
# is gone: one line of the game's own, status 1.
# Usage: install_test.sh BUILD X11_HELPERS   (under an X server)
set -eu
build=$(realpath "$1")
wojna=$build/wojna
. "$2"
scratch root

# install PREFIX: the game as the packages install it, stripped, with
# PREFIX/games/wojna the launcher, the program in PREFIX/lib/games/wojna and
# its files in PREFIX/share/games/wojna.
install() {
  cmake --install "$build" --prefix "$1" --strip >/dev/null
}
game=lib/games/wojna
data=share/games/wojna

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
      box_gone() { ! xdotool search --onlyvisible --name '^Trebolanda$' 2>/dev/null | grep -qx "$box"; }
      wait_until 10 "Return did not close the error box" box_gone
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
  banner_gone() { ! kill -0 "$GAME" 2>/dev/null || [ "$(screen_pixel $((291 + 120)) $((327 + 20)))" != "$banner_colour" ]; }
  wait_until 10 "the duel did not take the banner away" banner_gone
  kill -0 "$GAME" 2>/dev/null || fail "the game died in the duel"
}

finish() {
  status=0
  close_game 5 || status=$?
  [ "$status" = 0 ] || fail "the game ended with status $status"
}

odd="$root/Gry planszowe/Wojna – żółć"
install "$odd"
(
  cd /
  start_game "$odd/games/wojna"
  play_duel 0
  finish
)
echo "ok: under a path with spaces and Polish letters, through its launcher from another working directory"

mkdir -p "$root/bin"
ln -s "$odd/games/wojna" "$root/bin/wojna"
(
  cd "$root"
  start_game "$root/bin/wojna"
  play_duel 0
  finish
)
echo "ok: through a symbolic link to the launcher"

bare="$root/bare"
install "$bare"
rm -r "${bare:?}/$data/karty"
(
  # No card faces, and no sound card: ALSA finds no device here.
  export SDL_AUDIODRIVER=alsa
  start_game "$bare/games/wojna"
  play_duel 2
  finish
)
echo "ok: without card faces and without a sound card, the error box twice and play goes on"

swapped="$root/swapped"
install "$swapped"
(
  start_game "$swapped/games/wojna"
  # What an upgrade or a rebuild does: a new file renamed over the running one.
  cp "$wojna" "$swapped/$game/wojna.new"
  mv "$swapped/$game/wojna.new" "$swapped/$game/wojna"
  play_duel 0
  finish
)
echo "ok: the executable replaced while the game runs, the faces still found"

(
  start_game env QT_SCALE_FACTOR=0 "$odd/games/wojna" 2>"$root/scale.err"
  play_duel 0
  finish
)
lines=$(grep -c '^wojna: pomijam QT_SCALE_FACTOR, bo to nie jest liczba dodatnia: 0$' "$root/scale.err" || true)
[ "$lines" = 1 ] || fail "QT_SCALE_FACTOR=0: $lines lines saying it is ignored: $(cat "$root/scale.err")"
echo "ok: QT_SCALE_FACTOR=0 ignored with one line, the window shown"

dead=:$((900 + RANDOM % 90))
[ ! -e "/tmp/.X11-unix/X${dead#:}" ] || fail "display $dead is not dead"
status=0
said=$(env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY DISPLAY="$dead" "$wojna" 2>&1 >/dev/null) || status=$?
[ "$status" = 1 ] || fail "with display $dead gone the game ended with status $status: $said"
[ "$said" = "wojna: nie można otworzyć ekranu „$dead”; sprawdź zmienną DISPLAY albo uruchom grę przez: xvfb-run ./run" ] ||
  fail "with display $dead gone the game said: $said"
echo "ok: a display that is gone: one line of the game's own and status 1"
