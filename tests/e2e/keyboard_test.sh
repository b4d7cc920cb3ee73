#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A game played by keys alone, through real X key events: deal by Return on
# the start-up focus, Tab to the deck and place by Space or Return, Tab to the
# banner and duel by Return, until the player's hand runs out and its notices
# are answered by Return; then Tab to "Wyniki" and show the results. Where the
# focus is, is read off the screen by the gold mark around the control.
#
# Every key waits for the screen to show that the key before it has acted: a
# box that came after the test had looked would take the next key. The hand
# of 26 runs out at the 27th placement less one for each war (a war takes a
# face-down card too), or in the war that needs one card more: the test
# counts the wars off the table and expects exactly that.
set -eu
here=$(dirname "$0")
. "$here/x11.sh"
wojna=$1
pictures=$2

start_game "$wojna"
game_takes_keys

# Window places of a point on each control's gold mark: the middle of its left
# edge, just outside the control.
deck_mark=(156 165)
banner_mark=(288 347)
results_mark=(450 475)
banner_place=($((291 + 120)) $((327 + 20)))
banner_there=$(pixel "$pictures/banner.bmp" 120 20)
# The middle of the player's table spot: the face-down war card lies there at
# rest after a war, and nothing after a take.
spot_place=($((279 + 55)) $((169 + 76)))
war_card=$(pixel "$pictures/card_back.bmp" 55 76)

scratch shots
# look: the window as it is now, for the checks that read it
look() { import -window root -crop "816x592+$WX+$WY" +repage ppm:"$shots/now.ppm"; }
# seen X Y -> "r,g,b" of the window place (X, Y) when last looked at
seen() {
  convert "$shots/now.ppm" -crop "1x1+$1+$2" -depth 8 txt:- |
    sed -n 's/.*(\([0-9]*\),\([0-9]*\),\([0-9]*\)).*/\1,\2,\3/p' | tail -1
}
# mark_seen -> where the gold focus mark lay when last looked at
mark_seen() { convert "$shots/now.ppm" -fill black +opaque "rgb(255,204,51)" -format %@ info:; }

banner_shown() { look; [ "$(seen "${banner_place[@]}")" = "$banner_there" ]; }
notice_shown() { [ -n "$(message_boxes)" ]; }
# The banner gone and the outcome box empty (no red text in it): a duel's
# cards have come to rest.
duel_at_rest() {
  ! banner_shown || return 1
  ! convert "$shots/now.ppm" -crop "185x34+321+81" -fill black +opaque red -format %c histogram:info: | grep -q red
}
# tab_to KEY WHAT X Y: KEY (Tab or shift+Tab), each time once the mark has
# moved, until the gold mark lies at (X, Y); the ring holds seven controls.
tab_to() {
  local i before
  look
  for i in $(seq 1 8); do
    [ "$(seen "$3" "$4")" = 255,204,51 ] && return 0
    before=$(mark_seen)
    xdotool key "$1"
    mark_moved() { look; [ "$(mark_seen)" != "$before" ]; }
    wait_until 10 "$1 did not move the focus" mark_moved
  done
  fail "$1 did not reach $2"
}
banner_or_notice() { banner_shown || notice_shown; }
rest_or_notice() { notice_shown || duel_at_rest; }

focused_at "${deck_mark[@]}" && fail "the deck is marked before any key"
xdotool key Return

placed=0 wars=0 keys=(space Return) ran_out=
for duel in $(seq 1 60); do
  tab_to shift+Tab "the deck" "${deck_mark[@]}"
  xdotool key "${keys[duel % 2]}"
  placed=$((placed + 1))
  wait_until 30 "placement $placed by ${keys[duel % 2]} brought neither the banner nor a box" banner_or_notice
  if notice_shown; then
    [ "$placed" -gt 1 ] || fail "Return on the start-up focus did not deal: the first placement found no cards"
    ran_out=placement
    break
  fi
  tab_to Tab "the banner" "${banner_mark[@]}"
  xdotool key Return
  wait_until 30 "the duel after placement $placed did not come to rest" rest_or_notice
  if notice_shown; then
    ran_out=war
    break
  fi
  [ "$(seen "${spot_place[@]}")" = "$war_card" ] && wars=$((wars + 1))
done
[ -n "$ran_out" ] || fail "no notice came after $placed placements"
expected=$((27 - wars))
[ "$ran_out" = placement ] || expected=$((26 - wars))
[ "$placed" = "$expected" ] ||
  fail "the player's hand ran out in the $ran_out after $placed placements and $wars wars, not $expected"
echo "ok: $placed placements and duels by keys alone, $wars wars: the hand ran out in the $ran_out as it should"

# Both hands run out together, as both sides play a card each time: the
# empty-hand notice and the refill notice of the player, then the computer's,
# each answered by Return once it is up; then the table comes to rest.
last=none
for answered in 1 2 3 4; do
  new_box() { message_boxes | grep -vqx "$last"; }
  wait_until 30 "box $answered of the notices did not come" new_box
  box=$(message_boxes | grep -vx "$last" | head -1)
  xdotool windowactivate --sync "$box" >/dev/null 2>&1 || true
  xdotool key Return
  box_gone() { ! message_boxes | grep -qx "$box"; }
  wait_until 10 "Return did not close box $answered" box_gone
  last=$box
done
settled() { ! notice_shown && { banner_shown || duel_at_rest; }; }
wait_until 30 "the table did not come to rest after the notices" settled
kill -0 "$GAME" || fail "the game ended after the notices"
echo "ok: the empty-hand and refill notices of both sides answered by Return"

background_there=$(pixel "$pictures/background.bmp" 308 446)
[ "$(screen_pixel 308 446)" = "$background_there" ] || fail "the results panel shows before Wyniki"
tab_to Tab '"Wyniki"' "${results_mark[@]}"
xdotool key Return
wait_for_pixel 308 446 "128,0,0" "Return on Wyniki shows the results panel"
wait_for_pixel 393 425 "255,255,0" "the player's score field is shown"
