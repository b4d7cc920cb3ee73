#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Both packages unpacked into one folder anywhere, as dpkg-deb -x leaves them,
# and the game started from there through its launcher under X: it finds its
# card faces and sounds in the folder beside its own lib/, shows the faces of
# a placement (read off the screen against the unpacked pictures), plays the
# duel to its end and closes cleanly.
# Usage: unpacked_test.sh DEB_DIR VERSION PICTURES_DIR X11_HELPERS   (under an X server)
set -eu
. "$4"
scratch root
dpkg-deb -x "$1/wojna_$2_amd64.deb" "$root"
dpkg-deb -x "$1/wojna-data_$2_all.deb" "$root"
karty=$root/usr/share/games/wojna/karty
banner=$(pixel "$3/banner.bmp" 120 20)

(
  cd /
  start_game "$root/usr/games/wojna"
  click $((309 + 36)) $((463 + 12))
  click $((159 + 55)) $((89 + 76))
  wait_for_pixel $((291 + 120)) $((327 + 20)) "$banner" "both cards placed, the banner shows"
  [ -z "$(message_boxes)" ] || fail "a box came on the way: the game missed a file"
  shot "$root/placed.png"
  player=$(face_at "$root/placed.png" 279 169 "$karty")
  computer=$(face_at "$root/placed.png" 429 169 "$karty")
  echo "ok: the faces $player and $computer lie on the table"
  # Fought, the duel takes the banner away, and both cards off the table
  # unless their equal ranks start a war.
  click $((291 + 120)) $((327 + 20))
  background=$(pixel "$3/background.bmp" $((291 + 120)) $((327 + 20)))
  wait_for_pixel $((291 + 120)) $((327 + 20)) "$background" "the duel fought, the banner gone"
  if [ $((player % 13)) != $((computer % 13)) ]; then
    spot=$(pixel "$3/background.bmp" $((279 + 55)) $((169 + 76)))
    wait_for_pixel $((279 + 55)) $((169 + 76)) "$spot" "the cards have left the table"
  fi
  status=0
  close_game 5 || status=$?
  [ "$status" = 0 ] || fail "the game ended with status $status"
)
echo "ok: the unpacked pair of packages plays a duel"
