#!/bin/bash
# A game played by keys alone, through real X key events: deal by Return on
# the start-up focus, Tab to the deck and place by Space or Return, Tab to the
# banner and duel by Return, until the player's hand runs out and its notices
# are answered by Return; then Tab to "Wyniki" and show the results. Where the
# focus is, is read off the screen by the gold mark around the control.
set -eu
here=$(dirname "$0")
. "$here/x11.sh"
wojna=$1
pictures=$2
scratch shots

start_game "$wojna"
xdotool windowactivate --sync "$WIN" >/dev/null 2>&1 || xdotool windowfocus --sync "$WIN"
sleep 0.5

gold=255,204,51
# Window places of a point on each control's gold mark: the middle of its left
# edge, just outside the control.
deck_mark=(156 165)
banner_mark=(288 347)
results_mark=(450 475)
banner_there=$(pixel "$pictures/banner.bmp" 120 20)

# focused_at X Y: whether the gold mark lies at that window place now.
focused_at() {
  shot "$shots/now.png"
  [ "$(pixel "$shots/now.png" $((WX + $1)) $((WY + $2)))" = "$gold" ]
}
# banner_shown: whether the duel banner is on the table now.
banner_shown() {
  shot "$shots/now.png"
  [ "$(pixel "$shots/now.png" $((WX + 291 + 120)) $((WY + 327 + 20)))" = "$banner_there" ]
}
# tab_to KEY WHAT X Y: KEY (Tab or shift+Tab) until the gold mark lies at
# (X, Y); the ring holds seven controls.
tab_to() {
  local i
  for i in $(seq 1 8); do
    focused_at "$3" "$4" && return 0
    xdotool key "$1"
    sleep 0.2
  done
  fail "$1 did not reach $2"
}
banner_gone() { ! banner_shown; }
notice_shown() { [ -n "$(message_boxes)" ]; }

focused_at "${deck_mark[@]}" && fail "the deck is marked before any key"
xdotool key Return
sleep 1
notice_shown && fail "Return on the start-up focus did not deal: a box came"

placed=0 keys=(space Return)
for duel in $(seq 1 60); do
  notice_shown && break
  tab_to shift+Tab "the deck" "${deck_mark[@]}"
  xdotool key "${keys[duel % 2]}"
  placed=$((placed + 1))
  for _ in $(seq 1 50); do
    banner_shown || notice_shown && break
    sleep 0.1
  done
  notice_shown && break
  banner_shown || fail "placement $placed by ${keys[duel % 2]} brought no banner"
  tab_to Tab "the banner" "${banner_mark[@]}"
  xdotool key Return
  wait_until 10 "the duel after placement $placed did not take the banner away" banner_gone
done
notice_shown || fail "no notice came after $placed placements"
# Each duel spends one of the 26 cards and each war one more; the placement
# after the last card brings the notice: 27 placements less one per war. A
# game without a war, one in five, takes all 27.
[ "$placed" -ge 13 ] && [ "$placed" -le 27 ] ||
  fail "the player's hand ran out after $placed placements, not 13 to 27"
echo "ok: $placed placements and duels by keys alone until the hand ran out"

# The empty-hand notice, then the refill notice: each answered by Return.
answered=0
for _ in $(seq 1 4); do
  notice_shown || break
  xdotool key Return
  answered=$((answered + 1))
  sleep 0.7
done
notice_shown && fail "the notices stayed after $answered Returns"
[ "$answered" -ge 2 ] || fail "only $answered notice came, not the empty hand and the refill"
kill -0 "$GAME" || fail "the game ended after the notices"
echo "ok: the empty-hand and refill notices ($answered boxes) answered by Return"

background_there=$(pixel "$pictures/background.bmp" 308 446)
shot "$shots/before_results.png"
expect_pixel "$shots/before_results.png" 308 446 "$background_there" "the results panel is hidden before Wyniki"
tab_to Tab '"Wyniki"' "${results_mark[@]}"
xdotool key Return
sleep 0.5
shot "$shots/results.png"
expect_pixel "$shots/results.png" 308 446 "128,0,0" "Return on Wyniki shows the results panel"
expect_pixel "$shots/results.png" 393 425 "255,255,0" "the player's score field is shown"
