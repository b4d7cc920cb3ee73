#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A sound the player may not read silences only itself. The real game, run
# as nobody (root reads any file), with its music and then its nine fighting
# sounds made unreadable, fights three duels; SDL's disk driver writes what
# the device plays to a file in real time, and after each banner click the
# bytes of it that are not silence must come to 0.3 s of sound: the
# fighting sound, or the music once the cards have flown.
# Usage: unreadable_sound_test.sh WOJNA PICTURES   (under an X server)
set -eu
here=$(dirname "$0")
. "$here/../e2e/x11.sh"
wojna=$1
PICTURES=$2
. "$here/../e2e/table_view.sh"

scratch root
chmod 755 "$root"
# Nobody reaches this display; the rest of the test's processes stay root.
xhost +si:localuser:nobody >/dev/null

# 0.3 s of the game's 16-bit stereo at 44.1 kHz, within the shortest
# fighting sound, half a second long.
least=$((44100 * 4 * 3 / 10))

recorded() { stat -c %s "$heard" 2>/dev/null || echo 0; }
# The bytes written since byte $before that are not silence, which the
# device gets as zeros.
sound_since() { tail -c +$((before + 1)) "$heard" 2>/dev/null | tr -d '\0' | wc -c; }
enough_sound() { [ "$(sound_since)" -ge "$least" ]; }

# play_case WHAT FILE...: the game as nobody with FILEs unreadable, three
# duels, each counted.
play_case() {
  local what=$1 game out
  shift
  scratch game
  scratch out
  chmod 755 "$game"
  chown nobody "$out"
  cp -r "$(dirname "$wojna")"/{karty,sound} "$wojna" "$game"
  for file in "$@"; do chmod 000 "$game/sound/$file"; done
  heard=$out/heard.raw
  start_game env XDG_RUNTIME_DIR="$out" HOME="$out" SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$heard" \
    setpriv --reuid=nobody --regid=nogroup --clear-groups "$game/wojna"
  click_deal
  local duel
  for duel in 1 2 3; do
    click_deck
    wait_until 10 "$what: duel $duel: no banner" banner_shown
    before=$(recorded)
    click_banner
    wait_until 10 "$what: duel $duel: less than 0.3 s of sound after the click" enough_sound
    echo "ok: $what: duel $duel: sound written after the click"
  done
  [ "$(message_boxes)" = "" ] || fail "$what: a message box came"
  local status=0
  close_game 5 || status=$?
  [ "$status" = 0 ] || fail "$what: the game ended with status $status"
}

play_case "music unreadable" music.wav
play_case "fighting sounds unreadable" {1..9}.wav
