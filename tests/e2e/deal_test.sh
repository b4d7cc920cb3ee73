#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A deal in the middle of a duel starts a clean game, and the duel that
# follows is fought with the cards whose faces lie on the table: the faces are
# read off the screen against the 26 pictures, the outcome off the text box.
# On the way, the hand checks' boxes are found centred on the screen; then a
# copy of the game without its card faces shows its error box centred too,
# and the cards move on under it; the computer's box comes after it.
set -eu
here=$(dirname "$0")
. "$here/x11.sh"
wojna=$1
pictures=$2
karty=$(dirname "$wojna")/karty
scratch shots

start_game "$wojna"
read -r SW SH <<<"$(xdotool getdisplaygeometry)"

# expect_centred_box WHAT BOX: the message box comes to rest centred on the
# screen; its window (the frame left aside) is measured by the X server.
expect_centred_box() {
  local box=$2 x y w h
  centred() {
    read -r x y w h <<<"$(xwininfo -id "$box" | awk '/Absolute upper-left X/ {x = $NF}
      /Absolute upper-left Y/ {y = $NF} /Width:/ {w = $NF} /Height:/ {h = $NF} END {print x, y, w, h}')"
    [ "$x,$y" = "$(((SW - w) / 2)),$(((SH - h) / 2))" ]
  }
  wait_until 5 "the box $1 is not centred on the screen" centred
  echo "ok: the box $1 is centred on the screen"
}

# The deck before any deal: the empty-hand notice, then the lost question.
# info_box [OLD]: the id of the information box shown, once OLD has gone
info_box() {
  other_box() { shown_windows '^Informacja$' | grep -vqx "${1:-none}"; }
  wait_until 10 "no message box came" other_box "${1:-}"
  shown_windows '^Informacja$' | head -1
}
click $((159 + 55)) $((89 + 76))
notice=$(info_box)
expect_centred_box "with the empty-hand notice" "$notice"
xdotool key Return
expect_centred_box "with the lost question" "$(info_box "$notice")"
xdotool key Return   # "Tak", the question's default button
no_box() { ! shown '^Informacja$'; }
wait_until 10 "the boxes did not close" no_box

# Both cards are out, the banner shows: deal again.
banner_there=$(pixel "$pictures/banner.bmp" 120 20)
wait_for_pixel $((291 + 120)) $((327 + 20)) "$banner_there" "Tak dealt and the placement went on to the banner"
click $((309 + 36)) $((463 + 12))
spot=$(pixel "$pictures/background.bmp" $((279 + 55)) $((169 + 76)))
wait_for_pixel $((279 + 55)) $((169 + 76)) "$spot" "after the deal the player's table spot is empty"
spot=$(pixel "$pictures/background.bmp" $((429 + 55)) $((169 + 76)))
wait_for_pixel $((429 + 55)) $((169 + 76)) "$spot" "after the deal the computer's table spot is empty"
banner_gone=$(pixel "$pictures/background.bmp" $((291 + 120)) $((327 + 20)))
wait_for_pixel $((291 + 120)) $((327 + 20)) "$banner_gone" "after the deal the banner is gone"

# Place again; once the banner shows, both cards lie on the table: read their faces.
click $((159 + 55)) $((89 + 76))
wait_for_pixel $((291 + 120)) $((327 + 20)) "$banner_there" "both cards placed"
shot "$shots/placed.png"
player=$(face_at "$shots/placed.png" 279 169 "$karty")
computer=$(face_at "$shots/placed.png" 429 169 "$karty")
rank() { local r=$(($1 % 13)); echo $((r == 0 ? 13 : r)); }
echo "ok: the player's card shows face $player, the computer's face $computer"

# The banner, then the outcome box, read while the cards fly: its red text is
# as wide as the outcome's words.
xdotool mousemove $((WX + 291 + 120)) $((WY + 327 + 20)) click 1
width=
for _ in $(seq 1 20); do
  import -window root -crop "185x34+$((WX + 321))+$((WY + 81))" +repage "$shots/outcome.png"
  width=$(convert "$shots/outcome.png" -fill black +opaque red -trim -format %w info: 2>/dev/null || true)
  [ -n "$width" ] && [ "$width" -gt 1 ] && break
  width=
done
[ -n "$width" ] || fail "no outcome text was seen"
if [ "$width" -lt 85 ]; then shown_outcome='>wojna<'
elif [ "$width" -lt 135 ]; then shown_outcome=wygrywasz
else shown_outcome='wygrywa komputer'; fi
if [ "$(rank "$player")" -gt "$(rank "$computer")" ]; then expected=wygrywasz
elif [ "$(rank "$player")" -lt "$(rank "$computer")" ]; then expected='wygrywa komputer'
else expected='>wojna<'; fi
[ "$shown_outcome" = "$expected" ] ||
  fail "face $player against face $computer shows \"$shown_outcome\" ($width px of text), not \"$expected\""
echo "ok: face $player against face $computer: \"$shown_outcome\" ($width px of text)"

kill "$GAME"
wait "$GAME" 2>/dev/null || true

# The game beside an empty card folder: its first placement fails.
mkdir -p "$shots/game/karty"
cp "$wojna" "$shots/game/"
cp -r "$(dirname "$wojna")/sound" "$shots/game/"
start_game "$shots/game/wojna"
# error_boxes: the shown windows that bear the game's title, the game's own left aside
error_boxes() { shown_windows '^Trebolanda$' | grep -vx "$WIN" || true; }
click $((309 + 36)) $((463 + 12))
click $((159 + 55)) $((89 + 76))
wait_until 10 "no error box came" bash -c "[ -n \"\$(xdotool search --onlyvisible --name '^Trebolanda$' | grep -vx $WIN)\" ]"
first=$(error_boxes | head -1)
expect_centred_box "with the error" "$first"
# Under the player's box the ticks run on: both cards reach the table, seen
# above the box. The computer's placement fails in its turn, and its box
# waits until the player's is answered: never one over the other.
covered() { [ "$(screen_pixel "$1" "$2")" != "$(pixel "$pictures/background.bmp" "$1" "$2")" ]; }
both_on_the_table() { covered $((279 + 55)) $((169 + 31)) && covered $((429 + 55)) $((169 + 31)); }
wait_until 10 "the cards stood still under the error box" both_on_the_table
[ "$(error_boxes)" = "$first" ] || fail "a box opened over the player's: $(error_boxes | wc -l) shown"
echo "ok: the cards move on under the error box, the only box shown"
answered=none
for _ in 1 2; do
  new_box() { error_boxes | grep -vqx "$answered"; }
  wait_until 10 "the computer's error box did not come after the player's" new_box
  box=$(error_boxes)
  [ "$(wc -l <<<"$box")" = 1 ] || fail "two error boxes at once"
  xdotool windowactivate --sync "$box" >/dev/null 2>&1 || true
  xdotool key Return
  box_gone() { ! error_boxes | grep -qx "$box"; }
  wait_until 10 "Return did not close the error box" box_gone
  answered=$box
done
echo "ok: the computer's error box came once the player's was answered"
[ -z "$(error_boxes)" ] || fail "an error box stayed"
kill -0 "$GAME" || fail "the game ended"
echo "ok: play goes on after the error boxes"
kill "$GAME"
